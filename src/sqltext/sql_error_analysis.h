#pragma once
// Finds the name behind an "invalid identifier" or "table or view does not
// exist" error in the failed statement's text, so the editor can select it.

#include <QString>
#include <QStringList>
#include <functional>

namespace qzo::sqltext {

// The dictionary question asked for each table of a statement that failed with
// ORA-00942: every kind of object a FROM clause can name (tables, views,
// materialized views, synonyms), public synonyms included for a name written
// without a schema. OWNER, SYNONYM_OWNER ("PUBLIC" for a name without a schema,
// else OWNER again) and TABLE_NAME are bound as parameters.
inline constexpr const char* kMissingTableSQL =
    "SELECT OBJECT_NAME FROM ALL_OBJECTS WHERE OWNER IN (:OWNER, :SYNONYM_OWNER) AND OBJECT_NAME = "
    ":TABLE_NAME "
    "AND OBJECT_TYPE IN ('TABLE', 'VIEW', 'MATERIALIZED VIEW', 'SYNONYM')";

// Answers whether OWNER.TABLE_NAME names something a FROM clause can read (or,
// with publicSynonyms, a public synonym of that name exists), by running
// kMissingTableSQL on the calling window's connection. Errors of the query pass
// through to the caller.
using SqlTableExists =
    std::function<bool(const QString& owner, const QString& tableName, bool publicSynonyms)>;

// What the editor should select after a failed statement.
struct SqlErrorSelection {
    enum class Kind {
        None,       // leave the editor's selection as it is
        Statement,  // select the lines FirstLine..LastLine
        Name,       // select Length characters from Start (offset in the whole text, CR LF counted as 2)
    };
    Kind kind = Kind::None;
    int Start = 0;
    int Length = 0;
};

// The analysis itself. Lines are the editor's lines (without line breaks);
// FirstLine and LastLine (0-based) bound the failed statement.
SqlErrorSelection AnalyzeSQLErrorSelection(const QStringList& Lines, int FirstLine, int LastLine,
                                           const QString& ErrorText, const QString& Owner,
                                           bool EditorHasSelection, const SqlTableExists& TableExists);

// The editor the analysis works on; the editor control provides it.
class SqlErrorEditor {
public:
    virtual ~SqlErrorEditor() = default;
    virtual QStringList Lines() const = 0;
    virtual bool HasSelection() const = 0;
    virtual void MultiLineSelect(int FirstLine, int LastLine) = 0;
    virtual void SetSelection(int Start, int Length) = 0;
};

// Selects the offending name (or the statement) in the editor. Raises nothing
// of its own; an error of the lookup passes to the caller.
void AnalyzeSQLError(SqlErrorEditor& Editor, const SqlTableExists& TableExists, const QString& Owner,
                     int FirstLine, int LastLine, const QString& ErrorText);

}  // namespace qzo::sqltext
