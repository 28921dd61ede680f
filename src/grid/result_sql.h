#pragma once
// The texts of the result frame, built by pure functions: the cleaning of a
// host's statement and its sort clause, the row limit of the editors' data pages,
// the statements of the piecewise CLOB write, the column-type look-up, the
// column-width file, and the value texts of the long-text and LOB editors.

#include "platform/text_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace qzo::grid {

// A remark line: after trimming and upper-casing "REM" or "REMARK", alone or
// followed by a blank, tab, CR or LF.
bool IsRemarkLine(const QString& line);

// The statement's lines without comments (a hint, "/*+" or "--+", stays as
// written: the server reads it), ended at the first ";" of a line that holds "--". Quotes are respected
// everywhere, q'[..]' with its own delimiters too: "/*", "--", ";" and quotes inside a literal or a quoted
// name are text, and literals and names come out as written. When any line holds "--", blank and remark lines
// at both ends are dropped first.
QStringList CleanStatementLines(const QString& sql);

// Position (0-based) of the statement's own ORDER BY in the text, -1 when none:
// the first ORDER followed by BY at parenthesis depth 0, outside literals and
// quoted names, as a whole word (full-width letters and blanks count as their
// half-width forms).
qsizetype FindOrderByPos(const QString& joined);

// The text the result query opens: the cleaned lines (joined by "\n"); with a
// sort key the lines are joined by blanks (a line break inside a literal or
// quoted name stays), the statement's own ORDER BY and what follows it are
// replaced, a final ";" dropped, and " ORDER BY " key [" DESC"] appended.
QString PrepareStatement(const QString& sql, const QString& sortKey, bool desc);

// The row limit of an editor's row-count box: a whole number above 0, else none.
std::optional<qint64> ParseRowLimit(const QString& text);
// "SELECT * FROM (" text ") WHERE ROWNUM <= " limit, a final ";" of the text left out.
QString WrapRowLimit(const QString& text, qint64 limit);

// Table names as the frame keeps them: owner "." name, unquoted.
std::pair<QString, QString> SplitTableName(const QString& tableName);

// The piecewise CLOB write of 9.x servers, names quoted.
QString ClobEmptyStatement(const QString& tableName, const QString& column);
QString ClobAppendBlock(const QString& tableName, const QString& column);
constexpr int kClobChunkBytes = 10240;
// UTF-16 text cut into pieces of at most kClobChunkBytes bytes (never inside a
// character).
QStringList ClobChunks(const QString& text);

// The data type of a column (binds :OWNER, :TABLE_NAME, :COLUMN_NAME).
QString ColumnDataTypeSql();

// The long-text editor's JSON shaping: four blanks per level, CR LF line breaks.
QString ShapeJson(const QString& text);

// The LOB editor's dump: 16 bytes a line as upper-case hexadecimal pairs; the
// line of the last (short, possibly empty) block is always there.
QString HexDump(const QByteArray& bytes);
constexpr qint64 kHexDumpQuestionBytes = 5000;

// The encoding of a LOB's text: LONG on servers before 10 as UTF-16 BE, other
// values with the client character set "UTF8" as UTF-16 LE, else the ANSI code page.
platform::TextEncoding LobTextEncoding(bool isLong, int dbVer, const QString& clientCharSet);

// The column-width file of a table: TempDir + SanitizeFileName(table) + ".ini";
// empty (no file) when TempDir is empty or relative.
QString ColumnWidthFileName(const QString& tempDir, const QString& tableName);

// A small ini text: sections of key=value lines, order kept.
class TIniText {
public:
    explicit TIniText(const QString& text = QString());
    QString ReadString(const QString& section, const QString& key, const QString& def = QString()) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value) {
        WriteString(section, key, QString::number(value));
    }
    QString Text() const;

private:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> values;
    };
    Section* find(const QString& name);
    const Section* find(const QString& name) const;
    std::vector<Section> m_sections;
};

}  // namespace qzo::grid
