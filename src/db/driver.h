#pragma once
// The interface beneath the data-access layer. A driver opens sessions; a
// session runs statements and transactions; a statement executes with binds and
// hands its rows over in blocks. The Oracle client driver and the scripted test
// server both implement it. Drivers are found by name in a process-wide registry.

#include "db/row_block.h"
#include "db/value.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace qzo::db {

enum class AuthMode { Normal, SysDba, SysOper, SysAsm, SysBackup, SysDg, SysKm, SysRac };
// "Normal", "SYSDBA", "SYSOPER", "SYSASM", "SYSBACKUP", "SYSDG", "SYSKM", "SYSRAC"
QString authModeName(AuthMode mode);

// What a session is opened with. `name` is the connection object's own name
// (for example "dbsMain"), so a test server can tell the sessions apart.
struct ConnectParams {
    QString userName;
    QString password;
    // Set: the logon changes the password from `password` to this one as it
    // begins the session (the way in for an account whose password expired,
    // ORA-28001); empty for an ordinary logon.
    QString newPassword;
    // A proxy logon: the account that authenticates with `password` and opens
    // the session for `userName` (the client writes it "proxy[user]"); empty
    // for an ordinary logon.
    QString proxyUser;
    QString database;
    AuthMode authMode = AuthMode::Normal;
    bool osAuthent = false;
    QString characterSet;
    QString name;
};

struct ColumnInfo {
    QString name;
    FieldType type = FieldType::Varchar2;
    int size = 0;  // characters or bytes as the type counts them
    int precision = 0;
    int scale = 0;
    bool nullable = true;
};

enum class ParamDirection { In, Out, InOut };

// A bind as the driver sees it. `values` holds one value per iteration of an
// array execution (a single value otherwise); OUT values come back in it.
struct Bind {
    QString name;  // upper-cased marker name without the colon
    ParamDirection direction = ParamDirection::In;
    FieldType type = FieldType::Unknown;
    int size = 0;
    std::vector<Value> values;
    // A REF CURSOR bound OUT (type Cursor): after the execution, the cursor the
    // statement opened, ready for describe() and fetch(); null when the driver
    // cannot return cursors.
    std::shared_ptr<class DriverStatement> cursor;
};

struct ExecResult {
    bool hasResultSet = false;
    qint64 rowsAffected = 0;
    // Success with information: the server's code and message (ORA-24344 for a
    // stored unit created with compilation errors); 0 and empty otherwise.
    int infoCode = 0;
    QString infoMessage;
};

class DriverStatement {
public:
    virtual ~DriverStatement() = default;
    // Runs the statement `iterations` times over the binds' value arrays. OUT and
    // IN OUT values are written back into `binds`.
    virtual ExecResult execute(std::vector<Bind>& binds, int iterations) = 0;
    virtual std::vector<ColumnInfo> describe() = 0;
    // Appends up to maxRows rows to `block`. Returns false once the result set is
    // exhausted (possibly after appending the last rows).
    virtual bool fetch(RowBlock& block, int maxRows) = 0;
    virtual void close() = 0;
};

class DriverSession {
public:
    virtual ~DriverSession() = default;
    virtual void disconnect() = 0;
    virtual void startTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual std::unique_ptr<DriverStatement> prepare(const QString& sql) = 0;
    // May be called from any thread while another thread runs a call of this
    // session; that call then ends with ORA-01013.
    virtual void cancel() = 0;
    // The server's warning given with the logon (for example ORA-28002, the
    // password will expire); empty when the logon had none.
    virtual QString logonWarning() const { return QString(); }
    // Whether the session holds an open transaction, as the server last told
    // the client: read from the client's own handle, so it costs no round trip.
    // Empty when the driver cannot tell (a client before 12.1): the caller then
    // goes by what its statements did. Called between calls, on the thread
    // that makes them.
    virtual std::optional<bool> transactionInProgress() { return std::nullopt; }
};

class Driver {
public:
    virtual ~Driver() = default;
    virtual QString name() const = 0;
    // Throws EOracleError when the server refuses the logon.
    virtual std::unique_ptr<DriverSession> connect(const ConnectParams& params) = 0;
};

// Drivers by name. The default driver is what a connection uses when it is not
// told otherwise; the client driver registers itself as "Ora" when first looked
// up (see oci/oci_driver.h), tests install the scripted server.
class DriverRegistry {
public:
    static void add(std::shared_ptr<Driver> driver);
    static void remove(const QString& name);
    static std::shared_ptr<Driver> find(const QString& name);
    static QString defaultName();
    static void setDefaultName(const QString& name);
};

}  // namespace qzo::db
