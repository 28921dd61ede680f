// Script output of several objects when the session is lost while one
// definition is read: the run ends there, what was gathered before is written,
// and the loss is told once, not once more for every object after it.

#include "connection_fixture.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "connection/object_actions.h"
#include "connection/script_output.h"
#include "controls/list_view.h"
#include "db/query.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

class ScriptLostTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        m_savedScript = G_ScriptOption;
        G_ScriptOption = TScriptOption();
        G_Option.Encoding = 2;
        cw = open();
        ASSERT_NE(cw, nullptr);
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(3);
        qzo::app::TWindowKind kind;
        kind.name = QStringLiteral("TfrmTestScripts");
        kind.objectTypes = {otTable};
        kind.getScript = [this](TqzDBForm* owner, const qzo::app::TScriptRequest& r) {
            read << r.objectName;
            qzo::db::Query q(owner->dbsMain());
            q.SetSQL(QStringLiteral("SELECT DEFINITION FROM ") + r.objectName);
            q.Open();
            return QStringLiteral("-- TABLE %1.%2\r\n").arg(r.schema, r.objectName);
        };
        qzo::app::catalog().AddWindowKind(kind);
        qzo::app::catalog().Provide<qzo::connection::SvcScriptOptionDialog>(
            [this](QWidget*, QString& path, QString&) {
                path = m_out.path() + "/";
                return true;
            });
    }
    void TearDown() override {
        G_ScriptOption = m_savedScript;
        ConnectionTest::TearDown();
    }

    TfrmObject* cw = nullptr;
    QStringList read;
    QTemporaryDir m_out;
    TScriptOption m_savedScript;
    qzo::app::CatalogSnapshot snapshot;
};

TEST_F(ScriptLostTest, TheLossEndsTheRunAndIsToldOnce) {
    for (const char* name : {"EMP", "DEPT", "BONUS", "SALGRADE"}) {
        auto* item = new QTreeWidgetItem(cw->lstObject, {name, "HR", GetObjectTypeName(otTable)});
        item->setData(0, Qt::UserRole + 1, int(otTable));
        item->setSelected(true);
    }
    server->on("SELECT DEFINITION FROM EMP").returns({{"X", FieldType::Varchar2}}, {});
    server->on("SELECT DEFINITION FROM DEPT")
        .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    cw->Action("actScript")->trigger();
    QCoreApplication::processEvents();  // the window's notice of the loss
    EXPECT_EQ(read, (QStringList{"EMP", "DEPT"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("データベースとの接続が切断されました。（接続名：SCOTT @ ORCL）\r\n"
                             "ORA-03113: end-of-file on communication channel\r\n"
                             "開いているウィンドウと編集中の内容はそのまま残ります。\r\n再接続しますか？"));
    QFile emp(m_out.path() + "/EMP.SQL");
    ASSERT_TRUE(emp.open(QIODevice::ReadOnly));
    EXPECT_EQ(emp.readAll(), QByteArray("-- TABLE HR.EMP\r\n"));
    for (const char* missing : {"DEPT.SQL", "BONUS.SQL", "SALGRADE.SQL"})
        EXPECT_FALSE(QFile::exists(m_out.path() + "/" + missing)) << missing;
}
