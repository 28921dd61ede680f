#include "sqltext/sql_error_analysis.h"

#include "sqltext/sql_lex.h"
#include "sqltext/sql_parser.h"

namespace qzo::sqltext {

using namespace sqllex;

namespace {

// Upper case character by character, so positions stay those of the line.
QString UpperKeepLength(const QString& line) {
    QString u = line;
    for (QChar& c : u)
        c = c.toUpper();
    return u;
}

// The first whole-word occurrence of name in the statement's upper-cased lines.
bool FindWholeWord(const QStringList& lines, int first, int last, const QString& name,
                   SqlErrorSelection& sel) {
    if (name.isEmpty())
        return false;
    int offset = 0;
    for (int l = 0; l < first && l < lines.size(); ++l)
        offset += int(lines[l].size()) + 2;
    for (int l = qMax(first, 0); l <= last && l < lines.size(); ++l) {
        const QString line = UpperKeepLength(lines[l]);
        qsizetype from = 0;
        while (true) {
            const qsizetype p = line.indexOf(name, from);
            if (p < 0)
                break;
            const qsizetype e = p + name.size();
            const bool startOk = p == 0 || IsEditorWordDelimiter(line[p - 1]);
            const bool endOk = e >= line.size() || IsEditorWordDelimiter(line[e]);
            if (startOk && endOk) {
                sel.kind = SqlErrorSelection::Kind::Name;
                sel.Start = offset + int(p);
                sel.Length = int(name.size());
                return true;
            }
            from = p + 1;
        }
        offset += int(lines[l].size()) + 2;
    }
    return false;
}

// One part of a table name as the dictionary keeps it.
QString DictionaryName(QString part) {
    part = TrimSql(part);
    if (part.endsWith(u';'))
        part.chop(1);
    if (part.startsWith(u'"')) {
        part.remove(0, 1);
        if (part.endsWith(u'"'))
            part.chop(1);
        part.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        return part;
    }
    return part.toUpper();
}

// Splits owner.table at the first "." outside double quotes.
qsizetype SchemaDot(const QString& name) {
    bool quoted = false;
    for (qsizetype k = 0; k < name.size(); ++k) {
        if (name[k] == u'"')
            quoted = !quoted;
        else if (name[k] == u'.' && !quoted)
            return k;
    }
    return -1;
}

}  // namespace

SqlErrorSelection AnalyzeSQLErrorSelection(const QStringList& Lines, int FirstLine, int LastLine,
                                           const QString& ErrorText, const QString& Owner,
                                           bool EditorHasSelection, const SqlTableExists& TableExists) {
    SqlErrorSelection sel;
    const SqlErrorSelection statement{SqlErrorSelection::Kind::Statement, 0, 0};

    if (ErrorText.contains(QStringLiteral("ORA-00904"))) {
        QString name;
        const qsizetype c1 = ErrorText.indexOf(u':');
        if (c1 >= 0) {
            const qsizetype c2 = ErrorText.indexOf(u':', c1 + 1);
            name = c2 < 0 ? ErrorText.mid(c1 + 1) : ErrorText.mid(c1 + 1, c2 - c1 - 1);
        }
        name.remove(u'"');
        name = TrimSql(name);
        if (!FindWholeWord(Lines, FirstLine, LastLine, name, sel))
            sel = statement;
        return sel;
    }

    if (ErrorText.contains(QStringLiteral("ORA-00942"))) {
        QStringList stmt;
        for (int l = qMax(FirstLine, 0); l <= LastLine && l < Lines.size(); ++l)
            stmt.append(Lines[l]);
        TqzParseList selectList, tableList, orderList;
        QStringList whereList, groupList, havingList;
        QString viewName;
        try {
            ParseSQL(stmt.join(QStringLiteral("\r\n")), selectList, tableList, orderList, whereList,
                     groupList, havingList, QString(), viewName);
        } catch (const ESQLParseError&) {
            sel = statement;  // go on with the tables read so far
        }
        for (int k = 0; k < tableList.Count(); ++k) {
            const QString written = tableList.ObjectName(k);
            const qsizetype dot = SchemaDot(written);
            const QString owner = dot < 0 ? Owner : DictionaryName(written.left(dot));
            const QString table = DictionaryName(dot < 0 ? written : written.mid(dot + 1));
            if (TableExists && TableExists(owner, table, dot < 0))
                continue;
            if (FindWholeWord(Lines, FirstLine, LastLine, UpperKeepLength(written), sel))
                return sel;
        }
        return sel;
    }

    if (!EditorHasSelection)
        sel = statement;
    return sel;
}

void AnalyzeSQLError(SqlErrorEditor& Editor, const SqlTableExists& TableExists, const QString& Owner,
                     int FirstLine, int LastLine, const QString& ErrorText) {
    const SqlErrorSelection sel = AnalyzeSQLErrorSelection(Editor.Lines(), FirstLine, LastLine, ErrorText,
                                                           Owner, Editor.HasSelection(), TableExists);
    switch (sel.kind) {
    case SqlErrorSelection::Kind::Statement: Editor.MultiLineSelect(FirstLine, LastLine); break;
    case SqlErrorSelection::Kind::Name: Editor.SetSelection(sel.Start, sel.Length); break;
    case SqlErrorSelection::Kind::None: break;
    }
}

}  // namespace qzo::sqltext
