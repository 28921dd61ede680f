#pragma once
// A query in the manner of the platform's query component: SQL text with :name
// parameters, typed IN / OUT / IN OUT parameters (arrays for batch DML), Open
// with forward fetch in blocks, ExecSQL with the rows affected, and fields with
// the server's types.
//
// The text always reaches the server unchanged: parameter markers are named
// binds for the server. With ParamCreate off no markers are looked for, so a
// colon in user SQL is never taken for one.

#include "db/connection.h"
#include "db/row_block.h"
#include "db/sql_text.h"
#include "db/value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qzo::db {

class Query;

class Param {
public:
    // `query`: the query whose parameter this is; an OUT LOB is read through its
    // connection.
    Param(const QString& name, const Query* query) : m_name(name), m_query(query) { m_values.resize(1); }

    QString Name() const { return m_name; }
    ParamDirection ParamType() const { return m_direction; }
    void SetParamType(ParamDirection d) { m_direction = d; }
    FieldType DataType() const { return m_type; }
    void SetDataType(FieldType t) { m_type = t; }
    int Size() const { return m_size; }
    void SetSize(int size) { m_size = size; }

    const db::Value& Value() const { return m_values[0]; }
    void SetValue(const db::Value& v) { m_values[0] = v; }
    bool IsNull() const { return m_values[0].isNull(); }
    void Clear() { std::fill(m_values.begin(), m_values.end(), db::Value()); }

    // An OUT LOB's content is read as a call of the query's connection (see
    // Connection::ReadLobText).
    QString AsString() const;
    void SetAsString(const QString& v) { set(v, FieldType::Varchar2); }
    qint64 AsInteger() const { return m_values[0].toInteger(); }
    void SetAsInteger(qint64 v) { set(v, FieldType::Integer); }
    double AsFloat() const { return m_values[0].toDouble(); }
    void SetAsFloat(double v) { set(v, FieldType::BinaryDouble); }
    QDateTime AsDateTime() const { return m_values[0].toDateTime(); }
    void SetAsDateTime(const QDateTime& v) { set(v, FieldType::Date); }
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& v) { set(v, FieldType::Raw); }

    // Array binds: one value per row of an Execute(times).
    int ArraySize() const { return int(m_values.size()); }
    void SetArraySize(int n) { m_values.resize(size_t(std::max(1, n))); }
    const db::Value& Values(int i) const { return m_values.at(size_t(i)); }
    void SetValues(int i, const db::Value& v) { m_values.at(size_t(i)) = v; }

    // A REF CURSOR bound OUT (DataType Cursor): after the execution, the cursor
    // the statement opened, for Query::OpenCursor; null before and when the
    // driver returns none.
    std::shared_ptr<DriverStatement> Cursor() const { return m_cursor; }

private:
    friend class Query;
    void set(const db::Value& v, FieldType t) {
        m_values[0] = v;
        if (m_type == FieldType::Unknown)
            m_type = t;
    }
    QString m_name;
    const Query* m_query;
    ParamDirection m_direction = ParamDirection::In;
    FieldType m_type = FieldType::Unknown;
    int m_size = 0;
    std::vector<db::Value> m_values;
    std::shared_ptr<DriverStatement> m_cursor;
};

// Where a field reads its current value: the query's current row, or a data
// set's current (possibly edited) row.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual Value fieldValue(int col) const = 0;
    virtual bool fieldIsNull(int col) const = 0;
    virtual void setFieldValue(int col, const Value& v) = 0;
    // The connection whose session the rows' LOBs are read from (none: read
    // where they are asked for).
    virtual Connection* lobConnection() const { return nullptr; }
};

class Field {
public:
    Field(RowSource* source, int index, const ColumnInfo& info)
        : m_source(source), m_index(index), m_info(info) {}

    int Index() const { return m_index; }
    QString FieldName() const { return m_info.name; }
    FieldType DataType() const { return m_info.type; }
    int Size() const { return m_info.size; }
    int Precision() const { return m_info.precision; }
    int Scale() const { return m_info.scale; }
    bool Nullable() const { return m_info.nullable; }
    bool Required() const { return !m_info.nullable; }
    const ColumnInfo& info() const { return m_info; }

    bool IsNull() const { return m_source->fieldIsNull(m_index); }
    db::Value Value() const { return m_source->fieldValue(m_index); }
    // A LOB's content is read as a call of the source's connection.
    QString AsString() const;
    qint64 AsInteger() const { return Value().toInteger(); }
    qint64 AsLargeInt() const { return Value().toInteger(); }
    double AsFloat() const { return Value().toDouble(); }
    QDateTime AsDateTime() const { return Value().toDateTime(); }
    OraDateTime AsOraDateTime() const { return Value().toOraDateTime(); }
    QByteArray AsBytes() const;
    LobPtr AsLob() const { return Value().toLob(); }

    // Only where the source allows it (a data set in edit or insert state).
    void SetValue(const db::Value& v) { m_source->setFieldValue(m_index, v); }
    void SetAsString(const QString& v) { SetValue(v); }
    void Clear() { SetValue(db::Value()); }

    void setSource(RowSource* s) { m_source = s; }

private:
    RowSource* m_source;
    int m_index;
    ColumnInfo m_info;
};

class Query : public RowSource {
public:
    explicit Query(Connection* connection = nullptr);
    ~Query() override;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Connection* GetConnection() const { return m_connection; }
    void SetConnection(Connection* c);

    QString SQL() const { return m_sql; }
    // Closes and unprepares; with ParamCreate the parameters are made from the
    // text, keeping the values and settings of names that stay.
    void SetSQL(const QString& sql);
    bool ParamCreate() const { return m_paramCreate; }
    void SetParamCreate(bool on);
    CommandKind GetCommandKind() const { return commandKind(m_sql); }
    // A call the program makes for itself (DBMS_OUTPUT's buffer, say) changes
    // nothing of the user's: it neither opens a transaction that the exit would
    // ask about nor commits the user's work under auto-commit.
    bool OwnCall() const { return m_ownCall; }
    void SetOwnCall(bool on) { m_ownCall = on; }

    int ParamCount() const { return int(m_params.size()); }
    Param& Params(int i) { return *m_params.at(size_t(i)); }
    Param* FindParam(const QString& name);
    Param& ParamByName(const QString& name);  // EDatabaseError when missing
    void ClearParams() { m_params.clear(); }
    int ArraySize() const { return m_arraySize; }
    void SetArraySize(int n);

    // Rows per fetch from the server.
    int RowsetSize() const { return m_rowsetSize; }
    void SetRowsetSize(int n) { m_rowsetSize = std::max(1, n); }

    void Prepare();
    void Unprepare();
    bool Prepared() const { return m_stmt != nullptr; }

    void Open();
    // Reads the rows of a REF CURSOR another query's execution returned in the
    // parameter `cursor` (of that query, on this query's connection) as if this
    // query had opened them. The cursor is this query's from then on.
    void OpenCursor(Param& cursor);
    void Close();
    bool Active() const { return m_active; }
    // Runs a statement without result set (DML, DDL, PL/SQL). A query text is
    // refused before it runs: use Open for it.
    void ExecSQL();
    // Array DML: runs the statement for parameter rows 0 .. times-1.
    void Execute(int times = 0);
    qint64 RowsAffected() const { return m_rowsAffected; }
    // The last Execute or Open succeeded with information: the server's code
    // (ORA-24344: a stored unit created with compilation errors) and message;
    // 0 and empty after a plain success.
    int InfoCode() const { return m_infoCode; }
    QString InfoMessage() const { return m_infoMessage; }

    bool Eof() const { return m_eof; }
    void Next();
    int FieldCount() const { return int(m_fields.size()); }
    // A column the rows do not have is an EDatabaseError that names the query: a
    // server of another release, or a proxy, may answer with fewer columns than
    // the program reads.
    Field& Fields(int i) {
        if (i < 0 || size_t(i) >= m_fields.size())
            throwTooFewFields(i + 1);
        return *m_fields[size_t(i)];
    }
    // The same check at once for the `count` columns a reader takes by position,
    // before it reads any of them; rows there must be.
    void RequireFields(int count) const {
        if (!m_eof && FieldCount() < count)
            throwTooFewFields(count);
    }
    Field* FindField(const QString& name);
    Field& FieldByName(const QString& name);  // EDatabaseError when missing
    const std::vector<ColumnInfo>& columns() const { return m_columns; }

    // For a data set that takes over the rows: the block holding the current
    // rows (valid after Open) and then further blocks until nullptr. Once a
    // data set reads this way the query's own cursor is not used.
    std::shared_ptr<RowBlock> takeCurrentBlock();
    std::shared_ptr<RowBlock> fetchBlock();
    bool hasMoreRows() const { return m_moreRows; }
    // For a reader that takes every row at once: the rest of the rows, fetched
    // as fetchBlock fetches them (the same round trips of the rowset size), but
    // several trips written into one block of about `rows` rows, which costs
    // less than a block a trip when the rowset is small. Each block is handed
    // to `take` once full or at the end; when a trip fails, the rows of the
    // trips before it are handed over first and the failure is thrown as
    // fetchBlock would throw it. With fetching ahead on, or `rows` no more than
    // the rowset size, it takes fetchBlock's blocks as they are.
    void fetchRest(int rows, const std::function<void(std::shared_ptr<RowBlock>)>& take);
    // For a reader of every row by blocks: once takeCurrentBlock or fetchBlock
    // has given a block, the next one is fetched on the session's worker while
    // the reader works through this one, and the next fetchBlock (or Next at
    // the end of a block) takes it, or throws what its fetch threw, as it would
    // have thrown itself. Off by
    // default, and not for a reader that fetches only what it shows: the rows
    // fetched ahead cost the server and the memory of a block. Only on the
    // user-interface thread (see Connection::startCall).
    void SetFetchAhead(bool on);
    bool FetchAhead() const { return m_fetchAhead; }

    // RowSource
    Value fieldValue(int col) const override { return m_block->value(m_row, col); }
    Connection* lobConnection() const override { return m_connection; }
    bool fieldIsNull(int col) const override { return m_block->isNull(m_row, col); }
    void setFieldValue(int col, const Value& v) override;

    void connectionGone();
    // The session the statement was prepared on was lost: the statement is let go
    // without a call to the server, the rows read so far stay readable and no
    // more are fetched; the next run prepares the text afresh.
    void sessionGone();

private:
    [[noreturn]] void throwTooFewFields(int needed) const;
    std::vector<Bind> makeBinds(int iterations) const;
    void readBack(const std::vector<Bind>& binds);
    // Runs the statement; `then` runs right after it in the same call of the
    // driver (see Connection::runCall). After a PL/SQL block or CALL, whether it
    // failed or not, m_reported holds what the session then said of its
    // transaction.
    ExecResult run(int iterations, const std::function<void(DriverStatement&, const ExecResult&)>& then = {});
    bool fetchInto(const std::shared_ptr<RowBlock>& block);
    void rescanParams();
    void takeFirstRows(std::vector<ColumnInfo> columns, std::shared_ptr<RowBlock> block, bool more);
    std::shared_ptr<RowBlock> newBlock() const;
    // The next block: the one fetched ahead, else one fetched now.
    std::shared_ptr<RowBlock> readBlock();
    // Starts fetching the next block ahead, when asked for and rows are left.
    void startAhead();
    // A block fetched ahead: what its call fills, owned by the call and the query.
    struct Ahead;

    Connection* m_connection = nullptr;
    QString m_sql;
    bool m_paramCreate = true;
    bool m_ownCall = false;
    std::optional<bool> m_reported;
    std::vector<std::unique_ptr<Param>> m_params;
    int m_arraySize = 1;
    int m_rowsetSize = 50;
    std::shared_ptr<DriverStatement> m_stmt;
    bool m_active = false;
    bool m_eof = true;
    bool m_moreRows = false;
    qint64 m_rowsAffected = 0;
    int m_infoCode = 0;
    QString m_infoMessage;
    std::vector<ColumnInfo> m_columns;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::shared_ptr<RowBlock> m_block;
    int m_row = 0;
    bool m_fetchAhead = false;
    std::shared_ptr<Ahead> m_ahead;  // the block being fetched ahead; let go unread by Close
};

}  // namespace qzo::db
