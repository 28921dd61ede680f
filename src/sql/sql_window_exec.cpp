#include "sql/sql_window_exec.h"

#include "sqltext/sql_parser.h"

#include <QSet>
#include <QTime>

namespace qzo::sql {

namespace {

bool IsBlankChar(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == QChar(0x3000);
}

bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// The closing delimiter of a q'X ... X' literal.
QChar QuoteClose(QChar open) {
    switch (open.unicode()) {
    case u'[': return u']';
    case u'{': return u'}';
    case u'<': return u'>';
    case u'(': return u')';
    default: return open;
    }
}

// SQL*Plus commands that may open a statement; each takes its line.
const QSet<QString>& PlusCommands() {
    static const QSet<QString> words = {
        QStringLiteral("REM"),        QStringLiteral("REMARK"),    QStringLiteral("PROMPT"),
        QStringLiteral("PRO"),        QStringLiteral("SET"),       QStringLiteral("HOST"),
        QStringLiteral("HO"),         QStringLiteral("SPOOL"),     QStringLiteral("SPO"),
        QStringLiteral("DEFINE"),     QStringLiteral("DEF"),       QStringLiteral("UNDEFINE"),
        QStringLiteral("UNDEF"),      QStringLiteral("COLUMN"),    QStringLiteral("COL"),
        QStringLiteral("TTITLE"),     QStringLiteral("BTITLE"),    QStringLiteral("BREAK"),
        QStringLiteral("COMPUTE"),    QStringLiteral("WHENEVER"),  QStringLiteral("EXIT"),
        QStringLiteral("QUIT"),       QStringLiteral("CONNECT"),   QStringLiteral("CONN"),
        QStringLiteral("DISCONNECT"), QStringLiteral("DISC"),      QStringLiteral("SHOW"),
        QStringLiteral("SHO"),        QStringLiteral("PAUSE"),     QStringLiteral("ACCEPT"),
        QStringLiteral("ACC"),        QStringLiteral("VARIABLE"),  QStringLiteral("VAR"),
        QStringLiteral("PRINT"),      QStringLiteral("EXECUTE"),   QStringLiteral("EXEC"),
        QStringLiteral("START"),      QStringLiteral("STA"),       QStringLiteral("CLEAR"),
        QStringLiteral("DESCRIBE"),   QStringLiteral("DESC"),      QStringLiteral("TIMING"),
        QStringLiteral("STORE"),      QStringLiteral("PASSWORD"),  QStringLiteral("STARTUP"),
        QStringLiteral("SHUTDOWN"),   QStringLiteral("ATTRIBUTE"), QStringLiteral("REPHEADER"),
        QStringLiteral("REPFOOTER"),  QStringLiteral("ARCHIVE"),   QStringLiteral("RECOVER"),
    };
    return words;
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

TScriptReader::Mode TScriptReader::StatementMode(int y, int x) const {
    return ModeAt(m_lines, y, x);
}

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
    const QString w = c.word();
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
    if (w == QLatin1String("SET")) {
        Cursor next = c;
        const QString second = next.skipBlank() ? next.word() : QString();
        if (second == QLatin1String("TRANSACTION") || second == QLatin1String("ROLE") ||
            second.startsWith(QLatin1String("CONSTRAINT")))
            return Mode::Sql;
        return Mode::PlusLine;
    }
    // A word glued to what follows ("REM;", "EXEC;") is still the command.
    if (PlusCommands().contains(w))
        return Mode::PlusLine;
    return Mode::Sql;
}

void TScriptReader::SkipLineRest() {
    const QString& line = m_lines.at(m_y);
    int i = m_x;
    while (i < line.size() && (line.at(i) == u' ' || line.at(i) == u'\t' || line.at(i) == u'\r'))
        ++i;
    if (i >= line.size() || line.mid(i, 2) == QLatin1String("--")) {
        ++m_y;
        m_x = 0;
    }
}

bool TScriptReader::ValidateStep() {
    const int n = int(m_lines.size());
    if (m_y >= n)
        return false;
    const int startX = m_x, startY = m_y;
    auto toEnd = [&] {
        m_y = n;
        m_x = 0;
    };
    const Mode mode = StatementMode(m_y, m_x);
    if (mode == Mode::PlusLine) {
        Cursor c{m_lines, m_y, m_x};
        c.skipBlank();
        int y = c.y;
        while (y < n && m_lines.at(y).trimmed().endsWith(u'-'))
            ++y;
        m_y = std::min(y + 1, n);
        m_x = 0;
        return true;
    }
    if (mode == Mode::Block) {
        Cursor c{m_lines, m_y, m_x};
        c.skipBlank();
        for (int y = c.y + 1; y < n; ++y)
            if (IsTerminatorLine(m_lines.at(y))) {
                m_y = y + 1;
                m_x = 0;
                return true;
            }
        toEnd();
        return true;
    }
    // Plain SQL: up to a ";" outside literals, names and comments, or a "/" line.
    int y = m_y, x = m_x;
    while (y < n) {
        const QString& line = m_lines.at(y);
        if (x == 0 && IsTerminatorLine(line) && !(y == startY && startX > 0)) {
            m_y = y + 1;
            m_x = 0;
            return true;
        }
        const int len = int(line.size());
        while (x < len) {
            const QChar c = line.at(x);
            if (c == u';') {
                m_y = y;
                m_x = x + 1;
                SkipLineRest();
                return true;
            }
            if (c == u'-' && x + 1 < len && line.at(x + 1) == u'-') {
                x = len;
            } else if (c == u'/' && x + 1 < len && line.at(x + 1) == u'*') {
                x += 2;
                for (;;) {
                    const int end = int(m_lines.at(y).indexOf(QLatin1String("*/"), x));
                    if (end >= 0) {
                        x = end + 2;
                        break;
                    }
                    if (++y >= n) {
                        toEnd();
                        return true;
                    }
                    x = 0;
                }
                break;  // continue with the line the comment ended on
            } else if (c == u'"' || c == u'\'') {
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
                    close = QuoteClose(line.at(x + 1));
                    closing = QString(close) + QLatin1Char('\'');
                    from = x + 2;
                } else {
                    closing = QString(close);
                }
                for (;;) {
                    const QString& cur = m_lines.at(y);
                    int end = int(cur.indexOf(closing, from));
                    // a doubled quote inside a plain literal or name is not its end
                    while (!qQuote && end >= 0 && end + 1 < cur.size() && cur.at(end + 1) == close) {
                        end = int(cur.indexOf(closing, end + 2));
                    }
                    if (end >= 0) {
                        x = end + int(closing.size());
                        break;
                    }
                    if (++y >= n) {
                        toEnd();
                        return true;
                    }
                    from = 0;
                }
                break;  // continue with the line the literal ended on
            } else {
                ++x;
            }
        }
        if (y < n && x >= int(m_lines.at(y).size())) {
            ++y;
            x = 0;
        }
    }
    toEnd();
    return true;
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

int TrimStatementBuffer(QStringList& buffer) {
    int deleted = 0;
    while (!buffer.isEmpty() && buffer.first().trimmed().isEmpty()) {
        buffer.removeFirst();
        ++deleted;
    }
    while (!buffer.isEmpty() && (buffer.last().trimmed().isEmpty() || IsTerminatorLine(buffer.last()))) {
        buffer.removeLast();
        ++deleted;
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
    while (!lines.isEmpty() && IsRemarkLine(lines.first()))
        lines.removeFirst();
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

QStringList TakeSqlPlusCommands(QStringList& lines) {
    QStringList notices;
    while (!lines.isEmpty() && TScriptReader::ModeAt(lines, 0, 0) == TScriptReader::Mode::PlusLine) {
        TScriptReader reader(lines);
        reader.ValidateStep();
        const int taken = std::min(reader.Y() + (reader.X() > 0 ? 1 : 0), int(lines.size()));
        QStringList command = lines.mid(0, taken);
        TrimStatementBuffer(command);
        if (!command.isEmpty())
            notices << SqlPlusCommandNotice(command);
        lines.erase(lines.begin(), lines.begin() + taken);
        TrimStatementBuffer(lines);
    }
    return notices;
}

QString SqlPlusCommandNotice(const QStringList& lines) {
    QString text = lines.join(QLatin1Char(' ')).trimmed();
    // PROMPT shows its text, as SQL*Plus does
    qsizetype end = 0;
    while (end < text.size() && IsWordChar(text.at(end)))
        ++end;
    const QString word = text.left(end).toUpper();
    if (word == QLatin1String("PROMPT") || word == QLatin1String("PRO"))
        return text.mid(end).trimmed();
    return QStringLiteral("SQL*Plusのコマンドは実行しません：") + text;
}

const QString kSizeQuestionText =
    QStringLiteral("実行に時間がかかる可能性があります。よろしいですか？\r\n"
                   "※「SQLの区切り文字に、セミコロンも使用可能にする」をOFFにすると\r\n"
                   "　高速に実行できますが区切り文字にセミコロンは使用できません。\r\n");

bool NeedsSizeQuestion(const QStringList& lines, int alertKB) {
    if (alertKB <= 0)
        return false;
    qint64 bytes = 0;
    for (const QString& line : lines)
        bytes += line.toUtf8().size() + 2;
    return double(bytes) / 1024.0 >= double(alertKB);
}

QString ElapsedTimeText(qint64 ms) {
    if (ms < 0)
        ms = 0;
    const qint64 h = ms / 3600000, m = ms / 60000 % 60, s = ms / 1000 % 60, z = ms % 1000;
    return QStringLiteral("処理時間(HH:MM:SS.Ms)：") + QStringLiteral("%1:%2:%3.%4")
                                                           .arg(h, 2, 10, QLatin1Char('0'))
                                                           .arg(m, 2, 10, QLatin1Char('0'))
                                                           .arg(s, 2, 10, QLatin1Char('0'))
                                                           .arg(z, 3, 10, QLatin1Char('0'));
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

int BindSize(const QString& value) {
    return std::max(int(value.size()) + 1, 255);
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
    return QStringLiteral(" SQLを実行しました。\r\n(対象：") + QString::number(rows) +
           QStringLiteral(" レコード )");
}

}  // namespace qzo::sql
