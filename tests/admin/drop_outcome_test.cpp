// What the user list tells after a drop of many rows that did not go as asked:
// drops that all failed while errors were passed over, and a drop walk stopped
// by Esc between two rows.

#include "admin_fixture.h"
#include "app/server_release.h"
#include "user_list_fixture.h"

#include "admin/user_list.h"
#include "admin/user_list_actions.h"
#include "admin/user_list_sql.h"
#include "app/message_boxes.h"
#include "db/errors.h"

#include <functional>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

QStringList captionsOf(const qzo::controls::TqzListView* list) {
    QStringList out;
    for (int i = 0; i < list->ItemCount(); ++i)
        out << list->Items(i)->text(0);
    return out;
}

}  // namespace

// The drop walk on its own: whatever rows no pass could drop, the failure comes
// out of the walk, so that no caller takes the rows left selected for dropped.
TEST(DropWalk, RowsNoPassCouldDropEndInTheirError) {
    struct Case {
        const char* name;
        QStringList rows;
        QStringList failing;
        QStringList tried;
        QStringList left;
    };
    const Case cases[] = {
        {"two rows, both failing", {"A", "B"}, {"A", "B"}, {"A", "B"}, {"A", "B"}},
        {"the last two of three failing twice",
         {"A", "B", "C"},
         {"B", "C"},
         {"A", "B", "C", "B", "C"},
         {"B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qzo::controls::TqzListView list;
        for (const QString& name : c.rows)
            list.addTopLevelItem(new QTreeWidgetItem(QStringList{name}));
        selectAll(&list);
        QStringList tried;
        try {
            DropSelected(&list, true, [&](QTreeWidgetItem* item) {
                tried << item->text(0);
                if (c.failing.contains(item->text(0)))
                    throw qzo::db::DbError(QStringLiteral("ORA-01940: ") + item->text(0));
            });
            ADD_FAILURE() << "the rows left were not reported";
        } catch (const qzo::db::DbError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("ORA-01940: ") + c.failing.last()) << "the last failure";
        }
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(captionsOf(&list), c.left);
        for (int i = 0; i < list.ItemCount(); ++i)
            EXPECT_TRUE(list.Items(i)->isSelected()) << "the rows not dropped stay selected";
    }
}

class DropOutcomeTest : public AdminTest {
protected:
    TfrmUserList* openUsers(const QStringList& names) {
        std::vector<qzo::test::Row> rows;
        for (const QString& n : names)
            rows.push_back({n, "USERS", "TEMP", "DEFAULT", "2026/01/01 10:00:00", "OPEN"});
        server->on(UserListQuery(qzo::app::release::kOracle12_1))
            .returns({{"USERNAME", FieldType::Varchar2},
                      {"DEFAULT_TABLESPACE", FieldType::Varchar2},
                      {"TEMPORARY_TABLESPACE", FieldType::Varchar2},
                      {"PROFILE", FieldType::Varchar2},
                      {"CREATED", FieldType::Varchar2},
                      {"ACCOUNT_STATUS", FieldType::Varchar2}},
                     std::move(rows));
        return TfrmAdminBase::Open<TfrmUserList>(open(QStringLiteral("SCOTT")));
    }
};

// Two users that cannot be dropped, with the drop errors passed over: the box
// that says the objects were dropped is no answer to that; the server's error is.
TEST_F(DropOutcomeTest, UsersThatAllFailToDropAreNoDrop) {
    TfrmUserList* w = openUsers({QStringLiteral("A"), QStringLiteral("B")});
    for (const char* name : {"DROP USER A", "DROP USER B"})
        server->on(QString::fromLatin1(name))
            .fails(1940, QStringLiteral("ORA-01940: cannot drop a user that is currently connected"));
    selectAll(w->lstObject);
    qzo::test::ScriptedResponder responder;  // the question only: a second box fails
    responder.answerDialog(checksAnswer(mb::IDYES, {true, false}, nullptr));
    EXPECT_THROW(w->actDeleteExecute(), qzo::db::DbError);
    EXPECT_TRUE(responder.messages().isEmpty()) << "no box says the users were dropped";
    EXPECT_EQ(captionsOf(w->lstObject), (QStringList{"A", "B"}));
}

// Esc between two drops stops the walk: the rows not reached stay in the list,
// and the status bar, not the box of a finished drop, says so.
TEST_F(DropOutcomeTest, EscBetweenTwoDropsIsToldAsAStop) {
    TfrmUserList* w = openUsers({QStringLiteral("A"), QStringLiteral("B")});
    selectAll(w->lstObject);
    // A loop heeds only an Esc meant for one of the program's windows.
    w->window()->show();
    QApplication::setActiveWindow(w->window());
    // The first drop takes the key and still ends well: the stop comes between it
    // and the second.
    qzo::test::Rule& first = server->on(QStringLiteral("DROP USER A")).hold().ignoresCancel();
    server->clearLog();
    host->statusCalls.clear();
    qzo::test::ScriptedResponder responder;  // the question only: a second box fails
    responder.answerDialog(checksAnswer(mb::IDYES, {false, false}, nullptr));
    {
        qzo::test::EscWhenHeld esc(w, [&first] { return first.heldCount() > 0; });
        QTimer release;
        QObject::connect(&release, &QTimer::timeout, [&] {
            if (esc.pressed() && first.heldCount() > 0)
                first.release();
        });
        release.start(1);
        w->actDeleteExecute();
    }
    EXPECT_EQ(server->statements().filter(QStringLiteral("DROP USER")), QStringList{"DROP USER A"});
    EXPECT_EQ(captionsOf(w->lstObject), QStringList{"B"});
    EXPECT_TRUE(responder.messages().isEmpty()) << "no box says the users were dropped";
    ASSERT_FALSE(host->statusCalls.isEmpty());
    EXPECT_EQ(host->statusCalls.last(), QStringLiteral("text:処理を中断しました。"));
    qzo::platform::resetEscapePressed();
}
