// The table picker on a connection window of the scripted server.

#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "app/object_types.h"
#include "sql/builder/builder_sql.h"
#include "sql/builder/table_list.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::sql;
using qzo::db::FieldType;

class BuilderTableList : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}});
        form = open();
        ASSERT_NE(form, nullptr);
    }
    void answerList(bool t, bool v, bool m, bool s, std::vector<qzo::test::Row> rows) {
        server->on(TableListSql(t, v, m, s, qzo::app::release::kOracle12_1, false))
            .returns({{"OBJECT_NAME", FieldType::Varchar2}, {"OBJECT_TYPE", FieldType::Varchar2}}, rows);
    }
    QStringList items(TfrmTableList* f) {
        QStringList names;
        for (int i = 0; i < f->lstTable->count(); ++i)
            names << f->lstTable->item(i)->text();
        return names;
    }
    TfrmObject* form = nullptr;
    qzo::test::ScriptedResponder responder;
};

TEST_F(BuilderTableList, ListsTheLoginUsersObjectsAndReturnsQualifiedNames) {
    answerList(true, true, true, true, {{"EMP", "TABLE"}, {"DEPT", "TABLE"}, {"EMP_V", "VIEW"}});
    responder.answerDialogOf<TfrmTableList>([this](TfrmTableList* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("表の選択 - SCOTT @ ORCL"));
        EXPECT_EQ(f->DBVer, qzo::app::release::kOracle12_1);
        EXPECT_FALSE(f->DBAMODE);
        EXPECT_EQ(f->cmbOwner->currentText(), QStringLiteral("SCOTT"));
        EXPECT_EQ(server->lastStatement(QStringLiteral("ALL_OBJECTS"))->bind(QStringLiteral("OWNER")),
                  qzo::db::Value(QStringLiteral("SCOTT")));
        EXPECT_EQ(items(f),
                  (QStringList{QStringLiteral("DEPT"), QStringLiteral("EMP"), QStringLiteral("EMP_V")}));
        // the find text filters by case-sensitive containment
        f->txtFindTable->setText(QStringLiteral("emp"));
        QTest::keyClick(f->txtFindTable, Qt::Key_Return);
        EXPECT_TRUE(items(f).isEmpty());
        f->txtFindTable->setText(QStringLiteral("EMP"));
        QTest::keyClick(f->txtFindTable, Qt::Key_Return);
        EXPECT_EQ(items(f), (QStringList{QStringLiteral("EMP"), QStringLiteral("EMP_V")}));
        f->lstTable->item(0)->setSelected(true);
        f->lstTable->item(1)->setSelected(true);
        f->btnOk->click();
        return f->result();
    });
    QStringList result;
    TfrmTableList::ShowWindow(form, result);
    EXPECT_EQ(result, (QStringList{QStringLiteral("SCOTT.EMP"), QStringLiteral("SCOTT.EMP_V")}));
}

TEST_F(BuilderTableList, TheLastKindCannotBeSwitchedOffAndCancelKeepsTheList) {
    answerList(true, true, true, true, {});
    responder.answerDialogOf<TfrmTableList>([this](TfrmTableList* f) {
        for (QToolButton* b : {f->btnTable, f->btnMview, f->btnSynonym})
            b->click();
        server->clearLog();
        f->btnView->click();
        EXPECT_TRUE(f->btnView->isChecked());
        EXPECT_EQ(server->lastStatement(QStringLiteral("ALL_OBJECTS"))->sql,
                  TableListSql(false, true, false, false, qzo::app::release::kOracle12_1, false));
        f->btnExit->click();
        return f->result();
    });
    QStringList result{QStringLiteral("KEPT")};
    TfrmTableList::ShowWindow(form, result);
    EXPECT_EQ(result, QStringList{QStringLiteral("KEPT")});

    // the kinds shown are remembered for the next time
    responder.answerDialogOf<TfrmTableList>([](TfrmTableList* f) {
        EXPECT_FALSE(f->btnTable->isChecked());
        EXPECT_TRUE(f->btnView->isChecked());
        EXPECT_FALSE(f->btnSynonym->isChecked());
        return int(QDialog::Rejected);
    });
    TfrmTableList::ShowWindow(form, result);
}

// The images of a main window that are plain squares of a colour per index.
static QIcon ColouredSquare(int index) {
    QPixmap p(16, 16);
    p.fill(QColor(index, 0, 0));
    return QIcon(p);
}

TEST_F(BuilderTableList, ItemsShowTheirKindsImageAndTheConnectionsColour) {
    answerList(true, true, true, true, {{"EMP", "TABLE"}, {"EMP_V", "VIEW"}, {"S", "SYNONYM"}});
    MainStub images(
        MainStubOptions().Unregistered().MainSize({}).AreaSize({1000, 700}).Images(ColouredSquare));
    SetQzMain(&images);
    QMap<QString, int> shown;
    QColor colour;
    responder.answerDialogOf<TfrmTableList>([&](TfrmTableList* f) {
        for (int i = 0; i < f->lstTable->count(); ++i)
            shown.insert(f->lstTable->item(i)->text(),
                         qRed(f->lstTable->item(i)->icon().pixmap(16, 16).toImage().pixel(4, 4)));
        colour = f->pnlPersonalColor->palette().color(QPalette::Window);
        return int(QDialog::Rejected);
    });
    QStringList result;
    TfrmTableList::ShowWindow(form, result);
    SetQzMain(host.get());
    EXPECT_EQ(shown, (QMap<QString, int>{{"EMP", otTable}, {"EMP_V", otView}, {"S", otSynonym}}));
    EXPECT_EQ(colour, ColorToQColor(0x00C0E0FF));
}
