#include "db/query.h"

#include "db/errors.h"
#include "db/log.h"
#include "db/sql_log.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <atomic>

namespace qzo::db {

namespace {
// A result's description and first rows, read in the same call of the driver as
// the execution (or the cursor's opening).
struct FirstRows {
    std::vector<ColumnInfo> columns;
    std::shared_ptr<RowBlock> block;
    bool more = false;
};
}  // namespace

struct Query::Ahead {
    std::shared_ptr<RowBlock> block;
    std::shared_ptr<bool> more = std::make_shared<bool>(false);
    std::shared_ptr<SessionTask> task;
};

namespace {

// A value's text and bytes; a LOB's read through `connection`, the one of the
// session it came from, when there is one.
QString textOf(const Value& v, Connection* connection) {
    return connection && v.kind() == Value::Kind::Lob ? connection->ReadLobText(v.toLob()) : v.toString();
}

QByteArray bytesOf(const Value& v, Connection* connection) {
    return connection && v.kind() == Value::Kind::Lob ? connection->ReadLobBytes(v.toLob()) : v.toBytes();
}

}  // namespace

QString Param::AsString() const {
    return textOf(m_values[0], m_query->GetConnection());
}

QByteArray Param::AsBytes() const {
    return bytesOf(m_values[0], m_query->GetConnection());
}

QString Field::AsString() const {
    return textOf(Value(), m_source->lobConnection());
}

QByteArray Field::AsBytes() const {
    return bytesOf(Value(), m_source->lobConnection());
}

Query::Query(Connection* connection) {
    SetConnection(connection);
}

Query::~Query() {
    try {
        Unprepare();
    } catch (...) {
    }
    if (m_connection)
        m_connection->detach(this);
}

void Query::SetConnection(Connection* c) {
    if (c == m_connection)
        return;
    Unprepare();
    if (m_connection)
        m_connection->detach(this);
    m_connection = c;
    if (m_connection)
        m_connection->attach(this);
}

void Query::connectionGone() {
    m_ahead.reset();
    m_stmt.reset();
    m_active = false;
    m_eof = true;
    m_connection = nullptr;
}

void Query::sessionGone() {
    m_ahead.reset();
    m_stmt.reset();
    m_moreRows = false;
}

void Query::SetSQL(const QString& sql) {
    Unprepare();
    m_sql = sql;
    rescanParams();
}

void Query::SetParamCreate(bool on) {
    m_paramCreate = on;
    rescanParams();
}

void Query::rescanParams() {
    if (!m_paramCreate) {
        m_params.clear();
        return;
    }
    std::vector<std::unique_ptr<Param>> old;
    old.swap(m_params);
    for (const QString& name : paramNames(m_sql)) {
        std::unique_ptr<Param> p;
        for (auto& o : old)
            if (o && o->Name() == name)
                p = std::move(o);
        if (!p) {
            p = std::make_unique<Param>(name, this);
            p->SetArraySize(m_arraySize);
        }
        m_params.push_back(std::move(p));
    }
}

Param* Query::FindParam(const QString& name) {
    QString n = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
    for (auto& p : m_params)
        if (p->Name().compare(n, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

Param& Query::ParamByName(const QString& name) {
    if (Param* p = FindParam(name))
        return *p;
    throw EDatabaseError(
        QCoreApplication::translate("qzo::db::Query", "パラメータ '%1' が見つかりません。").arg(name));
}

void Query::SetArraySize(int n) {
    m_arraySize = std::max(1, n);
    for (auto& p : m_params)
        p->SetArraySize(m_arraySize);
}

void Query::Prepare() {
    if (m_stmt)
        return;
    if (!m_connection)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::Query", "問合せに接続が設定されていません。"));
    if (m_sql.trimmed().isEmpty())
        throw EDatabaseError(QCoreApplication::translate("qzo::db::Query", "問合せにSQL文がありません。"));
    m_connection->checkStatement(m_sql);
    auto prepared = std::make_shared<std::shared_ptr<DriverStatement>>();
    m_connection->runCall(
        [session = m_connection->sessionPtr(), sql = m_sql, prepared] { *prepared = session->prepare(sql); });
    m_stmt = std::move(*prepared);
}

void Query::Unprepare() {
    Close();
    if (m_stmt) {
        std::shared_ptr<DriverStatement> s = std::move(m_stmt);
        if (m_connection)
            m_connection->closeStatement(std::move(s));
        else
            s->close();
    }
}

std::vector<Bind> Query::makeBinds(int iterations) const {
    std::vector<Bind> binds;
    binds.reserve(m_params.size());
    for (const auto& p : m_params) {
        Bind b;
        b.name = p->Name();
        b.direction = p->ParamType();
        b.type = p->DataType();
        b.size = p->Size();
        b.values.assign(p->m_values.begin(),
                        p->m_values.begin() + std::min<size_t>(size_t(iterations), p->m_values.size()));
        b.values.resize(size_t(iterations));
        binds.push_back(std::move(b));
    }
    return binds;
}

void Query::readBack(const std::vector<Bind>& binds) {
    for (size_t i = 0; i < binds.size() && i < m_params.size(); ++i) {
        Param& p = *m_params[i];
        if (p.ParamType() == ParamDirection::In)
            continue;
        p.m_cursor = binds[i].cursor;
        for (size_t k = 0; k < binds[i].values.size() && k < p.m_values.size(); ++k)
            p.m_values[k] = binds[i].values[k];
    }
}

ExecResult Query::run(int iterations, const std::function<void(DriverStatement&, const ExecResult&)>& then) {
    Prepare();
    m_connection->startReadOnlyTransaction();
    auto binds = std::make_shared<std::vector<Bind>>(makeBinds(iterations));
    qCDebug(lc).noquote() << "execute:" << SqlForLog(m_sql);  // bind values stay out of the log
    auto result = std::make_shared<ExecResult>();
    // What a block did to the transaction its text cannot tell (it may have
    // changed rows, committed, or both): the session says, where it can.
    const CommandKind kind = GetCommandKind();
    std::shared_ptr<DriverSession> session;
    if (!m_ownCall && (kind == CommandKind::ExecuteBlock || kind == CommandKind::Call))
        session = m_connection->sessionPtr();
    // Atomic: a call the server does not end after a cancel may still write it
    // once the caller has been given control back.
    auto reported = std::make_shared<std::atomic<int>>(-1);
    const auto ask = [session, reported] {
        if (const std::optional<bool> open = session->transactionInProgress())
            reported->store(*open ? 1 : 0);
    };
    const auto take = [this, reported] {
        const int v = reported->load();
        m_reported = v < 0 ? std::nullopt : std::optional<bool>(v == 1);
    };
    try {
        m_connection->runCall([stmt = m_stmt, binds, result, iterations, then, session, ask] {
            try {
                *result = stmt->execute(*binds, iterations);
            } catch (...) {
                if (session)
                    ask();
                throw;
            }
            if (session)
                ask();
            if (then)
                then(*stmt, *result);
        });
    } catch (...) {
        take();
        throw;
    }
    take();
    readBack(*binds);
    return *result;
}

void Query::Open() {
    if (m_active)
        return;
    if (!returnsRows(GetCommandKind()) && GetCommandKind() != CommandKind::Unknown &&
        GetCommandKind() != CommandKind::Other)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::Query", "結果セットを返さない文は開けません。"));
    m_infoCode = 0;
    m_infoMessage.clear();
    // The statement, its description and the first rows in one call of the driver.
    auto first = std::make_shared<FirstRows>();
    ExecResult r =
        run(1, [first, rowsetSize = m_rowsetSize](DriverStatement& stmt, const ExecResult& result) {
            first->columns = stmt.describe();
            first->block = std::make_shared<RowBlock>(int(first->columns.size()));
            first->more = result.hasResultSet ? stmt.fetch(*first->block, rowsetSize) : false;
        });
    m_rowsAffected = r.rowsAffected;
    m_infoCode = r.infoCode;
    m_infoMessage = r.infoMessage;
    takeFirstRows(std::move(first->columns), std::move(first->block), first->more);
    if (!m_ownCall)
        m_connection->statementDone(GetCommandKind(), m_sql, m_reported);
}

void Query::takeFirstRows(std::vector<ColumnInfo> columns, std::shared_ptr<RowBlock> block, bool more) {
    m_columns = std::move(columns);
    m_fields.clear();
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_fields.push_back(std::make_unique<Field>(this, int(i), m_columns[i]));
    m_block = std::move(block);
    m_moreRows = more;
    m_row = 0;
    m_eof = m_block->rowCount() == 0;
    m_active = true;
}

void Query::OpenCursor(Param& cursor) {
    if (!m_connection)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::Query", "問合せに接続が設定されていません。"));
    std::shared_ptr<DriverStatement> stmt = std::exchange(cursor.m_cursor, nullptr);
    if (!stmt)
        throw EDatabaseError(QCoreApplication::translate("qzo::db::Query",
                                                         "パラメータ '%1' に開いているカーソルがありません。")
                                 .arg(cursor.Name()));
    Close();
    Unprepare();
    m_sql.clear();
    m_stmt = stmt;
    auto first = std::make_shared<FirstRows>();
    m_connection->runCall([stmt, first, rowsetSize = m_rowsetSize] {
        first->columns = stmt->describe();
        first->block = std::make_shared<RowBlock>(int(first->columns.size()));
        first->more = stmt->fetch(*first->block, rowsetSize);
    });
    takeFirstRows(std::move(first->columns), std::move(first->block), first->more);
}

void Query::Close() {
    // A block still being fetched is let go: its call owns what it fills, and a
    // later call of the session runs after it.
    m_ahead.reset();
    m_active = false;
    m_eof = true;
    m_moreRows = false;
    m_block.reset();
    m_fields.clear();
    m_row = 0;
}

void Query::ExecSQL() {
    Execute(1);
}

void Query::Execute(int times) {
    if (times <= 0)
        times = m_arraySize;
    Close();
    if (returnsRows(GetCommandKind()))
        throw EDatabaseError(QCoreApplication::translate(
            "qzo::db::Query", "結果セットを返す文は実行できません。問合せとして開いて下さい。"));
    m_infoCode = 0;
    m_infoMessage.clear();
    ExecResult r;
    try {
        r = run(times);
    } catch (const EOracleError& e) {
        // The elements before the one that failed wrote their rows.
        if (e.RowsProcessed() > 0 && !m_ownCall && startsTransaction(GetCommandKind()))
            m_connection->changesKept();
        if (!m_ownCall && !m_connection->Lost())
            m_connection->transactionReported(m_reported);
        throw;
    }
    m_rowsAffected = r.rowsAffected;
    m_infoCode = r.infoCode;
    m_infoMessage = r.infoMessage;
    if (!m_ownCall)
        m_connection->statementDone(GetCommandKind(), m_sql, m_reported);
}

void Query::Next() {
    if (!m_active || m_eof)
        return;
    if (m_row + 1 < m_block->rowCount()) {
        ++m_row;
        return;
    }
    if (m_moreRows) {
        std::shared_ptr<RowBlock> next = readBlock();
        if (next->rowCount() > 0) {
            m_block = std::move(next);
            m_row = 0;
            startAhead();
            return;
        }
    }
    m_eof = true;  // stays on the last row
}

Field* Query::FindField(const QString& name) {
    for (auto& f : m_fields)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

void Query::throwTooFewFields(int needed) const {
    throw EDatabaseError(
        QCoreApplication::translate("qzo::db::Query", "問合せの列が足りません（%1 列、%2 列必要）: %3")
            .arg(FieldCount())
            .arg(needed)
            .arg(m_sql));
}

Field& Query::FieldByName(const QString& name) {
    if (Field* f = FindField(name))
        return *f;
    throw EDatabaseError(
        QCoreApplication::translate("qzo::db::Query", "フィールド '%1' が見つかりません。").arg(name));
}

std::shared_ptr<RowBlock> Query::takeCurrentBlock() {
    std::shared_ptr<RowBlock> b = m_block;
    if (b) {
        b->finish();
        startAhead();
    }
    return b;
}

void Query::SetFetchAhead(bool on) {
    m_fetchAhead = on;
}

std::shared_ptr<RowBlock> Query::newBlock() const {
    // Empty: the driver sizes it for the rows it fetches, from the blocks before.
    return std::make_shared<RowBlock>(int(m_columns.size()));
}

void Query::startAhead() {
    if (!m_fetchAhead || m_ahead || !m_active || !m_moreRows || !m_stmt || !m_connection)
        return;
    auto ahead = std::make_shared<Ahead>();
    ahead->block = newBlock();
    // The call holds the statement and the block, never the query: the query may
    // be closed or gone before it runs.
    ahead->task =
        m_connection->startCall([stmt = m_stmt, block = ahead->block, more = ahead->more,
                                 rowsetSize = m_rowsetSize] { *more = stmt->fetch(*block, rowsetSize); });
    if (ahead->task)
        m_ahead = std::move(ahead);
}

std::shared_ptr<RowBlock> Query::readBlock() {
    if (!m_ahead) {
        std::shared_ptr<RowBlock> next = newBlock();
        m_moreRows = fetchInto(next);
        return next;
    }
    const std::shared_ptr<Ahead> ahead = m_ahead;
    if (!m_connection)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::Query", "問合せに接続が設定されていません。"));
    // Waited for once: whatever it threw, the next read fetches afresh.
    m_connection->requireIdle();
    m_ahead.reset();
    m_connection->finishCall(ahead->task);
    m_moreRows = *ahead->more;
    return ahead->block;
}

std::shared_ptr<RowBlock> Query::fetchBlock() {
    if (!m_active || !m_moreRows)
        return nullptr;
    std::shared_ptr<RowBlock> next = readBlock();
    if (next->rowCount() == 0)
        return nullptr;
    next->finish();
    m_block = next;
    m_row = 0;
    startAhead();
    return next;
}

void Query::fetchRest(int rows, const std::function<void(std::shared_ptr<RowBlock>)>& take) {
    // What the call filling a block leaves: set by the call alone until it ends.
    struct Fill {
        bool more = true;
        int before = 0;  // the rows before the last trip
        bool emptyTrip = false;
        std::atomic<bool> done{false};
        // Set by the reader when it gave the call up: no more trips then.
        std::atomic<bool> abandoned{false};
    };
    bool emptyTrip = false;
    while (m_active && m_moreRows && !emptyTrip) {
        if (m_fetchAhead || m_ahead || rows <= m_rowsetSize) {
            std::shared_ptr<RowBlock> next = fetchBlock();
            if (!next)
                return;
            take(std::move(next));
            continue;
        }
        if (!m_connection)
            throw EDatabaseError(
                QCoreApplication::translate("qzo::db::Query", "問合せに接続が設定されていません。"));
        std::shared_ptr<RowBlock> next = newBlock();
        next->planRows(rows);
        const auto handOver = [&] {
            next->finish();
            m_block = next;
            m_row = 0;
            take(std::move(next));
        };
        // The block's trips in one call of the session: each trip is the fetch
        // fetchBlock would make, without a wait for the session's thread each.
        auto fill = std::make_shared<Fill>();
        try {
            m_connection->runCall([stmt = m_stmt, block = next, fill, rows, rowsetSize = m_rowsetSize] {
                const auto ended = qScopeGuard([&] { fill->done.store(true, std::memory_order_release); });
                while (fill->more && block->rowCount() < rows &&
                       !fill->abandoned.load(std::memory_order_acquire)) {
                    fill->before = block->rowCount();
                    fill->more = stmt->fetch(*block, rowsetSize);
                    // A trip without rows ends the reading, as it ends fetchBlock's.
                    fill->emptyTrip = block->rowCount() == fill->before;
                    if (fill->emptyTrip)
                        break;
                }
            });
        } catch (...) {
            // A call the server has not ended still writes the block: its rows
            // go with it. Else the failed trip's rows go, as they would with a
            // block of their own, and the trips before it stay.
            if (fill->done.load(std::memory_order_acquire)) {
                next->truncate(fill->before);
                if (next->rowCount() > 0)
                    handOver();
            } else {
                fill->abandoned.store(true, std::memory_order_release);
            }
            throw;
        }
        m_moreRows = fill->more;
        emptyTrip = fill->emptyTrip;
        if (next->rowCount() == 0)
            return;
        handOver();
    }
}

bool Query::fetchInto(const std::shared_ptr<RowBlock>& block) {
    if (!m_connection)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::Query", "問合せに接続が設定されていません。"));
    auto more = std::make_shared<bool>(false);
    m_connection->runCall(
        [stmt = m_stmt, block, more, rowsetSize = m_rowsetSize] { *more = stmt->fetch(*block, rowsetSize); });
    return *more;
}

void Query::setFieldValue(int, const Value&) {
    throw EDatabaseError(QCoreApplication::translate(
        "qzo::db::Query", "問合せの行は読み取り専用です。データセットを通して編集して下さい。"));
}

}  // namespace qzo::db
