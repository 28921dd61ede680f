#include "db/oci/oci_driver.h"

#include "db/errors.h"
#include "db/oci/oci_codec.h"
#include "db/oci/oci_library.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace qzo::db::oci {

namespace {

constexpr int kPrefetchRows = 100;
// Rows defined per fetch call: as many as the caller asks for, up to
// kDefineRows, while their buffers take no more than kDefineBytes (a row of
// wide columns defines fewer, but never fewer than kMinDefineRows). Each call
// costs the same whatever its rows, and a caller's rows in one call cost no
// call of their own. The prefetch makes up the caller's array size per round trip.
constexpr int kDefineRows = 1000, kMinDefineRows = 100;
constexpr size_t kDefineBytes = size_t(1) << 20;
constexpr int kLongSize = 65535;       // LONG and LONG RAW values bound in one piece
constexpr ub4 kLongPiece = 65536;      // the first piece of a LONG or LONG RAW value read
constexpr int kLongBatch = 16;         // rows per fetch when such a column is present
constexpr int kOutTextSize = 32767;    // OUT text and RAW binds without a size
constexpr int kIntervalTextSize = 64;  // intervals as text
// Blocks after which a text column that stopped looking for repeats looks again,
// in case its texts have begun to repeat.
constexpr int kPlainBlocks = 16;

// Overwrites a buffer that held a secret.
void wipe(QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    volatile char* p = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        p[i] = 0;
    bytes.clear();
}

// The session's state shared by its statements, so a statement that outlives
// its session object still finds valid handles.
struct Core {
    std::shared_ptr<Library> lib;
    void* env = nullptr;
    void* err = nullptr;        // calls of the session
    void* cancelErr = nullptr;  // cancel() from another thread
    void* srv = nullptr;
    void* svc = nullptr;
    void* usr = nullptr;
    bool attached = false;
    bool sessionBegun = false;
    QString user;                   // to find its connect string in the server's texts
    QString warning;                // what the server said with a logon that succeeded
    bool knowsTransaction = false;  // the client reports whether a transaction is open

    std::timed_mutex callMutex;  // one call at a time
    std::mutex stateMutex;       // guards inCall, caller and breakSent
    bool inCall = false;
    std::thread::id caller;  // the thread of the running call
    bool breakSent = false;

    ~Core() {
        if (!lib)
            return;
        if (svc)
            lib->HandleFree(svc, HTYPE_SVCCTX);
        if (usr)
            lib->HandleFree(usr, HTYPE_SESSION);
        if (srv)
            lib->HandleFree(srv, HTYPE_SERVER);
        if (err)
            lib->HandleFree(err, HTYPE_ERROR);
        if (cancelErr)
            lib->HandleFree(cancelErr, HTYPE_ERROR);
    }

    // Throws the error of a failed call. `stmt` gives the offset of a fault in
    // the statement text.
    void check(sword rc, void* stmt = nullptr) {
        if (rc == SUCCESS || rc == SUCCESS_WITH_INFO || rc == NO_DATA)
            return;
        if (rc == INVALID_HANDLE)
            throw EDatabaseError(QCoreApplication::translate(
                "qzo::db::oci", "Oracle クライアントが無効なハンドルを報告しました。"));
        if (rc == NEED_DATA || rc == STILL_EXECUTING)
            throw EDatabaseError(QCoreApplication::translate(
                "qzo::db::oci", "Oracle クライアントが、ドライバーの渡さないデータを要求しました。"));
        QString message;
        int code = errorRecord(*lib, err, HTYPE_ERROR, &message);
        int offset = -1;
        if (stmt) {
            ub2 off = 0;
            if (lib->AttrGet(stmt, HTYPE_STMT, &off, nullptr, ATTR_PARSE_ERROR_OFFSET, err) == SUCCESS &&
                off > 0)
                offset = off;
        }
        message = MaskPasswords(message, user);
        if (code == 0)
            throw EDatabaseError(QCoreApplication::translate(
                "qzo::db::oci", "Oracle クライアントの呼び出しがエラー情報なしに失敗しました。"));
        throw EOracleError(code, message, offset);
    }
};

// Marks one call of a session: refuses a second call while one runs, and after
// a call that cancel() broke resets the session for the next one. A call that
// waits (a LOB read, which a reader makes beside the block being fetched ahead)
// begins when the running call ends, unless that call is its own thread's or
// is being broken, which may leave it running for long.
class CallScope {
public:
    explicit CallScope(Core& core, bool waits = false)
        : m_core(core), m_lock(core.callMutex, std::defer_lock) {
        while (!(waits ? m_lock.try_lock_for(std::chrono::milliseconds(20)) : m_lock.try_lock())) {
            std::lock_guard lock(core.stateMutex);
            if (!waits || (core.inCall && (core.breakSent || core.caller == std::this_thread::get_id())))
                throw EDatabaseError(QCoreApplication::translate(
                    "qzo::db::oci",
                    "セッションは別の処理を実行中です。処理を重ねて実行することはできません。"));
        }
        std::lock_guard lock(core.stateMutex);
        core.inCall = true;
        core.caller = std::this_thread::get_id();
        core.breakSent = false;
    }
    ~CallScope() {
        bool reset;
        {
            std::lock_guard lock(m_core.stateMutex);
            m_core.inCall = false;
            m_core.caller = std::thread::id();
            reset = m_core.breakSent;
            m_core.breakSent = false;
        }
        if (reset && m_core.svc)
            m_core.lib->Reset(m_core.svc, m_core.err);
    }

private:
    Core& m_core;
    std::unique_lock<std::timed_mutex> m_lock;
};

// A LOB of a fetched row, read from the server when asked: through its own copy
// of the row's locator, as a call of its session.
class OciLob : public LobLocator {
public:
    OciLob(std::shared_ptr<Core> core, void* locator, FieldType type)
        : m_core(std::move(core)), m_locator(locator), m_type(type) {}
    ~OciLob() override { m_core->lib->DescriptorFree(m_locator, isFile() ? DTYPE_FILE : DTYPE_LOB); }

    bool isBinary() const override { return m_type == FieldType::Blob || m_type == FieldType::BFile; }
    qint64 length() override {
        CallScope scope(*m_core, true);
        return qint64(lengthInCall());
    }
    QString readText() override {
        if (isBinary())
            return binaryLobText(readBytes());
        return QString::fromUtf8(read());
    }
    QByteArray readBytes() override { return read(); }
    bool readsFromServer() const override { return true; }

private:
    bool isFile() const { return m_type == FieldType::BFile; }
    void requireConnected() {
        if (!m_core->sessionBegun)
            throw EDatabaseError(
                QCoreApplication::translate("qzo::db::oci", "このLOB値のセッションは閉じられています。"));
    }
    oraub8 lengthInCall() {
        requireConnected();
        if (!m_length) {
            oraub8 n = 0;
            m_core->check(m_core->lib->LobGetLength2(m_core->svc, m_core->err, m_locator, &n));
            m_length = n;
        }
        return *m_length;
    }
    QByteArray read() {
        CallScope scope(*m_core, true);
        const oraub8 n = lengthInCall();
        if (n == 0)
            return QByteArray();
        Library& lib = *m_core->lib;
        if (isFile())
            m_core->check(lib.LobFileOpen(m_core->svc, m_core->err, m_locator, FILE_READONLY));
        const auto close = qScopeGuard([&lob = *this] {
            if (lob.isFile())
                lob.m_core->lib->LobFileClose(lob.m_core->svc, lob.m_core->err, lob.m_locator);
        });
        // Characters of a CLOB take up to four bytes in UTF-8.
        const oraub8 capacity = isBinary() ? n : n * 4;
        if (capacity > oraub8(std::numeric_limits<int>::max()))
            throw EDatabaseError(QCoreApplication::translate(
                "qzo::db::oci", "LOB値が大きすぎるため、メモリーに読み込めません。"));
        QByteArray buf(qsizetype(capacity), Qt::Uninitialized);
        oraub8 bytes = isBinary() ? n : 0;
        oraub8 chars = isBinary() ? 0 : n;
        m_core->check(lib.LobRead2(m_core->svc, m_core->err, m_locator, &bytes, &chars, 1, buf.data(),
                                   capacity, ONE_PIECE, nullptr, nullptr, 0,
                                   m_type == FieldType::NClob ? SQLCS_NCHAR : SQLCS_IMPLICIT));
        buf.truncate(qsizetype(std::min(bytes, capacity)));
        return buf;
    }

    std::shared_ptr<Core> m_core;
    void* m_locator;
    FieldType m_type;
    std::optional<oraub8> m_length;
};

FieldType fieldTypeOf(ub2 dty, ub1 charsetForm) {
    const bool national = charsetForm == 2;
    switch (dty) {
    case SQLT_CHR: return national ? FieldType::NVarchar2 : FieldType::Varchar2;
    case SQLT_AFC: return national ? FieldType::NChar : FieldType::Char;
    case SQLT_NUM: return FieldType::Number;
    case SQLT_LNG: return FieldType::Long;
    case SQLT_DAT: return FieldType::Date;
    case SQLT_BIN: return FieldType::Raw;
    case SQLT_LBI: return FieldType::LongRaw;
    case SQLT_RID:
    case SQLT_RDD:
    case 69:   // ROWID
    case 208:  // UROWID
        return FieldType::RowId;
    case SQLT_IBFLOAT:
    case SQLT_BFLOAT: return FieldType::BinaryFloat;
    case SQLT_IBDOUBLE:
    case SQLT_BDOUBLE: return FieldType::BinaryDouble;
    case SQLT_CLOB: return national ? FieldType::NClob : FieldType::Clob;
    case SQLT_BLOB: return FieldType::Blob;
    case SQLT_BFILEE: return FieldType::BFile;
    case 180:
    case SQLT_TIMESTAMP: return FieldType::Timestamp;
    case 181:
    case SQLT_TIMESTAMP_TZ: return FieldType::TimestampTZ;
    case SQLT_TIMESTAMP_LTZ: return FieldType::TimestampLTZ;
    case 182:
    case SQLT_INTERVAL_YM: return FieldType::IntervalYM;
    case 183:
    case SQLT_INTERVAL_DS: return FieldType::IntervalDS;
    case SQLT_CUR:
    case SQLT_RSET: return FieldType::Cursor;
    default: return FieldType::Unknown;
    }
}

bool isNational(FieldType t) {
    return t == FieldType::NVarchar2 || t == FieldType::NChar || t == FieldType::NClob;
}

bool isTimestamp(FieldType t) {
    return t == FieldType::Timestamp || t == FieldType::TimestampTZ || t == FieldType::TimestampLTZ;
}

bool isLocatorType(FieldType t) {
    return t == FieldType::Clob || t == FieldType::NClob || t == FieldType::Blob || t == FieldType::BFile;
}

ub4 descriptorTypeOf(FieldType t) {
    if (t == FieldType::BFile)
        return DTYPE_FILE;
    if (isLocatorType(t))
        return DTYPE_LOB;
    return t == FieldType::TimestampTZ    ? DTYPE_TIMESTAMP_TZ
           : t == FieldType::TimestampLTZ ? DTYPE_TIMESTAMP_LTZ
                                          : DTYPE_TIMESTAMP;
}

ub2 timestampDty(FieldType t) {
    return t == FieldType::TimestampTZ    ? SQLT_TIMESTAMP_TZ
           : t == FieldType::TimestampLTZ ? SQLT_TIMESTAMP_LTZ
                                          : SQLT_TIMESTAMP;
}

class OciStatement;

class OciSession : public DriverSession {
public:
    explicit OciSession(std::shared_ptr<Core> core) : m_core(std::move(core)) {}
    ~OciSession() override {
        try {
            disconnect();
        } catch (...) {
        }
    }

    void disconnect() override {
        Core& c = *m_core;
        if (!c.attached)
            return;
        CallScope scope(c);
        if (c.sessionBegun) {
            c.sessionBegun = false;
            // Ending a session commits what it holds open, and nobody asked
            // for that: the open work is rolled back first. When even that is
            // refused, the session is not ended but left with its connection,
            // which the server then rolls back.
            if (c.lib->TransRollback(c.svc, c.err, DEFAULT) == SUCCESS)
                c.lib->SessionEnd(c.svc, c.err, c.usr, DEFAULT);
        }
        c.attached = false;
        c.lib->ServerDetach(c.srv, c.err, DEFAULT);
    }
    void startTransaction() override {}  // the server starts one with the first change
    void commit() override {
        CallScope scope(*m_core);
        requireConnected();
        m_core->check(m_core->lib->TransCommit(m_core->svc, m_core->err, DEFAULT));
    }
    void rollback() override {
        CallScope scope(*m_core);
        requireConnected();
        m_core->check(m_core->lib->TransRollback(m_core->svc, m_core->err, DEFAULT));
    }
    std::unique_ptr<DriverStatement> prepare(const QString& sql) override;
    void cancel() override {
        Core& c = *m_core;
        std::lock_guard lock(c.stateMutex);
        if (!c.inCall || c.breakSent || !c.svc)
            return;
        c.breakSent = true;
        c.lib->Break(c.svc, c.cancelErr);
    }

    QString logonWarning() const override { return m_core->warning; }

    // The client keeps the server's word on the session handle with each reply,
    // so the read is local. An older client does not know the attribute and
    // refuses it.
    std::optional<bool> transactionInProgress() override {
        Core& c = *m_core;
        if (!c.sessionBegun || !c.usr || !c.knowsTransaction)
            return std::nullopt;
        int open = 0;  // the client's boolean is an int
        if (c.lib->AttrGet(c.usr, HTYPE_SESSION, &open, nullptr, ATTR_TRANSACTION_IN_PROGRESS, c.err) !=
            SUCCESS)
            return std::nullopt;
        return open != 0;
    }

    void requireConnected() const {
        if (!m_core->sessionBegun)
            throw EDatabaseError(
                QCoreApplication::translate("qzo::db::oci", "セッションが接続されていません。"));
    }

private:
    std::shared_ptr<Core> m_core;
};

// One bind's buffers: `count` elements of `size` bytes, with indicators and
// lengths; timestamp binds hold descriptors.
struct BindBuffer {
    ub2 dty = SQLT_CHR;
    FieldType type = FieldType::Varchar2;
    sb4 size = 0;
    std::vector<char> data;
    std::vector<sb2> ind;
    std::vector<ub2> len;
    std::vector<void*> descriptors;
    ub4 descriptorType = 0;
    void* cursor = nullptr;       // REF CURSOR: the statement handle the server opens
    std::vector<bool> temporary;  // LOB binds: which locators hold a temporary LOB
};

// One column's fetch buffers.
struct Column {
    ColumnInfo info;
    ub2 dty = SQLT_CHR;
    sb4 size = 0;
    std::vector<char> data;
    std::vector<sb2> ind;
    std::vector<ub2> len;
    std::vector<ub2> rcode;
    std::vector<void*> descriptors;
    ub4 descriptorType = 0;
    // LONG and LONG RAW are read piece by piece into a buffer per row that grows
    // to the value's length: no size limit and no cut value.
    bool dynamic = false;
    std::vector<QByteArray> pieces;
    std::vector<ub4> pieceLen;  // the length of the piece being read
    std::vector<ub4> total;     // the length of the pieces before it
};

// Hands the client the room for the next piece of a row's LONG value, doubling
// the buffer as the value grows.
sb4 longPiece(void* ctx, void*, ub4 iter, void** bufpp, ub4** alenp, ub1* piecep, void** indpp,
              ub2** rcodepp) {
    Column& c = *static_cast<Column*>(ctx);
    const size_t r = iter;
    if (r >= c.pieces.size())
        return ERROR;
    if (*piecep == ONE_PIECE || *piecep == FIRST_PIECE)
        c.total[r] = 0;
    else
        c.total[r] += c.pieceLen[r];
    const ub4 room = std::max(kLongPiece, c.total[r]);
    QByteArray& buf = c.pieces[r];
    if (qsizetype(c.total[r]) + qsizetype(room) > buf.size())
        buf.resize(qsizetype(c.total[r]) + qsizetype(room));
    c.pieceLen[r] = room;
    c.ind[r] = 0;
    c.rcode[r] = 0;
    *bufpp = buf.data() + c.total[r];
    *alenp = &c.pieceLen[r];
    *indpp = &c.ind[r];
    *rcodepp = &c.rcode[r];
    return CONTINUE;
}

class OciStatement : public DriverStatement {
public:
    OciStatement(std::shared_ptr<Core> core, void* stmt) : m_core(std::move(core)), m_stmt(stmt) {}
    // A cursor a statement opened into an OUT bind: already executed, its
    // handle allocated by the driver rather than prepared. Described when it is
    // read, not here: a program may leave its cursor unopened, and the client
    // refuses to describe a handle the server never executed (ORA-24338),
    // which would fail the call that ran.
    static std::shared_ptr<OciStatement> openedCursor(std::shared_ptr<Core> core, void* stmt) {
        auto s = std::make_shared<OciStatement>(std::move(core), stmt);
        s->m_cursorHandle = true;
        s->m_isQuery = true;
        return s;
    }
    ~OciStatement() override { release(); }

    ExecResult execute(std::vector<Bind>& binds, int iterations) override;
    std::vector<ColumnInfo> describe() override;
    bool fetch(RowBlock& block, int maxRows) override;
    void close() override {
        CallScope scope(*m_core);
        release();
    }

private:
    Library& lib() { return *m_core->lib; }
    ub2 statementType() {
        ub2 type = 0;
        m_core->check(lib().AttrGet(m_stmt, HTYPE_STMT, &type, nullptr, ATTR_STMT_TYPE, m_core->err), m_stmt);
        return type;
    }
    void release() {
        freeBinds();
        freeColumns();
        if (m_stmt && m_cursorHandle)
            lib().HandleFree(m_stmt, HTYPE_STMT);
        else if (m_stmt && m_core->attached)
            lib().StmtRelease(m_stmt, m_core->err, nullptr, 0, DEFAULT);
        m_stmt = nullptr;
    }
    void freeDescriptors(std::vector<void*>& list, ub4 type) {
        for (void* d : list)
            if (d)
                lib().DescriptorFree(d, type);
        list.clear();
    }
    void freeBinds() {
        for (BindBuffer& b : m_binds) {
            for (size_t i = 0; i < b.temporary.size(); ++i)
                if (b.temporary[i] && m_core->sessionBegun)
                    lib().LobFreeTemporary(m_core->svc, m_core->err, b.descriptors[i]);
            freeDescriptors(b.descriptors, b.descriptorType);
            if (b.cursor)
                lib().HandleFree(b.cursor, HTYPE_STMT);  // a cursor not handed out
        }
        m_binds.clear();
    }
    void freeColumns() {
        for (Column& c : m_columns)
            freeDescriptors(c.descriptors, c.descriptorType);
        m_columns.clear();
        m_reads.clear();
        m_sources.clear();
        m_stamps.clear();
        m_batch = 0;
        m_described = false;
    }
    void requireOpen() {
        if (!m_stmt)
            throw EDatabaseError(QCoreApplication::translate("qzo::db::oci", "文が閉じられています。"));
        if (!m_core->sessionBegun)
            throw EDatabaseError(
                QCoreApplication::translate("qzo::db::oci", "セッションが接続されていません。"));
    }

    void bindOne(Bind& bind, BindBuffer& buf, int count);
    Value readBind(const BindBuffer& buf, int i);
    void describeColumns();
    void defineColumns(int batch);
    void readCell(Column& col, int row, RowBlock& block, int c);
    // A TIMESTAMP's fields as a DATE's bytes, its fraction and its zone in minutes.
    struct TimestampParts {
        std::uint8_t bytes[7] = {};
        ub4 nanos = 0;
        qint16 zone = 0;
    };
    TimestampParts readTimestampParts(void* descriptor, bool withZone);
    // The client's calls that read a TIMESTAMP's fields, with their handles.
    struct StampCalls {
        FnDateTimeGetDate getDate;
        FnDateTimeGetTime getTime;
        FnDateTimeGetTimeZoneOffset getZone;
        void* env;
        void* err;
    };
    StampCalls stampCalls();
    void readTimestampFields(const StampCalls& calls, void* descriptor, RowBlock::DateFields& fields,
                             ub4* nanos, qint16* zone);
    OraDateTime readTimestamp(void* descriptor, bool withZone);
    struct Stamps;
    void readStamps(Stamps& stamps, ub4 rows);
    void readTimestamp(void* descriptor, bool withZone, RowBlock& block, int c);
    void writeTimestamp(void* descriptor, const OraDateTime& dt, bool withZone);

    std::shared_ptr<Core> m_core;
    void* m_stmt;
    std::vector<BindBuffer> m_binds;
    std::vector<Column> m_columns;
    // The fetch loop's view of the defined columns: what it reads of each cell,
    // without going through the column's description.
    struct Read {
        enum Kind : std::uint8_t { Text, RowId, Number, Double, Date, Timestamp, TimestampTz, General };
        Kind kind;
        int column;
        size_t size;
        const char* data;
        const sb2* ind;
        const ub2* len;
        const ub2* rcode;
        void* const* descriptors;
    };
    std::vector<Read> m_reads;
    // When every column has a plain form, the rows are written a whole row at a
    // time from these; the TIMESTAMP columns' fields are first read out of their
    // descriptors, a column at a time, into the buffers beside them.
    std::vector<RowBlock::Source> m_sources;
    struct Stamps {
        int column;
        bool withZone;
        std::vector<RowBlock::DateFields> fields;
        std::vector<quint32> nanos;
        std::vector<qint16> zone;
    };
    std::vector<Stamps> m_stamps;
    bool m_described = false;
    bool m_isQuery = false;
    bool m_exhausted = false;
    bool m_cursorHandle = false;
    int m_batch = 0;
    ub4 m_prefetch = 0;          // rows the client fetches ahead, as last set
    double m_bytesPerRow = 0;    // of the last block, to size the next one
    quint64 m_plainColumns = 0;  // of the last block, for the next one
    int m_plainRows = 0;         // the rows of the block that judged them
    int m_blocks = 0;            // blocks fetched
    // The look-ups of repeated texts, lent to each block in turn.
    RowBlock::RepeatTables m_repeats;
    RowBlockStore m_store;
};

std::unique_ptr<DriverStatement> OciSession::prepare(const QString& sql) {
    CallScope scope(*m_core);
    requireConnected();
    const QByteArray text = sql.toUtf8();
    void* stmt = nullptr;
    m_core->check(m_core->lib->StmtPrepare2(m_core->svc, &stmt, m_core->err,
                                            reinterpret_cast<const OraText*>(text.constData()),
                                            ub4(text.size()), nullptr, 0, NTV_SYNTAX, DEFAULT));
    return std::make_unique<OciStatement>(m_core, stmt);
}

FieldType bindTypeOf(const Bind& bind) {
    if (bind.type != FieldType::Unknown)
        return bind.type;
    for (const Value& v : bind.values) {
        switch (v.kind()) {
        case Value::Kind::Null: continue;
        case Value::Kind::Integer:
        case Value::Kind::Number: return FieldType::Number;
        case Value::Kind::Float: return FieldType::BinaryDouble;
        case Value::Kind::String: return FieldType::Varchar2;
        case Value::Kind::RowId: return FieldType::RowId;
        case Value::Kind::Bytes: return FieldType::Raw;
        case Value::Kind::DateTime: {
            OraDateTime dt = v.toOraDateTime();
            return dt.hasTz ? FieldType::TimestampTZ : dt.nanos ? FieldType::Timestamp : FieldType::Date;
        }
        case Value::Kind::Lob: return v.toLob()->isBinary() ? FieldType::Blob : FieldType::Clob;
        }
    }
    return FieldType::Varchar2;
}

void OciStatement::bindOne(Bind& bind, BindBuffer& buf, int count) {
    const bool out = bind.direction != ParamDirection::In;
    buf.type = bindTypeOf(bind);
    const FieldType t = buf.type;
    auto valueAt = [&](int i) -> const Value& {
        static const Value null;
        return size_t(i) < bind.values.size() ? bind.values[size_t(i)] : null;
    };
    std::vector<QByteArray> raw(static_cast<size_t>(count));  // the bytes of text and RAW values
    if (t == FieldType::Number || t == FieldType::Integer) {
        buf.dty = SQLT_VNU;
        buf.size = 22;
    } else if (t == FieldType::BinaryFloat || t == FieldType::BinaryDouble) {
        buf.dty = SQLT_BDOUBLE;
        buf.size = sizeof(double);
    } else if (t == FieldType::Date) {
        buf.dty = SQLT_DAT;
        buf.size = 7;
    } else if (isTimestamp(t)) {
        buf.dty = timestampDty(t);
        buf.size = sizeof(void*);
        buf.descriptorType = descriptorTypeOf(t);
    } else if (t == FieldType::Clob || t == FieldType::NClob || t == FieldType::Blob) {
        // LOB values of any size go as temporary LOBs written before the execution.
        buf.dty = t == FieldType::Blob ? SQLT_BLOB : SQLT_CLOB;
        buf.size = sizeof(void*);
        buf.descriptorType = DTYPE_LOB;
    } else if (t == FieldType::Cursor) {
        if (count != 1 || bind.direction == ParamDirection::In)
            throw EDatabaseError(QCoreApplication::translate(
                                     "qzo::db::oci", "REF CURSOR :%1 はOUTとして1回だけバインドできます。")
                                     .arg(bind.name));
        if (lib().HandleAlloc(m_core->env, &buf.cursor, HTYPE_STMT, 0, nullptr) != SUCCESS)
            throw EDatabaseError(QCoreApplication::translate(
                "qzo::db::oci", "Oracle クライアントがハンドルを割り当てられませんでした。"));
        buf.dty = SQLT_RSET;
        buf.size = 0;
        buf.ind.assign(1, 0);
        buf.len.assign(1, 0);
        const QByteArray placeholder = ":" + bind.name.toUtf8();
        void* handle = nullptr;
        m_core->check(lib().BindByName(m_stmt, &handle, m_core->err,
                                       reinterpret_cast<const OraText*>(placeholder.constData()),
                                       sb4(placeholder.size()), &buf.cursor, 0, SQLT_RSET, buf.ind.data(),
                                       nullptr, nullptr, 0, nullptr, DEFAULT),
                      m_stmt);
        return;
    } else {
        const bool binary = t == FieldType::Raw || t == FieldType::LongRaw || t == FieldType::Blob;
        buf.dty = binary ? SQLT_BIN : SQLT_CHR;
        int widest = 1;
        for (int i = 0; i < count; ++i) {
            const Value& v = valueAt(i);
            if (v.isNull())
                continue;
            if (v.kind() == Value::Kind::Lob) {
                LobPtr lob = v.toLob();
                raw[size_t(i)] = lob->isBinary() ? lob->readBytes() : lob->readText().toUtf8();
            } else {
                raw[size_t(i)] = binary ? v.toBytes() : v.toString().toUtf8();
            }
            widest = std::max(widest, int(raw[size_t(i)].size()));
        }
        if (out)
            widest = std::max(widest, bind.size > 0 ? bind.size * (binary ? 1 : 4) : kOutTextSize);
        if (widest > kLongSize)
            throw EDatabaseError(
                QCoreApplication::translate("qzo::db::oci", ":%1 の値が %2 バイトを超えています。")
                    .arg(bind.name, QString::number(kLongSize)));
        buf.size = widest;
    }
    buf.data.assign(size_t(buf.size) * size_t(count), 0);
    buf.ind.assign(size_t(count), -1);
    buf.len.assign(size_t(count), 0);
    if (buf.descriptorType) {
        buf.temporary.assign(size_t(count), false);
        buf.descriptors.assign(size_t(count), nullptr);
        for (int i = 0; i < count; ++i)
            m_core->check(lib().DescriptorAlloc(m_core->env, &buf.descriptors[size_t(i)], buf.descriptorType,
                                                0, nullptr));
    }
    for (int i = 0; i < count; ++i) {
        const Value& v = valueAt(i);
        char* p = buf.data.data() + size_t(i) * size_t(buf.size);
        if (buf.descriptorType)
            std::memcpy(p, &buf.descriptors[size_t(i)], sizeof(void*));
        if (v.isNull()) {
            buf.len[size_t(i)] = 0;
            continue;
        }
        buf.ind[size_t(i)] = 0;
        switch (buf.dty) {
        case SQLT_VNU: {
            QByteArray n = v.kind() == Value::Kind::Integer ? numberFromText(numberText(v.toInteger()))
                           : v.kind() == Value::Kind::Float ? numberFromText(numberText(v.toDouble()))
                                                            : numberFromText(v.toString());
            p[0] = char(n.size());
            std::memcpy(p + 1, n.constData(), size_t(n.size()));
            buf.len[size_t(i)] = ub2(22);
            break;
        }
        case SQLT_BDOUBLE: {
            bool ok = false;
            double d = v.toDouble(&ok);
            if (!ok)
                throw EDatabaseError(
                    QCoreApplication::translate("qzo::db::oci", ":%1 の値が数値ではありません。")
                        .arg(bind.name));
            std::memcpy(p, &d, sizeof d);
            buf.len[size_t(i)] = sizeof d;
            break;
        }
        case SQLT_DAT:
            dateToBytes(v.toOraDateTime(), reinterpret_cast<std::uint8_t*>(p));
            buf.len[size_t(i)] = 7;
            break;
        case SQLT_TIMESTAMP:
        case SQLT_TIMESTAMP_TZ:
        case SQLT_TIMESTAMP_LTZ:
            writeTimestamp(buf.descriptors[size_t(i)], v.toOraDateTime(), buf.dty == SQLT_TIMESTAMP_TZ);
            buf.len[size_t(i)] = sizeof(void*);
            break;
        case SQLT_CLOB:
        case SQLT_BLOB: {
            const bool binary = buf.dty == SQLT_BLOB;
            QByteArray content;
            if (v.kind() == Value::Kind::Lob) {
                LobPtr lob = v.toLob();
                content = binary ? lob->readBytes() : lob->readText().toUtf8();
            } else {
                content = binary ? v.toBytes() : v.toString().toUtf8();
            }
            void* loc = buf.descriptors[size_t(i)];
            const ub1 form = t == FieldType::NClob ? SQLCS_NCHAR : SQLCS_IMPLICIT;
            m_core->check(lib().LobCreateTemporary(m_core->svc, m_core->err, loc, 0, form,
                                                   binary ? TEMP_BLOB : TEMP_CLOB, 0, DURATION_SESSION));
            buf.temporary[size_t(i)] = true;
            if (!content.isEmpty()) {
                oraub8 bytes = oraub8(content.size()), chars = 0;
                m_core->check(lib().LobWrite2(m_core->svc, m_core->err, loc, &bytes, &chars, 1,
                                              content.data(), oraub8(content.size()), ONE_PIECE, nullptr,
                                              nullptr, 0, form));
            }
            buf.len[size_t(i)] = sizeof(void*);
            break;
        }
        default:
            std::memcpy(p, raw[size_t(i)].constData(), size_t(raw[size_t(i)].size()));
            buf.len[size_t(i)] = ub2(raw[size_t(i)].size());
            // An empty string is NULL to the server.
            if (raw[size_t(i)].isEmpty())
                buf.ind[size_t(i)] = -1;
        }
    }
    const QByteArray placeholder = ":" + bind.name.toUtf8();
    void* handle = nullptr;
    m_core->check(lib().BindByName(m_stmt, &handle, m_core->err,
                                   reinterpret_cast<const OraText*>(placeholder.constData()),
                                   sb4(placeholder.size()), buf.data.data(), buf.size, buf.dty,
                                   buf.ind.data(), buf.len.data(), nullptr, 0, nullptr, DEFAULT),
                  m_stmt);
    if (isNational(t)) {
        // National text goes to the server as such, not through the database
        // character set, which may not hold it.
        ub1 form = SQLCS_NCHAR;
        m_core->check(lib().AttrSet(handle, HTYPE_BIND, &form, 0, ATTR_CHARSET_FORM, m_core->err));
    }
}

Value OciStatement::readBind(const BindBuffer& buf, int i) {
    if (buf.ind[size_t(i)] == -1)
        return Value();
    const char* p = buf.data.data() + size_t(i) * size_t(buf.size);
    const int n = buf.len[size_t(i)];
    switch (buf.dty) {
    case SQLT_VNU: {
        char16_t text[kNumberTextMax];
        int w = numberToText(reinterpret_cast<const std::uint8_t*>(p) + 1, std::uint8_t(p[0]), text);
        return w < 0 ? Value() : Value::number(QString::fromUtf16(text, w));
    }
    case SQLT_BDOUBLE: {
        double d;
        std::memcpy(&d, p, sizeof d);
        return Value(d);
    }
    case SQLT_DAT: return Value(dateFromBytes(reinterpret_cast<const std::uint8_t*>(p)));
    case SQLT_TIMESTAMP:
    case SQLT_TIMESTAMP_TZ:
    case SQLT_TIMESTAMP_LTZ:
        return Value(readTimestamp(buf.descriptors[size_t(i)], buf.dty == SQLT_TIMESTAMP_TZ));
    case SQLT_BIN: return Value(QByteArray(p, n));
    case SQLT_CLOB:
    case SQLT_BLOB: {
        void* copy = nullptr;
        m_core->check(lib().DescriptorAlloc(m_core->env, &copy, DTYPE_LOB, 0, nullptr));
        auto lob = std::make_shared<OciLob>(m_core, copy, buf.type);
        m_core->check(lib().LobLocatorAssign(m_core->svc, m_core->err, buf.descriptors[size_t(i)], &copy));
        return Value(LobPtr(std::move(lob)));
    }
    default: {
        QString s = QString::fromUtf8(p, n);
        return buf.type == FieldType::RowId ? Value::rowId(s) : Value(s);
    }
    }
}

OciStatement::StampCalls OciStatement::stampCalls() {
    const Library& l = lib();
    return {l.DateTimeGetDate, l.DateTimeGetTime, l.DateTimeGetTimeZoneOffset, m_core->env, m_core->err};
}

// Once per row of a TIMESTAMP column: the client's answers are checked in full
// only when they are not a plain success. The fields are written where the
// client's calls are told to put them; the zone when `zone` is set.
[[gnu::always_inline]] inline void OciStatement::readTimestampFields(const StampCalls& c, void* d,
                                                                     RowBlock::DateFields& f, ub4* nanos,
                                                                     qint16* zone) {
    const sword date = c.getDate(c.env, c.err, d, &f.year, &f.month, &f.day);
    const sword time = c.getTime(c.env, c.err, d, &f.hour, &f.minute, &f.second, nanos);
    if ((date | time) != SUCCESS) [[unlikely]] {
        m_core->check(date);
        m_core->check(time);
    }
    if (zone) {
        sb1 tzh = 0, tzm = 0;
        m_core->check(c.getZone(c.env, c.err, d, &tzh, &tzm));
        const int minutes = std::abs(int(tzh)) * 60 + std::abs(int(tzm));
        *zone = qint16(tzh < 0 || tzm < 0 ? -minutes : minutes);
    }
}

// A TIMESTAMP column's fields for a run of rows. The client's calls and their
// handles are held in locals: a call through a pointer could change what the
// statement holds, so the compiler would read those again for every row.
void OciStatement::readStamps(Stamps& t, ub4 rows) {
    const StampCalls calls = stampCalls();
    const sb2* const ind = m_reads[size_t(t.column)].ind;
    void* const* const descriptors = m_reads[size_t(t.column)].descriptors;
    RowBlock::DateFields* const fields = t.fields.data();
    ub4* const nanos = t.nanos.data();
    // A loop for each, so that a column without zones tests for none per row.
    if (t.withZone) {
        qint16* const zone = t.zone.data();
        for (ub4 r = 0; r < rows; ++r)
            if (ind[r] == 0)
                readTimestampFields(calls, descriptors[r], fields[r], &nanos[r], &zone[r]);
        return;
    }
    for (ub4 r = 0; r < rows; ++r)
        if (ind[r] == 0)
            readTimestampFields(calls, descriptors[r], fields[r], &nanos[r], nullptr);
}

OciStatement::TimestampParts OciStatement::readTimestampParts(void* d, bool withZone) {
    TimestampParts t;
    RowBlock::DateFields f;
    readTimestampFields(stampCalls(), d, f, &t.nanos, withZone ? &t.zone : nullptr);
    // As a DATE's bytes, which turn into seconds without a calendar object.
    t.bytes[0] = std::uint8_t(100 + f.year / 100);
    t.bytes[1] = std::uint8_t(100 + f.year % 100);
    t.bytes[2] = f.month;
    t.bytes[3] = f.day;
    t.bytes[4] = std::uint8_t(f.hour + 1);
    t.bytes[5] = std::uint8_t(f.minute + 1);
    t.bytes[6] = std::uint8_t(f.second + 1);
    return t;
}

OraDateTime OciStatement::readTimestamp(void* d, bool withZone) {
    const TimestampParts t = readTimestampParts(d, withZone);
    OraDateTime dt = dateFromBytes(t.bytes);
    dt.nanos = t.nanos;
    dt.hasTz = withZone;
    dt.tzMinutes = t.zone;
    return dt;
}

void OciStatement::readTimestamp(void* d, bool withZone, RowBlock& block, int c) {
    const TimestampParts t = readTimestampParts(d, withZone);
    block.setOraDate(c, t.bytes, t.nanos, withZone, t.zone);
}

void OciStatement::writeTimestamp(void* d, const OraDateTime& dt, bool withZone) {
    const QDate date = dt.date();
    const QTime time = dt.time();
    QByteArray zone;
    if (withZone) {
        const int m = std::abs(int(dt.tzMinutes));
        zone = QStringLiteral("%1%2:%3")
                   .arg(dt.tzMinutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                   .arg(m / 60, 2, 10, QLatin1Char('0'))
                   .arg(m % 60, 2, 10, QLatin1Char('0'))
                   .toLatin1();
    }
    m_core->check(lib().DateTimeConstruct(
        m_core->env, m_core->err, d, sb2(date.year()), ub1(date.month()), ub1(date.day()), ub1(time.hour()),
        ub1(time.minute()), ub1(time.second()), dt.nanos,
        zone.isEmpty() ? nullptr : reinterpret_cast<OraText*>(zone.data()), size_t(zone.size())));
}

ExecResult OciStatement::execute(std::vector<Bind>& binds, int iterations) {
    // A LOB the client reads from a server (one fetched, or an OUT value of an
    // execution before) is read before the execution takes the session: read
    // while binding, its call would find the session busy.
    for (Bind& b : binds)
        for (Value& v : b.values)
            if (v.kind() == Value::Kind::Lob)
                if (LobPtr lob = v.toLob(); dynamic_cast<OciLob*>(lob.get()))
                    v = Value(lob->isBinary() ? makeMemoryLob(lob->readBytes())
                                              : makeMemoryLob(lob->readText()));
    CallScope scope(*m_core);
    requireOpen();
    freeBinds();
    freeColumns();
    m_exhausted = false;
    m_prefetch = kPrefetchRows;
    m_plainColumns = 0;
    m_plainRows = 0;
    m_blocks = 0;
    m_store.reset();  // a new result starts on the heap
    const ub2 type = statementType();
    m_isQuery = type == STMT_SELECT;
    const int count = std::max(1, iterations);
    m_binds.resize(binds.size());
    for (size_t i = 0; i < binds.size(); ++i)
        bindOne(binds[i], m_binds[i], count);
    if (m_isQuery) {
        ub4 prefetch = kPrefetchRows;
        lib().AttrSet(m_stmt, HTYPE_STMT, &prefetch, sizeof prefetch, ATTR_PREFETCH_ROWS, m_core->err);
    }
    sword rc = SUCCESS;
    try {
        rc = lib().StmtExecute(m_core->svc, m_stmt, m_core->err, m_isQuery ? 0 : ub4(count), 0, nullptr,
                               nullptr, DEFAULT);
        m_core->check(rc, m_stmt);
    } catch (EOracleError& e) {
        // An array DML stops at the failing element; the row count tells how
        // many rows the elements before it wrote.
        ub4 rows = 0;
        if (!m_isQuery && count > 1 &&
            lib().AttrGet(m_stmt, HTYPE_STMT, &rows, nullptr, ATTR_ROW_COUNT, m_core->err) == SUCCESS)
            e.SetRowsProcessed(rows);
        throw;
    }
    for (size_t i = 0; i < binds.size(); ++i) {
        if (binds[i].direction == ParamDirection::In)
            continue;
        if (m_binds[i].dty == SQLT_RSET) {
            binds[i].values.assign(1, Value());
            void* cursor = std::exchange(m_binds[i].cursor, nullptr);
            binds[i].cursor = OciStatement::openedCursor(m_core, cursor);
            continue;
        }
        binds[i].values.resize(size_t(count));
        for (int k = 0; k < count; ++k)
            binds[i].values[size_t(k)] = readBind(m_binds[i], k);
    }
    ExecResult result;
    result.hasResultSet = m_isQuery;
    // Read before any later call replaces the error handle's record.
    if (rc == SUCCESS_WITH_INFO) {
        result.infoCode = errorRecord(lib(), m_core->err, HTYPE_ERROR, &result.infoMessage);
        result.infoMessage = MaskPasswords(result.infoMessage, m_core->user);
    }
    if (m_isQuery) {
        describeColumns();
    } else {
        ub4 rows = 0;
        m_core->check(lib().AttrGet(m_stmt, HTYPE_STMT, &rows, nullptr, ATTR_ROW_COUNT, m_core->err));
        result.rowsAffected = rows;
    }
    return result;
}

std::vector<ColumnInfo> OciStatement::describe() {
    if (!m_described && m_stmt) {
        CallScope scope(*m_core);
        requireOpen();
        if (m_cursorHandle) {
            // Nothing to execute: the opening left its select list on the
            // handle. One left unopened raises ORA-24338 here.
            describeColumns();
        } else if (statementType() == STMT_SELECT) {
            m_core->check(
                lib().StmtExecute(m_core->svc, m_stmt, m_core->err, 0, 0, nullptr, nullptr, DESCRIBE_ONLY),
                m_stmt);
            describeColumns();
        }
    }
    std::vector<ColumnInfo> out;
    out.reserve(m_columns.size());
    for (const Column& c : m_columns)
        out.push_back(c.info);
    return out;
}

void OciStatement::describeColumns() {
    freeColumns();
    ub4 count = 0;
    m_core->check(lib().AttrGet(m_stmt, HTYPE_STMT, &count, nullptr, ATTR_PARAM_COUNT, m_core->err));
    m_columns.resize(count);
    for (ub4 i = 0; i < count; ++i) {
        void* param = nullptr;
        m_core->check(lib().ParamGet(m_stmt, HTYPE_STMT, m_core->err, &param, i + 1));
        // The descriptor is freed whatever the attributes give; a failed read
        // raises the client's error rather than leaving a zero that would read
        // the column wrongly.
        const auto freeParam = qScopeGuard([&lib = lib(), param] { lib.DescriptorFree(param, DTYPE_PARAM); });
        auto attr = [&](auto* value, ub4 attribute, ub4* size = nullptr) {
            m_core->check(lib().AttrGet(param, DTYPE_PARAM, value, size, attribute, m_core->err));
        };
        ub2 dty = 0, dataSize = 0, charSize = 0;
        sb2 precision = 0;
        sb1 scale = 0;
        ub1 nullable = 1, charsetForm = 1;
        OraText* name = nullptr;
        ub4 nameLen = 0;
        attr(&dty, ATTR_DATA_TYPE);
        attr(&name, ATTR_NAME, &nameLen);
        attr(&dataSize, ATTR_DATA_SIZE);
        attr(&precision, ATTR_PRECISION);
        attr(&scale, ATTR_SCALE);
        attr(&nullable, ATTR_IS_NULL);
        attr(&charsetForm, ATTR_CHARSET_FORM);
        // Only character columns have a size in characters.
        if (isCharacterType(fieldTypeOf(dty, charsetForm)))
            attr(&charSize, ATTR_CHAR_SIZE);
        Column& c = m_columns[i];
        c.info.name = QString::fromUtf8(reinterpret_cast<const char*>(name), int(nameLen));
        c.info.type = fieldTypeOf(dty, charsetForm);
        c.info.size = isCharacterType(c.info.type) && charSize ? charSize : dataSize;
        c.info.precision = precision;
        c.info.scale = scale;
        c.info.nullable = nullable != 0;
        switch (c.info.type) {
        case FieldType::Number:
        case FieldType::Integer: c.dty = SQLT_VNU, c.size = 22; break;
        case FieldType::BinaryFloat:
        case FieldType::BinaryDouble: c.dty = SQLT_BDOUBLE, c.size = sizeof(double); break;
        case FieldType::Date: c.dty = SQLT_DAT, c.size = 7; break;
        case FieldType::Timestamp:
        case FieldType::TimestampTZ:
        case FieldType::TimestampLTZ:
            c.dty = timestampDty(c.info.type);
            c.size = sizeof(void*);
            c.descriptorType = descriptorTypeOf(c.info.type);
            break;
        case FieldType::Raw: c.dty = SQLT_BIN, c.size = std::max<int>(1, dataSize); break;
        case FieldType::LongRaw: c.dty = SQLT_LBI, c.size = 0, c.dynamic = true; break;
        case FieldType::Long: c.dty = SQLT_LNG, c.size = 0, c.dynamic = true; break;
        case FieldType::Clob:
        case FieldType::NClob:
        case FieldType::Blob:
        case FieldType::BFile:
            c.dty = c.info.type == FieldType::Blob    ? SQLT_BLOB
                    : c.info.type == FieldType::BFile ? SQLT_BFILEE
                                                      : SQLT_CLOB;
            c.size = sizeof(void*);
            c.descriptorType = descriptorTypeOf(c.info.type);
            break;
        case FieldType::IntervalYM:
        case FieldType::IntervalDS: c.dty = SQLT_CHR, c.size = kIntervalTextSize; break;
        case FieldType::RowId: c.dty = SQLT_CHR, c.size = 4000; break;
        default: c.dty = SQLT_CHR; c.size = std::clamp(4 * std::max<int>(charSize, dataSize), 1, 32767);
        }
    }
    m_described = true;
}

void OciStatement::defineColumns(int batch) {
    for (size_t i = 0; i < m_columns.size(); ++i) {
        Column& c = m_columns[i];
        freeDescriptors(c.descriptors, c.descriptorType);
        c.data.assign(size_t(c.size) * size_t(batch), 0);
        c.ind.assign(size_t(batch), 0);
        c.len.assign(size_t(batch), 0);
        c.rcode.assign(size_t(batch), 0);
        if (c.dynamic) {
            c.pieces.assign(size_t(batch), QByteArray());
            c.pieceLen.assign(size_t(batch), 0);
            c.total.assign(size_t(batch), 0);
            void* define = nullptr;
            m_core->check(lib().DefineByPos(m_stmt, &define, m_core->err, ub4(i + 1), nullptr,
                                            std::numeric_limits<sb4>::max(), c.dty, nullptr, nullptr, nullptr,
                                            DYNAMIC_FETCH));
            m_core->check(lib().DefineDynamic(define, m_core->err, &c, &longPiece));
            continue;
        }
        if (c.descriptorType) {
            c.descriptors.assign(size_t(batch), nullptr);
            for (int r = 0; r < batch; ++r) {
                m_core->check(lib().DescriptorAlloc(m_core->env, &c.descriptors[size_t(r)], c.descriptorType,
                                                    0, nullptr));
                std::memcpy(c.data.data() + size_t(r) * sizeof(void*), &c.descriptors[size_t(r)],
                            sizeof(void*));
            }
        }
        void* define = nullptr;
        m_core->check(lib().DefineByPos(m_stmt, &define, m_core->err, ub4(i + 1), c.data.data(), c.size,
                                        c.dty, c.ind.data(), c.len.data(), c.rcode.data(), DEFAULT));
        if (isNational(c.info.type) && c.dty == SQLT_CHR) {
            ub1 form = SQLCS_NCHAR;
            m_core->check(lib().AttrSet(define, HTYPE_DEFINE, &form, 0, ATTR_CHARSET_FORM, m_core->err));
        }
    }
    m_batch = batch;
    m_reads.clear();
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const Column& c = m_columns[i];
        Read r{Read::General, int(i),       size_t(c.size), c.data.data(),
               c.ind.data(),  c.len.data(), c.rcode.data(), c.descriptors.data()};
        if (!c.dynamic) {
            switch (c.dty) {
            case SQLT_VNU: r.kind = Read::Number; break;
            case SQLT_BDOUBLE: r.kind = Read::Double; break;
            case SQLT_DAT: r.kind = Read::Date; break;
            case SQLT_TIMESTAMP:
            case SQLT_TIMESTAMP_LTZ: r.kind = Read::Timestamp; break;
            case SQLT_TIMESTAMP_TZ: r.kind = Read::TimestampTz; break;
            case SQLT_CHR: r.kind = c.info.type == FieldType::RowId ? Read::RowId : Read::Text; break;
            default: break;
            }
        }
        m_reads.push_back(r);
    }
    m_sources.clear();
    m_stamps.clear();
    for (const Read& r : m_reads) {
        RowBlock::Source s;
        s.data = r.data;
        s.stride = r.size;
        s.ind = r.ind;
        s.len = r.len;
        switch (r.kind) {
        case Read::Text: s.kind = RowBlock::Source::Text; break;
        case Read::RowId: s.kind = RowBlock::Source::RowId; break;
        case Read::Number: s.kind = RowBlock::Source::Number; break;
        case Read::Double: s.kind = RowBlock::Source::Double; break;
        case Read::Date: s.kind = RowBlock::Source::Date; break;
        case Read::Timestamp:
        case Read::TimestampTz: {
            Stamps& t = m_stamps.emplace_back();
            t.column = r.column;
            t.withZone = r.kind == Read::TimestampTz;
            t.fields.assign(size_t(batch), RowBlock::DateFields());
            t.nanos.assign(size_t(batch), 0);
            t.zone.assign(t.withZone ? size_t(batch) : 0, 0);
            s.kind = RowBlock::Source::Fields;
            s.data = reinterpret_cast<const char*>(t.fields.data());
            s.stride = sizeof(RowBlock::DateFields);
            s.nanos = t.nanos.data();
            s.zone = t.withZone ? t.zone.data() : nullptr;
            break;
        }
        case Read::General:
            // A column read the general way: so is every row.
            m_sources.clear();
            m_stamps.clear();
            return;
        }
        m_sources.push_back(s);
    }
}

void OciStatement::readCell(Column& col, int row, RowBlock& block, int c) {
    if (col.ind[size_t(row)] == -1) {
        block.setNull(c);
        return;
    }
    if (col.dynamic) {
        QByteArray& buf = col.pieces[size_t(row)];
        const qsizetype n = qsizetype(col.total[size_t(row)]) + qsizetype(col.pieceLen[size_t(row)]);
        if (col.dty == SQLT_LBI)
            block.setBytes(c, buf.left(n));
        else
            block.setStringUtf8(c, buf.constData(), int(n));
        if (buf.size() > qsizetype(4 * kLongPiece))
            buf = QByteArray();  // a huge value's room is not kept for the next rows
        return;
    }
    if (col.ind[size_t(row)] != 0 || col.rcode[size_t(row)] == 1406)
        // A value cut to the buffer must not pass for the whole value.
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::oci",
                                        "列 %1 の値が、ドライバーが一度に読み込む %2 バイトを超えています。")
                .arg(col.info.name, QString::number(col.size)));
    const char* p = col.data.data() + size_t(row) * size_t(col.size);
    const int n = col.len[size_t(row)];
    switch (col.dty) {
    case SQLT_VNU:
        // Kept in the server's form; its text is made when the value is read.
        block.setOraNumber(c, reinterpret_cast<const std::uint8_t*>(p) + 1, std::uint8_t(p[0]));
        break;
    case SQLT_BDOUBLE: {
        double d;
        std::memcpy(&d, p, sizeof d);
        block.setDouble(c, d);
        break;
    }
    case SQLT_DAT: block.setOraDate(c, reinterpret_cast<const std::uint8_t*>(p)); break;
    case SQLT_TIMESTAMP:
    case SQLT_TIMESTAMP_TZ:
    case SQLT_TIMESTAMP_LTZ:
        readTimestamp(col.descriptors[size_t(row)], col.dty == SQLT_TIMESTAMP_TZ, block, c);
        break;
    case SQLT_BIN: block.setBytes(c, QByteArray(p, n)); break;
    case SQLT_CLOB:
    case SQLT_BLOB:
    case SQLT_BFILEE: {
        // The row's locator is reused by the next fetch: the value keeps a copy.
        void* copy = nullptr;
        m_core->check(lib().DescriptorAlloc(m_core->env, &copy, col.descriptorType, 0, nullptr));
        auto lob = std::make_shared<OciLob>(m_core, copy, col.info.type);
        m_core->check(lib().LobLocatorAssign(m_core->svc, m_core->err, col.descriptors[size_t(row)], &copy));
        block.setLob(c, std::move(lob));
        break;
    }
    default:
        if (col.info.type == FieldType::RowId)
            block.setRowIdUtf8(c, p, n);
        else
            block.setStringUtf8(c, p, n);
    }
}

bool OciStatement::fetch(RowBlock& block, int maxRows) {
    CallScope scope(*m_core);
    if (!m_isQuery || m_exhausted || !m_stmt)
        return false;
    requireOpen();
    if (m_cursorHandle && !m_described)
        describeColumns();
    bool longColumns = false;
    for (const Column& c : m_columns)
        longColumns = longColumns || c.dynamic;
    size_t rowBytes = 1;
    for (const Column& c : m_columns)
        rowBytes += size_t(std::max(c.size, sb4(0))) + 3 * sizeof(ub2);
    const int most =
        longColumns ? kLongBatch : std::clamp(int(kDefineBytes / rowBytes), kMinDefineRows, kDefineRows);
    const int wanted = std::max(1, std::min(maxRows, most));
    if (m_batch < wanted)
        defineColumns(wanted);
    // The rows the client fetches ahead make up the caller's array size per
    // round trip (it may be changed between fetches). LONG columns fetch no rows ahead.
    const ub4 ahead = ub4(!longColumns && maxRows > m_batch ? maxRows - m_batch : kPrefetchRows);
    if (ahead != m_prefetch) {
        ub4 prefetch = ahead;
        if (lib().AttrSet(m_stmt, HTYPE_STMT, &prefetch, sizeof prefetch, ATTR_PREFETCH_ROWS, m_core->err) ==
            SUCCESS)
            m_prefetch = ahead;
    }
    // The rows' expected size, and room for the largest row beside it: a block
    // is written with that much left before each row, and would otherwise grow
    // (copying itself) just before its last rows.
    size_t rowRoom = 0;
    for (const Column& c : m_columns)
        rowRoom += size_t(std::max(c.size, sb4(0))) + 24;
    // The rows of a large result are written into the statement's chunks, one
    // block after the other. Given back however the fetch ends: a block may
    // outlive the statement.
    block.borrowStore(m_store);
    struct GiveStoreBack {
        RowBlock& block;
        ~GiveStoreBack() { block.returnStore(); }
    } giveStoreBack{block};
    // A block planned for the rows of several fetches has its room from the
    // first, and goes on with the look-ups of its own texts after it.
    const int rows = std::max(maxRows, block.plannedRows() - block.rowCount());
    const bool goingOn = block.rowCount() > 0;
    block.reserve(block.rowCount() + rows, block.byteSize() + size_t(m_bytesPerRow * rows) + rowRoom);
    // A column whose texts rarely repeated in the block before is written plainly
    // from the first row, without the look-ups that found that out again; not
    // when the block before had fewer rows, in which texts repeat less.
    if (!goingOn)
        block.setPlainColumns(++m_blocks % kPlainBlocks == 0 || rows > m_plainRows ? 0 : m_plainColumns);
    block.borrowRepeatTables(m_repeats);
    struct GiveBack {
        RowBlock& block;
        RowBlock::RepeatTables& tables;
        ~GiveBack() { block.returnRepeatTables(tables); }
    } giveBack{block, m_repeats};
    int got = 0;
    while (got < maxRows && !m_exhausted) {
        const int n = std::min(m_batch, maxRows - got);
        sword rc = lib().StmtFetch2(m_stmt, m_core->err, ub4(n), FETCH_NEXT, 0, DEFAULT);
        m_core->check(rc, m_stmt);
        ub4 rows = 0;
        m_core->check(lib().AttrGet(m_stmt, HTYPE_STMT, &rows, nullptr, ATTR_ROWS_FETCHED, m_core->err));
        if (rc == NO_DATA || rows < ub4(n))
            m_exhausted = true;
        if (!m_sources.empty()) {
            for (Stamps& t : m_stamps)
                readStamps(t, rows);
            const int written = block.appendRows(m_sources.data(), int(rows));
            if (written < int(rows)) {
                // A value cut to its buffer: the general way names it.
                block.appendRow();
                for (Column& col : m_columns)
                    readCell(col, written, block, int(&col - m_columns.data()));
            }
            got += int(rows);
            continue;
        }
        const Read* reads = m_reads.data();
        const Read* readsEnd = reads + m_reads.size();
        for (ub4 r = 0; r < rows; ++r) {
            block.appendRow();
            for (const Read* k = reads; k != readsEnd; ++k) {
                // A value read whole and in the plain forms is taken here; NULLs,
                // cut values and the other types go the general way.
                if (k->kind == Read::General || k->ind[r] != 0 || k->rcode[r] != 0) {
                    readCell(m_columns[size_t(k->column)], int(r), block, k->column);
                    continue;
                }
                const char* p = k->data + r * k->size;
                const auto* u = reinterpret_cast<const std::uint8_t*>(p);
                switch (k->kind) {
                case Read::Text: block.setStringUtf8(k->column, p, k->len[r]); break;
                case Read::RowId: block.setRowIdUtf8(k->column, p, k->len[r]); break;
                case Read::Number: block.setOraNumber(k->column, u + 1, u[0]); break;
                case Read::Double: {
                    double d;
                    std::memcpy(&d, p, sizeof d);
                    block.setDouble(k->column, d);
                    break;
                }
                case Read::Date: block.setOraDate(k->column, u); break;
                case Read::Timestamp:
                case Read::TimestampTz:
                    readTimestamp(k->descriptors[r], k->kind == Read::TimestampTz, block, k->column);
                    break;
                case Read::General: break;
                }
            }
        }
        got += int(rows);
    }
    if (block.rowCount() > 0)
        m_bytesPerRow = double(block.byteSize()) / double(block.rowCount()) * 1.02;
    m_plainColumns = block.plainColumns();
    m_plainRows = block.rowCount();
    // The rest of the chunk being filled is of no use to another result, and
    // the statement would hold it while it stays open.
    if (m_exhausted)
        m_store.reset();
    return !m_exhausted;
}

ub4 modeOf(AuthMode mode) {
    switch (mode) {
    case AuthMode::Normal: return DEFAULT;
    case AuthMode::SysDba: return SYSDBA;
    case AuthMode::SysOper: return SYSOPER;
    case AuthMode::SysAsm: return SYSASM;
    case AuthMode::SysBackup: return SYSBKP;
    case AuthMode::SysDg: return SYSDGD;
    case AuthMode::SysKm: return SYSKMT;
    case AuthMode::SysRac: return SYSRAC;
    }
    return DEFAULT;
}

}  // namespace

OciDriver::OciDriver() : m_path(QStringLiteral("libclntsh.so")) {}

std::shared_ptr<OciDriver> OciDriver::instance() {
    static std::shared_ptr<OciDriver> driver = [] {
        auto d = std::make_shared<OciDriver>();
        DriverRegistry::add(d);
        return d;
    }();
    return driver;
}

void OciDriver::setClientLibrary(const QString& path) {
    std::lock_guard lock(m_mutex);
    m_path = path;
    m_error.clear();
    if (m_library && m_library->path() != path)
        m_library.reset();
}

QString OciDriver::clientLibrary() const {
    std::lock_guard lock(m_mutex);
    return m_path;
}

void OciDriver::setClientLibraryError(const QString& message) {
    std::lock_guard lock(m_mutex);
    m_error = message;
}

std::shared_ptr<Library> OciDriver::library() {
    std::lock_guard lock(m_mutex);
    if (!m_error.isEmpty())
        throw EDatabaseError(m_error);
    if (!m_library) {
        m_library = Library::load(m_path);
        // The client's environment is freed with the application object, after
        // the windows (and so the sessions) have gone.
        static const bool once = (qAddPostRoutine(&OciDriver::releaseClient), true);
        Q_UNUSED(once);
    }
    return m_library;
}

void OciDriver::releaseClient() {
    std::shared_ptr<Library> library;
    {
        std::shared_ptr<OciDriver> driver = instance();
        std::lock_guard lock(driver->m_mutex);
        library = std::move(driver->m_library);
    }
    library.reset();
    Library::forgetAll();
}

QString OciDriver::ClientLibraryVersion() {
    try {
        return library()->version();
    } catch (const DbError&) {
        return QString();
    }
}

QString LogonUserName(const ConnectParams& params) {
    // The client's own form of a proxy logon: the proxy account authenticates
    // and the session is the bracketed user's.
    if (params.proxyUser.isEmpty())
        return params.userName;
    return params.proxyUser + u'[' + params.userName + u']';
}

std::unique_ptr<DriverSession> OciDriver::connect(const ConnectParams& params) {
    auto core = std::make_shared<Core>();
    core->lib = library();
    Library& lib = *core->lib;
    core->env = lib.environment();
    auto alloc = [&](void** h, ub4 type) {
        if (lib.HandleAlloc(core->env, h, type, 0, nullptr) != SUCCESS)
            throw EDatabaseError(QCoreApplication::translate(
                "qzo::db::oci", "Oracle クライアントがハンドルを割り当てられませんでした。"));
    };
    alloc(&core->err, HTYPE_ERROR);
    alloc(&core->cancelErr, HTYPE_ERROR);
    alloc(&core->srv, HTYPE_SERVER);
    alloc(&core->svc, HTYPE_SVCCTX);
    alloc(&core->usr, HTYPE_SESSION);

    // OS authentication: asked for, or a logon without user name and password
    // (as the logon dialog hands it on).
    const bool external = params.osAuthent || (params.userName.isEmpty() && params.password.isEmpty());
    QByteArray password = external ? QByteArray() : params.password.toUtf8();
    const auto wiper = qScopeGuard([&bytes = password] { wipe(bytes); });
    const bool changing = !params.newPassword.isEmpty();
    QByteArray newPassword = params.newPassword.toUtf8();
    const auto newWiper = qScopeGuard([&bytes = newPassword] { wipe(bytes); });
    core->user = LogonUserName(params);
    if (changing) {
        // The change begins only an ordinary session of the account itself:
        // the call takes no privilege and no proxy, and a session without them
        // would not be the one asked for.
        if (external || !params.proxyUser.isEmpty() || params.authMode != AuthMode::Normal)
            throw EDatabaseError(QCoreApplication::translate(
                "qzo::db::oci",
                "パスワードの変更は、OS 認証・プロキシ・管理者権限のないログオンでのみ行えます。"));
        if (!lib.PasswordChange)
            throw EDatabaseError(
                QCoreApplication::translate(
                    "qzo::db::oci",
                    "Oracle クライアントライブラリ \"%1\" にエントリポイント %2 がありません。")
                    .arg(lib.path(), QLatin1String("OCIPasswordChange")));
    }

    // "<LOCAL>" names the local default database, which the client attaches to
    // on an empty connect text; as a text it would be an alias no file defines.
    const QByteArray db =
        params.database.trimmed().compare(QLatin1String("<LOCAL>"), Qt::CaseInsensitive) == 0
            ? QByteArray()
            : params.database.toUtf8();
    core->check(lib.ServerAttach(core->srv, core->err, reinterpret_cast<const OraText*>(db.constData()),
                                 sb4(db.size()), DEFAULT));
    core->attached = true;
    core->check(lib.AttrSet(core->svc, HTYPE_SVCCTX, core->srv, 0, ATTR_SERVER, core->err));
    ub4 credentials = CRED_EXT;
    QByteArray user;
    if (!external) {
        credentials = CRED_RDBMS;
        user = core->user.toUtf8();
        core->check(
            lib.AttrSet(core->usr, HTYPE_SESSION, user.data(), ub4(user.size()), ATTR_USERNAME, core->err));
        if (!changing)
            core->check(lib.AttrSet(core->usr, HTYPE_SESSION, password.data(), ub4(password.size()),
                                    ATTR_PASSWORD, core->err));
    }
    sword rc = SUCCESS;
    if (changing) {
        // The change in authentication mode begins the session on the session
        // handle the service context holds, so that handle goes in first; the
        // user name is passed with its terminating NUL in place (QByteArray
        // keeps one), as the call wants once a session handle is set.
        core->check(lib.AttrSet(core->svc, HTYPE_SVCCTX, core->usr, 0, ATTR_SESSION, core->err));
        rc = lib.PasswordChange(
            core->svc, core->err, reinterpret_cast<const OraText*>(user.constData()), ub4(user.size()),
            reinterpret_cast<const OraText*>(password.constData()), ub4(password.size()),
            reinterpret_cast<const OraText*>(newPassword.constData()), ub4(newPassword.size()), AUTH);
    } else {
        rc = lib.SessionBegin(core->svc, core->err, core->usr, credentials, modeOf(params.authMode));
    }
    if (rc != SUCCESS && rc != SUCCESS_WITH_INFO) {
        core->attached = false;
        try {
            core->check(rc);
        } catch (...) {
            lib.ServerDetach(core->srv, core->err, DEFAULT);
            throw;
        }
    }
    core->sessionBegun = true;
    {
        // What an older client does with an attribute it does not know is not
        // written down: it might answer without writing, which would read as
        // "nothing open". Such a client is not asked.
        sword major = 0, minor = 0, update = 0, patch = 0, port = 0;
        lib.ClientVersion(&major, &minor, &update, &patch, &port);
        core->knowsTransaction = major > 12 || (major == 12 && minor >= 1);
    }
    if (rc == SUCCESS_WITH_INFO) {
        // A logon with a warning, as in a password's grace period (ORA-28002):
        // the server's text, for the logon to show.
        QString message;
        if (errorRecord(lib, core->err, HTYPE_ERROR, &message) != 0)
            core->warning = MaskPasswords(message, core->user);
    }
    core->check(lib.AttrSet(core->svc, HTYPE_SVCCTX, core->usr, 0, ATTR_SESSION, core->err));
    return std::make_unique<OciSession>(core);
}

}  // namespace qzo::db::oci
