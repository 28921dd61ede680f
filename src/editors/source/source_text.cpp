#include "editors/source/source_text.h"

#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "editors/common/compile_errors.h"
#include "editors/common/statement_lines.h"

#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::editors {

const QString kSourceQuery = QStringLiteral(
    "SELECT TEXT, LINE FROM ALL_SOURCE WHERE OWNER = :OWNER AND NAME = :NAME AND TYPE = :TYPE ORDER BY LINE");
const QString kSourceErrorQuery = SourceErrorQuery(release::kOracle10);

QString SourceErrorQuery(int dbVer) {
    return CompileErrorSelect(dbVer) + QStringLiteral("TYPE = :TYPE");
}

QString SourceLiteralQuery(const QString& owner, const QString& name, const QString& typeName) {
    return QStringLiteral("SELECT TEXT, LINE FROM ALL_SOURCE WHERE OWNER = ") + QuoteStr(owner) +
           QStringLiteral(" AND NAME = ") + QuoteStr(name) + QStringLiteral(" AND TYPE = ") +
           QuoteStr(typeName) + QStringLiteral(" ORDER BY LINE");
}

TSourceKind SourceKindOf(int objType) {
    TSourceKind k;
    switch (objType) {
    case otJavaSource: k = {objType, 10500, false, false, false, false, {}}; break;
    case otProcedure: k = {objType, 10800, true, true, false, false, {}}; break;
    case otFunction: k = {objType, 10900, true, true, false, false, {}}; break;
    case otPackage: k = {objType, 11000, true, true, false, false, {}}; break;
    case otPackageBody: k = {objType, 11000, true, true, false, true, {}}; break;
    case otType: k = {objType, 51504, true, true, true, false, {}}; break;
    case otTypeBody: k = {objType, 51504, true, true, false, true, {}}; break;
    default: return {};
    }
    k.dropHead = QStringLiteral("DROP ") + GetObjectTypeName(objType) + QLatin1Char(' ');
    return k;
}

namespace {

bool IsIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

int SkipBlanks(const QString& s, int pos) {
    while (pos < s.size() && IsBlank(s.at(pos)))
        ++pos;
    return pos;
}

// An identifier at pos, quoted (doubled quotes inside) or not: the index after
// it, or -1 when none stands there.
int ReadIdentifier(const QString& s, int pos, QString* value, bool* quoted) {
    if (pos >= s.size())
        return -1;
    value->clear();
    if (s.at(pos) == QLatin1Char('"')) {
        *quoted = true;
        for (int i = pos + 1; i < s.size(); ++i) {
            if (s.at(i) != QLatin1Char('"')) {
                value->append(s.at(i));
                continue;
            }
            if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('"')) {
                value->append(QLatin1Char('"'));
                ++i;
                continue;
            }
            return value->isEmpty() ? -1 : i + 1;
        }
        return -1;
    }
    *quoted = false;
    int end = pos;
    while (end < s.size() && IsIdentChar(s.at(end)))
        ++end;
    if (end == pos)
        return -1;
    *value = s.mid(pos, end - pos);
    return end;
}

bool NameMatches(const QString& value, bool quoted, const QString& name) {
    return quoted ? value == name : value.compare(name, Qt::CaseInsensitive) == 0;
}

// Whether the line holds the name as a whole identifier, quoted or not.
bool HoldsName(const QString& line, const QString& name) {
    if (name.isEmpty())
        return false;
    int pos = 0;
    while (pos < line.size()) {
        if (line.at(pos) != QLatin1Char('"') && !IsIdentChar(line.at(pos))) {
            ++pos;
            continue;
        }
        QString value;
        bool quoted = false;
        const int end = ReadIdentifier(line, pos, &value, &quoted);
        if (end < 0)
            return false;
        if (NameMatches(value, quoted, name))
            return true;
        pos = end;
    }
    return false;
}

// The first place at or after from where needle stands with no identifier
// character (or quote) just before it (checkBefore) and just after it
// (checkAfter); -1 when there is none.
int FindWhole(const QString& line, const QString& needle, bool checkBefore, bool checkAfter, int from = 0) {
    if (needle.isEmpty())
        return -1;
    auto joins = [](QChar c) { return IsIdentChar(c) || c == QLatin1Char('"'); };
    for (int at = int(line.indexOf(needle, from)); at >= 0; at = int(line.indexOf(needle, at + 1))) {
        const int end = at + int(needle.size());
        if (checkBefore && at > 0 && joins(line.at(at - 1)))
            continue;
        if (checkAfter && end < line.size() && joins(line.at(end)))
            continue;
        return at;
    }
    return -1;
}

// Replaces oldText in the first line that holds it. An empty old value can
// only stem from a skeleton written while its box was empty: then only the
// skeleton's head line, the first line that is not blank, is looked at, so a
// lone dot further down stays.
bool ReplaceFirstLine(QStringList& lines, const QString& oldText, const QString& newText, bool checkBefore,
                      bool checkAfter, bool headOnly) {
    for (QString& line : lines) {
        if (headOnly && line.trimmed().isEmpty())
            continue;
        const int at = FindWhole(line, oldText, checkBefore, checkAfter);
        if (at >= 0) {
            line.replace(at, oldText.size(), newText);
            return true;
        }
        if (headOnly)
            return false;
    }
    return false;
}

}  // namespace

bool ParseDeclaration(const QString& line, const QString& name, bool bodyKind, TDeclaration* out) {
    TDeclaration d;
    d.keywordStart = SkipBlanks(line, 0);
    d.keywordEnd = d.keywordStart;
    while (d.keywordEnd < line.size() && IsIdentChar(line.at(d.keywordEnd)))
        ++d.keywordEnd;
    if (d.keywordEnd == d.keywordStart || d.keywordEnd >= line.size() || !IsBlank(line.at(d.keywordEnd)))
        return false;
    int pos = SkipBlanks(line, d.keywordEnd);
    QString value;
    bool quoted = false;
    if (bodyKind) {
        const int end = ReadIdentifier(line, pos, &value, &quoted);
        if (end > 0 && !quoted && value.compare(QLatin1String("BODY"), Qt::CaseInsensitive) == 0 &&
            end < line.size() && IsBlank(line.at(end))) {
            d.hasBody = true;
            pos = SkipBlanks(line, end);
        }
    }
    const int first = pos;
    int end = ReadIdentifier(line, pos, &value, &quoted);
    if (end < 0)
        return false;
    const int dot = SkipBlanks(line, end);
    if (dot < line.size() && line.at(dot) == QLatin1Char('.')) {
        d.owner = line.mid(first, end - first);
        pos = SkipBlanks(line, dot + 1);
        end = ReadIdentifier(line, pos, &value, &quoted);
        if (end < 0)
            return false;
    }
    if (!NameMatches(value, quoted, name))
        return false;
    // The name must end there: "P1X" is no declaration of P1.
    if (end < line.size() && (IsIdentChar(line.at(end)) || line.at(end) == QLatin1Char('"')))
        return false;
    d.nameStart = pos;
    *out = d;
    return true;
}

namespace {

// Reads a text's words and points across its lines, over blanks, line breaks
// and comments.
class TTokenReader {
public:
    explicit TTokenReader(const QStringList& lines) : m_lines(lines) {}

    // The next word (quoted or not) or single character; false at the end or
    // inside an unclosed quote.
    bool Next(QString* text, int* line, int* column, bool* quoted) {
        if (!SkipSpace())
            return false;
        const QString& s = m_lines.at(m_line);
        *line = m_line;
        *column = m_column;
        QString value;
        const int end = ReadIdentifier(s, m_column, &value, quoted);
        if (end > 0) {
            *text = s.mid(m_column, end - m_column);
            m_column = end;
            return true;
        }
        if (s.at(m_column) == QLatin1Char('"'))
            return false;
        *text = s.mid(m_column, 1);
        ++m_column;
        return true;
    }

private:
    bool SkipSpace() {
        bool inComment = false;
        while (m_line < m_lines.size()) {
            const QString& s = m_lines.at(m_line);
            if (m_column >= s.size()) {
                ++m_line;
                m_column = 0;
                continue;
            }
            if (inComment) {
                const int close = int(s.indexOf(QLatin1String("*/"), m_column));
                if (close < 0) {
                    m_column = int(s.size());
                    continue;
                }
                m_column = close + 2;
                inComment = false;
                continue;
            }
            const QChar c = s.at(m_column);
            if (c.isSpace()) {
                ++m_column;
            } else if (s.mid(m_column, 2) == QLatin1String("--")) {
                m_column = int(s.size());
            } else if (s.mid(m_column, 2) == QLatin1String("/*")) {
                m_column += 2;
                inComment = true;
            } else {
                return true;
            }
        }
        return false;
    }

    const QStringList& m_lines;
    int m_line = 0;
    int m_column = 0;
};

bool IsWord(const QString& token, bool quoted, const char* word) {
    return !quoted && token.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

}  // namespace

TDeclaredName FindDeclaredName(const QStringList& lines, int objType) {
    TDeclaredName out;
    TTokenReader reader(lines);
    QString token;
    int line = 0, column = 0;
    bool quoted = false;
    auto next = [&] { return reader.Next(&token, &line, &column, &quoted); };
    if (!next())
        return out;
    int plainCreateLine = -1, plainCreateEnd = 0;
    if (IsWord(token, quoted, "CREATE")) {
        plainCreateLine = line;
        plainCreateEnd = column + int(token.size());
        if (!next())
            return out;
        if (IsWord(token, quoted, "OR")) {
            plainCreateLine = -1;
            if (!next() || !IsWord(token, quoted, "REPLACE") || !next())
                return out;
        }
        while (IsWord(token, quoted, "EDITIONABLE") || IsWord(token, quoted, "NONEDITIONABLE") ||
               IsWord(token, quoted, "NOFORCE") || IsWord(token, quoted, "AND")) {
            if (IsWord(token, quoted, "AND") &&
                (!next() || !(IsWord(token, quoted, "RESOLVE") || IsWord(token, quoted, "COMPILE"))))
                return out;
            if (!next())
                return out;
        }
    }
    // The kind's words, as the server writes them.
    QList<const char*> words;
    switch (objType) {
    case otProcedure: words = {"PROCEDURE"}; break;
    case otFunction: words = {"FUNCTION"}; break;
    case otPackage: words = {"PACKAGE"}; break;
    case otPackageBody: words = {"PACKAGE", "BODY"}; break;
    case otType: words = {"TYPE"}; break;
    case otTypeBody: words = {"TYPE", "BODY"}; break;
    case otJavaSource: words = {"JAVA", "SOURCE", "NAMED"}; break;
    default: return out;
    }
    const int kindLine = line;
    for (int i = 0; i < words.size(); ++i)
        if ((i > 0 && !next()) || !IsWord(token, quoted, words.at(i)))
            return out;
    const auto identifier = [&] { return quoted || IsIdentChar(token.at(0)); };
    if (!next() || !identifier())
        return out;
    out.line = line;
    out.column = column;
    out.kindLine = kindLine;
    out.plainCreateLine = plainCreateLine;
    out.plainCreateEnd = plainCreateEnd;
    out.name = token;
    out.state = TDeclaredName::Unqualified;
    if (next() && token == QLatin1String(".")) {
        if (!next() || !identifier())
            return TDeclaredName();
        out.owner = out.name;
        out.name = token;
        out.state = TDeclaredName::Qualified;
    }
    return out;
}

QString WithoutLineEnd(const QString& text) {
    if (text.endsWith(QLatin1String("\r\n")))
        return text.left(text.size() - 2);
    if (text.endsWith(QLatin1Char('\n')))
        return text.left(text.size() - 1);
    return text;
}

QStringList UnitSourceLines(const QStringList& stored, const TUnitSourceRequest& request) {
    // The rows joined as stored: each holds its own line ends, and a row cut
    // where its line goes on (a wrapped unit's pieces) continues on the next.
    QStringList lines;
    if (!stored.isEmpty()) {
        lines = WithoutLineEnd(stored.join(QString())).split(QLatin1Char('\n'));
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines.at(i).endsWith(QLatin1Char('\r')))
                lines[i].chop(1);
    }
    if (request.objType == otJavaSource) {
        // Java is never rewritten: its header goes above the stored text.
        lines.prepend(QStringLiteral("CREATE OR REPLACE JAVA SOURCE NAMED ") + request.schemaPrefix +
                      QuoteName(request.name) + QStringLiteral(" AS"));
        lines << QStringLiteral("/");
        return lines;
    }
    const bool body = SourceKindOf(request.objType).body;
    auto rebuild = [&](const QString& line, const TDeclaration& d, const QString& qualifier) {
        QString out = line.mid(d.keywordStart, d.keywordEnd - d.keywordStart) + QLatin1Char(' ');
        if (body && (request.addPrefix || d.hasBody))
            out += QStringLiteral("BODY ");
        return out + qualifier + line.mid(d.nameStart);
    };
    if (request.addPrefix) {
        bool rewritten = false;
        for (QString& line : lines) {
            if (!HoldsName(line, request.name))
                continue;
            TDeclaration d;
            if (ParseDeclaration(line, request.name, body, &d)) {
                line = rebuild(line, d, request.schemaPrefix);
                rewritten = true;
            }
            break;
        }
        // The name on a line of its own after the kind's words: the owner goes
        // just before it.
        if (!rewritten && !request.schemaPrefix.isEmpty()) {
            const TDeclaredName declared = FindDeclaredName(lines, request.objType);
            QString value;
            bool quoted = false;
            if (declared.state == TDeclaredName::Unqualified &&
                ReadIdentifier(declared.name, 0, &value, &quoted) > 0 &&
                NameMatches(value, quoted, request.name))
                lines[declared.line].insert(declared.column, request.schemaPrefix);
        }
    } else if (!lines.isEmpty()) {
        TDeclaration d;
        if (ParseDeclaration(lines.first(), request.name, body, &d))
            lines.first() =
                rebuild(lines.first(), d, d.owner.isEmpty() ? QString() : d.owner + QLatin1Char('.'));
    }
    if (!lines.isEmpty())
        lines.first().prepend(QStringLiteral("CREATE OR REPLACE "));
    lines << QStringLiteral("/");
    return lines;
}

namespace {

QStringView TrimmedControls(const QString& line) {
    qsizetype b = 0, e = line.size();
    while (b < e && line.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && line.at(e - 1).unicode() <= 0x20)
        --e;
    return QStringView(line).mid(b, e - b);
}

// The runs of lines between the "/" lines that end statements: the first line
// and the count of each, blank runs left out.
QList<std::pair<int, int>> StatementRuns(const QStringList& lines, bool java) {
    const QList<bool> code = java ? QList<bool>(lines.size(), true) : LinesStartingInCode(lines);
    QList<std::pair<int, int>> runs;
    int start = 0;
    bool blank = true;
    auto flush = [&](int end) {
        if (!blank)
            runs.append({start, end - start});
        start = end + 1;
        blank = true;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QStringView text = TrimmedControls(lines.at(i));
        if (code.at(i) && text == QLatin1String("/")) {
            flush(i);
            continue;
        }
        if (!text.isEmpty())
            blank = false;
    }
    flush(int(lines.size()));
    return runs;
}

}  // namespace

QStringList SourceStatements(const QStringList& lines, bool java) {
    QStringList statements;
    for (const auto& [first, count] : StatementRuns(lines, java)) {
        QString buffer;
        for (int i = first; i < first + count; ++i)
            buffer += lines.at(i) + QStringLiteral("\r\n");
        statements << buffer;
    }
    return statements;
}

QList<TTextUnit> DeclaredUnits(const QStringList& lines, int objType) {
    int other = 0;
    switch (objType) {
    case otPackage: other = otPackageBody; break;
    case otPackageBody: other = otPackage; break;
    case otType: other = otTypeBody; break;
    case otTypeBody: other = otType; break;
    default: break;
    }
    QList<TTextUnit> units;
    for (const auto& [first, count] : StatementRuns(lines, objType == otJavaSource)) {
        const QStringList statement = lines.mid(first, count);
        // A body's words first: "PACKAGE BODY P" read as a package would be
        // one named BODY.
        const bool bodyFirst = other == otPackageBody || other == otTypeBody;
        for (const int kind : {bodyFirst ? other : objType, bodyFirst ? objType : other}) {
            if (kind == 0)
                continue;
            TDeclaredName declared = FindDeclaredName(statement, kind);
            if (declared.state == TDeclaredName::Unreadable)
                continue;
            declared.line += first;
            declared.kindLine += first;
            if (declared.plainCreateLine >= 0)
                declared.plainCreateLine += first;
            units.append({kind, declared});
            break;
        }
    }
    return units;
}

QStringList CreatesReplacing(const QStringList& lines, const QList<TTextUnit>& units) {
    QStringList out = lines;
    // From the last: an insertion moves nothing before it.
    for (auto unit = units.crbegin(); unit != units.crend(); ++unit) {
        const TDeclaredName& d = unit->declared;
        if (d.plainCreateLine >= 0 && d.plainCreateLine < out.size())
            out[d.plainCreateLine].insert(d.plainCreateEnd, QStringLiteral(" OR REPLACE"));
    }
    return out;
}

QStringList SourceSkeleton(int objType, const QString& s, const QString& n) {
    const QString sn = s + QLatin1Char('.') + n;
    switch (objType) {
    case otProcedure:
        return {QStringLiteral("CREATE PROCEDURE ") + sn + QStringLiteral(" /* (引数, 引数...) */"),
                QStringLiteral("IS"), QStringLiteral("BEGIN"), QStringLiteral("  NULL;"),
                QStringLiteral("END ") + n + QLatin1Char(';')};
    case otFunction:
        return {QStringLiteral("CREATE FUNCTION ") + sn + QStringLiteral(" /* (引数, 引数...) */"),
                QStringLiteral("RETURN -- 戻り値のデータ型"),
                QStringLiteral("IS"),
                QStringLiteral("BEGIN"),
                QStringLiteral("  NULL;"),
                QStringLiteral("END ") + n + QLatin1Char(';')};
    case otPackage:
        return {QStringLiteral("CREATE PACKAGE ") + sn,
                QStringLiteral("IS"),
                QStringLiteral("  -- グローバル変数宣言"),
                QStringLiteral("  /* 変数名 データ型; */"),
                QStringLiteral("  -- プロシージャ、関数宣言"),
                QStringLiteral("  /* PROCEDURE 名前(引数...); */"),
                QStringLiteral("  /* FUNCTION  名前(引数...) RETURN データ型; */"),
                QStringLiteral("END ") + n + QLatin1Char(';')};
    case otPackageBody:
        return {QStringLiteral("CREATE PACKAGE BODY ") + sn, QStringLiteral("IS"),
                QStringLiteral("END ") + n + QLatin1Char(';')};
    case otType:
        return {QStringLiteral("CREATE TYPE ") + sn,
                QStringLiteral("-- オブジェクト型の場合"),
                QStringLiteral("AS OBJECT ("),
                QStringLiteral("  属性名 データ型,"),
                QStringLiteral("  MEMBER PROCEDURE 名前(引数...),"),
                QStringLiteral("  MEMBER FUNCTION 名前(引数...) RETURN データ型"),
                QStringLiteral(")"),
                QStringLiteral("-- テーブル型の場合"),
                QStringLiteral("AS TABLE OF データ型"),
                QStringLiteral("-- 配列型の場合"),
                QStringLiteral("AS VARRAY( 最大要素数 ) OF データ型")};
    case otTypeBody:
        return {QStringLiteral("CREATE TYPE BODY ") + sn + QStringLiteral(" AS"), QStringLiteral("END;")};
    case otJavaSource:
        return {QStringLiteral("CREATE JAVA SOURCE NAMED ") + sn,
                QStringLiteral("-- 外部ファイル読み込みの場合"),
                QStringLiteral("USING BFILE(ディレクトリ名, 'ファイル名');"),
                QStringLiteral("-- 直接記述の場合"),
                QStringLiteral("AS"),
                QStringLiteral("public class クラス名 {};")};
    default: return {};
    }
}

bool RenameSourceSchema(QStringList& lines, const QString& oldSchema, const QString& newSchema) {
    return ReplaceFirstLine(lines, oldSchema + QLatin1Char('.'), newSchema + QLatin1Char('.'), true, false,
                            oldSchema.isEmpty());
}

bool RenameSourceName(QStringList& lines, const QString& oldName, const QString& newName,
                      bool withClosingLine) {
    bool changed = ReplaceFirstLine(lines, QLatin1Char('.') + oldName, QLatin1Char('.') + newName, false,
                                    true, oldName.isEmpty());
    if (!withClosingLine)
        return changed;
    // A skeleton written before a name was typed closes with "END ;".
    static const QRegularExpression emptyEnd(QStringLiteral("\\bEND\\s*;"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        QString& line = lines[i];
        if (oldName.isEmpty()) {
            const QRegularExpressionMatch m = emptyEnd.match(line);
            if (m.hasMatch()) {
                line.replace(m.capturedStart(), m.capturedLength(),
                             QStringLiteral("END ") + newName + QLatin1Char(';'));
                return true;
            }
        }
        const int at = FindWhole(line, oldName, true, true);
        if (at >= 0) {
            line.replace(at, oldName.size(), newName);
            return true;
        }
        if (FindWhole(line.toUpper(), QStringLiteral("END"), true, true) >= 0)
            break;
    }
    return changed;
}

QString SourceDropStatement(const TSourceKind& kind, const QString& schema, const QString& name, bool force) {
    QString statement = kind.dropHead + QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
    if (force && kind.dropForce)
        statement += QStringLiteral(" FORCE");
    return statement;
}

}  // namespace qzo::editors
