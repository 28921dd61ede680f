// The grant option in the privilege editor. The server has no REVOKE
// of the option alone, so the privilege is revoked and granted again, and that
// REVOKE takes the privilege from everybody the grantee passed it on to. Those
// grants are named and the user asked before anything is sent. A role takes
// no grant option at all. And Esc during a run's statement is a stop.
#include "connection/connection_fixture.h"

#include "app/object_types.h"
#include "controls/check_list_box.h"
#include "controls/list_view.h"
#include "tools/objtools/grant_window.h"

#include "support/esc_when_held.h"

#include <QTest>

using namespace qzo::app;
using namespace qzo::tools;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

QString Bound(const qzo::test::Call& call, const char* name) {
    for (const auto& b : call.binds)
        if (b.name == QLatin1String(name) && !b.values.empty())
            return b.values.front().toString();
    return QString();
}

class GrantOption : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        cw = open();
        ASSERT_NE(cw, nullptr);
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(3);
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}});
    }
    void add(const QString& name, int code) {
        auto* item =
            new QTreeWidgetItem(cw->lstObject, {name, QStringLiteral("APP"), GetObjectTypeName(code)});
        item->setData(0, Qt::UserRole + 1, code);
        item->setSelected(true);
    }
    // The grantee holds SELECT (and UPDATE when both) with grant option on table.
    void holdsWithOption(const QString& table, bool update) {
        std::vector<qzo::db::ColumnInfo> columns;
        qzo::test::Row row;
        for (int i = 0; i < 20; ++i) {
            columns.push_back({QStringLiteral("C%1").arg(i), FieldType::Number});
            const int k = i % 10;
            row.push_back(k == 7 || (update && k == 8) ? 1 : 0);
        }
        server->onFragment(QStringLiteral("SUM(DECODE(PRIVILEGE"))
            .when([table](const qzo::test::Call& c) { return Bound(c, "TABNAME") == table; })
            .returns(columns, {row});
    }
    TfrmGrant* openFor(const QString& grantee) {
        TfrmGrant* w = TfrmGrant::Open(cw);
        if (!w)
            return nullptr;
        for (int i = 0; i < w->lstUser->topLevelItemCount(); ++i)
            if (w->lstUser->topLevelItem(i)->text(0) == grantee)
                w->lstUser->topLevelItem(i)->setSelected(true);
        return w;
    }
    QStringList sent() const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(QLatin1String("GRANT ")) || s.startsWith(QLatin1String("REVOKE ")))
                out << s;
        return out;
    }

    qzo::connection::TfrmObject* cw = nullptr;
};

}  // namespace

TEST_F(GrantOption, TakingTheOptionAwayNamesTheGrantsItsRevokeTakesAlong) {
    holdsWithOption("EMP", true);
    holdsWithOption("DEPT", false);
    // HR passed SELECT on EMP on to two users; nothing else.
    server
        ->on(QStringLiteral(
            "SELECT GRANTEE FROM ALL_TAB_PRIVS WHERE GRANTOR = :GRANTOR AND TABLE_SCHEMA = :OWNER "
            "AND TABLE_NAME = :TABNAME AND PRIVILEGE = :PRIV ORDER BY GRANTEE"))
        .when([](const qzo::test::Call& c) {
            return Bound(c, "GRANTOR") == QLatin1String("HR") && Bound(c, "OWNER") == QLatin1String("APP") &&
                   Bound(c, "TABNAME") == QLatin1String("EMP") && Bound(c, "PRIV") == QLatin1String("SELECT");
        })
        .returns({{"GRANTEE", FieldType::Varchar2}}, {{"BLAKE"}, {"mixed"}});
    add(QStringLiteral("EMP"), otTable);
    add(QStringLiteral("DEPT"), otTable);
    TfrmGrant* w = openFor(QStringLiteral("HR"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->chkGrant->StateR(7), Qt::Checked);
    const QStringList plainGrants = {"REVOKE SELECT ON APP.EMP FROM HR", "GRANT SELECT ON APP.EMP TO HR",
                                     "REVOKE SELECT ON APP.DEPT FROM HR", "GRANT SELECT ON APP.DEPT TO HR"};
    const QString question = QStringLiteral(
        "WITH GRANT OPTION は権限をいったん取り消してから付与し直して外すため、HR "
        "が付与した次の権限も取り消されます。\n\nSELECT ON APP.EMP : BLAKE\nSELECT ON APP.EMP : "
        "\"mixed\"\n\nよろしいですか？");
    struct TCase {
        const char* name;
        int privilege;  // whose grant option is taken away
        int answer;     // to the question, 0 when none may come
        QStringList sent;
    };
    const TCase cases[] = {
        {"declined", 7, mb::IDNO, {}},
        {"accepted", 7, mb::IDYES, plainGrants},
        // UPDATE was passed on to nobody: no question.
        {"nobody to lose it", 8, 0, {"REVOKE UPDATE ON APP.EMP FROM HR", "GRANT UPDATE ON APP.EMP TO HR"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        w->lstUserSelectItem();  // the states as loaded
        w->chkGrant->setStateR(c.privilege, Qt::Unchecked);
        ASSERT_TRUE(w->chkGrant->IsChangedLines(c.privilege));
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);  // grant the privileges?
        if (c.answer)
            responder.answer(c.answer);
        if (!c.sent.isEmpty())
            responder.answer(mb::IDOK);  // done
        w->Compile();
        EXPECT_EQ(sent(), c.sent);
        ASSERT_GE(responder.messages().size(), 1);
        if (c.answer) {
            ASSERT_GE(responder.messages().size(), 2);
            EXPECT_EQ(responder.messages()[1].text, question);
            EXPECT_EQ(responder.messages()[1].icon(), unsigned(mb::ICONWARNING));
            EXPECT_EQ(responder.messages()[1].defaultButton(), unsigned(mb::DEFBUTTON2));
        }
        EXPECT_EQ(int(responder.messages().size()), 1 + (c.answer ? 1 : 0) + (c.sent.isEmpty() ? 0 : 1));
        if (!c.sent.isEmpty()) {
            EXPECT_EQ(responder.messages().last().text, QStringLiteral("権限を付与しました。"));
        }
    }
}

// A role takes no grant option: the server refuses GRANT ... TO a role WITH
// GRANT OPTION (ORA-01926), so the right boxes are off while a role is the
// grantee, and come back for a user.
TEST_F(GrantOption, ARoleIsOfferedNoGrantOption) {
    cw->DBAMODE = true;
    server->on(QStringLiteral("SELECT ROLE FROM DBA_ROLES ORDER BY 1"))
        .returns({{"ROLE", FieldType::Varchar2}}, {{"APP_READER"}});
    add(QStringLiteral("EMP"), otTable);
    TfrmGrant* w = openFor(QStringLiteral("APP_READER"));
    ASSERT_TRUE(w);
    const int select = 7;
    ASSERT_TRUE(w->chkGrant->ItemEnabledL(select));
    EXPECT_FALSE(w->chkGrant->ItemEnabledR(select));
    w->chkGrant->setStateL(select, Qt::Checked);
    server->clearLog();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->Compile();
        EXPECT_EQ(sent(), QStringList{"GRANT SELECT ON APP.EMP TO APP_READER"});
    }
    w->lstUser->clearSelection();
    for (int i = 0; i < w->lstUser->topLevelItemCount(); ++i)
        if (w->lstUser->topLevelItem(i)->text(0) == QLatin1String("HR"))
            w->lstUser->topLevelItem(i)->setSelected(true);
    EXPECT_TRUE(w->chkGrant->ItemEnabledR(select)) << "a user takes the option";
}

// Esc during a statement stops the run as Esc between objects does: the box
// says how far it got (no bare status-bar word and stale boxes that a second
// run would send again), and the states are read again.
TEST_F(GrantOption, EscDuringAStatementIsAStopToldWithWhatWasDone) {
    for (const char* table : {"EMP", "DEPT", "BONUS"})
        add(QString::fromLatin1(table), otTable);
    TfrmGrant* w = openFor(QStringLiteral("HR"));
    ASSERT_TRUE(w);
    w->show();
    w->chkGrant->setStateL(7, Qt::Checked);
    qzo::test::Rule& held = server->on(QStringLiteral("GRANT SELECT ON APP.DEPT TO HR")).hold();
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    {
        qzo::test::EscWhenHeld esc(w, held);
        w->Compile();
        esc.Stopped();
    }
    EXPECT_EQ(sent(), (QStringList{"GRANT SELECT ON APP.EMP TO HR", "GRANT SELECT ON APP.DEPT TO HR"}));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("処理を中断しました。\n3 件のオブジェクトのうち 1 件の権限を変更しました。"));
    EXPECT_FALSE(w->chkGrant->IsChangedLines(7)) << "the states were read again";
}
