#include "db/sql_text.h"

#include "db/errors.h"

#include <QSet>

namespace qzo::db {

namespace {

bool isNameChar(QChar c) {
    ushort u = c.unicode();
    if (u < 128)
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' ||
               u == '$' || u == '#';
    if (u >= 0xFF10 && u <= 0xFF19)
        return true;  // full-width digits
    switch (c.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other: return true;
    default: return false;
    }
}

QChar closingOf(QChar open) {
    switch (open.unicode()) {
    case '[': return QLatin1Char(']');
    case '(': return QLatin1Char(')');
    case '{': return QLatin1Char('}');
    case '<': return QLatin1Char('>');
    default: return open;
    }
}

}  // namespace

std::vector<SqlToken> tokenizeSql(QStringView s) {
    std::vector<SqlToken> out;
    const int n = int(s.size());
    int depth = 0;
    int i = 0;
    auto add = [&](SqlToken::Type t, int pos, int len, QString text) {
        out.push_back(SqlToken{t, pos, len, depth, std::move(text)});
    };
    // A plain literal starting at the quote at q; returns the index after it.
    auto plainLiteralEnd = [&](int q) {
        int j = q + 1;
        while (j < n) {
            if (s[j] == QLatin1Char('\'')) {
                if (j + 1 < n && s[j + 1] == QLatin1Char('\'')) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    };
    // A q-quoted literal whose quote is at q (q' + delimiter); returns the index after it.
    auto qLiteralEnd = [&](int q) {
        if (q + 1 >= n)
            return n;
        QChar close = closingOf(s[q + 1]);
        for (int j = q + 2; j + 1 < n; ++j)
            if (s[j] == close && s[j + 1] == QLatin1Char('\''))
                return j + 2;
        return n;
    };
    while (i < n) {
        QChar c = s[i];
        ushort u = c.unicode();
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (u == '-' && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            while (i < n && s[i] != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (u == '/' && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            int j = i + 2;
            while (j + 1 < n && !(s[j] == QLatin1Char('*') && s[j + 1] == QLatin1Char('/')))
                ++j;
            i = j + 1 < n ? j + 2 : n;
            continue;
        }
        if (u == '\'') {
            int e = plainLiteralEnd(i);
            add(SqlToken::Type::Literal, i, e - i, s.mid(i, e - i).toString());
            i = e;
            continue;
        }
        if (u == '"') {
            int j = i + 1;
            QString name;
            while (j < n) {
                if (s[j] == QLatin1Char('"')) {
                    if (j + 1 < n && s[j + 1] == QLatin1Char('"')) {
                        name += QLatin1Char('"');
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                name += s[j++];
            }
            add(SqlToken::Type::QuotedName, i, j - i, name);
            i = j;
            continue;
        }
        if (u == ':' && i + 1 < n && (isNameChar(s[i + 1]) || s[i + 1] == QLatin1Char('"'))) {
            int j = i + 1;
            QString name;
            if (s[j] == QLatin1Char('"')) {
                ++j;
                while (j < n && s[j] != QLatin1Char('"'))
                    name += s[j++];
                if (j < n)
                    ++j;
            } else {
                while (j < n && isNameChar(s[j]))
                    ++j;
                name = s.mid(i + 1, j - i - 1).toString().toUpper();
                if (name.size() > 255)
                    throw EDatabaseError(
                        QStringLiteral("Parameter name is too long: %1...").arg(name.left(30)));
            }
            add(SqlToken::Type::Param, i, j - i, name);
            i = j;
            continue;
        }
        if (u < 128 && c.isDigit()) {
            int j = i;
            while (j < n && (s[j].isDigit() || s[j] == QLatin1Char('.')))
                ++j;
            add(SqlToken::Type::Number, i, j - i, s.mid(i, j - i).toString());
            i = j;
            continue;
        }
        if (isNameChar(c)) {
            int j = i;
            while (j < n && isNameChar(s[j]))
                ++j;
            QString word = s.mid(i, j - i).toString().toUpper();
            // N'..', Q'..' and NQ'..' literals
            if (j < n && s[j] == QLatin1Char('\'') &&
                (word == QLatin1String("N") || word == QLatin1String("Q") || word == QLatin1String("NQ"))) {
                int e = word.endsWith(QLatin1Char('Q')) ? qLiteralEnd(j) : plainLiteralEnd(j);
                add(SqlToken::Type::Literal, i, e - i, s.mid(i, e - i).toString());
                i = e;
                continue;
            }
            add(SqlToken::Type::Word, i, j - i, word);
            i = j;
            continue;
        }
        if (u == '(') {
            add(SqlToken::Type::Symbol, i, 1, QStringLiteral("("));
            ++depth;
            ++i;
            continue;
        }
        if (u == ')') {
            if (depth > 0)
                --depth;
            add(SqlToken::Type::Symbol, i, 1, QStringLiteral(")"));
            ++i;
            continue;
        }
        add(SqlToken::Type::Symbol, i, 1, QString(c));
        ++i;
    }
    return out;
}

std::vector<ParamMarker> scanParamMarkers(QStringView sql) {
    std::vector<ParamMarker> out;
    for (const SqlToken& t : tokenizeSql(sql))
        if (t.type == SqlToken::Type::Param)
            out.push_back(ParamMarker{t.text, t.pos, t.len});
    return out;
}

QStringList paramNames(QStringView sql) {
    QStringList names;
    for (const ParamMarker& m : scanParamMarkers(sql))
        if (!names.contains(m.name))
            names << m.name;
    return names;
}

CommandKind commandKind(QStringView sql) {
    std::vector<SqlToken> t = tokenizeSql(sql);
    size_t i = 0;
    while (i < t.size() && t[i].type == SqlToken::Type::Symbol && t[i].text == QLatin1String("("))
        ++i;
    if (i >= t.size() || t[i].type != SqlToken::Type::Word)
        return CommandKind::Unknown;
    const QString& w = t[i].text;
    if (w == QLatin1String("SELECT") || w == QLatin1String("WITH")) {
        for (size_t j = i + 1; j + 1 < t.size(); ++j)
            if (t[j].depth == 0 && t[j].type == SqlToken::Type::Word && t[j].text == QLatin1String("FOR") &&
                t[j + 1].type == SqlToken::Type::Word && t[j + 1].text == QLatin1String("UPDATE"))
                return CommandKind::SelectForLock;
        return CommandKind::Select;
    }
    if (w == QLatin1String("INSERT"))
        return CommandKind::Insert;
    if (w == QLatin1String("UPDATE"))
        return CommandKind::Update;
    if (w == QLatin1String("DELETE"))
        return CommandKind::Delete;
    if (w == QLatin1String("MERGE"))
        return CommandKind::Merge;
    if (w == QLatin1String("CREATE"))
        return CommandKind::Create;
    if (w == QLatin1String("ALTER")) {
        // ALTER SESSION and ALTER SYSTEM control the session and the instance:
        // unlike DDL they leave the open transaction as it is.
        if (i + 1 < t.size() && t[i + 1].type == SqlToken::Type::Word &&
            (t[i + 1].text == QLatin1String("SESSION") || t[i + 1].text == QLatin1String("SYSTEM")))
            return CommandKind::Other;
        return CommandKind::Alter;
    }
    if (w == QLatin1String("DROP"))
        return CommandKind::Drop;
    if (w == QLatin1String("COMMIT"))
        return CommandKind::Commit;
    if (w == QLatin1String("ROLLBACK")) {
        for (size_t j = i + 1; j < t.size(); ++j)
            if (t[j].type == SqlToken::Type::Word && t[j].text == QLatin1String("TO"))
                return CommandKind::Other;
        return CommandKind::Rollback;
    }
    if (w == QLatin1String("SAVEPOINT"))
        return CommandKind::Savepoint;
    if (w == QLatin1String("BEGIN") || w == QLatin1String("DECLARE"))
        return CommandKind::ExecuteBlock;
    if (w == QLatin1String("CALL"))
        return CommandKind::Call;
    return CommandKind::Other;
}

bool returnsRows(CommandKind kind) {
    return kind == CommandKind::Select || kind == CommandKind::SelectForLock;
}

bool endsTransaction(CommandKind kind) {
    switch (kind) {
    case CommandKind::Commit:
    case CommandKind::Rollback:
    case CommandKind::Create:
    case CommandKind::Alter:
    case CommandKind::Drop: return true;
    default: return false;
    }
}

bool isOtherDdl(QStringView sql) {
    static const QSet<QString> words = {
        QStringLiteral("TRUNCATE"),  QStringLiteral("GRANT"),     QStringLiteral("REVOKE"),
        QStringLiteral("COMMENT"),   QStringLiteral("RENAME"),    QStringLiteral("ANALYZE"),
        QStringLiteral("AUDIT"),     QStringLiteral("NOAUDIT"),   QStringLiteral("PURGE"),
        QStringLiteral("FLASHBACK"), QStringLiteral("ASSOCIATE"), QStringLiteral("DISASSOCIATE")};
    const std::vector<SqlToken> t = tokenizeSql(sql);
    return !t.empty() && t[0].type == SqlToken::Type::Word && words.contains(t[0].text);
}

bool startsTransaction(CommandKind kind) {
    switch (kind) {
    case CommandKind::SelectForLock:
    case CommandKind::Insert:
    case CommandKind::Update:
    case CommandKind::Delete:
    case CommandKind::Merge:
    case CommandKind::ExecuteBlock:
    case CommandKind::Call:
    case CommandKind::Savepoint: return true;
    default: return false;
    }
}

QString normalizeWhitespace(QStringView sql) {
    return sql.toString().simplified();
}

QString quoteIdentifier(const QString& name) {
    static const QSet<QString> reserved = [] {
        QSet<QString> s;
        for (const char* w :
             {"ACCESS",    "ADD",     "ALL",        "ALTER",      "AND",        "ANY",       "AS",
              "ASC",       "AUDIT",   "BETWEEN",    "BY",         "CHAR",       "CHECK",     "CLUSTER",
              "COLUMN",    "COMMENT", "COMPRESS",   "CONNECT",    "CREATE",     "CURRENT",   "DATE",
              "DECIMAL",   "DEFAULT", "DELETE",     "DESC",       "DISTINCT",   "DROP",      "ELSE",
              "EXCLUSIVE", "EXISTS",  "FILE",       "FLOAT",      "FOR",        "FROM",      "GRANT",
              "GROUP",     "HAVING",  "IDENTIFIED", "IMMEDIATE",  "IN",         "INCREMENT", "INDEX",
              "INITIAL",   "INSERT",  "INTEGER",    "INTERSECT",  "INTO",       "IS",        "LEVEL",
              "LIKE",      "LOCK",    "LONG",       "MAXEXTENTS", "MINUS",      "MLSLABEL",  "MODE",
              "MODIFY",    "NOAUDIT", "NOCOMPRESS", "NOT",        "NOWAIT",     "NULL",      "NUMBER",
              "OF",        "OFFLINE", "ON",         "ONLINE",     "OPTION",     "OR",        "ORDER",
              "PCTFREE",   "PRIOR",   "PUBLIC",     "RAW",        "RENAME",     "RESOURCE",  "REVOKE",
              "ROW",       "ROWID",   "ROWNUM",     "ROWS",       "SELECT",     "SESSION",   "SET",
              "SHARE",     "SIZE",    "SMALLINT",   "START",      "SUCCESSFUL", "SYNONYM",   "SYSDATE",
              "TABLE",     "THEN",    "TO",         "TRIGGER",    "UID",        "UNION",     "UNIQUE",
              "UPDATE",    "USER",    "VALIDATE",   "VALUES",     "VARCHAR",    "VARCHAR2",  "VIEW",
              "WHENEVER",  "WHERE",   "WITH"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    bool plain =
        !name.isEmpty() && name.size() <= 128 && name[0] >= QLatin1Char('A') && name[0] <= QLatin1Char('Z');
    for (QChar c : name) {
        if (!plain)
            break;
        ushort u = c.unicode();
        plain = (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '$' || u == '#';
    }
    if (plain && !reserved.contains(name))
        return name;
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

}  // namespace qzo::db
