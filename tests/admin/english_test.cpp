// The administration windows in English: every window and dialog of the folder
// built under the English translation shows no Japanese interface text, and the
// texts the code compares or stores work the same in either language.

#include "admin_fixture.h"
#include "user_list_fixture.h"

#include "admin/admin_registration.h"
#include "admin/container_window.h"
#include "admin/db_info.h"
#include "admin/db_info_sql.h"
#include "admin/dust_box.h"
#include "admin/inmemory_mng.h"
#include "admin/lock_sql.h"
#include "admin/lock_window.h"
#include "admin/memory_advice.h"
#include "admin/perform.h"
#include "admin/perform_sql.h"
#include "admin/redo_log.h"
#include "admin/session_window.h"
#include "admin/storage.h"
#include "admin/support_info.h"
#include "admin/trace_sql.h"
#include "admin/trace_window.h"
#include "admin/user_list.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/server_release.h"
#include "support/english_interface.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// The caption the MDI frame of a member window shows.
QString frameTitle(const QWidget* w) {
    const auto* frame = qobject_cast<const QMdiSubWindow*>(w->parentWidget());
    return frame ? frame->windowTitle() : w->windowTitle();
}

}  // namespace

class EnglishAdminTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_savedTrc = G_TrcOption;
        G_TrcOption = TTrcOption();
    }
    void TearDown() override {
        AdminTest::TearDown();
        G_TrcOption = m_savedTrc;
    }
    QString traceFile() {
        const QString path = m_dir.filePath(QStringLiteral("orcl_ora_1.trc"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PARSING IN CURSOR #1\n");
        return path;
    }

    qzo::test::EnglishInterface english;  // made before every window of the test
    QTemporaryDir m_dir;
    TTrcOption m_savedTrc;
};

TEST_F(EnglishAdminTest, EveryListWindowShowsNoJapanese) {
    struct Kind {
        const char* name;
        std::function<QWidget*(TfrmObject*)> open;
        QString title;
    };
    const Kind kinds[] = {
        {"sessions", [](TfrmObject* cw) { return TfrmAdminBase::Open<TfrmSession>(cw); },
         QStringLiteral("Sessions - SCOTT @ ORCL")},
        {"locks", [](TfrmObject* cw) { return TfrmAdminBase::Open<TfrmLock>(cw); },
         QStringLiteral("Locks - SCOTT @ ORCL")},
        {"database", [](TfrmObject* cw) { return TfrmAdminBase::Open<TfrmDB>(cw); },
         QStringLiteral("Database Information - SCOTT @ ORCL")},
        {"users", [](TfrmObject* cw) { return TfrmAdminBase::Open<TfrmUserList>(cw); },
         QStringLiteral("Users - SCOTT @ ORCL")},
        {"storage", [](TfrmObject* cw) { return TfrmAdminBase::Open<TfrmStorage>(cw); },
         QStringLiteral("Tablespaces - SCOTT @ ORCL")},
        {"performance", [](TfrmObject* cw) { return TfrmAdminBase::Open<TfrmPerform>(cw); },
         QStringLiteral("Performance - SCOTT @ ORCL")},
        {"recycle bin", [](TfrmObject* cw) { return TfrmAdminBase::Open<TfrmDustBox>(cw); },
         QStringLiteral("Recycle Bin - SCOTT @ ORCL")},
        {"container",
         [](TfrmObject* cw) {
             cw->G_wDBType = TDBType::dbtCDB;
             return TfrmAdminBase::Open<TfrmContainer>(cw);
         },
         QStringLiteral("Container Database - SCOTT @ ORCL")},
        {"in-memory", [](TfrmObject* cw) { return TfrmAdminBase::Open<TfrmInMemoryMng>(cw); },
         QStringLiteral("In-Memory - SCOTT @ ORCL")},
        {"trace", [this](TfrmObject* cw) { return TfrmTrace::ShowWindow(cw, traceFile()); }, QString()},
    };
    TfrmObject* cw = open();
    cw->DBVer = qzo::app::release::kOracle12 + 200;
    cw->DBVerEx = qzo::app::release::kOracle12_2_0_1Ex;
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        qzo::test::ScriptedResponder responder;
        cw->G_wDBType = TDBType::dbtNomal;
        QWidget* w = k.open(cw);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(qzo::test::JapaneseLeftIn(w), "");
        EXPECT_EQ(qzo::test::AcceleratorClashes(w), "");
        if (!k.title.isEmpty()) {
            EXPECT_EQ(frameTitle(w), k.title);
        }
    }
}

TEST_F(EnglishAdminTest, TheTraceWindowTitleAndTheMenusOfTheSessionWindow) {
    TfrmObject* cw = open();
    const QString file = traceFile();
    TfrmTrace* trace = TfrmTrace::ShowWindow(cw, file);
    EXPECT_EQ(frameTitle(trace), QStringLiteral("Trace - ") + file);
    EXPECT_EQ(trace->pagTrace->tabText(trace->pagTrace->indexOf(trace->tabTKPROF)),
              QStringLiteral("TKPROF Report"));

    TfrmSession* sessions = TfrmAdminBase::Open<TfrmSession>(cw);
    EXPECT_EQ(sessions->mnuObject->title(), QStringLiteral("Sessi&ons"));
    QStringList captions;
    for (const QAction* a : sessions->mnuObject->actions())
        if (!a->isSeparator())
            captions << a->text();
    EXPECT_EQ(captions,
              (QStringList{"&Disconnect", "&Cancel SQL", "&Start Trace", "&End Trace", "&View Trace"}));
}

TEST_F(EnglishAdminTest, EveryDialogShowsNoJapanese) {
    TfrmObject* cw = open();
    cw->DBVer = qzo::app::release::kOracle12 + 200;
    qzo::test::ScriptedResponder responder;
    QStringList titles;
    const auto check = [&](QDialog* d) {
        titles << d->windowTitle();
        EXPECT_EQ(qzo::test::JapaneseLeftIn(d), "") << d->metaObject()->className();
        return int(QDialog::Rejected);
    };
    for (int i = 0; i < 7; ++i)
        responder.answerDialog(check);
    TfrmSharedAdvice::ShowWindow(cw, 0);
    TfrmCacheAdvice::ShowWindow(cw, 0);
    TfrmPGAAdvice::ShowWindow(cw, 0);
    TfrmPerformHint::ShowWindow(cw, {QStringLiteral("V$SGA")}, {false}, {QString()});
    TfrmRedoLog::ShowWindow(cw);
    TfrmSupport::ShowWindow();
    QList<int> ticked;
    TfrmStatList::ShowWindow(cw, {}, QString(), ticked);
    EXPECT_EQ(titles, (QStringList{"Details - Shared Pool Size", "Details - Buffer Cache Size",
                                   "Details - PGA Size", "Details - SGA Size", "Add Redo Log File",
                                   "Support Information", "Delete System Statistics History"}));
}

TEST_F(EnglishAdminTest, MessagesCarryTheirValues) {
    // The drop question of the user list, with its check boxes.
    TfrmObject* cw = open();
    answerOneUser(*server, cw->DBVer);
    TfrmUserList* users = TfrmAdminBase::Open<TfrmUserList>(cw);
    ASSERT_EQ(users->lstObject->ItemCount(), 1);
    users->lstObject->Items(0)->setSelected(true);
    {
        qzo::test::ScriptedResponder responder;
        QStringList seen;
        responder.answerDialog(checksAnswer(mb::IDNO, {}, &seen));
        users->actDeleteExecute();
        EXPECT_EQ(seen, (QStringList{"Drop the objects?", "Ignore errors while dropping", "CASCADE option"}));
        EXPECT_EQ(server->statements().count(QStringLiteral("DROP USER HR")), 0);
    }
    // Values go into their place in the sentence.
    const TAutoSaveDecision d = AutoSaveDecision(true, true, true, 7, 1.0, QDateTime::currentDateTime());
    EXPECT_EQ(d.question, QStringLiteral("7 or more days have passed since the last automatic save.\r\n"
                                         "Save the current performance statistics?"));
    EXPECT_EQ(ParameterChangeStatement({QStringLiteral("sql_trace"),
                                        QStringLiteral("1"),
                                        ChangeText(QStringLiteral("IMMEDIATE")),
                                        QStringLiteral("maybe"),
                                        {}})
                  .refusal,
              QStringLiteral("Enter TRUE or FALSE for sql_trace."));
}

TEST_F(EnglishAdminTest, ADeferredParameterStaysDeferredInEnglish) {
    // The list shows the translated word; the statement must follow it.
    EXPECT_EQ(ChangeText(QStringLiteral("DEFERRED")), QStringLiteral("Deferred"));
    const TParameterStatement s = ParameterChangeStatement({QStringLiteral("sort_area_size"),
                                                            QStringLiteral("3"),
                                                            ChangeText(QStringLiteral("DEFERRED")),
                                                            QStringLiteral("65536"),
                                                            {}});
    EXPECT_EQ(s.sql, QStringLiteral("ALTER SYSTEM SET sort_area_size=65536 DEFERRED"));
}

TEST_F(EnglishAdminTest, TraceSortSettingsReadBackInEitherLanguage) {
    // The settings keep the source text of an entry, as a Japanese run wrote it.
    G_TrcOption.Sort = StoredTraceSortEntry(QStringLiteral("EXECNT")) + QStringLiteral("\r\n") +
                       StoredTraceSortEntry(QStringLiteral("PRSCU"));
    ASSERT_TRUE(qzo::test::HoldsJapanese(G_TrcOption.Sort));
    TfrmTrace* w = TfrmTrace::ShowWindow(open(), traceFile());
    ASSERT_EQ(w->lstSelect->count(), 2);
    QStringList codes;
    for (int i = 0; i < w->lstSelect->count(); ++i) {
        EXPECT_FALSE(qzo::test::HoldsJapanese(w->lstSelect->item(i)->text()))
            << w->lstSelect->item(i)->text().toStdString();
        codes << TraceSortCode(w->lstSelect->item(i)->text());
    }
    EXPECT_TRUE(codes.contains(QStringLiteral("EXECNT")) && codes.contains(QStringLiteral("PRSCU")));
    EXPECT_EQ(w->lstAll->count(), 21);
    EXPECT_TRUE(TraceSortEntries().first().startsWith(QStringLiteral("Parse: count")));
    // Stored again (a page change), the entries are the source texts once more.
    w->pagTrace->setCurrentWidget(w->tabLog);
    QStringList stored = G_TrcOption.Sort.split(QStringLiteral("\r\n"));
    stored.sort();
    QStringList expected{StoredTraceSortEntry(QStringLiteral("EXECNT")),
                         StoredTraceSortEntry(QStringLiteral("PRSCU"))};
    expected.sort();
    EXPECT_EQ(stored, expected);
}

TEST_F(EnglishAdminTest, LockTypesAndModesInTheListAreTranslatedOtherValuesKept) {
    const std::vector<qzo::db::ColumnInfo> columns = {
        {"SID", FieldType::Number},      {"STATUS", FieldType::Varchar2},  {"USERNAME", FieldType::Varchar2},
        {"OSUSER", FieldType::Varchar2}, {"PROGRAM", FieldType::Varchar2}, {"COMMAND", FieldType::Number},
        {"OBJ", FieldType::Varchar2},    {"OWNER", FieldType::Varchar2},   {"KIND", FieldType::Varchar2},
        {"HELD", FieldType::Varchar2},   {"REQ", FieldType::Varchar2},     {"CTIME", FieldType::Number},
        {"BLOCK", FieldType::Number},    {"SERIAL#", FieldType::Number}};
    server->on(LockListQuery(true, false))
        .returns(
            columns,
            {{23, "ACTIVE", "SCOTT", "alice", "app", 6, "", "", "行ﾛｯｸ", "排他", "", 30, 1, 4711},
             {55, "ACTIVE", "SCOTT", "bob", "app", 3, "EMP", "SCOTT", "表ﾛｯｸ", "NULL", "共有行排他", 5, 0, 9},
             {7, "ACTIVE", "SYS", "oracle", "pmon", 0, "", "", "AE", "共有", "", 900, 0, 1}});
    TfrmLock* w = TfrmAdminBase::Open<TfrmLock>(open());
    ASSERT_EQ(w->lstLock->ItemCount(), 3);
    QStringList cells;
    for (int r = 0; r < 3; ++r)
        for (int c : {int(lcType), int(lcHeld), int(lcRequested)})
            cells << w->lstLock->Items(r)->text(c);
    cells.sort();
    EXPECT_EQ(cells,
              (QStringList{"", "", "AE", "Exclusive", "NULL", "Row Lock", "S/Row-X", "Share", "Table Lock"}));
}

TEST_F(EnglishAdminTest, TheCatalogNamesTheWindowKindsInEnglish) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterAdmin();
    const struct {
        const char* kind;
        const char* caption;
    } kinds[] = {{"TfrmDustBox", "Recycle Bin"},  {"TfrmDB", "Database Information"},
                 {"TfrmSession", "Sessions"},     {"TfrmPerform", "Performance"},
                 {"TfrmLock", "Locks"},           {"TfrmUserList", "Users"},
                 {"TfrmStorage", "Tablespaces"},  {"TfrmContainer", "Container Database"},
                 {"TfrmInMemoryMng", "In-Memory"}};
    for (const auto& k : kinds)
        EXPECT_EQ(qzo::app::catalog().WindowKind(QString::fromLatin1(k.kind)).caption,
                  QString::fromUtf8(k.caption))
            << k.kind;
}

TEST_F(EnglishAdminTest, StorageColumnsAndTheirTagsInEnglish) {
    const QList<TStorageColumn> columns = DefaultStorageColumns(TStoragePage::Tablespace);
    ASSERT_GT(columns.size(), kTbsInMemoryTag);
    EXPECT_EQ(columns[0].name, QStringLiteral("Name"));
    EXPECT_EQ(columns[kTbsMaxTag].name, QStringLiteral("Maximum"));
    EXPECT_EQ(columns[kTbsInMemoryTag].name, QStringLiteral("In-Memory"));
    EXPECT_EQ(columns[8].name, QStringLiteral("CONTENTS"));
}
