#pragma once
// The scripted test server behind the fake Oracle client library: logons,
// statements, fetches, transactions and cancels that reach the fake are answered
// by the rules of the ScriptedServer, so the client driver's tests set up the
// server as every other test does. Values cross in the server's own forms (see
// fake_oci_backend.h).

#include "db/fake_oci/fake_oci_backend.h"

#include "db/driver.h"

#include <QHash>
#include <QString>

#include <map>
#include <memory>
#include <mutex>

namespace qzo::test {

class ScriptedBackend : public fakeoci::Backend {
public:
    // Installs itself into the fake library at `libraryPath` (loading it) and
    // answers through the driver "Scripted" of the registry.
    explicit ScriptedBackend(const QString& libraryPath);
    ~ScriptedBackend() override;

    // A logon of this user with another password fails with ORA-01017.
    void setPassword(const QString& user, const QString& password);
    // The text and modes of the last logon, as the server saw them.
    std::string lastPassword() const;
    // The last OCIPasswordChange as it reached the server. A change that
    // succeeds makes the new password the one setPassword() checks.
    struct PasswordChange {
        std::string user, oldPassword, newPassword;
        std::uint32_t mode = 0;
    };
    PasswordChange lastChange() const;
    // A logon of this user succeeds with the warning (OCI_SUCCESS_WITH_INFO), as
    // in a password's grace period; code 0 takes the warning away.
    void setLogonWarning(const QString& user, int code, const QString& message);
    // The fake library answers this describe or statement attribute (0: none)
    // as one it does not know.
    void refuseAttribute(std::uint32_t attribute);
    // The version the fake client library gives (19.3 until the backend goes).
    void setClientVersion(int major, int minor);
    // Round trips the fake client library made to the server so far.
    long roundTrips() const;

    fakeoci::Error logon(int session, const std::string& database, const std::string& user,
                         const std::string& password, bool external, std::uint32_t mode) override;
    fakeoci::Error changePassword(int session, const std::string& database, const std::string& user,
                                  const std::string& oldPassword, const std::string& newPassword,
                                  std::uint32_t mode) override;
    void logoff(int session) override;
    fakeoci::Result execute(int session, int statement, const std::string& sql,
                            std::vector<fakeoci::BindData>& binds, int iterations) override;
    bool fetch(int statement, std::vector<fakeoci::Cell>& row, fakeoci::Error& error) override;
    void release(int statement) override;
    fakeoci::Error commit(int session) override;
    fakeoci::Error rollback(int session) override;
    void cancel(int session) override;
    int transactionInProgress(int session) override;

    // Conversions between values and the server's forms, by server type code.
    static fakeoci::Cell cellOf(const db::Value& v, std::uint16_t dty);
    static db::Value valueOf(const fakeoci::Cell& c, std::uint16_t dty);
    static std::uint16_t serverType(db::FieldType t);

private:
    struct Cursor;
    std::shared_ptr<db::DriverSession> session(int id);
    // A logon through the scripted server, changing the password when
    // newPassword is not empty.
    fakeoci::Error begin(int session, const std::string& database, const std::string& user,
                         const std::string& password, const std::string& newPassword, bool external,
                         std::uint32_t mode);

    void (*m_install)(fakeoci::Backend*) = nullptr;
    void (*m_refuse)(std::uint32_t) = nullptr;
    void (*m_version)(int, int) = nullptr;
    long (*m_roundTrips)() = nullptr;
    QHash<QString, fakeoci::Error> m_warnings;
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_passwords;
    std::string m_lastPassword;
    PasswordChange m_lastChange;
    std::map<int, std::shared_ptr<db::DriverSession>> m_sessions;
    std::map<int, std::shared_ptr<Cursor>> m_cursors;
};

}  // namespace qzo::test
