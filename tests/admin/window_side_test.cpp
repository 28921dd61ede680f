// The user list's release gates seen from the window: at release 8 and 10
// themselves and one below, which account and export commands the window
// offers for a selection, and what the offered ones send or hand over.

#include "admin_fixture.h"
#include "user_list_fixture.h"

#include "admin/user_list.h"
#include "admin/user_list_sql.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/server_release.h"
#include "app/services.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPointer>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

class UserListGateTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        cw = open();
        server->setStrict(true);
    }
    TfrmUserList* openUsers(int dbVer) {
        cw->DBVer = dbVer;
        answerOneUser(*server, dbVer);
        return TfrmAdminBase::Open<TfrmUserList>(cw);
    }
    static void closeForGood(QWidget* w) {
        QPointer<QWidget> frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
        frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(frame.isNull());
    }
    QStringList alters() const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(QLatin1String("ALTER USER")))
                out << s;
        return out;
    }

    TfrmObject* cw = nullptr;
    qzo::app::CatalogSnapshot snapshot;
};

}  // namespace

TEST_F(UserListGateTest, AccountAndDataPumpCommandsFromTheirReleaseItselfNotOneBelow) {
    QList<bool> dataPumpHandOffs;
    qzo::app::catalog().Provide<qzo::app::SvcShowExport>(
        [&](TqzDBForm*, bool dataPump, int, const QString& items) {
            EXPECT_EQ(items, QStringLiteral("HR\r\n"));
            dataPumpHandOffs << dataPump;
        });
    server->on(QStringLiteral("ALTER USER HR ACCOUNT LOCK")).affects(0);
    struct Case {
        int dbVer;
        bool accounts;
        bool dataPump;
    };
    const Case cases[] = {
        {qzo::app::release::kOracle8, true, false},
        {79999, false, false},
        {100000, true, true},
        {99999, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbVer);
        server->clearLog();
        dataPumpHandOffs.clear();
        TfrmUserList* w = openUsers(c.dbVer);
        ASSERT_EQ(w->lstObject->ItemCount(), 1);
        for (QAction* a : {w->actExpire, w->actLock, w->actUnlock, w->actExportdp})
            EXPECT_FALSE(a->isEnabled()) << "nothing selected: " << a->objectName().toStdString();
        w->lstObject->Items(0)->setSelected(true);
        EXPECT_TRUE(w->actExport->isEnabled());
        for (QAction* a : {w->actExpire, w->actLock, w->actUnlock})
            EXPECT_EQ(a->isEnabled(), c.accounts) << a->objectName().toStdString();
        EXPECT_EQ(w->actExportdp->isEnabled(), c.dataPump);

        // What the window offers does what it says; what it does not offer
        // sends nothing even when reached another way.
        qzo::test::ScriptedResponder responder;
        if (c.accounts)
            responder.answer(mb::IDYES);
        if (c.accounts)
            w->actLock->trigger();
        else
            w->actLockExecute();
        EXPECT_EQ(alters(),
                  c.accounts ? QStringList{QStringLiteral("ALTER USER HR ACCOUNT LOCK")} : QStringList{});
        // The lock reads the list again; the hand-offs take the row chosen anew.
        w->lstObject->Items(0)->setSelected(true);
        w->actExport->trigger();
        w->actExportdpExecute();
        EXPECT_EQ(dataPumpHandOffs, c.dataPump ? (QList<bool>{false, true}) : QList<bool>{false});
        closeForGood(w);
    }
}
