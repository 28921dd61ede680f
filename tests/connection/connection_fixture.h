#pragma once
// A main-window stand-in with an MDI area, a task bar and a connection combo,
// private settings, a connection manager and the scripted server answering the
// queries a connection window sends while it is built.

#include "app/base_form.h"
#include "app/connection_mgr.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "connection/client_info.h"
#include "connection/connection_sql.h"
#include "connection/object_window.h"
#include "platform/application.h"
#include "platform/registry.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "support/settings_location.h"
#include "support/stand_ins.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        qzo::app::qzRegistry().CloseKey();
        qzo::platform::RegistryStore::instance().setLocation(m_dir.path());
        m_savedOption = qzo::app::G_Option;
        m_savedClient = qzo::connection::OCIVersion;
        m_savedAssumed = qzo::app::G_nAssumedDBVer;
        qzo::app::G_Option.DateFormat = QStringLiteral("yyyy/MM/dd");
        qzo::app::G_Option.TimeFormat = QStringLiteral("HH:mm:ss");
        qzo::app::G_Option.TimeOracle = QStringLiteral("hh24:mi:ss");
        qzo::app::G_Option.NLSDateFormat = 0;
        qzo::app::G_Option.SessionKilledMode = qzo::app::skmCommit;
        qzo::app::G_Option.KeepAliveEnabled = false;
        qzo::app::G_Option.KeepAliveInterval = 180;
        qzo::app::G_Option.KeepAliveInvalidStandby = true;
        qzo::app::G_Option.UpdateToCommit = true;
        qzo::app::G_Option.TreeSort = 0;
        qzo::connection::OCIVersion = 1903000000;
        qzo::app::G_nAssumedDBVer = 0;
        qzo::app::qzConectionMgr = new qzo::app::TqzConectionMgr();
        host =
            std::make_unique<MainStub>(MainStubOptions().Unregistered().MainSize({}).AreaSize({1000, 700}));
        qzo::app::SetQzMain(host.get());
        server = std::make_unique<qzo::test::ScriptedServer>();
        answerServerFacts(QStringLiteral("12.1.0.2.0"), 55, QStringLiteral("SCOTT"));
    }
    void TearDown() override {
        // windows first: they unregister from the stand-in and the manager
        QList<QPointer<QMdiSubWindow>> children;
        for (QMdiSubWindow* child : host->area.subWindowList())
            children << child;
        for (const QPointer<QMdiSubWindow>& child : children)
            delete child.data();  // windows made for a connection window go with it
        qzo::app::SetQzMain(nullptr);
        host.reset();
        server.reset();
        delete qzo::app::qzConectionMgr;
        qzo::app::qzConectionMgr = nullptr;
        qzo::app::G_Option = m_savedOption;
        qzo::connection::OCIVersion = m_savedClient;
        qzo::app::G_nAssumedDBVer = m_savedAssumed;
        qzo::app::qzRegistry().CloseKey();
    }

    // A fresh server (the old one goes first: it un-registers the driver name).
    void restartServer(const QString& version, int sid, const QString& user) {
        server.reset();
        server = std::make_unique<qzo::test::ScriptedServer>();
        answerServerFacts(version, sid, user);
    }

    // Answers the next ShowMessageDlgCheck with a result, keeping its text and button captions.
    struct DlgSeen {
        int count = 0;
        QString text;
        QStringList buttons;
    };
    static std::function<int(QDialog*)> answerDlg(int result, DlgSeen* seen) {
        return [result, seen](QDialog* d) {
            ++seen->count;
            if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
                seen->text = label->text();
            for (const char* name : {"Yes", "No", "OK", "Cancel"})
                if (auto* b = d->findChild<QPushButton*>(QString::fromLatin1(name)))
                    seen->buttons << b->text();
            return result;
        };
    }

    // The answers to what construction asks the server.
    void answerServerFacts(const QString& version, int sid, const QString& user, bool dba = false) {
        using qzo::db::FieldType;
        server->on(qzo::connection::kSqlInstanceName)
            .returns({{"INSTANCE_NAME", FieldType::Varchar2}}, {{"orcl1"}});
        server->on(qzo::connection::kSqlVersion).returns({{"V", FieldType::Varchar2}}, {{version}});
        server->on(qzo::connection::kSqlDBARole).returns({{"C", FieldType::Number}}, {{dba ? 1 : 0}});
        server->on(qzo::connection::kSqlSessionId)
            .returns({{"USER_ID", FieldType::Varchar2}}, {{QString::number(sid)}});
        server->on(qzo::connection::kSqlUserName).returns({{"USERNAME", FieldType::Varchar2}}, {{user}});
        server->on(qzo::connection::kSqlDBType)
            .returns({{"CDB", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}}, {{"NO", nullptr}});
    }

    qzo::connection::TfrmObject* open(const QString& user = QStringLiteral("SCOTT"),
                                      const QString& sid = QStringLiteral("ORCL"), int mode = 0,
                                      qzo::app::TColor color = 0x00C0E0FF) {
        return qzo::connection::TfrmObject::Create(&host->main, sid, user, QStringLiteral("tiger"), mode,
                                                   QStringLiteral("AL32UTF8"), 0, color);
    }

    // Closes a connection window as the user does, through its MDI child.
    static bool closeWindow(qzo::connection::TfrmObject* form) {
        auto* child = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        return child ? child->close() : form->close();
    }

    std::unique_ptr<MainStub> host;
    std::unique_ptr<qzo::test::ScriptedServer> server;
    QTemporaryDir m_dir;
    qzo::test::KeepSettingsLocation m_keepSettings;  // goes before the folder

private:
    qzo::app::TqzOption m_savedOption;
    qint64 m_savedClient = 0;
    int m_savedAssumed = 0;
};
