// The table and column browser offscreen on the scripted server: the owner and
// table lookup, the table list per kind button, columns with keys and synonym
// targets, and what the copy commands put on the clipboard.
#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo_settings.h"
#include "platform/window_messages.h"
#include "sqltext/sql_formatter.h"
#include "tools/browser/field_sql.h"
#include "tools/browser/field_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

using namespace qzo::connection;
using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::tools;
using qzo::db::FieldType;

namespace {

QString Bound(const qzo::test::Call& c, const char* name) {
    for (const auto& b : c.binds)
        if (b.name == QLatin1String(name) && !b.values.empty())
            return b.values.front().toString();
    return {};
}

const std::vector<qzo::db::ColumnInfo> kColumnFields = {
    {"COLUMN_NAME", FieldType::Varchar2}, {"DATA_TYPE", FieldType::Varchar2},
    {"DATA_LENGTH", FieldType::Number},   {"DATA_PRECISION", FieldType::Number},
    {"DATA_SCALE", FieldType::Number},    {"CHAR_LENGTH", FieldType::Number},
    {"CHAR_USED", FieldType::Varchar2},   {"VIRTUAL_COLUMN", FieldType::Varchar2},
    {"COMMENTS", FieldType::Varchar2}};

class FieldWindowTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}});
        tables(QStringLiteral("SCOTT"), {{"EMP", "TABLE"}, {"DEPT", "TABLE"}});
        tables(QStringLiteral("HR"), {{"JOBS", "TABLE"}});
        tables(QStringLiteral("PUBLIC"), {{"EMPS", "SYNONYM"}});
        server->on(FieldSynonymLiteralSQL(QStringLiteral("PUBLIC"), QStringLiteral("EMPS")))
            .returns({{"TABLE_OWNER", FieldType::Varchar2}, {"TABLE_NAME", FieldType::Varchar2}},
                     {{"HR", "EMPLOYEES"}});
        server->on(FieldKeyLiteralSQL(QStringLiteral("HR"), QStringLiteral("EMPLOYEES")))
            .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPLOYEE_ID"}});
        server->on(FieldKeyLiteralSQL(QStringLiteral("SCOTT"), QStringLiteral("EMP")))
            .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}});
        columns(QStringLiteral("HR"), QStringLiteral("EMPLOYEES"),
                {{"EMPLOYEE_ID", "NUMBER", 22, 6, 0, 0, "", "NO", "社員番号"},
                 {"FULL_NAME", "VARCHAR2", 40, nullptr, nullptr, 40, "B", "YES", nullptr}});
        columns(QStringLiteral("SCOTT"), QStringLiteral("EMP"),
                {{"EMPNO", "NUMBER", 22, 4, 0, 0, "", "NO", nullptr},
                 {"ENAME", "VARCHAR2", 10, nullptr, nullptr, 10, "B", "NO", nullptr}});
        columns(QStringLiteral("SCOTT"), QStringLiteral("DEPT"),
                {{"EMPNO", "NUMBER", 22, 4, 0, 0, "", "NO", nullptr},
                 {"DNAME", "VARCHAR2", 14, nullptr, nullptr, 14, "B", "NO", nullptr}});
        cw = open();
        ASSERT_NE(cw, nullptr);
    }

    void tables(const QString& owner, std::vector<std::pair<const char*, const char*>> rows) {
        std::vector<qzo::test::Row> out;
        for (const auto& [name, type] : rows)
            out.push_back({QString::fromUtf8(name), QString::fromUtf8(type), nullptr});
        server->onFragment(QStringLiteral("FROM ALL_OBJECTS A"))
            .when([owner](const qzo::test::Call& c) { return Bound(c, "OWNER") == owner; })
            .returns({{"OBJECT_NAME", FieldType::Varchar2},
                      {"OBJECT_TYPE", FieldType::Varchar2},
                      {"COMMENTS", FieldType::Varchar2}},
                     out);
    }
    void columns(const QString& owner, const QString& name, std::vector<qzo::test::Row> rows) {
        server->on(FieldColumnSQL(cw ? cw->DBVer : qzo::app::release::kOracle12_1))
            .when([owner, name](const qzo::test::Call& c) {
                return Bound(c, "OWNER") == owner && Bound(c, "NAME") == name;
            })
            .returns(kColumnFields, rows);
    }
    QStringList tableNames(TfrmField* w) const {
        QStringList out;
        for (int i = 0; i < w->lstTable->count(); ++i)
            out << w->lstTable->item(i)->text();
        return out;
    }
    QStringList columnRows(TfrmField* w) const {
        QStringList out;
        for (int i = 0; i < w->lstColumn->ItemCount(); ++i) {
            QTreeWidgetItem* item = w->lstColumn->Items(i);
            out << item->text(0) + QLatin1Char(' ') + item->text(1) +
                       (item->data(0, Qt::UserRole + 5).toBool() ? QStringLiteral(" key") : QString());
        }
        return out;
    }
    void selectTables(TfrmField* w, const QStringList& names) {
        w->lstTable->clearSelection();
        for (const QString& n : names)
            w->lstTable->findItems(n, Qt::MatchExactly).first()->setSelected(true);
    }
    static std::function<int(QDialog*)> alias(const QString& text) {
        return [text](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(text);
            return int(QDialog::Accepted);
        };
    }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
    static QString formatted(const QString& text) {
        return FormatSQLText(text, SqlFormatOptionsOf(G_FormatOption));
    }

    TfrmObject* cw = nullptr;
};

}  // namespace

TEST_F(FieldWindowTest, PublicSynonymFoundAfterSwitchingOwnerAndItsTargetColumnsShown) {
    TfrmField* w = TfrmField::ShowWindow(cw, QString(), QStringLiteral("EMPS"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(cw->FieldWindow.data(), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("表・列 - SCOTT @ ORCL"));
    EXPECT_EQ(w->cmbOwner->Text(), QStringLiteral("PUBLIC"));
    EXPECT_EQ(tableNames(w), QStringList{QStringLiteral("EMPS")});
    EXPECT_EQ(columnRows(w), QStringList({QStringLiteral("EMPLOYEE_ID NUMBER(6,0) key"),
                                          QStringLiteral("FULL_NAME VIRTUAL")}));
    EXPECT_FALSE(w->isHidden());

    // A table nowhere to be found falls back to the login user's list.
    TfrmField* again = TfrmField::ShowWindow(cw, QStringLiteral("HR"), QStringLiteral("NOPE"));
    EXPECT_EQ(again, w);
    EXPECT_EQ(w->cmbOwner->Text(), QStringLiteral("SCOTT"));
    EXPECT_EQ(tableNames(w), QStringList({QStringLiteral("DEPT"), QStringLiteral("EMP")}));

    w->close();
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(cw->FieldWindow.data(), w);
}

TEST_F(FieldWindowTest, SynonymWithoutTargetGivesNoColumnsAndCommentBecomesTheHint) {
    TfrmField* w = TfrmField::ShowWindow(cw, QStringLiteral("PUBLIC"), QString());
    server->on(FieldSynonymLiteralSQL(QStringLiteral("PUBLIC"), QStringLiteral("EMPS")))
        .returns({{"TABLE_OWNER", FieldType::Varchar2}, {"TABLE_NAME", FieldType::Varchar2}}, {});
    selectTables(w, {QStringLiteral("EMPS")});
    w->LoadColumns();
    EXPECT_EQ(w->lstColumn->ItemCount(), 0);

    TfrmField::ShowWindow(cw, QStringLiteral("PUBLIC"), QString());
    server->on(FieldSynonymLiteralSQL(QStringLiteral("PUBLIC"), QStringLiteral("EMPS")))
        .returns({{"TABLE_OWNER", FieldType::Varchar2}, {"TABLE_NAME", FieldType::Varchar2}},
                 {{"HR", "EMPLOYEES"}});
    w->LoadColumns();
    ASSERT_EQ(w->lstColumn->ItemCount(), 2);
    w->lstColumn->setCurrentItem(w->lstColumn->Items(0));
    w->lstColumnClick();
    EXPECT_EQ(w->lstColumn->toolTip(), QStringLiteral("社員番号"));
    w->lstColumn->setCurrentItem(w->lstColumn->Items(1));
    w->lstColumnClick();
    EXPECT_EQ(w->lstColumn->toolTip(), QStringLiteral("社員番号"));
}

TEST_F(FieldWindowTest, KindButtonsChooseTheStatementAndOneStaysDown) {
    TfrmField* w = TfrmField::ShowWindow(cw, QString(), QString());
    for (QToolButton* b : {w->btnView, w->btnMview, w->btnSynonym}) {
        b->setChecked(false);
        w->chkButtonClick(b);
    }
    server->clearLog();
    w->btnTable->setChecked(false);
    w->chkButtonClick(w->btnTable);
    EXPECT_TRUE(w->btnTable->isChecked());
    EXPECT_TRUE(server->statements().contains(FieldTableListSQL({true, false, false, false})));

    server->clearLog();
    qzo::platform::sendWindowMessage(w, qzo::platform::WM_RELOAD);
    EXPECT_TRUE(server->statements().contains(FieldTableListSQL({true, false, false, false})));

    // Enter in the table filter reloads with the filter applied, case-sensitive.
    w->txtFindTable->setText(QStringLiteral("EM"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w->txtFindTable, &enter);
    EXPECT_EQ(tableNames(w), QStringList{QStringLiteral("EMP")});
}

TEST_F(FieldWindowTest, CopyCommandsWithAliasesOwnerPrefixAndCancel) {
    TfrmField* w = TfrmField::ShowWindow(cw, QString(), QStringLiteral("EMP"));
    selectTables(w, {QStringLiteral("DEPT"), QStringLiteral("EMP")});
    w->LoadColumns();
    ASSERT_EQ(w->lstColumn->ItemCount(), 4);
    EXPECT_EQ(w->lstColumn->Items(0)->text(0), QStringLiteral("DEPT.EMPNO"));
    EXPECT_EQ(columnRows(w).at(2), QStringLiteral("EMP.EMPNO NUMBER(4,0) key"));
    EXPECT_EQ(columnRows(w).at(0), QStringLiteral("DEPT.EMPNO NUMBER(4,0)"));
    EXPECT_FALSE(w->mnuCopyInsert->isEnabled());
    w->lstColumn->Items(1)->setSelected(true);
    w->lstColumn->Items(2)->setSelected(true);

    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(alias(QStringLiteral(" D\t"))).answerDialog(alias(QString()));
        w->lstColumn->setFocus();
        w->mnuCopyClick();
        EXPECT_EQ(clipboard(), QStringLiteral("D.DNAME,EMPNO"));
    }
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(alias(QStringLiteral("D"))).answerDialog(QDialog::Rejected);
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        w->mnuCopySelectClick();
        EXPECT_EQ(clipboard(), QStringLiteral("kept"));
    }
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(alias(QStringLiteral("D"))).answerDialog(alias(QStringLiteral("E")));
        w->mnuCopySelectClick();
        EXPECT_EQ(clipboard(), formatted(QStringLiteral("SELECT D.DNAME,E.EMPNO FROM DEPT D,EMP E")));
    }
    w->lstTable->setFocus();
    w->mnuCopyClick();
    EXPECT_EQ(clipboard(), QStringLiteral("DEPT,EMP"));

    // Another owner's table: the skeletons name the owner.
    TfrmField::ShowWindow(cw, QStringLiteral("HR"), QStringLiteral("JOBS"));
    EXPECT_TRUE(w->mnuCopyInsert->isEnabled());
    w->mnuCopyInsertClick();
    EXPECT_EQ(clipboard(), formatted(QStringLiteral("INSERT INTO HR.JOBS VALUES()")));
    w->mnuCopyUpdateClick();
    EXPECT_EQ(clipboard(), formatted(QStringLiteral("UPDATE HR.JOBS SET\r\n")));
    w->mnuCopySelectClick();
    EXPECT_EQ(clipboard(), formatted(QStringLiteral("SELECT * FROM HR.JOBS")));
}

TEST_F(FieldWindowTest, OlderServerBindsTheSynonymAndKeyStatements) {
    cw->DBVer = 110204;
    server->on(FieldSynonymSQL())
        .returns({{"TABLE_OWNER", FieldType::Varchar2}, {"TABLE_NAME", FieldType::Varchar2}}, {{"HR", "T"}});
    server->on(FieldKeySQL()).returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"ID"}});
    server->on(FieldColumnSQL(110204))
        .returns(kColumnFields, {{"ID", "NUMBER", 22, nullptr, nullptr, 0, "", "NO", nullptr}});
    TfrmField* w = TfrmField::ShowWindow(cw, QString(), QStringLiteral("EMPS"));
    ASSERT_EQ(w->lstColumn->ItemCount(), 1);
    EXPECT_TRUE(w->lstColumn->Items(0)->data(0, Qt::UserRole + 5).toBool());
    bool keyBound = false;
    for (const auto& e : server->log())
        if (e.sql == FieldKeySQL())
            keyBound = e.bind(QStringLiteral("OWNER")).toString() == QLatin1String("HR") &&
                       e.bind(QStringLiteral("NAME")).toString() == QLatin1String("T");
    EXPECT_TRUE(keyBound);
}

// A dictionary read that fails under the user's hand (a table dropped after
// the list was read, chosen in the list or read again with Enter in the column
// find box) is shown in a box and ends the handler there, instead of unwinding
// through the list's own signal into whoever changed the list.
TEST_F(FieldWindowTest, AFailedColumnReadIsShownAndEndsTheHandler) {
    TfrmField* w = TfrmField::ShowWindow(cw, QString(), QStringLiteral("EMP"));
    ASSERT_NE(w, nullptr);
    server->on(FieldColumnSQL(cw->DBVer))
        .when([](const qzo::test::Call& c) { return Bound(c, "NAME") == QLatin1String("DEPT"); })
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    for (const char* how : {"selection", "enter"}) {
        SCOPED_TRACE(how);
        qzo::test::ScriptedResponder responder;
        responder.answer(qzo::platform::mb::IDOK);
        if (QLatin1String(how) == QLatin1String("selection")) {
            EXPECT_NO_THROW(selectTables(w, {QStringLiteral("DEPT")}));
        } else {
            EXPECT_NO_THROW(QTest::keyClick(w->txtFindColumn, Qt::Key_Return));
        }
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("ORA-00942")))
            << responder.messages()[0].text.toStdString();
    }
}
