// The table and column browser when a dictionary read fails under the user's
// hand (choosing a table, another owner, Enter in a find box): the error is
// shown in a box and the handler ends there, instead of the error unwinding
// through the list's own signal into whoever changed the list.
#include "connection/connection_fixture.h"

#include "controls/input_controls.h"
#include "tools/browser/field_sql.h"
#include "tools/browser/field_window.h"

#include <QListWidget>
#include <QTest>

using namespace qzo::connection;
using namespace qzo::tools;
using qzo::db::FieldType;

namespace {

namespace mb = qzo::platform::mb;

class BrowserFailureTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
        server->onFragment(QStringLiteral("FROM ALL_OBJECTS A"))
            .returns({{"OBJECT_NAME", FieldType::Varchar2},
                      {"OBJECT_TYPE", FieldType::Varchar2},
                      {"COMMENTS", FieldType::Varchar2}},
                     {{"EMP", "TABLE", nullptr}, {"GONE", "TABLE", nullptr}});
        server->onFragment(QStringLiteral("ALL_CONS_COLUMNS"))
            .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {});
        cw = open();
        ASSERT_NE(cw, nullptr);
        // EMP's columns answer
        server->on(FieldColumnSQL(cw->DBVer))
            .returns({{"COLUMN_NAME", FieldType::Varchar2},
                      {"DATA_TYPE", FieldType::Varchar2},
                      {"DATA_LENGTH", FieldType::Number},
                      {"DATA_PRECISION", FieldType::Number},
                      {"DATA_SCALE", FieldType::Number},
                      {"CHAR_LENGTH", FieldType::Number},
                      {"CHAR_USED", FieldType::Varchar2},
                      {"VIRTUAL_COLUMN", FieldType::Varchar2},
                      {"COMMENTS", FieldType::Varchar2}},
                     {{"EMPNO", "NUMBER", 22, 4, 0, 0, "", "NO", nullptr}});
        // GONE was dropped after the list was read (the rule added last wins)
        server->on(FieldColumnSQL(cw->DBVer))
            .when([](const qzo::test::Call& c) {
                for (const auto& b : c.binds)
                    if (b.name == QLatin1String("NAME"))
                        return !b.values.empty() && b.values.front().toString() == QLatin1String("GONE");
                return false;
            })
            .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    }

    TfrmObject* cw = nullptr;
};

TEST_F(BrowserFailureTest, AFailedColumnReadIsShownAndEndsTheHandler) {
    TfrmField* w = TfrmField::ShowWindow(cw, QString(), QStringLiteral("EMP"));
    ASSERT_NE(w, nullptr);
    const auto gone = w->lstTable->findItems(QStringLiteral("GONE"), Qt::MatchExactly);
    ASSERT_EQ(gone.size(), 1);
    for (const char* how : {"selection", "enter"}) {
        SCOPED_TRACE(how);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        if (QLatin1String(how) == QLatin1String("selection")) {
            w->lstTable->clearSelection();
            EXPECT_NO_THROW(gone.first()->setSelected(true));
        } else {
            EXPECT_NO_THROW(QTest::keyClick(w->txtFindColumn, Qt::Key_Return));
        }
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("ORA-00942")))
            << responder.messages()[0].text.toStdString();
    }
}

}  // namespace
