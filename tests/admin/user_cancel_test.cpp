// Esc while a window's read waits for the server: the read stops without an
// error box, the status bar says so, and the window keeps a sound list. An
// ORA-01013 the user did not ask for (the server's own, another session's
// cancel) is an error as before, with its box.

#include "admin_fixture.h"

#include "admin/inmemory_mng.h"
#include "admin/inmemory_mng_sql.h"
#include "admin/lock_sql.h"
#include "admin/lock_window.h"
#include "admin/memory_advice.h"
#include "admin/session_sql.h"
#include "admin/session_window.h"
#include "admin/support_info.h"
#include "admin/user_list.h"
#include "admin/user_list_sql.h"
#include "controls/tree_view.h"

#include <QScopeGuard>
#include <QTest>

#include <optional>

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::connection::TfrmObject;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kCancelled = QStringLiteral("処理を中断しました。");
const QString kCancelError = QStringLiteral("ORA-01013: user requested cancel of current operation");

// A window under test: the list its read fills, the statement of that read and
// the user's action that reads it again.
struct TReadingWindow {
    QWidget* owner = nullptr;  // the connection window: the window goes with it
    QWidget* window = nullptr;
    QTreeWidget* list = nullptr;
    QString sql;
    bool fragment = false;  // sql is a fragment of the statement
    std::function<void()> read;
};

// The columns of a window's list read, by the names the window reads them by.
std::vector<qzo::db::ColumnInfo> Columns(const QStringList& names) {
    std::vector<qzo::db::ColumnInfo> out;
    for (const QString& name : names)
        out.push_back({name, FieldType::Varchar2});
    return out;
}

// Rows whose first cells are the given captions (the object list's second one:
// its name follows the object type).
std::vector<qzo::test::Row> Rows(const QStringList& captions, int columns, int nameColumn = 0) {
    std::vector<qzo::test::Row> out;
    for (const QString& caption : captions) {
        qzo::test::Row row(size_t(columns), qzo::db::Value(QStringLiteral("1")));
        row[size_t(nameColumn)] = caption;
        out.push_back(row);
    }
    return out;
}

QStringList Captions(const QTreeWidget* list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0).trimmed();
    return out;
}

}  // namespace

class UserCancelTest : public AdminTest {
protected:
    // Runs the user's action from the event loop, as a click runs it, so that
    // what it throws reaches the application's handler; presses Esc on the
    // window once the rule holds the read when asked to.
    void RunAsTheUser(QWidget* window, qzo::test::Rule& rule, bool pressEsc,
                      const std::function<void()>& action) {
        std::optional<qzo::test::EscWhenHeld> esc;
        if (pressEsc)
            esc.emplace(window, rule);
        QTimer rescue;  // a read that Esc does not end fails the test instead of hanging it
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [this] { server->releaseAll(); });
        rescue.start(5000);
        bool done = false;
        QTimer::singleShot(0, window, [&] {
            const auto end = qScopeGuard([&done] { done = true; });
            action();
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
        EXPECT_TRUE(rescue.isActive()) << "Esc did not end the read";
    }

    qzo::test::Rule& Answer(const TReadingWindow& w) {
        return w.fragment ? server->onFragment(w.sql) : server->on(w.sql);
    }

    // An administration list on the connection window cw, its rows shown read by sql.
    template <class T>
    TReadingWindow AdminList(TfrmObject* cw, const QString& sql, const QStringList& columns,
                             qzo::controls::TqzListView* T::*list) {
        server->on(sql).returns(Columns(columns), Rows(Shown(), int(columns.size())));
        auto* w = TfrmAdminBase::Open<T>(cw);
        return {cw, w, w->*list, sql, false, [w] { w->actRefresh->trigger(); }};
    }
    static QStringList Shown() { return {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6")}; }

    // The windows, each with the rows Shown() on its list.
    struct TCase {
        const char* name;
        QStringList columns;
        int nameColumn;
        bool keepsRowsShown;  // a read that stops puts the rows shown back; else it keeps those read
        std::function<TReadingWindow(UserCancelTest&, const QStringList& columns)> open;
    };
    static std::vector<TCase> Cases() {
        return {
            {"object list",
             {"OBJECT_TYPE", "OBJECT_NAME", "OWNER", "TYPE", "STATUS", "CREATED", "MODIFIED", "COMMENTS",
              "TABLE_NAME"},
             1,
             false,
             [](UserCancelTest& t, const QStringList& columns) {
                 qzo::app::G_Option.ShowLevel0 = true;
                 TfrmObject* cw = t.open();
                 TReadingWindow w{cw,
                                  cw,
                                  cw->lstObject,
                                  QStringLiteral("FROM ALL_OBJECTS A LEFT JOIN"),
                                  true,
                                  [cw] { cw->ShowObject(false); }};
                 t.Answer(w).returns(Columns(columns), Rows(Shown(), int(columns.size()), 1));
                 const QSignalBlocker block(cw->lstTree);
                 cw->lstTree->setCurrentItem(cw->lstTree->topLevelItem(0));
                 cw->ShowObject(false);
                 return w;
             }},
            {"sessions",
             {"SID", "STATUS", "USERNAME", "SCHEMANAME", "OSUSER", "MACHINE", "PROGRAM", "SERIAL#",
              "COMMAND"},
             0,
             true,
             [](UserCancelTest& t, const QStringList& columns) {
                 return t.AdminList(t.open(), SessionListQuery(true, false), columns,
                                    &TfrmSession::lstSession);
             }},
            {"locks",
             {"SID", "STATUS", "USERNAME", "OSUSER", "PROGRAM", "COMMAND", "OBJ", "OWNER", "KIND", "HELD",
              "REQ", "CTIME", "BLOCK", "SERIAL#"},
             0,
             true,
             [](UserCancelTest& t, const QStringList& columns) {
                 return t.AdminList(t.open(), LockListQuery(true, false), columns, &TfrmLock::lstLock);
             }},
            {"users",
             {"USERNAME", "DEFAULT_TABLESPACE", "TEMPORARY_TABLESPACE", "PROFILE", "CREATED",
              "ACCOUNT_STATUS"},
             0,
             true,
             [](UserCancelTest& t, const QStringList& columns) {
                 TfrmObject* cw = t.open();
                 return t.AdminList(cw, UserListQuery(cw->DBVer), columns, &TfrmUserList::lstObject);
             }},
        };
    }
};

// Esc after two rows of five have come: no box, the status bar says the read
// was stopped (after the default text the read's end puts back), and the list
// is one the user can trust: the rows shown before where the window keeps them
// on a failed read, else the rows read, in the list's order, and no more.
TEST_F(UserCancelTest, EscDuringAReadStopsItQuietlyAndSaysSoInTheStatusBar) {
    for (const TCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const TReadingWindow w = c.open(*this, c.columns);
        ASSERT_EQ(Captions(w.list), Shown());
        qzo::test::Rule& slow = Answer(w)
                                    .returns(Columns(c.columns), Rows({"5", "1", "3", "7", "8"},
                                                                      int(c.columns.size()), c.nameColumn))
                                    .holdsFetchAt(2);
        host->statusCalls.clear();
        {
            qzo::test::ScriptedResponder responder;  // any box is left unanswered and fails the test
            RunAsTheUser(w.window, slow, true, w.read);
            EXPECT_TRUE(responder.messages().isEmpty());
        }
        ASSERT_FALSE(host->statusCalls.isEmpty());
        EXPECT_EQ(host->statusCalls.last(), QStringLiteral("text:") + kCancelled);
        EXPECT_EQ(Captions(w.list), c.keepsRowsShown ? Shown() : QStringList({"1", "5"}));
        EXPECT_EQ(slow.heldCount(), 0);
        delete w.owner->parentWidget();
    }
}

// The same code for a cancel nobody here asked for is an error: its box, and
// the status bar goes back to its default text.
TEST_F(UserCancelTest, AnOra01013TheUserDidNotAskForStillShowsItsBox) {
    for (const TCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const TReadingWindow w = c.open(*this, c.columns);
        qzo::test::Rule& refused = Answer(w).fails(qzo::db::ora::UserCancel, kCancelError);
        host->statusCalls.clear();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        RunAsTheUser(w.window, refused, false, w.read);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.contains(kCancelError))
            << responder.messages()[0].text.toStdString();
        EXPECT_EQ(refused.calls(), 1);
        EXPECT_FALSE(host->statusCalls.contains(QStringLiteral("text:") + kCancelled));
        delete w.owner->parentWidget();
    }
}

// The small reads that gather what a window shows before it opens (the
// support information, the memory advice, the In-Memory window's probe): Esc
// stops the whole gathering with the word in the status bar, no box, no window
// on part of the figures, and no read after the one stopped.
TEST_F(UserCancelTest, EscDuringASmallReadOpensNoWindowAndSaysSo) {
    struct TSmallRead {
        const char* name;
        QString held;   // a fragment of the statement Esc stops
        QString later;  // a fragment of a statement the gathering makes after it
        std::function<void(TfrmObject*)> show;
    };
    const TSmallRead reads[] = {
        {"support information", QStringLiteral("FROM USER_ROLE_PRIVS"),
         QStringLiteral("FROM NLS_DATABASE_PARAMETERS"), [](TfrmObject*) { TfrmSupport::ShowWindow(); }},
        {"shared pool", QStringLiteral("FROM V$SHARED_POOL_ADVICE"), QString(),
         [](TfrmObject* cw) { TfrmSharedAdvice::ShowWindow(cw, 0); }},
        {"buffer cache", QStringLiteral("WHERE NAME = 'db_cache_advice'"),
         QStringLiteral("FROM V$DB_CACHE_ADVICE"),
         [](TfrmObject* cw) { TfrmCacheAdvice::ShowWindow(cw, 0); }},
        {"PGA", QStringLiteral("FROM V$PGA_TARGET_ADVICE"), QString(),
         [](TfrmObject* cw) { TfrmPGAAdvice::ShowWindow(cw, 0); }},
        {"In-Memory window", InMemoryProbeQuery(), QString(),
         [](TfrmObject* cw) {
             cw->DBVer = 190300;
             cw->DBVerEx = 19030000;
             TfrmAdminBase::Open<TfrmInMemoryMng>(cw);
         }},
    };
    // One connection window for all: its logon reads what some of them read.
    TfrmObject* cw = open();
    for (const TSmallRead& r : reads) {
        SCOPED_TRACE(r.name);
        server->clearLog();
        qzo::test::Rule& held = server->onFragment(r.held).returns(Columns({"VALUE"}), {}).hold();
        host->statusCalls.clear();
        {
            qzo::test::ScriptedResponder responder;  // a box or a window left unanswered fails the test
            RunAsTheUser(cw, held, true, [&] { r.show(cw); });
            EXPECT_TRUE(responder.messages().isEmpty());
        }
        EXPECT_EQ(host->statusCalls.value(host->statusCalls.size() - 1),
                  QStringLiteral("text:") + kCancelled);
        EXPECT_EQ(held.heldCount(), 0);
        EXPECT_EQ(windowsOf(&TfrmInMemoryMng::staticMetaObject), 0);
        for (const QString& sql : server->statements())
            EXPECT_TRUE(r.later.isEmpty() || !sql.contains(r.later)) << sql.toStdString();
    }
    delete cw->parentWidget();
}
