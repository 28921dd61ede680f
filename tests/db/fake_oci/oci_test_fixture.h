#pragma once
// The client driver's tests run on the fake client library, answered by the
// scripted server's rules. When QZO_TEST_ORACLE_CONNECT names a database
// ("user/password@connect"), the same tests run against it through the real
// client library (QZO_TEST_ORACLE_LIBRARY, default "libclntsh.so") and the
// rules go unused; tests that only the fake can stage are skipped then.

#include "db/connection.h"
#include "db/errors.h"
#include "db/fake_oci/scripted_backend.h"
#include "db/oci/oci_driver.h"
#include "db/query.h"
#include "support/scripted_server.h"

#include <gtest/gtest.h>

#include <memory>

namespace qzo::test {

inline QString realConnect() {
    return qEnvironmentVariable("QZO_TEST_ORACLE_CONNECT");
}
inline bool againstRealDatabase() {
    return !realConnect().isEmpty();
}

struct Account {
    QString user, password, database;
};

inline Account testAccount() {
    const QString s = realConnect();
    if (s.isEmpty())
        return {QStringLiteral("SCOTT"), QStringLiteral("tiger"), QStringLiteral("ORCL")};
    const int slash = s.indexOf(QLatin1Char('/'));
    const int at = s.lastIndexOf(QLatin1Char('@'));
    Account a;
    a.user = s.left(slash);
    a.password = s.mid(slash + 1, at < 0 ? -1 : at - slash - 1);
    a.database = at < 0 ? QString() : s.mid(at + 1);
    return a;
}

class OciTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver = db::oci::OciDriver::instance();
        if (againstRealDatabase()) {
            driver->setClientLibrary(
                qEnvironmentVariable("QZO_TEST_ORACLE_LIBRARY", QStringLiteral("libclntsh.so")));
        } else {
            driver->setClientLibrary(QStringLiteral(QZO_FAKE_OCI_LIBRARY));
            backend = std::make_unique<ScriptedBackend>(QStringLiteral(QZO_FAKE_OCI_LIBRARY));
            backend->setPassword(QStringLiteral("SCOTT"), QStringLiteral("tiger"));
        }
    }

    bool real() const { return againstRealDatabase(); }

    std::unique_ptr<db::Connection> connection(const QString& name = QStringLiteral("dbsMain")) {
        auto c = std::make_unique<db::Connection>(name);
        const Account a = testAccount();
        c->Params().SetDriverID(QStringLiteral("Ora"));
        c->Params().SetUserName(a.user);
        c->Params().SetPassword(a.password);
        c->Params().SetDatabase(a.database);
        return c;
    }
    std::unique_ptr<db::Connection> logon(const QString& name = QStringLiteral("dbsMain")) {
        auto c = connection(name);
        c->Open();
        return c;
    }

    ScriptedServer server;
    std::shared_ptr<db::oci::OciDriver> driver;
    std::unique_ptr<ScriptedBackend> backend;
};

}  // namespace qzo::test
