#pragma once
// What the window benches share: the application object on the offscreen
// platform, and a connection window on the scripted server.

#include "app/db_form.h"
#include "db/connection.h"

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>

#include <optional>

namespace qzo::bench {

// The application, made on the first call; with its settings and data in a
// temporary folder of its own when ownHome.
inline QApplication* BenchApplication(const char* name, bool ownHome = false) {
    static std::optional<QTemporaryDir> home;
    static QByteArray arg0(name);
    static int argc = 1;
    static char* argv[] = {arg0.data(), nullptr};
    static QApplication* instance = [ownHome] {
        if (ownHome) {
            home.emplace();
            qputenv("QZO_CONFIG_DIR", (home->path() + QStringLiteral("/config")).toLocal8Bit());
            qputenv("QZO_DATA_DIR", (home->path() + QStringLiteral("/data")).toLocal8Bit());
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return instance;
}

// A connection window of SCOTT on ORCL, logged on to the scripted server.
class TBenchConnection : public app::TqzDBForm {
public:
    TBenchConnection() : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(QStringLiteral("SCOTT"));
        m_conn.Params().SetDatabase(QStringLiteral("ORCL"));
        m_conn.Open();
    }
    qzo::db::Connection* dbsMain() const override { return const_cast<qzo::db::Connection*>(&m_conn); }
    QString UserName() const override { return m_conn.Params().UserName(); }
    QString DatabaseName() const override { return m_conn.Params().Database(); }
    int ObjectCount() const override { return 0; }
    int SelectedObjectCount() const override { return 0; }
    void SetObjectViewStyle(app::TObjectViewStyle) override {}
    void ExecuteSQL(const QString& sql) override { m_conn.ExecSQL(sql); }
    void actNewExecute(int) override {}

private:
    qzo::db::Connection m_conn;
};

}  // namespace qzo::bench
