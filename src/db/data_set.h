#pragma once
// The rows of an opened query held for browsing and editing. Rows are read from
// the query block by block as navigation needs them; edits are applied to the
// query's single base table at once when a row is posted: INSERT, UPDATE and
// DELETE built from the fields, with every value as a bind. A row is found by
// its ROWID when the query selects it, otherwise by all its original values. An
// inserted row is read back by the ROWID the INSERT returns, and a changed row
// by its ROWID, so later changes find it as the server stored it (defaults,
// rounding and triggers applied); an inserted row without a ROWID stays
// read-only until the result is read again.
// A query without one base table (joins, subqueries in FROM, set operators, no
// FROM) cannot be edited: the data set says so before it changes anything.

#include "db/query.h"

#include <QString>

#include <cstdlib>
#include <memory>
#include <vector>

namespace qzo::db {

enum class RowState : quint8 { Unchanged, Inserted, Modified, Deleted };
// How a row to change or delete is found when the query selects its ROWID: by
// the ROWID alone, or by the ROWID and every original value that can be
// compared, so that a row another session changed since it was read is not
// overwritten but reported as not found. Without a ROWID a row is always found
// by its values.
enum class RowMatch { KeyOnly, AllValues };
enum class DataSetState { Browse, Edit, Insert };

struct DmlStatement {
    QString sql;
    std::vector<std::pair<QString, Value>> binds;  // IN binds by name
    QString rowIdOut;      // the OUT bind taking the row's ROWID after the change, empty when none
    bool byRowId = false;  // the WHERE clause finds the row by its ROWID
};

// How a query's result maps onto its base table.
struct UpdateTarget {
    QString table;                 // as the query writes it (for example SCOTT."Emp")
    std::vector<QString> columns;  // per field: the base column, empty when read-only
    int rowIdField = -1;           // field carrying the ROWID, -1 when none
    QString refusal;               // why the result cannot be edited; empty when it can
};
UpdateTarget analyzeUpdateTarget(const QString& selectSql, const std::vector<ColumnInfo>& fields);

class DataSet : public RowSource {
public:
    // Takes over the rows of an open query; the query must stay alive.
    explicit DataSet(Query& query);
    ~DataSet() override;
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // Reading
    int RecordCount() const { return int(m_rows.size()); }  // rows read so far (plus inserted)
    bool AllFetched() const { return !m_query->hasMoreRows() && m_pendingDone; }
    void FetchAll();
    int RecNo() const { return m_current; }  // 0-based; -1 when empty
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    void First();
    void Last();
    void Next();
    void Prior();
    bool MoveTo(int row);
    bool IsEmpty() const { return m_rows.empty() && m_state != DataSetState::Insert; }

    int FieldCount() const { return int(m_fields.size()); }
    Field& Fields(int i) { return *m_fields.at(size_t(i)); }
    Field* FindField(const QString& name);
    Field& FieldByName(const QString& name);
    Value value(int row, int col) const;

    // Editing
    DataSetState State() const { return m_state; }
    RowState UpdateStatus() const;  // of the current row
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool on) { m_readOnly = on; }
    RowMatch rowMatch() const { return m_rowMatch; }
    void SetRowMatch(RowMatch match) { m_rowMatch = match; }
    // Empty when the result can be edited, else the reason.
    QString whyNotEditable();
    const UpdateTarget& updateTarget();

    void Edit();
    void Insert();  // before the current row
    void Append();  // after the last row
    void Post();
    void Cancel();
    void Delete();
    // Forgets a row without any statement, for a change the caller has already
    // undone on the server (a rollback to a savepoint).
    void DiscardRow(int row);

    // The statements a post or delete of the current row would run.
    DmlStatement insertStatement();
    DmlStatement updateStatement();
    DmlStatement deleteStatement();

    // RowSource
    Value fieldValue(int col) const override;
    Connection* lobConnection() const override { return m_query->GetConnection(); }
    bool fieldIsNull(int col) const override { return fieldValue(col).isNull(); }
    void setFieldValue(int col, const Value& v) override;

    // Bytes held for the rows (blocks, row index, edited rows), for measurement.
    size_t memoryUsage() const;

private:
    struct RowRef {
        quint32 block;  // kOwnRow: values in m_ownRows[row]
        quint32 row;
    };
    static constexpr quint32 kOwnRow = 0xFFFFFFFFu;
    // The rows in order, grown with realloc: a large index's pages are moved
    // (remapped) instead of copied into fresh memory the system must first hand
    // over, as a vector's growth would, for every million rows fetched.
    class RowIndex {
    public:
        RowIndex() = default;
        RowIndex(const RowIndex&) = delete;
        RowIndex& operator=(const RowIndex&) = delete;
        ~RowIndex() { std::free(m_refs); }
        size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        size_t capacity() const { return m_capacity; }
        void reserve(size_t n);
        // Rows 0 to n - 1 of a block at the end.
        void append(quint32 block, quint32 n);
        void insert(size_t at, RowRef ref);
        void erase(size_t at);
        RowRef& operator[](size_t i) { return m_refs[i]; }
        const RowRef& at(size_t i) const;

    private:
        RowRef* m_refs = nullptr;
        size_t m_size = 0;
        size_t m_capacity = 0;
    };

    void addBlock(std::shared_ptr<RowBlock> block);
    bool fetchMore();
    bool ensureRow(int row);
    void requireEditable();
    void requireBrowse() const;
    std::vector<Value> rowValues(int row) const;
    // Appends the WHERE clause that finds the row; true when it goes by ROWID.
    bool whereClause(QString& sql, std::vector<std::pair<QString, Value>>& binds,
                     const std::vector<Value>& original);
    qint64 run(const DmlStatement& st, Value* rowIdOut);
    void runOnOneRow(const DmlStatement& st, Value* rowIdOut);
    void runReturningRowId(DmlStatement st, Value* rowId);
    void storeRow(int row, std::vector<Value> values);
    // Reads an inserted or changed row back by its ROWID into `values`; false
    // when it could not be read.
    bool readBack(const Value& rowId, std::vector<Value>& values);
    void requireFindable() const;

    Query* m_query;
    std::vector<ColumnInfo> m_columns;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<std::shared_ptr<RowBlock>> m_blocks;
    RowIndex m_rows;
    std::vector<RowState> m_states;
    // Rows inserted here whose stored values are not known (not read back): they
    // cannot be found again, so they stay read-only until the result is read again.
    std::vector<bool> m_unread;
    std::vector<std::vector<Value>> m_ownRows;
    bool m_pendingDone = true;

    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    bool m_readOnly = false;
    RowMatch m_rowMatch = RowMatch::KeyOnly;
    DataSetState m_state = DataSetState::Browse;
    std::vector<Value> m_buffer;
    std::vector<bool> m_assigned;
    int m_insertAt = -1;
    std::unique_ptr<UpdateTarget> m_target;
};

}  // namespace qzo::db
