#pragma once
// A connection window for the editors' tests: its main connection is open on
// the scripted server, and ExecuteSQL runs each statement there, so the server's
// log shows exactly what a window sent.

#include "app/db_form.h"
#include "app/server_release.h"
#include "db/connection.h"

#include <QString>

class FakeDBForm : public TqzDBForm {
    Q_OBJECT
public:
    explicit FakeDBForm(const QString& user = QStringLiteral("SCOTT")) : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(user);
        m_conn.Params().SetDatabase(QStringLiteral("ORCL"));
        m_conn.Open();
        DBVer = qzo::app::release::kOracle19;
    }
    qzo::db::Connection* dbsMain() const override { return const_cast<qzo::db::Connection*>(&m_conn); }
    QString UserName() const override { return m_conn.Params().UserName(); }
    QString DatabaseName() const override { return m_conn.Params().Database(); }
    int ObjectCount() const override { return 0; }
    int SelectedObjectCount() const override { return 0; }
    void SetObjectViewStyle(TObjectViewStyle) override {}
    void ExecuteSQL(const QString& sql) override {
        if (beforeExecute)
            beforeExecute(sql);
        m_conn.ExecSQL(sql);
    }
    void actNewExecute(int) override {}

    // Runs before each statement (a test closes the window half way).
    std::function<void(const QString&)> beforeExecute;

private:
    qzo::db::Connection m_conn;
};
