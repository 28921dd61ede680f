/*
 * Serves the calls of a fake Oracle client library from the driver registered as "Scripted",
 * turning its sessions, statements, values and exceptions into the library's plain structures. The
 * constructor loads the library and hands it this object. A logon stores a driver session under
 * the library's session number, execute() looks it up there and files a result set under the
 * statement number, and fetch() then reads that one row at a time until release(). One mutex
 * guards these maps and the recorded logon data, but it is let go before calls into the driver
 * that may take long, so that a cancel can still find its session meanwhile. Driver exceptions
 * from logons, executes, fetches, commits and rollbacks go back as error values.
 */
#include "db/fake_oci/scripted_backend.h"

#include "db/errors.h"
#include "db/oci/oci_codec.h"
#include "db/row_block.h"

#include <QFile>

#include <dlfcn.h>

#include <cstring>
#include <stdexcept>

namespace qzo::test {

using namespace db;

// A result set being read. It holds the statement because later blocks are fetched from it after
// execute() has returned. `block` is null until the first fetch, `pos` is the next row to hand out
// of it, and `more` is what the driver said after the last block.
struct ScriptedBackend::Cursor {
    std::shared_ptr<DriverStatement> statement;
    std::vector<ColumnInfo> columns;
    std::unique_ptr<RowBlock> block;
    int pos = 0;
    bool more = true;
};

ScriptedBackend::ScriptedBackend(const QString& libraryPath) {
    // Loading a library that is already in the process gives the same copy, so what is set through
    // these functions is shared with whoever else loads the same path.
    void* handle = dlopen(QFile::encodeName(libraryPath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error("cannot load the fake client library");
    m_install = reinterpret_cast<void (*)(fakeoci::Backend*)>(dlsym(handle, "fakeoci_set_backend"));
    if (!m_install)
        throw std::runtime_error("the fake client library lacks fakeoci_set_backend");
    m_refuse = reinterpret_cast<void (*)(std::uint32_t)>(dlsym(handle, "fakeoci_refuse_attribute"));
    if (!m_refuse)
        throw std::runtime_error("the fake client library lacks fakeoci_refuse_attribute");
    m_version = reinterpret_cast<void (*)(int, int)>(dlsym(handle, "fakeoci_set_client_version"));
    m_roundTrips = reinterpret_cast<long (*)()>(dlsym(handle, "fakeoci_round_trips"));
    if (!m_version || !m_roundTrips)
        throw std::runtime_error("the fake client library lacks fakeoci_set_client_version");
    // Comes last: a constructor that throws runs no destructor, so installing earlier could leave
    // the library with a pointer to an object that was never finished.
    m_install(this);
}

// The library is not unloaded here and its settings would outlast this object, so the attribute
// refusal and the version are put back before the pointer to this object is withdrawn. Otherwise
// the next test would inherit them.
ScriptedBackend::~ScriptedBackend() {
    m_refuse(0);
    m_version(19, 3);
    m_install(nullptr);
}

// Users are keyed in upper case, as in setPassword() and in the lookups, so "scott" and "SCOTT"
// are one account. The final `true` marks the error as a warning, which lets the logon stand.
void ScriptedBackend::setLogonWarning(const QString& user, int code, const QString& message) {
    std::lock_guard lock(m_mutex);
    if (code == 0)
        m_warnings.remove(user.toUpper());
    else
        m_warnings.insert(user.toUpper(), {code, message.toStdString(), -1, true});
}

void ScriptedBackend::refuseAttribute(std::uint32_t attribute) {
    m_refuse(attribute);
}

void ScriptedBackend::setClientVersion(int major, int minor) {
    m_version(major, minor);
}

long ScriptedBackend::roundTrips() const {
    return m_roundTrips();
}

void ScriptedBackend::setPassword(const QString& user, const QString& password) {
    std::lock_guard lock(m_mutex);
    m_passwords.insert(user.toUpper(), password);
}

std::string ScriptedBackend::lastPassword() const {
    std::lock_guard lock(m_mutex);
    return m_lastPassword;
}

// An Oracle error keeps its code, text and offset into the statement. Other exceptions, such as
// one thrown by a broken test rule, become ORA-00600 with their text in the brackets and -1 for no
// offset.
static fakeoci::Error errorOf(const std::exception& e) {
    if (auto* o = dynamic_cast<const EOracleError*>(&e))
        return {o->ErrorCode(), o->message().toStdString(), o->ErrorOffset()};
    return {600, std::string("ORA-00600: internal error code, arguments: [") + e.what() + "]", -1};
}

fakeoci::Error ScriptedBackend::logon(int session, const std::string& database, const std::string& user,
                                      const std::string& password, bool external, std::uint32_t mode) {
    return begin(session, database, user, password, std::string(), external, mode);
}

fakeoci::Error ScriptedBackend::changePassword(int session, const std::string& database,
                                               const std::string& user, const std::string& oldPassword,
                                               const std::string& newPassword, std::uint32_t mode) {
    {
        // The request is recorded before it is tried, so lastChange() also shows one that was
        // refused. The block ends the lock before begin(), which takes the same non-recursive
        // mutex and would otherwise deadlock.
        std::lock_guard lock(m_mutex);
        m_lastChange = {user, oldPassword, newPassword, mode};
    }
    fakeoci::Error e = begin(session, database, user, oldPassword, newPassword, false, mode);
    // A warning still counts as success, so the new password takes effect then too. Only an
    // account already given a password is updated; one without an entry stays unchecked.
    if (!e.code || e.warning) {
        std::lock_guard lock(m_mutex);
        auto it = m_passwords.find(QString::fromStdString(user).toUpper());
        if (it != m_passwords.end())
            *it = QString::fromStdString(newPassword);
    }
    return e;
}

// Shared by logon() and changePassword(): checks the password against the test's own table, then
// connects through the scripted driver. An account with no entry in the table is let through to
// the driver with whatever password came.
fakeoci::Error ScriptedBackend::begin(int session, const std::string& database, const std::string& user,
                                      const std::string& password, const std::string& newPassword,
                                      bool external, std::uint32_t mode) {
    ConnectParams p;
    p.userName = QString::fromStdString(user);
    p.password = QString::fromStdString(password);
    p.newPassword = QString::fromStdString(newPassword);
    p.database = QString::fromStdString(database);
    p.osAuthent = external;
    p.name = QStringLiteral("oci");
    static const std::pair<std::uint32_t, AuthMode> modes[] = {
        {0x2, AuthMode::SysDba},        {0x4, AuthMode::SysOper},   {0x8000, AuthMode::SysAsm},
        {0x20000, AuthMode::SysBackup}, {0x40000, AuthMode::SysDg}, {0x80000, AuthMode::SysKm},
        {0x100000, AuthMode::SysRac}};
    // Picks the administrative mode from the bit mask: 0x8000 gives SysAsm, for example. With none
    // of these bits set, the default of ConnectParams stays; with several, the last match in the
    // table wins.
    for (const auto& [bit, m] : modes)
        if (mode & bit)
            p.authMode = m;
    {
        std::lock_guard lock(m_mutex);
        // Set before the check below, so the password of a refused logon can be read back as well.
        m_lastPassword = password;
        // A proxy logon "proxy[user]" authenticates the proxy account.
        auto it = m_passwords.find(p.userName.section(u'[', 0, 0).toUpper());
        // External logons skip the comparison, since they do not rest on a password.
        if (!external && it != m_passwords.end() && *it != p.password)
            return {1017, "ORA-01017: invalid username/password; logon denied", -1};
    }
    std::shared_ptr<Driver> driver = DriverRegistry::find(QStringLiteral("Scripted"));
    if (!driver)
        return {12541, "ORA-12541: TNS:no listener", -1};
    // The mutex is free while the driver connects and is taken again only to store the session. A
    // user without a warning gets a default Error, which callers read as success by its zero code.
    try {
        std::shared_ptr<DriverSession> s = driver->connect(p);
        std::lock_guard lock(m_mutex);
        m_sessions[session] = std::move(s);
        return m_warnings.value(p.userName.toUpper());
    } catch (const std::exception& e) {
        return errorOf(e);
    }
}

ScriptedBackend::PasswordChange ScriptedBackend::lastChange() const {
    std::lock_guard lock(m_mutex);
    return m_lastChange;
}

void ScriptedBackend::logoff(int session) {
    // The session is taken out of the map under the lock but disconnected after it, so a slow
    // disconnect does not hold up other calls. An unknown number, or a second logoff, does
    // nothing.
    std::shared_ptr<DriverSession> s;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_sessions.find(session);
        if (it == m_sessions.end())
            return;
        s = it->second;
        m_sessions.erase(it);
    }
    s->disconnect();
}

// Gives a shared pointer, so a caller's session object stays alive even if logoff() removes it
// from the map during the call. Null means no such session.
std::shared_ptr<DriverSession> ScriptedBackend::session(int id) {
    std::lock_guard lock(m_mutex);
    auto it = m_sessions.find(id);
    return it == m_sessions.end() ? nullptr : it->second;
}

// Several field types share one code, so this cannot be undone exactly: Number and Integer both
// give 2. Types not listed, Varchar2 and NVarchar2 among them, give 1.
std::uint16_t ScriptedBackend::serverType(FieldType t) {
    switch (t) {
    case FieldType::Char:
    case FieldType::NChar: return 96;
    case FieldType::Number:
    case FieldType::Integer: return 2;
    case FieldType::Long: return 8;
    case FieldType::Date: return 12;
    case FieldType::Timestamp: return 180;
    case FieldType::TimestampTZ: return 181;
    case FieldType::TimestampLTZ: return 231;
    case FieldType::IntervalYM: return 182;
    case FieldType::IntervalDS: return 183;
    case FieldType::Raw: return 23;
    case FieldType::LongRaw: return 24;
    case FieldType::Clob:
    case FieldType::NClob: return 112;
    case FieldType::Blob: return 113;
    case FieldType::BFile: return 114;
    case FieldType::RowId: return 104;
    case FieldType::BinaryFloat: return 100;
    case FieldType::BinaryDouble: return 101;
    default: return 1;
    }
}

// Used for binds, where only the server code is known. Codes not listed are treated as text, so a
// 96 comes back as Varchar2 and not as Char.
static FieldType fieldTypeOfServer(std::uint16_t dty) {
    switch (dty) {
    case 2: return FieldType::Number;
    case 12: return FieldType::Date;
    case 180: return FieldType::Timestamp;
    case 181: return FieldType::TimestampTZ;
    case 231: return FieldType::TimestampLTZ;
    case 101: return FieldType::BinaryDouble;
    case 23: return FieldType::Raw;
    case 116: return FieldType::Cursor;
    case 112: return FieldType::Clob;
    case 113: return FieldType::Blob;
    default: return FieldType::Varchar2;
    }
}

// Builds the bytes for one value; the layout must match what valueOf() reads for the same code. A
// new Cell is null until told otherwise, which is why a null value returns at once.
fakeoci::Cell ScriptedBackend::cellOf(const Value& v, std::uint16_t dty) {
    fakeoci::Cell c;
    if (v.isNull())
        return c;
    c.null = false;
    switch (dty) {
    case 2: {
        // Integers and doubles are formatted from their native value; other kinds go through their
        // text, so a long decimal is not squeezed through a double.
        QString text = v.kind() == Value::Kind::Integer ? numberText(v.toInteger())
                       : v.kind() == Value::Kind::Float ? numberText(v.toDouble())
                                                        : v.toString();
        c.bytes = oci::numberFromText(text).toStdString();
        break;
    }
    case 12:
    case 180:
    case 181:
    case 231: {
        OraDateTime dt = v.toOraDateTime();
        std::uint8_t d[7];
        oci::dateToBytes(dt, d);
        c.bytes.assign(reinterpret_cast<char*>(d), 7);
        if (dty != 12) {
            // The nanoseconds follow the seven date bytes, highest byte first: 500000000 is
            // 0x1DCD6500 and is written as 1D CD 65 00.
            for (int i = 0; i < 4; ++i)
                c.bytes.push_back(char((dt.nanos >> (24 - 8 * i)) & 0xff));
            if (dty == 181) {
                // Division and remainder both keep the sign, so -330 minutes gives -5 and -30,
                // which valueOf() adds up to -330 again.
                c.bytes.push_back(char(dt.tzMinutes / 60));
                c.bytes.push_back(char(dt.tzMinutes % 60));
            }
        }
        break;
    }
    // Both codes carry an eight-byte double in the machine's own byte order, also for BinaryFloat.
    case 100:
    case 101: {
        double d = v.toDouble();
        c.bytes.assign(reinterpret_cast<const char*>(&d), sizeof d);
        break;
    }
    case 23:
    case 24:
    case 113:
    case 114: {
        QByteArray b = v.kind() == Value::Kind::Lob ? v.toLob()->readBytes() : v.toBytes();
        c.bytes = b.toStdString();
        break;
    }
    default: {
        QString s = v.kind() == Value::Kind::Lob ? v.toLob()->readText() : v.toString();
        c.bytes = s.toUtf8().toStdString();
    }
    }
    return c;
}

Value ScriptedBackend::valueOf(const fakeoci::Cell& c, std::uint16_t dty) {
    if (c.null)
        return Value();
    const QByteArray bytes = QByteArray::fromStdString(c.bytes);
    // Reads a byte as unsigned, and as 0 past the end, so a timestamp cell of only seven bytes
    // gets zero nanoseconds.
    auto u = [&](int i) { return i < bytes.size() ? int(std::uint8_t(bytes[i])) : 0; };
    switch (dty) {
    case 2: return Value::number(oci::numberToText(bytes));
    case 12: return Value(oci::dateFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData())));
    case 180:
    case 181:
    case 231: {
        OraDateTime dt = oci::dateFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()));
        dt.nanos = quint32(u(7)) << 24 | quint32(u(8)) << 16 | quint32(u(9)) << 8 | quint32(u(10));
        // A zone needs 7 date, 4 nanosecond and 2 zone bytes, 13 in all. The casts to qint8 bring
        // back the sign of hours and minutes west of UTC.
        if (dty == 181 && bytes.size() >= 13) {
            dt.hasTz = true;
            dt.tzMinutes = qint16(qint8(bytes[11]) * 60 + qint8(bytes[12]));
        }
        return Value(dt);
    }
    case 101: {
        double d = 0;
        std::memcpy(&d, bytes.constData(), sizeof d);
        return Value(d);
    }
    case 23: return Value(bytes);
    case 113: return Value(makeMemoryLob(bytes));
    case 112: return Value(makeMemoryLob(QString::fromUtf8(bytes)));
    default: return Value(QString::fromUtf8(bytes));
    }
}

fakeoci::Result ScriptedBackend::execute(int sessionId, int statement, const std::string& sql,
                                         std::vector<fakeoci::BindData>& binds, int iterations) {
    fakeoci::Result result;
    std::shared_ptr<DriverSession> s = session(sessionId);
    if (!s) {
        result.error = {3114, "ORA-03114: not connected to ORACLE", -1};
        return result;
    }
    try {
        std::shared_ptr<DriverStatement> stmt = s->prepare(QString::fromStdString(sql));
        std::vector<Bind> dbBinds;
        // Each bind is passed as InOut, so that whatever the statement leaves in it can be copied
        // back below, input or not.
        for (const fakeoci::BindData& b : binds) {
            Bind d;
            d.name = QString::fromStdString(b.name);
            d.direction = ParamDirection::InOut;
            d.type = fieldTypeOfServer(b.dty);
            // Code 1 stands for both kinds of variable text, so the national flag has to tell them
            // apart.
            if (b.national && d.type == FieldType::Varchar2)
                d.type = FieldType::NVarchar2;
            for (const fakeoci::Cell& c : b.values)
                d.values.push_back(valueOf(c, b.dty));
            dbBinds.push_back(std::move(d));
        }
        ExecResult r = stmt->execute(dbBinds, iterations);
        // Writes values back by position, which relies on dbBinds having the order of `binds`.
        // Cells beyond what the driver returned stay as they were, and a statement that throws
        // never gets here, so its binds keep what was sent.
        for (size_t i = 0; i < binds.size(); ++i)
            for (size_t k = 0; k < binds[i].values.size() && k < dbBinds[i].values.size(); ++k)
                binds[i].values[k] = cellOf(dbBinds[i].values[k], binds[i].dty);
        result.rowsAffected = r.rowsAffected;
        result.query = r.hasResultSet;
        // Information from a run that succeeded goes out flagged as a warning, next to the row
        // count and columns.
        if (r.infoCode)
            result.error = {r.infoCode, r.infoMessage.toStdString(), -1, true};
        if (r.hasResultSet) {
            // Rows are not read yet; fetch() does that on demand. Running the same statement
            // number again with a result set replaces the earlier cursor.
            auto cursor = std::make_shared<Cursor>();
            cursor->statement = stmt;
            cursor->columns = stmt->describe();
            for (const ColumnInfo& c : cursor->columns) {
                fakeoci::Column col;
                col.name = c.name.toStdString();
                col.dty = serverType(c.type);
                col.size = std::uint16_t(c.size);
                col.precision = std::int16_t(c.precision);
                col.scale = std::int8_t(c.scale);
                col.nullable = c.nullable;
                // Tells national text from ordinary text where serverType() gives both the same
                // code, as for Clob and NClob.
                col.charsetForm =
                    c.type == FieldType::NVarchar2 || c.type == FieldType::NChar || c.type == FieldType::NClob
                        ? 2
                        : 1;
                result.columns.push_back(col);
            }
            std::lock_guard lock(m_mutex);
            m_cursors[statement] = cursor;
        }
    } catch (const std::exception& e) {
        result.error = errorOf(e);
        // An array DML that failed at an element: the rows before it count.
        if (const auto* ora = dynamic_cast<const db::EOracleError*>(&e))
            result.rowsAffected = ora->RowsProcessed();
    }
    return result;
}

// False means either no more rows or a failure; only in the second case is `error` filled. A
// statement without a cursor simply has no rows.
bool ScriptedBackend::fetch(int statement, std::vector<fakeoci::Cell>& row, fakeoci::Error& error) {
    std::shared_ptr<Cursor> cursor;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_cursors.find(statement);
        if (it == m_cursors.end())
            return false;
        cursor = it->second;
    }
    try {
        // Refills only when the block is used up and the driver announced more. With full blocks
        // of 500 rows, calls 1 to 500 are served by one driver fetch and call 501 starts the next,
        // with `pos` back at 0.
        if ((!cursor->block || cursor->pos >= cursor->block->rowCount()) && cursor->more) {
            cursor->block = std::make_unique<RowBlock>(int(cursor->columns.size()));
            cursor->more = cursor->statement->fetch(*cursor->block, 500);
            cursor->pos = 0;
        }
        // Reached without a usable row when the driver has nothing left or its last block came
        // empty.
        if (!cursor->block || cursor->pos >= cursor->block->rowCount())
            return false;
        row.clear();
        // Encodes by the same type code that execute() gave for the column, so the reader can
        // decode the bytes from that description.
        for (int c = 0; c < int(cursor->columns.size()); ++c)
            row.push_back(
                cellOf(cursor->block->value(cursor->pos, c), serverType(cursor->columns[size_t(c)].type)));
        ++cursor->pos;
        return true;
    } catch (const std::exception& e) {
        error = errorOf(e);
        return false;
    }
}

void ScriptedBackend::release(int statement) {
    std::lock_guard lock(m_mutex);
    m_cursors.erase(statement);
}

// A session number that is not known counts as success, here and in rollback(), since there is
// nothing to end.
fakeoci::Error ScriptedBackend::commit(int sessionId) {
    try {
        if (auto s = session(sessionId))
            s->commit();
        return {};
    } catch (const std::exception& e) {
        return errorOf(e);
    }
}

fakeoci::Error ScriptedBackend::rollback(int sessionId) {
    try {
        if (auto s = session(sessionId))
            s->rollback();
        return {};
    } catch (const std::exception& e) {
        return errorOf(e);
    }
}

// Gives 1 or 0 when the driver knows whether a transaction is open, and -1 when it cannot tell or
// there is no session.
int ScriptedBackend::transactionInProgress(int sessionId) {
    const auto s = session(sessionId);
    const std::optional<bool> open = s ? s->transactionInProgress() : std::nullopt;
    return open ? int(*open) : -1;
}

// The lookup holds the mutex only briefly and the driver is called without it, so this can get
// through while execute() or fetch() is waiting in the driver on another thread.
void ScriptedBackend::cancel(int sessionId) {
    if (auto s = session(sessionId))
        s->cancel();
}

}  // namespace qzo::test
