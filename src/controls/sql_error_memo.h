#pragma once
// The unknown-name analysis of a failed statement on the editor control and a
// query of the calling window: the editor gets the offending name (or the
// statement) selected, the dictionary is asked through the query.

#include "sqltext/sql_error_analysis.h"

namespace qzo::controls {

class TqzMemo;

}  // namespace qzo::controls
namespace qzo::db {
class Query;
}

namespace qzo::controls {

// The editor control as the analysis sees it. Line numbers are document lines
// (a line wrapped over several rows is one line); offsets count every line break
// as two characters, whatever the editor keeps.
class TqzMemoSqlErrorEditor : public sqltext::SqlErrorEditor {
public:
    explicit TqzMemoSqlErrorEditor(TqzMemo& memo) : m_memo(memo) {}
    QStringList Lines() const override;
    bool HasSelection() const override;
    void MultiLineSelect(int FirstLine, int LastLine) override;
    void SetSelection(int Start, int Length) override;

private:
    TqzMemo& m_memo;
};

// Whether OWNER.TABLE_NAME (or, with publicSynonyms, a public synonym TABLE_NAME)
// can be read: kMissingTableSQL on the query, with its parameter creation switched
// on (and left on) and the names bound. The
// query is closed again; its errors pass to the caller.
bool SqlTableExistsOnQuery(qzo::db::Query& query, const QString& owner, const QString& tableName,
                           bool publicSynonyms);

// Selects the name behind an ORA-00904 or ORA-00942 error (or the statement) in
// the editor; the query runs the dictionary lookups on the caller's connection.
// Owner is the connection's user, assumed for tables written without a schema.
// An error of the lookup passes to the caller.
void AnalyzeSQLError(TqzMemo& Memo, qzo::db::Query& Query, const QString& Owner, int FirstLine, int LastLine,
                     const QString& ErrorText);

}  // namespace qzo::controls
