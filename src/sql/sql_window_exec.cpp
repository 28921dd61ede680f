#include "sql/sql_window_exec.h"

#include "sqltext/sql_lex.h"
#include "sqltext/sql_parser.h"
#include "sqltext/sqlplus_commands.h"

#include <QCoreApplication>
#include <QSet>
#include <QTime>

using namespace qzo::sqltext;

namespace qzo::sql {

namespace {

bool IsBlankChar(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == QChar(0x3000);
}

bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Words of a CREATE that can stand before the kind of object.
const QSet<QString>& CreateModifiers() {
    static const QSet<QString> words = {
        QStringLiteral("OR"),      QStringLiteral("REPLACE"),        QStringLiteral("EDITIONABLE"),
        QStringLiteral("AND"),     QStringLiteral("NONEDITIONABLE"), QStringLiteral("COMPILE"),
        QStringLiteral("RESOLVE"), QStringLiteral("NOFORCE"),        QStringLiteral("EDITIONING"),
    };
    return words;
}

const QSet<QString>& UnitKinds() {
    static const QSet<QString> words = {
        QStringLiteral("PROCEDURE"), QStringLiteral("FUNCTION"), QStringLiteral("PACKAGE"),
        QStringLiteral("TRIGGER"),   QStringLiteral("TYPE"),     QStringLiteral("LIBRARY"),
        QStringLiteral("JAVA"),
    };
    return words;
}

// A cursor over lines that skips blanks and comments.
struct Cursor {
    const QStringList& lines;
    int y;
    int x;

    bool atEnd() const { return y >= lines.size(); }
    // Skips blanks and comments; false at the end of the text. Stops at the start
    // of a "/" line (slashLine set) so that the caller can treat it.
    bool skipBlank(bool* slashLine = nullptr) {
        if (slashLine)
            *slashLine = false;
        while (y < lines.size()) {
            const QString& line = lines.at(y);
            if (x == 0 && slashLine && IsTerminatorLine(line)) {
                *slashLine = true;
                return true;
            }
            if (x >= line.size()) {
                ++y;
                x = 0;
                continue;
            }
            const QChar c = line.at(x);
            if (IsBlankChar(c)) {
                ++x;
            } else if (c == u'-' && x + 1 < line.size() && line.at(x + 1) == u'-') {
                x = int(line.size());
            } else if (c == u'/' && x + 1 < line.size() && line.at(x + 1) == u'*') {
                x += 2;
                for (;;) {
                    if (y >= lines.size())
                        return false;
                    const int end = int(lines.at(y).indexOf(QLatin1String("*/"), x));
                    if (end >= 0) {
                        x = end + 2;
                        break;
                    }
                    ++y;
                    x = 0;
                }
            } else {
                return true;
            }
        }
        return false;
    }
    // The word at the cursor, upper-cased, and the cursor moved past it.
    QString word() {
        const QString& line = lines.at(y);
        const int start = x;
        while (x < line.size() && IsWordChar(line.at(x)))
            ++x;
        return line.mid(start, x - start).toUpper();
    }
};

bool UnitAfterCreate(Cursor& c) {
    for (;;) {
        if (!c.skipBlank())
            return false;
        const QString w = c.word();
        if (w.isEmpty())
            return false;
        if (UnitKinds().contains(w))
            return true;
        if (!CreateModifiers().contains(w))
            return false;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// TScriptReader

TScriptReader::TScriptReader(const QStringList& lines) : m_lines(lines) {}

TScriptReader::Mode TScriptReader::ModeAt(const QStringList& m_lines, int y, int x) {
    Cursor c{m_lines, y, x};
    bool slash = false;
    if (!c.skipBlank(&slash) || slash)
        return Mode::Sql;
    const QString& line = m_lines.at(c.y);
    const QChar ch = line.at(c.x);
    if (ch == u'@' || ch == u'$' || ch == u'!')
        return Mode::PlusLine;
    if (ch == u'<' && c.x + 1 < line.size() && line.at(c.x + 1) == u'<')
        return Mode::Block;
    // A word glued to what follows ("REM;", "PROMPT.") is still the command.
    const QStringView word = sqlplus::CommandWord(QStringView(line).mid(c.x));
    c.x += int(word.size());
    const QString w = word.toString().toUpper();
    if (w == QLatin1String("DECLARE") || w == QLatin1String("BEGIN"))
        return Mode::Block;
    if (w == QLatin1String("WITH")) {
        // a query with PL/SQL declarations holds ";" of its own, as a unit does
        Cursor next = c;
        const QString second = next.skipBlank() ? next.word() : QString();
        if (second == QLatin1String("FUNCTION") || second == QLatin1String("PROCEDURE"))
            return Mode::Block;
        return Mode::Sql;
    }
    if (w == QLatin1String("CREATE"))
        return UnitAfterCreate(c) ? Mode::Block : Mode::Sql;
    if (sqlplus::CommandName(w).isEmpty())
        return Mode::Sql;
    Cursor next = c;
    const QString second = next.skipBlank() ? next.word() : QString();
    return sqlplus::IsCommandStart(w, second) ? Mode::PlusLine : Mode::Sql;
}

namespace {

bool IsBlankLine(const QString& line) {
    return sqllex::TrimSqlView(line).isEmpty();
}

bool IsDotLine(const QString& line) {
    return IsTerminatorLine(line) && !IsSlashLine(line);
}

// How the entry of one statement ends, as SQL*Plus reads it.
struct Entry {
    enum class End {
        Run,      // by ";", a "/" line or the end of the text: the statement runs
        Unrun,    // by a "." line or a blank line: entered, not run
        Command,  // a SQL*Plus command line and its continuation lines
    };
    int y = 0;
    int x = 0;  // where the next statement starts
    End end = End::Run;
    int blankLine = -1;  // Unrun by this blank line
};

// After a "." line at y: a "/" line right after it (blank lines between)
// runs what it ended.
Entry AfterDotLine(const QStringList& lines, int y) {
    int k = y + 1;
    while (k < lines.size() && IsBlankLine(lines.at(k)))
        ++k;
    if (k < lines.size() && IsSlashLine(lines.at(k)))
        return {k + 1, 0, Entry::End::Run};
    return {y + 1, 0, Entry::End::Unrun};
}

// From a ";" at (y, x): the rest of its line goes with the statement when it
// holds only blanks or a "--" comment.
Entry AfterSemicolon(const QStringList& lines, int y, int x) {
    const QString& line = lines.at(y);
    int i = x;
    while (i < line.size() && (line.at(i) == u' ' || line.at(i) == u'\t' || line.at(i) == u'\r'))
        ++i;
    if (i >= line.size() || line.mid(i, 2) == QLatin1String("--"))
        return {y + 1, 0, Entry::End::Run};
    return {y, x, Entry::End::Run};
}

// Reads the entry that starts at (y, x). blankEnds: a blank line ends a SQL
// statement's entry (SQL*Plus with SQLBLANKLINES off).
Entry ReadEntry(const QStringList& lines, int y, int x, bool blankEnds) {
    const int n = int(lines.size());
    const int startX = x, startY = y;
    const Entry atEnd{n, 0, Entry::End::Run};
    const TScriptReader::Mode mode = TScriptReader::ModeAt(lines, y, x);
    if (mode == TScriptReader::Mode::PlusLine) {
        Cursor c{lines, y, x};
        c.skipBlank();
        int k = c.y;
        while (k < n && lines.at(k).trimmed().endsWith(u'-'))
            ++k;
        return {std::min(k + 1, n), 0, Entry::End::Command};
    }
    if (mode == TScriptReader::Mode::Block) {
        Cursor c{lines, y, x};
        c.skipBlank();
        // (comments and literals are followed: a "." line inside one, as an
        // ASCII-art banner in a comment, ends nothing)
        sqllex::SqlTextWalk walk;
        for (int k = c.y; k < n; ++k) {
            const QString& line = lines.at(k);
            if (k > c.y) {
                if (IsSlashLine(line))
                    return {k + 1, 0, Entry::End::Run};
                if (IsDotLine(line) && walk.State() == sqllex::SqlTextWalk::In::Code)
                    return AfterDotLine(lines, k);
            }
            for (qsizetype j = k == c.y ? c.x : 0; j < line.size(); ++j)
                walk.Step(line, j);
            walk.LineBreak();
        }
        return atEnd;
    }
    // Plain SQL: up to a ";" outside literals, names and comments, or a "/" line.
    bool code = false;  // the entry holds more than comments
    while (y < n) {
        const QString& line = lines.at(y);
        if (x == 0 && !(y == startY && startX > 0)) {
            if (IsSlashLine(line))
                return {y + 1, 0, Entry::End::Run};
            if (IsDotLine(line))
                return code ? AfterDotLine(lines, y) : Entry{y + 1, 0, Entry::End::Unrun};
            if (blankEnds && code && IsBlankLine(line)) {
                // the text ending here, or a "/" line after it, still runs it
                Cursor next{lines, y + 1, 0};
                bool slash = false;
                if (!next.skipBlank(&slash))
                    return atEnd;
                if (slash && IsSlashLine(lines.at(next.y)))
                    return {next.y + 1, 0, Entry::End::Run};
                return {y + 1, 0, Entry::End::Unrun, y};
            }
        }
        const int len = int(line.size());
        while (x < len) {
            const QChar c = line.at(x);
            if (c == u';')
                return AfterSemicolon(lines, y, x + 1);
            if (c == u'-' && x + 1 < len && line.at(x + 1) == u'-') {
                x = len;
            } else if (c == u'/' && x + 1 < len && line.at(x + 1) == u'*') {
                x += 2;
                for (;;) {
                    const int end = int(lines.at(y).indexOf(QLatin1String("*/"), x));
                    if (end >= 0) {
                        x = end + 2;
                        break;
                    }
                    if (++y >= n)
                        return atEnd;
                    x = 0;
                }
                break;  // continue with the line the comment ended on
            } else if (c == u'"' || c == u'\'') {
                code = true;
                QChar close = c;
                int from = x + 1;
                // q'X...X' (also nq'...'): the delimiter pair ends it, quotes inside are plain.
                const bool qQuote = c == u'\'' && x > 0 &&
                                    (line.at(x - 1) == u'q' || line.at(x - 1) == u'Q') &&
                                    (x < 2 || !IsWordChar(line.at(x - 2)) || line.at(x - 2) == u'n' ||
                                     line.at(x - 2) == u'N') &&
                                    x + 1 < len;
                QString closing;
                if (qQuote) {
                    // A delimiter outside the basic plane is two units, and so is its end.
                    const int size = qzo::sqltext::sqllex::QQuoteDelimiterSize(line, x);
                    closing = QString(qzo::sqltext::sqllex::QQuoteCloser(line.at(x + 1))) +
                              line.mid(x + 2, size - 1) + QLatin1Char('\'');
                    from = x + 1 + size;
                } else {
                    closing = QString(close);
                }
                for (;;) {
                    const QString& cur = lines.at(y);
                    int end = int(cur.indexOf(closing, from));
                    // a doubled quote inside a plain literal or name is not its end
                    while (!qQuote && end >= 0 && end + 1 < cur.size() && cur.at(end + 1) == close) {
                        end = int(cur.indexOf(closing, end + 2));
                    }
                    if (end >= 0) {
                        x = end + int(closing.size());
                        break;
                    }
                    if (++y >= n)
                        return atEnd;
                    from = 0;
                }
                break;  // continue with the line the literal ended on
            } else {
                code = code || !IsBlankChar(c);
                ++x;
            }
        }
        if (y < n && x >= int(lines.at(y).size())) {
            ++y;
            x = 0;
        }
    }
    return atEnd;
}

}  // namespace

namespace {

// The setting a SET SQLBL[ANKLINES] {ON|OFF} command at (y, x) makes: 1 for ON,
// 0 for OFF, -1 for any other command.
int SqlBlankLinesSetting(const QStringList& lines, int y, int x) {
    Cursor c{lines, y, x};
    if (!c.skipBlank() || c.word() != QLatin1String("SET") || !c.skipBlank())
        return -1;
    const QString name = c.word();
    if (name.size() < 5 || !QStringLiteral("SQLBLANKLINES").startsWith(name) || !c.skipBlank())
        return -1;
    const QString value = c.word();
    return value == QLatin1String("ON") ? 1 : value == QLatin1String("OFF") ? 0 : -1;
}

}  // namespace

bool TScriptReader::ValidateStep() {
    const int n = int(m_lines.size());
    if (m_y >= n)
        return false;
    m_stepBlankLinesEnd = m_blankLinesEnd;
    // An entry SQL*Plus would not run goes with what follows it, so that the
    // step ends where a statement runs (the statement step drops it).
    for (;;) {
        const int fromY = m_y, fromX = m_x;
        const Entry e = ReadEntry(m_lines, m_y, m_x, m_blankLinesEnd);
        m_y = e.y;
        m_x = e.x;
        if (e.end == Entry::End::Command) {
            // SET SQLBLANKLINES switches the blank-line rule for the rest of the run
            const int setting = SqlBlankLinesSetting(m_lines, fromY, fromX);
            if (setting >= 0)
                m_blankLinesEnd = setting == 0;
        }
        if (e.end != Entry::End::Unrun || m_y >= n)
            return true;
    }
}

// ---------------------------------------------------------------------------
// Pieces and lines

QStringList CopyBetween(const QStringList& lines, int oldX, int oldY, int newX, int newY) {
    QStringList out;
    const int n = int(lines.size());
    if (oldY >= n)
        return out;
    if (oldY == newY) {
        out << lines.at(oldY).mid(oldX, newX - oldX);
        return out;
    }
    out << lines.at(oldY).mid(oldX);
    for (int y = oldY + 1; y < newY && y < n; ++y)
        out << lines.at(y);
    if (newY < n)
        out << lines.at(newY).left(newX);
    return out;
}

namespace {

// The one character a line holds between blanks and control characters, or null.
QChar LoneCharacter(const QString& line) {
    int a = 0, b = int(line.size());
    while (a < b && line.at(a) <= u' ')
        ++a;
    while (b > a && line.at(b - 1) <= u' ')
        --b;
    return b - a == 1 ? line.at(a) : QChar();
}

}  // namespace

bool IsSlashLine(const QString& line) {
    return LoneCharacter(line) == u'/';
}

bool IsTerminatorLine(const QString& line) {
    const QChar c = LoneCharacter(line);
    return c == u'/' || c == u'.';
}

bool TSlashCut::Ends(const QString& line) {
    if (IsSlashLine(line) || (IsDotLine(line) && m_walk.State() == sqllex::SqlTextWalk::In::Code)) {
        m_walk = {};
        return true;
    }
    for (qsizetype j = 0; j < line.size(); ++j)
        m_walk.Step(line, j);
    m_walk.LineBreak();
    return false;
}

namespace {

// The blank lines at both ends and the terminator lines at the end, but the
// "." line that left its entry unrun.
int TrimEnds(QStringList& buffer) {
    int deleted = 0;
    while (!buffer.isEmpty() && buffer.first().trimmed().isEmpty()) {
        buffer.removeFirst();
        ++deleted;
    }
    // A "." line ends the entry without running it, unless a "/" line runs it.
    bool slash = false;
    while (!buffer.isEmpty() && (buffer.last().trimmed().isEmpty() || IsTerminatorLine(buffer.last()))) {
        if (!slash && IsDotLine(buffer.last()) && buffer.size() > 1)
            break;
        slash = slash || IsSlashLine(buffer.last());
        buffer.removeLast();
        ++deleted;
    }
    return deleted;
}

}  // namespace

int TrimStatementBuffer(QStringList& buffer, bool blankLinesEnd) {
    const int deleted = TrimEnds(buffer);
    if (!blankLinesEnd)
        return deleted;
    // A blank line that ended a statement's entry becomes the "." line that does
    // the same, so that the statement step still sees it after the trim.
    for (int y = 0; y < buffer.size();) {
        const Entry e = ReadEntry(buffer, y, 0, true);
        if (e.end != Entry::End::Unrun)
            break;
        if (e.blankLine >= 0)
            buffer[e.blankLine] = QStringLiteral(".");
        y = e.y;
    }
    return deleted;
}

namespace {

QString TrimCrLfBlank(const QString& s) {
    int a = 0, b = int(s.size());
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (a < b && blank(s.at(a)))
        ++a;
    while (b > a && blank(s.at(b - 1)))
        --b;
    return s.mid(a, b - a);
}

bool IsRemarkLine(const QString& line) {
    const QString t = TrimCrLfBlank(line).toUpper();
    if (t.isEmpty() || t == QLatin1String("REM") || t == QLatin1String("REMARK"))
        return true;
    for (const QLatin1String head : {QLatin1String("REMARK"), QLatin1String("REM")})
        if (t.startsWith(head) && t.size() > head.size()) {
            const QChar c = t.at(head.size());
            if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
                return true;
        }
    return false;
}

bool StartsWithSelect(const QString& line) {
    int i = 0;
    while (i < line.size() && line.at(i).isSpace())
        ++i;
    return line.mid(i, 6).compare(QLatin1String("select"), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool CleanStatementLines(QStringList& lines) {
    bool select = false;
    while (!lines.isEmpty() && IsRemarkLine(lines.first())) {
        // a remark ended by "-" goes on on the next line, as any SQL*Plus command does
        bool continued = false;
        do {
            continued = TrimCrLfBlank(lines.first()).endsWith(u'-');
            lines.removeFirst();
        } while (continued && !lines.isEmpty());
    }
    if (!lines.isEmpty())
        select = StartsWithSelect(lines.first());
    while (!lines.isEmpty() && IsRemarkLine(lines.last()))
        lines.removeLast();
    if (!lines.isEmpty() && StartsWithSelect(lines.last()))
        select = true;
    if (select)
        BlankTabsOutsideQuotes(lines);  // a tab inside a literal is data
    return select;
}

bool IsProgramUnitCreate(const QString& sql) {
    const QStringList lines = sql.split(QLatin1Char('\n'));
    Cursor c{lines, 0, 0};
    if (!c.skipBlank() || c.word() != QLatin1String("CREATE"))
        return false;
    return UnitAfterCreate(c);
}

QString ApplyFinalSemicolonRule(const QString& sql, qzo::db::CommandKind kind) {
    using qzo::db::CommandKind;
    if (kind == CommandKind::ExecuteBlock || kind == CommandKind::Unknown)
        return sql;
    // The last token, so that a comment after the ";" does not hide it.
    const std::vector<qzo::db::SqlToken> tokens = qzo::db::tokenizeSql(sql);
    if (tokens.empty() || tokens.back().type != qzo::db::SqlToken::Type::Symbol ||
        tokens.back().text != QLatin1String(";"))
        return sql;
    if (kind == CommandKind::Create && IsProgramUnitCreate(sql))
        return sql;
    return sql.left(tokens.back().pos).trimmed();
}

QStringList RunTextLines(const QString& text) {
    // One pass: a line ends at LF, and a CR right before it goes with the break
    // (rewriting CR LF to LF first costs a move of the rest of the text per line).
    QStringList lines;
    const QChar* d = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype k = 0; k < n; ++k) {
        if (d[k] != u'\n')
            continue;
        const qsizetype end = k > start && d[k - 1] == u'\r' ? k - 1 : k;
        lines.append(QString(d + start, end - start));
        start = k + 1;
    }
    lines.append(QString(d + start, n - start));
    return lines;
}

namespace {

// The lines from the first that holds more than blanks and comments, that one
// from its first code character; empty when there is none.
QStringList FromFirstCode(const QStringList& lines) {
    Cursor c{lines, 0, 0};
    if (!c.skipBlank())
        return {};
    QStringList out = lines.mid(c.y);
    out.first() = out.first().mid(c.x);
    return out;
}

// EXEC[UTE] statement, continued by "-" at the ends of its lines, as the block
// SQL*Plus runs for it; empty when it names no statement.
QString ExecuteBlock(const QStringList& command) {
    QStringList lines = FromFirstCode(command);
    if (lines.isEmpty())
        return {};
    QString& first = lines.first();
    qsizetype w = 0;
    while (w < first.size() && IsWordChar(first.at(w)))
        ++w;
    first = first.mid(w);
    // the lines joined as one, each "-" that continued one left out, and a
    // line comment cut off (joined, it would swallow the block's END)
    for (qsizetype k = 0; k < lines.size(); ++k) {
        QString line = lines.at(k);
        sqllex::SqlTextWalk walk;
        for (qsizetype j = 0; j < line.size(); ++j)
            if (walk.Step(line, j) == sqllex::SqlTextWalk::In::LineComment) {
                line.truncate(j);
                break;
            }
        line = line.trimmed();
        if (k + 1 < lines.size() && line.endsWith(u'-'))
            line.chop(1);
        lines[k] = line.trimmed();
    }
    lines.removeAll(QString());
    QString statement = lines.join(QLatin1Char(' '));
    if (!statement.endsWith(u';'))
        statement += u';';
    if (statement == QLatin1String(";"))
        return {};
    return QStringLiteral("BEGIN ") + statement + QStringLiteral(" END;");
}

// The word a line of code starts with (a SQL*Plus command's name).
QStringView LeadingWord(const QString& line) {
    qsizetype w = 0;
    while (w < line.size() && IsWordChar(line.at(w)))
        ++w;
    return QStringView(line).left(w);
}

// The words a SQL statement or PL/SQL block starts with (SQL*Plus command
// lines are read apart).
const QSet<QString>& StatementWords() {
    static const QSet<QString> words = {
        QStringLiteral("ADMINISTER"),   QStringLiteral("ALTER"),     QStringLiteral("ANALYZE"),
        QStringLiteral("ASSOCIATE"),    QStringLiteral("AUDIT"),     QStringLiteral("BEGIN"),
        QStringLiteral("CALL"),         QStringLiteral("COMMENT"),   QStringLiteral("COMMIT"),
        QStringLiteral("CREATE"),       QStringLiteral("DECLARE"),   QStringLiteral("DELETE"),
        QStringLiteral("DISASSOCIATE"), QStringLiteral("DROP"),      QStringLiteral("EXPLAIN"),
        QStringLiteral("FLASHBACK"),    QStringLiteral("GRANT"),     QStringLiteral("INSERT"),
        QStringLiteral("LOCK"),         QStringLiteral("MERGE"),     QStringLiteral("NOAUDIT"),
        QStringLiteral("PURGE"),        QStringLiteral("RENAME"),    QStringLiteral("REVOKE"),
        QStringLiteral("ROLLBACK"),     QStringLiteral("SAVEPOINT"), QStringLiteral("SELECT"),
        QStringLiteral("SET"),          QStringLiteral("TRUNCATE"),  QStringLiteral("UPDATE"),
        QStringLiteral("WITH"),
    };
    return words;
}

// Whether the lines start a statement: their first word (after blanks and
// comments) is a statement's, or they open with "(" or a "<<label>>". Text
// of comments alone starts nothing SQL*Plus would refuse.
bool StartsStatement(const QStringList& lines) {
    Cursor c{lines, 0, 0};
    if (!c.skipBlank())
        return true;
    const QChar ch = lines.at(c.y).at(c.x);
    if (ch == u'(' || ch == u'<')
        return true;
    return StatementWords().contains(c.word());
}

// SQL*Plus joins a command's first line with the next while it ends in "-",
// dropping each such hyphen, before it tells a SQL statement from its own
// commands: a statement whose first lines end in "-" reaches the server
// without those hyphens. Only a hyphen that is code and ends its line counts
// (one inside a literal or a comment is text); once a line does not end so,
// the statement's lines are its own.
void DropContinuationHyphens(QStringList& lines) {
    Cursor c{lines, 0, 0};
    if (!c.skipBlank())
        return;
    sqllex::SqlTextWalk walk;
    for (int y = c.y; y + 1 < lines.size(); ++y) {
        const QString& line = lines.at(y);
        qsizetype last = -1;
        bool lastIsCode = false;
        for (qsizetype k = y == c.y ? c.x : 0; k < line.size(); ++k) {
            const bool code = walk.Step(line, k) == sqllex::SqlTextWalk::In::Code;
            if (!IsBlankChar(line.at(k))) {
                last = k;
                lastIsCode = code;
            }
        }
        walk.LineBreak();
        if (last < 0 || !lastIsCode || line.at(last) != u'-')
            return;
        lines[y].remove(last, 1);
    }
}

}  // namespace

QStringList TakeSqlPlusCommands(QStringList& lines, bool* exits) {
    QStringList notices;
    bool afterUnrun = false;  // an entry was left unrun: SQL*Plus reads what follows as a new command
    while (!lines.isEmpty()) {
        // ("." lines are all that tell an entry left unrun here: the slash mode's
        // statements may hold blank lines)
        const Entry e = ReadEntry(lines, 0, 0, false);
        if (e.end != Entry::End::Command && afterUnrun && !StartsStatement(lines)) {
            // the rest of a statement cut by a blank line: SQL*Plus refuses its
            // first word as an unknown command
            const int taken = e.end == Entry::End::Run ? int(lines.size())
                                                       : std::min(e.y + (e.x > 0 ? 1 : 0), int(lines.size()));
            const QStringList code = FromFirstCode(lines.mid(0, taken));
            if (!code.isEmpty())
                notices << QCoreApplication::translate("qzo::sql::TfrmSQL",
                                                       "文の始まりではないため実行しません：%1")
                               .arg(code.first().trimmed());
            lines.erase(lines.begin(), lines.begin() + taken);
            TrimEnds(lines);
            continue;
        }
        if (e.end == Entry::End::Run) {
            if (TScriptReader::ModeAt(lines, 0, 0) == TScriptReader::Mode::Sql)
                DropContinuationHyphens(lines);
            break;
        }
        const int taken = std::min(e.y + (e.x > 0 ? 1 : 0), int(lines.size()));
        QStringList entry = lines.mid(0, taken);
        if (e.end == Entry::End::Command) {
            TrimEnds(entry);
            const QStringList code = FromFirstCode(entry);
            const QStringView word = code.isEmpty() ? QStringView() : LeadingWord(code.first());
            if (taken == lines.size() && sqlplus::IsExecute(word)) {
                const QString block = ExecuteBlock(entry);
                if (!block.isEmpty()) {
                    lines = QStringList{block};
                    break;
                }
            }
            const QStringView name = sqlplus::CommandName(word);
            if (exits && (name == u"EXIT" || name == u"QUIT")) {
                // what follows would not run in SQL*Plus either
                notices << QCoreApplication::translate(
                               "qzo::sql::TfrmSQL",
                               "%1の行で実行を終えます（以降の文は実行せず、コミットもしません）。")
                               .arg(word.toString());
                *exits = true;
                lines.clear();
                return notices;
            }
            // (SET SQLBLANKLINES is no skipped command: the reader follows it)
            if (!entry.isEmpty() && SqlBlankLinesSetting(entry, 0, 0) < 0)
                notices << SqlPlusCommandNotice(entry);
        } else {
            while (!entry.isEmpty() && IsTerminatorLine(entry.last()))
                entry.removeLast();
            const QStringList code = FromFirstCode(entry);
            if (!code.isEmpty())
                notices << QCoreApplication::translate("qzo::sql::TfrmSQL",
                                                       "「/」なしで入力を終えた文は実行しません：%1")
                               .arg(code.first().trimmed());
            afterUnrun = true;
        }
        lines.erase(lines.begin(), lines.begin() + taken);
        TrimEnds(lines);
    }
    return notices;
}

QString SqlPlusCommandNotice(const QStringList& lines) {
    // the comment lines before the command are no part of it
    const QString text = FromFirstCode(lines).join(QLatin1Char(' ')).trimmed();
    // PROMPT shows its text, as SQL*Plus does
    qsizetype end = 0;
    while (end < text.size() && IsWordChar(text.at(end)))
        ++end;
    const QStringView name = sqlplus::CommandName(QStringView(text).left(end));
    // their logons hold passwords: the notice names the command only
    if (name == u"CONNECT" || name == u"COPY")
        return QCoreApplication::translate("qzo::sql::TfrmSQL", "SQL*Plusのコマンドは実行しません：%1")
            .arg(text.left(end));
    if (name == u"PROMPT") {
        // its text as SQL*Plus shows it: each "-" that continued a line left out
        QStringList parts = FromFirstCode(lines);
        for (qsizetype k = 0; k + 1 < parts.size(); ++k) {
            QString& line = parts[k];
            while (!line.isEmpty() && IsBlankChar(line.back()))
                line.chop(1);
            if (line.endsWith(u'-'))
                line.chop(1);
            while (!line.isEmpty() && IsBlankChar(line.back()))
                line.chop(1);
        }
        return parts.join(QLatin1Char(' ')).trimmed().mid(end).trimmed();
    }
    return QCoreApplication::translate("qzo::sql::TfrmSQL", "SQL*Plusのコマンドは実行しません：%1").arg(text);
}

QString SizeQuestionText() {
    return QCoreApplication::translate("qzo::sql::TfrmSQL",
                                       "実行に時間がかかる可能性があります。よろしいですか？\r\n"
                                       "※「SQLの区切り文字に、セミコロンも使用可能にする」をOFFにすると\r\n"
                                       "　高速に実行できますが区切り文字にセミコロンは使用できません。\r\n");
}

bool NeedsSizeQuestion(const QStringList& lines, int alertKB) {
    if (alertKB <= 0)
        return false;
    qint64 bytes = 0;
    for (const QString& line : lines)
        bytes += line.toUtf8().size() + 2;
    return double(bytes) / 1024.0 >= double(alertKB);
}

QString RunStatusText(const QString& elapsed, const QStringList& notices) {
    QStringList parts;
    if (!elapsed.isEmpty())
        parts << elapsed;
    for (const QString& notice : notices)
        if (!notice.trimmed().isEmpty())
            parts << notice;
    return parts.join(QStringLiteral("　"));
}

QString ElapsedTimeText(qint64 ms) {
    if (ms < 0)
        ms = 0;
    const qint64 h = ms / 3600000, m = ms / 60000 % 60, s = ms / 1000 % 60, z = ms % 1000;
    return QCoreApplication::translate("qzo::sql::TfrmSQL", "処理時間(HH:MM:SS.Ms)：%1")
        .arg(QStringLiteral("%1:%2:%3.%4")
                 .arg(h, 2, 10, QLatin1Char('0'))
                 .arg(m, 2, 10, QLatin1Char('0'))
                 .arg(s, 2, 10, QLatin1Char('0'))
                 .arg(z, 3, 10, QLatin1Char('0')));
}

QStringList BindTypeNames() {
    return {QString(), QStringLiteral("CHAR"), QStringLiteral("VARCHAR2"), QStringLiteral("NCHAR"),
            QStringLiteral("NVARCHAR2")};
}

qzo::db::FieldType BindFieldType(const QString& typeCell) {
    if (typeCell == QLatin1String("NCHAR") || typeCell == QLatin1String("NVARCHAR2"))
        return qzo::db::FieldType::NVarchar2;
    return qzo::db::FieldType::Varchar2;
}

bool IsRollbackToSavepoint(const QString& sql) {
    const std::vector<qzo::db::SqlToken> t = qzo::db::tokenizeSql(sql);
    return !t.empty() && t[0].type == qzo::db::SqlToken::Type::Word &&
           t[0].text == QLatin1String("ROLLBACK") && qzo::db::commandKind(sql) == qzo::db::CommandKind::Other;
}

bool StartsWithRollback(const QStringList& statements) {
    return !statements.isEmpty() &&
           (qzo::db::commandKind(statements.first()) == qzo::db::CommandKind::Rollback ||
            IsRollbackToSavepoint(statements.first()));
}

bool StartsWithCreate(const QString& sql) {
    // Blanks and comments before the word do not make a unit's :NEW and :OLD
    // bind variables.
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        if (sql.at(i).isSpace()) {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            while (i < n && sql.at(i) != u'\n')
                ++i;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return false;
            i = end + 2;
        } else {
            break;
        }
    }
    return sql.mid(i, 6).compare(QLatin1String("CREATE"), Qt::CaseInsensitive) == 0;
}

QString AffectedRowsText(qint64 rows) {
    return QCoreApplication::translate("qzo::sql::TfrmSQL", " SQLを実行しました。\r\n(対象：%1 レコード )")
        .arg(rows);
}

}  // namespace qzo::sql
