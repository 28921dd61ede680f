#include "controls/sql_error_memo.h"

#include "controls/memo.h"
#include "db/query.h"
#include "db/query_closer.h"

#include <algorithm>

using namespace qzo::sqltext;

namespace qzo::controls {

namespace {

QString withoutLineEnd(QString line) {
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

int lineCount(const TqzMemo& memo) {
    return int(memo.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
}

// The position `chars` UTF-16 units after `from`, not beyond the end of its line.
int positionInLine(const TqzMemo& memo, int line, int from, int chars) {
    const int lineEnd = int(memo.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line));
    if (chars <= 0)
        return std::min(from, lineEnd);
    const int p = int(memo.SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, from, chars));
    // Scintilla answers 0 for a count beyond the end of the text
    return p <= from ? lineEnd : std::min(p, lineEnd);
}

}  // namespace

QStringList TqzMemoSqlErrorEditor::Lines() const {
    QStringList lines;
    const int count = lineCount(m_memo);
    lines.reserve(count);
    for (int l = 0; l < count; ++l)
        lines << withoutLineEnd(m_memo.text(l));
    return lines;
}

bool TqzMemoSqlErrorEditor::HasSelection() const {
    return m_memo.Selected();
}

void TqzMemoSqlErrorEditor::MultiLineSelect(int FirstLine, int LastLine) {
    // The editor selects rows; a wrapped line spans several of them.
    const int last = std::max(0, lineCount(m_memo) - 1);
    FirstLine = std::clamp(FirstLine, 0, last);
    LastLine = std::clamp(LastLine, 0, last);
    int firstRow = 0, lastRow = 0;
    m_memo.PosToRowIndex(int(m_memo.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, FirstLine)),
                         &firstRow, nullptr);
    m_memo.PosToRowIndex(int(m_memo.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, LastLine)),
                         &lastRow, nullptr);
    m_memo.MultiLineSelect(firstRow, lastRow);
}

void TqzMemoSqlErrorEditor::SetSelection(int Start, int Length) {
    const QStringList lines = Lines();
    int line = 0;
    int index = std::max(0, Start);
    while (line + 1 < lines.size() && index >= int(lines[line].size()) + 2) {
        index -= int(lines[line].size()) + 2;
        ++line;
    }
    index = std::min(index, int(lines.value(line).size()));
    const int lineStart = int(m_memo.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    const int from = positionInLine(m_memo, line, lineStart, index);
    const int to = positionInLine(m_memo, line, from, Length);
    m_memo.SendScintilla(QsciScintillaBase::SCI_SETSEL, from, to);
}

bool SqlTableExistsOnQuery(qzo::db::Query& query, const QString& owner, const QString& tableName,
                           bool publicSynonyms) {
    query.Close();
    query.SetParamCreate(true);
    query.SetSQL(QString::fromLatin1(kMissingTableSQL));
    query.ParamByName(QStringLiteral("OWNER")).SetAsString(owner);
    query.ParamByName(QStringLiteral("SYNONYM_OWNER"))
        .SetAsString(publicSynonyms ? QStringLiteral("PUBLIC") : owner);
    query.ParamByName(QStringLiteral("TABLE_NAME")).SetAsString(tableName);
    qzo::db::QueryCloser close{query};
    query.Open();
    return !query.Eof();
}

void AnalyzeSQLError(TqzMemo& Memo, qzo::db::Query& Query, const QString& Owner, int FirstLine, int LastLine,
                     const QString& ErrorText) {
    TqzMemoSqlErrorEditor editor(Memo);
    AnalyzeSQLError(
        editor,
        [&Query](const QString& owner, const QString& table, bool publicSynonyms) {
            return SqlTableExistsOnQuery(Query, owner, table, publicSynonyms);
        },
        Owner, FirstLine, LastLine, ErrorText);
}

}  // namespace qzo::controls
