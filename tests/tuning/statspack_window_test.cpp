// The STATSPACK window on the scripted server, with a fake SQL*Plus in a
// temporary Oracle home that records, per run, its arguments, its standard input,
// folder and NLS_LANG, prints more than a pipe holds, and writes the report file
// when it runs the report script.

#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/color_scheme.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/startup.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/memo_lexer.h"
#include "platform/window_messages.h"
#include "support/esc_when_held.h"
#include "tuning/statspack_run.h"
#include "tuning/statspack_sections.h"
#include "tuning/statspack_sql.h"
#include "tuning/statspack_window.h"
#include "tuning/tuning_registration.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <tuple>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::tuning;
using qzo::db::FieldType;
using qzo::test::Row;
namespace mb = qzo::platform::mb;

namespace {

const char* kFakeSqlPlus = R"SH(#!/bin/sh
n=1
while [ -e "$0.run$n" ]; do n=$((n+1)); done
r="$0.run$n"
mkdir "$r"
for a in "$@"; do printf '%s\n' "$a" >> "$r/args"; done
printf '%s' "${NLS_LANG-<unset>}" > "$r/nls"
pwd > "$r/pwd"
cat > "$r/stdin"
# Three logon lines come first, then the DEFINEs, the script call and its answers.
if [ -e "$0.crash" ] && grep -qx "$(cat "$0.crash")" "$r/stdin"; then kill -KILL $$; fi
if grep -q '^@.*spreport' "$r/stdin" && [ ! -e "$0.noreport" ]; then
  report="$(sed -n "s/^DEFINE report_name = '\(.*\)'$/\1/p" "$r/stdin" | tr -d '"')"
  # Spooled in the character set of NLS_LANG (Shift_JIS here): "レポート".
  printf 'STATSPACK report\nLoad Profile\n\f Wait Events  12\n\203\214\203\174\201\133\203\147\n' > "$report"
fi
# A run that takes long, for Esc (after part of the report is out): the shell
# becomes the wait, so that the kill ends it all.
if [ -e "$0.sleep" ]; then exec sleep 5; fi
if [ -e "$0.refuse" ]; then printf 'ERROR:\nORA-01017: invalid username/password; logon denied\n\nSP2-0640: Not connected\n'; fi
i=0
while [ $i -lt 4000 ]; do echo "SQL*Plus output line $i"; i=$((i+1)); done
# An error inside the script: the server's message, then WHENEVER SQLERROR's exit.
if [ -e "$0.exit" ]; then printf 'ERROR at line 1:\nORA-00942: table or view does not exist\n'; exit "$(cat "$0.exit")"; fi
# A tool that repeats its input, the logon with the password in it.
if [ -e "$0.echo" ]; then cat "$r/stdin"; exit 3; fi
)SH";

QString readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(f.readAll());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

}  // namespace

class StatsPackTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        ASSERT_TRUE(m_home.isValid());
        m_savedStats = G_StatsOption;
        QDir home(m_home.path());
        home.mkpath(QStringLiteral("bin"));
        home.mkpath(QStringLiteral("rdbms/admin"));
        sqlplus = m_home.filePath(QStringLiteral("bin/sqlplus"));
        writeFile(sqlplus, kFakeSqlPlus);
        QFile::setPermissions(sqlplus,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const char* script : {"spreport.sql", "sppurge.sql", "sptrunc.sql"})
            writeFile(admin(QString::fromLatin1(script)), "-- Oracle's\n");
        G_Option.SQLPlus = sqlplus;
        G_Option.OracleHome = m_home.path();
        G_Option.TempDir = m_dir.filePath(QStringLiteral("temp"));
        G_Option.NLS_LANG = QStringLiteral("JAPANESE_JAPAN.JA16SJISTILDE");
        G_Option.UseLowerName = false;
        report = m_dir.filePath(QStringLiteral("report dir/REPORT.LST"));
        QDir().mkpath(QFileInfo(report).absolutePath());
        G_StatsOption = TStatsOption{QString(), report, QString(), QString()};
    }
    void TearDown() override {
        G_StatsOption = m_savedStats;
        ConnectionTest::TearDown();
    }

    QString admin(const QString& name) const {
        return m_home.filePath(QStringLiteral("rdbms/admin/") + name);
    }
    QString run(int n, const char* what) const {
        return readAll(sqlplus + QStringLiteral(".run%1/").arg(n) + QString::fromLatin1(what));
    }
    // What a run read after its three logon lines.
    QString script(int n) const { return run(n, "stdin").section(u'\n', 3); }
    int runs() const {
        int n = 0;
        while (QFileInfo::exists(sqlplus + QStringLiteral(".run%1").arg(n + 1)))
            ++n;
        return n;
    }

    void answerOwner(bool owner, const QString& user = QString()) {
        auto& rule = server->on(kStatsPackUserSQL);
        if (!user.isEmpty())
            rule.when([user](const qzo::test::Call& c) { return c.session.params.userName == user; });
        rule.returns({{"A", FieldType::Varchar2}, {"B", FieldType::Varchar2}},
                     owner ? std::vector<Row>{{"STATSPACK", "STATS$SNAPSHOT"}} : std::vector<Row>{});
    }
    void answerSnapshots(const std::vector<int>& ids) {
        std::vector<Row> rows;
        for (int id : ids)
            rows.push_back({id, QDateTime(QDate(2024, 5, 1), QTime(9, id % 60, 0)), 5});
        server->on(kSnapshotListSQL)
            .returns({{"SNAP_ID", FieldType::Number},
                      {"SNAP_TIME", FieldType::Date},
                      {"SNAP_LEVEL", FieldType::Number}},
                     rows);
    }

    TfrmStatsPack* openWindow(TfrmObject* owner) {
        TfrmStatsPack* w = TfrmStatsPack::ShowWindow(owner);
        server->clearLog();
        return w;
    }
    QStringList captions(TfrmStatsPack* w) const {
        QStringList out;
        for (int i = 0; i < w->lstSnapshot->ItemCount(); ++i) {
            QTreeWidgetItem* item = w->lstSnapshot->Items(i);
            out << item->text(0) + u'|' + item->text(1) + u'|' + item->text(2);
        }
        return out;
    }
    static void select(TfrmStatsPack* w, const QStringList& ids) {
        w->lstSnapshot->clearSelection();
        for (int i = 0; i < w->lstSnapshot->ItemCount(); ++i)
            if (ids.contains(w->lstSnapshot->Items(i)->text(0)))
                w->lstSnapshot->Items(i)->setSelected(true);
    }
    int windows() const {
        int n = 0;
        for (QMdiSubWindow* child : host->area.subWindowList())
            n += qobject_cast<TfrmStatsPack*>(child->widget()) != nullptr;
        return n;
    }

    QTemporaryDir m_home;
    QString sqlplus;
    QString report;

private:
    TStatsOption m_savedStats;
};

TEST_F(StatsPackTest, ShowWindow_ListsTheOwnersSnapshotsOnceAndRefusesOtherUsers) {
    answerOwner(true);
    answerSnapshots({3, 12});
    TfrmObject* cw = open();
    TfrmStatsPack* w = TfrmStatsPack::ShowWindow(cw);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("STATSPACK - SCOTT @ ORCL"));
    EXPECT_EQ(w->TaskCaption(), QStringLiteral("SCOTT @ ORCL"));
    EXPECT_EQ(captions(w), (QStringList{QStringLiteral("3|2024/05/01 09:03:00|LEVEL5"),
                                        QStringLiteral("12|2024/05/01 09:12:00|LEVEL5")}));
    EXPECT_TRUE(w->FIsCreate);
    EXPECT_EQ(w->cmbDBName->currentIndex(), w->FIndex);
    // the scripts of the Oracle home, the report file as stored
    EXPECT_EQ(w->txtStatsPack->text(), admin(QStringLiteral("spreport.sql")));
    EXPECT_EQ(w->txtPurge->text(), admin(QStringLiteral("sppurge.sql")));
    EXPECT_EQ(w->txtTruncate->text(), admin(QStringLiteral("sptrunc.sql")));
    EXPECT_EQ(w->txtReportFile->text(), report);
    EXPECT_EQ(w->FSQLPlus, sqlplus);
    EXPECT_FALSE(w->actView->isEnabled());
    EXPECT_FALSE(w->actDelete->isEnabled());
    EXPECT_TRUE(w->actTruncate->isEnabled());

    // The same caption brings the open window up instead.
    EXPECT_THROW(TfrmStatsPack::ShowWindow(cw), qzo::platform::EAbort);
    EXPECT_EQ(windows(), 1);

    // A user that owns the package but no snapshot table is refused.
    answerServerFacts(QStringLiteral("12.1.0.2.0"), 66, QStringLiteral("HR"));
    TfrmObject* hr = open(QStringLiteral("HR"));
    server->on(kStatsPackUserSQL)
        .when([](const qzo::test::Call& c) { return c.session.params.userName == QStringLiteral("HR"); })
        .returns({{"A", FieldType::Varchar2}, {"B", FieldType::Varchar2}}, {});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(TfrmStatsPack::ShowWindow(hr), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("STATSPACK専用のユーザーで接続してください。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONINFORMATION);
    EXPECT_EQ(windows(), 1);
}

// Each report run replaces the file at the report path. Chosen as "week", the
// path is week.LST, which the save dialog did not ask about: an existing one is
// asked about, and No keeps the path as it was.
TEST_F(StatsPackTest, AReportFileOfTheCompletedNameIsAskedAboutBeforeItIsTaken) {
    answerOwner(true);
    answerSnapshots({3});
    TfrmStatsPack* w = TfrmStatsPack::ShowWindow(open());
    const QString week = m_dir.path() + QStringLiteral("/week.LST");
    {
        QFile f(week);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString before = w->txtReportFile->text();
    for (const int answer : {mb::IDNO, mb::IDYES}) {
        SCOPED_TRACE(answer);
        qzo::test::ScriptedResponder responder;
        responder
            .answerDialogOf<QFileDialog>([this](QFileDialog* d) {
                d->selectFile(m_dir.path() + QStringLiteral("/week"));
                return int(QDialog::Accepted);
            })
            .answer(answer);
        w->btnReportFileClick();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("%1 はすでに存在します。\r\n上書きしますか？").arg(week));
        EXPECT_EQ(w->txtReportFile->text(), answer == mb::IDYES ? week : before);
    }
}

TEST_F(StatsPackTest, ShowWindow_ClosesWhenTheSnapshotsCannotBeRead) {
    answerOwner(true);
    server->on(kSnapshotListSQL).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    TfrmObject* cw = open();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(TfrmStatsPack::ShowWindow(cw), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("情報を取得できませんでした。\r\n画面を終了します。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_EQ(windows(), 0);
}

TEST_F(StatsPackTest, SwitchingToAnotherUserKeepsThePreviousConnection) {
    answerOwner(true, QStringLiteral("SCOTT"));
    answerSnapshots({1, 2});
    TfrmObject* scott = open();
    answerServerFacts(QStringLiteral("12.1.0.2.0"), 66, QStringLiteral("HR"));
    TfrmObject* hr = open(QStringLiteral("HR"));
    answerOwner(false, QStringLiteral("HR"));
    TfrmStatsPack* w = openWindow(scott);
    ASSERT_EQ(w->cmbDBName->count(), 2);
    ASSERT_EQ(w->cmbDBName->currentIndex(), 0);

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->cmbDBName->setCurrentIndex(1);
    w->cmbDBNameChange(1);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("STATSPACK専用のユーザーで接続している必要があります。"));
    EXPECT_EQ(w->cmbDBName->currentIndex(), 0);
    EXPECT_EQ(w->OwnerForm(), scott);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("STATSPACK - SCOTT @ ORCL"));
    EXPECT_EQ(w->lstSnapshot->ItemCount(), 2);

    // The connection list changes: the combo follows it, and the window goes
    // with its own connection.
    QPointer<TfrmStatsPack> alive(w);
    ASSERT_TRUE(closeWindow(hr));
    QApplication::processEvents();
    qzo::platform::sendWindowMessage(w, qzo::platform::WM_DBCHANGE);
    ASSERT_TRUE(alive);
    EXPECT_EQ(w->cmbDBName->count(), 1);
    EXPECT_EQ(w->cmbDBName->currentIndex(), 0);
    EXPECT_EQ(w->OwnerForm(), scott);
    ASSERT_TRUE(closeWindow(scott));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (alive)
        qzo::platform::sendWindowMessage(w, qzo::platform::WM_DBCHANGE);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
}

TEST_F(StatsPackTest, ASnapshotListThatKeepsFailingAfterASwitchIsTriedTwiceThenTheComboGoesBack) {
    answerOwner(true);
    answerSnapshots({1});
    TfrmObject* scott = open();
    answerServerFacts(QStringLiteral("12.1.0.2.0"), 66, QStringLiteral("PERF"));
    open(QStringLiteral("PERF"));
    TfrmStatsPack* w = openWindow(scott);
    server->on(kSnapshotListSQL)
        .when([](const qzo::test::Call& c) { return c.session.params.userName == QStringLiteral("PERF"); })
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->cmbDBName->setCurrentIndex(1);
    w->cmbDBNameChange(1);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("情報を取得できませんでした。"));
    int reads = 0;
    for (const auto& e : server->log())
        reads += e.sql == kSnapshotListSQL;
    EXPECT_EQ(reads, 3);  // twice for PERF, once more for SCOTT
    EXPECT_EQ(w->cmbDBName->currentIndex(), 0);
    EXPECT_EQ(w->OwnerForm(), scott);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("STATSPACK - SCOTT @ ORCL"));
    EXPECT_EQ(w->lstSnapshot->ItemCount(), 1);
}

// A snapshot list read that fails, at its start or part-way through the rows
// (Esc), leaves the snapshots shown as they were, selection and all, and never
// passes the rows read before it stopped for the whole list.
TEST_F(StatsPackTest, ASnapshotListReadThatFailsKeepsTheSnapshotsShown) {
    answerOwner(true);
    answerSnapshots({3, 12});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    const QStringList shown = captions(w);
    select(w, {QStringLiteral("12")});
    const std::vector<Row> three = {{3, QDateTime(QDate(2024, 5, 1), QTime(9, 3, 0)), 5},
                                    {12, QDateTime(QDate(2024, 5, 1), QTime(9, 12, 0)), 5},
                                    {13, QDateTime(QDate(2024, 5, 1), QTime(9, 13, 0)), 7}};
    const std::vector<qzo::db::ColumnInfo> columns = {
        {"SNAP_ID", FieldType::Number}, {"SNAP_TIME", FieldType::Date}, {"SNAP_LEVEL", FieldType::Number}};
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc part-way" : "refused");
        if (esc) {
            qzo::test::Rule& slow = server->on(kSnapshotListSQL).returns(columns, three).holdsFetchAt(1);
            const qzo::test::EscWhenHeld press(w, slow);
            try {
                w->LoadSnapshots();
                ADD_FAILURE() << "the stopped read came back as read";
            } catch (const qzo::db::EOracleError& e) {
                EXPECT_EQ(e.ErrorCode(), qzo::db::ora::UserCancel);
            }
            EXPECT_TRUE(press.pressed());
        } else {
            server->on(kSnapshotListSQL)
                .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
            EXPECT_THROW(w->LoadSnapshots(), qzo::db::EOracleError);
        }
        EXPECT_EQ(captions(w), shown);
        ASSERT_EQ(w->lstSnapshot->selectedItems().size(), 1);
        EXPECT_EQ(w->lstSnapshot->selectedItems()[0]->text(0), QStringLiteral("12"));
        EXPECT_TRUE(w->actDelete->isEnabled());
    }

    // A read that succeeds replaces them, aligned as the columns are.
    server->on(kSnapshotListSQL).returns(columns, three);
    w->LoadSnapshots();
    ASSERT_EQ(captions(w).size(), 3);
    EXPECT_EQ(captions(w)[2], QStringLiteral("13|2024/05/01 09:13:00|LEVEL7"));
    EXPECT_EQ(w->lstSnapshot->Items(2)->textAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(w->actDelete->isEnabled());
}

TEST_F(StatsPackTest, TakingASnapshotSendsTheBlockOfTheChosenLevelPerVersion) {
    answerOwner(true);
    answerSnapshots({1});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    struct Case {
        int dbVer;
        int position;
        int offered;
        QString block;
    };
    const Case cases[] = {
        {qzo::app::release::kOracle8_1_7, 1, 2,
         QStringLiteral("BEGIN\r\n    statspack.snap(5);\r\nEND;\r\n")},
        {qzo::app::release::kOracle9_0_1, 2, 3,
         QStringLiteral("DECLARE\r\n    RET INTEGER;\r\nBEGIN\r\n    RET := statspack.snap(6);\r\nEND;\r\n")},
        {190300, 4, 5,
         QStringLiteral(
             "DECLARE\r\n    RET INTEGER;\r\nBEGIN\r\n    RET := statspack.snap(10);\r\nEND;\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbVer);
        cw->DBVer = c.dbVer;
        server->on(c.block).affects(0);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answerDialog([&](QDialog* d) {
            auto* combo = d->findChild<QComboBox*>(QStringLiteral("Combo"));
            EXPECT_EQ(combo->count(), c.offered);
            EXPECT_EQ(combo->currentIndex(), 1);
            combo->setCurrentIndex(c.position);
            return int(QDialog::Accepted);
        });
        responder.answer(mb::IDOK);
        w->actExecExecute();
        EXPECT_EQ(server->statements(), (QStringList{c.block, kSnapshotListSQL}));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("スナップショットを取得しました。"));
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONINFORMATION);
    }
}

TEST_F(StatsPackTest, AFailedSnapshotIsReportedAndCancelTakesNone) {
    answerOwner(true);
    answerSnapshots({1});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    server->onRegex(QStringLiteral("statspack\\.snap")).fails(6550, QStringLiteral("ORA-06550: PLS-00201"));
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(int(QDialog::Rejected));
    w->actExecExecute();
    EXPECT_FALSE(server->lastStatement(QStringLiteral("DECLARE")).has_value());

    responder.answerDialog(int(QDialog::Accepted)).answer(mb::IDOK);
    EXPECT_THROW(w->actExecExecute(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("スナップショットの取得に失敗しました。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
}

TEST_F(StatsPackTest, ReportRunsSqlPlusWithTheLogonOnlyOnItsStandardInputAndShowsTheReport) {
    answerOwner(true);
    answerSnapshots({7, 9, 12});
    TfrmObject* cw =
        TfrmObject::Create(&host->main, QStringLiteral("ORCL"), QStringLiteral("SCOTT"),
                           QStringLiteral("p@s s/w&rd"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF);
    TfrmStatsPack* w = openWindow(cw);
    writeFile(report, "old report");
    select(w, {QStringLiteral("12"), QStringLiteral("7")});
    w->UpdateActions();
    EXPECT_TRUE(w->actView->isEnabled());

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actViewExecute();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("STATSPACKのレポート出力を実行しますか？"));
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("STATSPACKの実行が完了しました。"));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONINFORMATION);

    ASSERT_EQ(runs(), 1);
    EXPECT_EQ(run(1, "args"), QStringLiteral("/nolog\n"));
    EXPECT_EQ(run(1, "stdin"),
              QStringLiteral("SET DEFINE OFF\nCONNECT SCOTT/\"p@s s/w&rd\"@ORCL\nSET DEFINE ON\n") +
                  QStringLiteral("DEFINE num_days = ''\nDEFINE begin_snap = 7\nDEFINE end_snap = 12\n"
                                 "DEFINE report_name = '\"") +
                  report + QStringLiteral("\"'\n@\"") + admin(QStringLiteral("spreport.sql")) +
                  QStringLiteral("\"\nEXIT\n"));
    // Nothing the run left behind holds the password.
    const QStringList left = QDir(G_Option.TempDir).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : left)
        EXPECT_FALSE(readAll(QDir(G_Option.TempDir).filePath(name)).contains(QStringLiteral("w&rd")))
            << name.toStdString();
    EXPECT_EQ(run(1, "pwd").trimmed(), QDir(G_Option.TempDir).absolutePath());
    EXPECT_EQ(run(1, "nls"), QStringLiteral("JAPANESE_JAPAN.JA16SJISTILDE"));

    EXPECT_EQ(w->txtLog->Text(),
              QStringLiteral("STATSPACK report\nLoad Profile\n  Wait Events  12\nレポート\n"));
    EXPECT_EQ(G_StatsOption.StatsPack, admin(QStringLiteral("spreport.sql")));
    EXPECT_EQ(G_StatsOption.Report, report);
}

TEST_F(StatsPackTest, BelowServer10TheReportPathGoesAsItIsAndItsFolderIsMade) {
    answerOwner(true);
    answerSnapshots({7, 12});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    cw->DBVer = 90208;
    const QString newReport = m_dir.filePath(QStringLiteral("new dir/R.LST"));
    w->txtReportFile->setText(newReport);
    select(w, {QStringLiteral("7"), QStringLiteral("12")});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actViewExecute();
    EXPECT_EQ(script(1).split(u'\n').value(3), QStringLiteral("DEFINE report_name = '") + newReport + u'\'');
    EXPECT_TRUE(QFileInfo::exists(newReport));
    EXPECT_EQ(G_StatsOption.Report, newReport);
}

TEST_F(StatsPackTest, AReportThatSqlPlusDidNotWriteFails) {
    answerOwner(true);
    answerSnapshots({7, 12});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    writeFile(report, "old report");
    writeFile(sqlplus + QStringLiteral(".noreport"), "");
    select(w, {QStringLiteral("7"), QStringLiteral("12")});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_THROW(w->actViewExecute(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 2);
    // Without a message of its own, the last lines SQL*Plus printed tell what it did.
    QStringList last;
    for (int i = 3985; i < 4000; ++i)
        last << QStringLiteral("SQL*Plus output line %1").arg(i);
    EXPECT_EQ(responder.messages()[1].text,
              QStringLiteral("STATSPACKの実行に失敗しました。\r\n\r\n") + last.join(QStringLiteral("\r\n")));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONERROR);
    EXPECT_FALSE(QFileInfo::exists(report)) << "the old report would pass for the new one";
    // The whole of the output stays in the log.
    const QStringList log = w->txtLog->Text().split(u'\n');
    ASSERT_EQ(log.size(), 4000);
    EXPECT_EQ(log.first(), QStringLiteral("SQL*Plus output line 0"));
    EXPECT_EQ(log.last(), QStringLiteral("SQL*Plus output line 3999"));

    // Without SQL*Plus nothing runs, and the run fails the same way.
    w->FSQLPlus.clear();
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_THROW(w->actViewExecute(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("STATSPACKの実行に失敗しました。"));
    EXPECT_EQ(runs(), 1);
}

TEST_F(StatsPackTest, AFailedReportShowsWhatSqlPlusSaidAndNeverThePassword) {
    answerOwner(true);
    answerSnapshots({7, 12});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    select(w, {QStringLiteral("7"), QStringLiteral("12")});
    // What the fake is told to do, with the lines the box shows after the fixed text.
    const std::tuple<const char*, const char*, QString> cases[] = {
        // A refused logon: the server's message once, however often the script says so.
        {".refuse", "",
         QStringLiteral("ORA-01017: invalid username/password; logon denied\r\nSP2-0640: Not connected")},
        // An error inside the script, with the line it stood at.
        {".exit", "1", QStringLiteral("ERROR at line 1:\r\nORA-00942: table or view does not exist")},
    };
    for (const auto& [flag, content, shown] : cases) {
        writeFile(sqlplus + QString::fromLatin1(flag), content);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        EXPECT_THROW(w->actViewExecute(), qzo::platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[1].text,
                  QStringLiteral("STATSPACKの実行に失敗しました。\r\n\r\n") + shown)
            << flag;
        QFile::remove(sqlplus + QString::fromLatin1(flag));
    }
    // A tool that repeats the logon shows it without the password, in the box
    // and in the log.
    writeFile(sqlplus + QStringLiteral(".echo"), "");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_THROW(w->actViewExecute(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[1].text.contains(QStringLiteral("CONNECT SCOTT/\"********\"@ORCL")))
        << responder.messages()[1].text.toStdString();
    EXPECT_TRUE(w->txtLog->Text().contains(QStringLiteral("CONNECT SCOTT/\"********\"@ORCL")));
    for (const QString& shown : {responder.messages()[1].text, w->txtLog->Text()})
        EXPECT_FALSE(shown.contains(QStringLiteral("tiger"))) << shown.toStdString();
    EXPECT_EQ(runs(), 3);
}

TEST_F(StatsPackTest, ReportChecksStopWithTheirMessageAndFocus) {
    answerOwner(true);
    answerSnapshots({7, 12, 13});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    const QString other = m_home.filePath(QStringLiteral("rdbms/admin/myreport.sql"));
    writeFile(other, "--\n");
    const QString lowerStatsRep = m_home.filePath(QStringLiteral("rdbms/admin/statsrep.sql"));
    writeFile(lowerStatsRep, "--\n");
    struct Case {
        QStringList selected;
        QString script;
        QString reportFile;
        QString message;
        QWidget* focus;
    };
    const QString missing = m_home.filePath(QStringLiteral("rdbms/admin/gone.sql"));
    host->area.show();
    QApplication::setActiveWindow(&host->area);
    const Case cases[] = {
        {{QStringLiteral("7")},
         admin(QStringLiteral("spreport.sql")),
         report,
         QStringLiteral("スナップショットを2つ選択する必要があります。"),
         w->lstSnapshot},
        {{QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("13")},
         admin(QStringLiteral("spreport.sql")),
         report,
         QStringLiteral("スナップショットを2つ選択する必要があります。"),
         w->lstSnapshot},
        {{QStringLiteral("7"), QStringLiteral("12")},
         QStringLiteral(" "),
         report,
         QStringLiteral("使用するSQLファイルを指定してください。"),
         w->txtStatsPack},
        {{QStringLiteral("7"), QStringLiteral("12")},
         admin(QStringLiteral("spreport.sql")),
         QString(),
         QStringLiteral("レポートの出力場所を指定してください。"),
         w->txtReportFile},
        {{QStringLiteral("7"), QStringLiteral("12")},
         missing,
         report,
         QStringLiteral("指定したSQLファイルが存在していません。"),
         w->txtStatsPack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        select(w, c.selected);
        w->txtStatsPack->setText(c.script);
        w->txtReportFile->setText(c.reportFile);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_THROW(w->actViewExecute(), qzo::platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, c.message);
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
        EXPECT_TRUE(c.focus->hasFocus());
    }

    // Another script name asks first; No stops, and "no" to running stops quietly.
    select(w, {QStringLiteral("7"), QStringLiteral("12")});
    w->txtStatsPack->setText(other);
    w->txtReportFile->setText(report);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO);
        EXPECT_THROW(w->actViewExecute(), qzo::platform::EAbort);
        EXPECT_EQ(
            responder.messages()[0].text,
            QStringLiteral("レポート出力用のSQLファイルでない可能性があります。\r\n\r\n続行しますか？"));
        EXPECT_EQ(responder.messages()[0].buttons(), mb::YESNO);
    }
    w->txtStatsPack->setText(lowerStatsRep);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO);
        w->actViewExecute();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("STATSPACKのレポート出力を実行しますか？"));
    }
    EXPECT_EQ(runs(), 0);
}

TEST_F(StatsPackTest, PurgeRunsOncePerSelectedSnapshotAndNamesThoseThatFailed) {
    answerOwner(true);
    answerSnapshots({3, 5, 8, 9});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    select(w, {QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("8")});
    w->UpdateActions();
    EXPECT_TRUE(w->actPurge->isEnabled());
    EXPECT_FALSE(w->actView->isEnabled());
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->actDelete->trigger();
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("選択したスナップショットを削除しますか？"));
        EXPECT_EQ(responder.messages()[1].text, QStringLiteral("スナップショットを削除しました。"));
    }
    ASSERT_EQ(runs(), 3);
    const QString call =
        QStringLiteral("@\"") + admin(QStringLiteral("sppurge.sql")) + QStringLiteral("\"\n");
    const auto purge = [&call](const char* id) {
        return QStringLiteral("WHENEVER SQLERROR EXIT FAILURE\nDEFINE losnapid = %1\nDEFINE hisnapid = %1\n")
                   .arg(QString::fromLatin1(id)) +
               call + QStringLiteral("EXIT\n");
    };
    EXPECT_EQ(script(1), purge("3"));
    EXPECT_EQ(script(2), purge("8"));
    EXPECT_EQ(script(3), purge("9"));
    EXPECT_EQ(G_StatsOption.Purge, admin(QStringLiteral("sppurge.sql")));
    EXPECT_TRUE(server->lastStatement(kSnapshotListSQL).has_value());

    // A run that does not end normally names its snapshot; the others still run.
    writeFile(sqlplus + QStringLiteral(".crash"), "DEFINE losnapid = 3");
    select(w, {QStringLiteral("3"), QStringLiteral("5")});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actPurgeExecute();
    EXPECT_EQ(runs(), 5);
    ASSERT_EQ(responder.messages().size(), 2);
    // SQL*Plus was killed before it printed anything.
    EXPECT_EQ(responder.messages()[1].text,
              QStringLiteral("スナップショットの削除に失敗しました。\r\nID: 3"));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONINFORMATION);
}

TEST_F(StatsPackTest, ARefusedLogonFailsThePurgeAndTheTruncate) {
    const QString kRefused =
        QStringLiteral("ORA-01017: invalid username/password; logon denied\r\nSP2-0640: Not connected");
    answerOwner(true);
    answerSnapshots({3, 5});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    writeFile(sqlplus + QStringLiteral(".refuse"), "");
    select(w, {QStringLiteral("3"), QStringLiteral("5")});
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->actPurgeExecute();
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[1].text,
                  QStringLiteral("スナップショットの削除に失敗しました。\r\nID: 3, 5\r\n\r\n") + kRefused);
    }
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actTruncateExecute();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text,
              QStringLiteral("スナップショットの削除に失敗しました。\r\n\r\n") + kRefused);
    EXPECT_EQ(runs(), 3);
}

TEST_F(StatsPackTest, AnErrorInsideThePurgeOrTheTruncateFailsTheRunByItsExitCode) {
    const QString kError = QStringLiteral("ERROR at line 1:\r\nORA-00942: table or view does not exist");
    answerOwner(true);
    answerSnapshots({3});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    writeFile(sqlplus + QStringLiteral(".exit"), "1");
    select(w, {QStringLiteral("3")});
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->actPurgeExecute();
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[1].text,
                  QStringLiteral("スナップショットの削除に失敗しました。\r\nID: 3\r\n\r\n") + kError);
    }
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actTruncateExecute();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text,
              QStringLiteral("スナップショットの削除に失敗しました。\r\n\r\n") + kError);
    EXPECT_EQ(runs(), 2);
}

TEST_F(StatsPackTest, EscDuringARunOrTheSnapshotStopsTheActionAndSaysItStopped) {
    answerOwner(true);
    answerSnapshots({3, 5, 8});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    QApplication::setActiveWindow(&host->area);
    writeFile(sqlplus + QStringLiteral(".sleep"), "");
    w->txtStatsPack->setText(admin(QStringLiteral("spreport.sql")));
    w->txtReportFile->setText(report);
    struct Case {
        const char* name;
        QStringList selected;
        std::function<void()> run;
    };
    const Case cases[] = {
        // Three snapshots to purge: the Esc in the first run is the end of all three.
        {"purge",
         {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("8")},
         [w] { w->actPurgeExecute(); }},
        {"truncate", {QStringLiteral("3")}, [w] { w->actTruncateExecute(); }},
        {"report", {QStringLiteral("3"), QStringLiteral("8")}, [w] { w->actViewExecute(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = runs();
        select(w, c.selected);
        host->status.clear();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        {
            qzo::test::EscWhenHeld press(w, [this, before] { return runs() > before; });
            try {
                c.run();
            } catch (const qzo::platform::EAbort&) {
            }
            press.Stopped();
        }
        EXPECT_EQ(runs(), before + 1) << "a run began after the Esc";
        ASSERT_EQ(responder.messages().size(), 1) << responder.messages().back().text.toStdString();
        EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
    }
    // The part of the report SQL*Plus wrote before the stop must not pass for one.
    EXPECT_FALSE(QFileInfo::exists(report));

    // Esc while the server takes the snapshot: no failure box, no snapshot taken.
    qzo::test::Rule& snap = server->onRegex(QStringLiteral("statspack\\.snap")).affects(0).hold();
    host->status.clear();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(int(QDialog::Accepted));
    {
        qzo::test::EscWhenHeld press(w, snap);
        try {
            w->actExecExecute();
        } catch (const qzo::platform::EAbort&) {
        }
        press.Stopped();
    }
    EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().value(0).text.toStdString();
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
}

TEST_F(StatsPackTest, AnOldReportThatCannotGoFailsTheReportAndIsNotToldAsTheEarlierRunsStop) {
    answerOwner(true);
    answerSnapshots({3, 8});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    QApplication::setActiveWindow(&host->area);
    w->txtStatsPack->setText(admin(QStringLiteral("spreport.sql")));
    w->txtReportFile->setText(report);
    select(w, {QStringLiteral("3"), QStringLiteral("8")});
    // A report run stopped by Esc.
    writeFile(sqlplus + QStringLiteral(".sleep"), "");
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        qzo::test::EscWhenHeld press(w, [this] { return runs() > 0; });
        EXPECT_THROW(w->actViewExecute(), qzo::platform::EAbort);
        press.Stopped();
    }
    ASSERT_EQ(runs(), 1);
    ASSERT_EQ(host->status, QStringLiteral("処理を中断しました。"));

    // The next report's old file cannot be removed (a folder of that name): no
    // run starts, and the report fails as such.
    QFile::remove(sqlplus + QStringLiteral(".sleep"));
    ASSERT_TRUE(QDir().mkpath(report));
    writeFile(report + QStringLiteral("/inside"), "kept");
    host->status.clear();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_THROW(w->actViewExecute(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("STATSPACKの実行に失敗しました。"));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONERROR);
    EXPECT_NE(host->status, QStringLiteral("処理を中断しました。"));
    EXPECT_EQ(runs(), 1);
    EXPECT_TRUE(QFileInfo::exists(report + QStringLiteral("/inside")));
}

TEST_F(StatsPackTest, AReportFolderThatDoesNotExistIsMadeForEveryRelease) {
    answerOwner(true);
    answerSnapshots({7, 12});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    const QString fresh = m_dir.filePath(QStringLiteral("Documents/REPORT.LST"));
    w->txtReportFile->setText(fresh);
    select(w, {QStringLiteral("7"), QStringLiteral("12")});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actViewExecute();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("STATSPACKの実行が完了しました。"));
    EXPECT_TRUE(QFileInfo::exists(fresh));

    // A folder that cannot be made is named, and nothing runs.
    writeFile(m_dir.filePath(QStringLiteral("plain")), "a file");
    w->txtReportFile->setText(m_dir.filePath(QStringLiteral("plain/REPORT.LST")));
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_THROW(w->actViewExecute(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("レポートの出力先フォルダを作成できませんでした。\r\n") +
                  m_dir.filePath(QStringLiteral("plain")));
    EXPECT_EQ(runs(), 1);
}

TEST(StatsPackRun, StandardInputIsInTheCharacterSetOfSqlPlusNlsLang) {
    TStatsPackRun run;
    run.connectCommand = QStringLiteral("CONNECT SCOTT/\"pw\"@ORCL");
    run.startCommand = QStringLiteral("@\"/o/spreport.sql\"");
    run.before = ReportInput(7, 12, QStringLiteral("\"/報告/R.LST\"")).before;
    run.answers = {QStringLiteral("EXIT")};
    run.nlsLang = QStringLiteral("JAPANESE_JAPAN.JA16SJIS");
    const QByteArray expected =
        QByteArray("SET DEFINE OFF\nCONNECT SCOTT/\"pw\"@ORCL\nSET DEFINE ON\n"
                   "DEFINE num_days = ''\nDEFINE begin_snap = 7\nDEFINE end_snap = 12\n"
                   "DEFINE report_name = '\"/\x95\xf1\x8d\x90/R.LST\"'\n"
                   "@\"/o/spreport.sql\"\nEXIT\n");
    EXPECT_EQ(StatsPackStandardInput(run).bytes, expected);
    run.nlsLang = QStringLiteral("AMERICAN_AMERICA.AL32UTF8");
    EXPECT_TRUE(StatsPackStandardInput(run).bytes.contains("/\xe5\xa0\xb1\xe5\x91\x8a/"));
    // A character the set cannot hold stops the run before SQL*Plus reads a "?".
    run.nlsLang = QStringLiteral("AMERICAN_AMERICA.US7ASCII");
    const auto ascii = StatsPackStandardInput(run);
    EXPECT_FALSE(ascii.ok());
    EXPECT_TRUE(ascii.bytes.isEmpty());
}

TEST_F(StatsPackTest, TruncateSendsAnEmptyAnswerAndChecksItsScript) {
    answerOwner(true);
    answerSnapshots({3});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->actTruncateExecute();
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("すべてのスナップショットを削除しますか？"));
        EXPECT_EQ(responder.messages()[1].text, QStringLiteral("スナップショットを削除しました。"));
    }
    ASSERT_EQ(runs(), 1);
    // Exactly one empty line answers the truncate's question.
    EXPECT_EQ(script(1), QStringLiteral("WHENEVER SQLERROR EXIT FAILURE\n@\"") +
                             admin(QStringLiteral("sptrunc.sql")) + QStringLiteral("\"\n\nEXIT\n"));
    EXPECT_EQ(G_StatsOption.Truncate, admin(QStringLiteral("sptrunc.sql")));

    // Another file name asks; an empty path and SQL*Plus missing fail with their messages.
    const QString other = m_home.filePath(QStringLiteral("rdbms/admin/clear.sql"));
    writeFile(other, "--\n");
    w->txtTruncate->setText(other);
    w->FSQLPlus.clear();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDYES).answer(mb::IDOK);
        w->actTruncateExecute();
        ASSERT_EQ(responder.messages().size(), 3);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("全件削除用のSQLファイルでない可能性があります。\r\n\r\n続行しますか？"));
        EXPECT_EQ(responder.messages()[2].text, QStringLiteral("スナップショットの削除に失敗しました。"));
        EXPECT_EQ(responder.messages()[2].icon(), mb::ICONWARNING);
    }
    w->txtTruncate->clear();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->actTruncateExecute(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("使用するSQLファイルを指定してください。"));
    EXPECT_EQ(runs(), 1);
}

TEST_F(StatsPackTest, FilePickersFillTheirEditsAndTheReportGetsItsExtension) {
    answerOwner(true);
    answerSnapshots({});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    EXPECT_FALSE(w->actTruncate->isEnabled());
    const QString chosen = m_home.filePath(QStringLiteral("rdbms/admin/sppurge.sql"));
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("指定削除実行ファイルの選択"));
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        d->selectFile(chosen);
        return int(QDialog::Accepted);
    });
    w->txtPurge->clear();
    w->btnPurge->click();
    EXPECT_EQ(w->txtPurge->text(), chosen);

    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("レポート出力の設定"));
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        d->selectFile(m_dir.filePath(QStringLiteral("weekly")));
        return int(QDialog::Accepted);
    });
    w->btnReportFile->click();
    EXPECT_EQ(w->txtReportFile->text(), m_dir.filePath(QStringLiteral("weekly.LST")));
    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        d->selectFile(m_dir.filePath(QStringLiteral("weekly.txt")));
        return int(QDialog::Accepted);
    });
    w->btnReportFile->click();
    EXPECT_EQ(w->txtReportFile->text(), m_dir.filePath(QStringLiteral("weekly.txt")));
    responder.answerDialog(int(QDialog::Rejected));
    w->btnStatsPack->click();
    EXPECT_EQ(w->txtStatsPack->text(), admin(QStringLiteral("spreport.sql")));
}

TEST_F(StatsPackTest, LayoutFollowsTheWidthAndKeepsTheColumns) {
    answerOwner(true);
    answerSnapshots({1});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    // The default is wide enough for the column's title, 取得レベル not cut.
    QHeaderView* header = w->lstSnapshot->header();
    EXPECT_GE(header->sectionSize(2), 100);
    EXPECT_GE(header->sectionSize(2), header->sectionSizeHint(2));
    w->pnlTop->resize(900, w->pnlTop->height());
    w->FormResize();
    // Every column shows whole inside the list (its layout placed as on showing).
    w->grpSnapshot->layout()->activate();
    int columns = 0;
    for (int i = 0; i < header->count(); ++i)
        columns += header->sectionSize(i);
    EXPECT_LE(columns, w->lstSnapshot->width() - 2 * w->lstSnapshot->frameWidth() -
                           w->lstSnapshot->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    EXPECT_GT(w->grpReport->x(), w->grpSnapshot->geometry().right());
    const int width = 900 - w->grpReport->x() - 2;
    EXPECT_EQ(w->grpReport->width(), width);
    EXPECT_EQ(w->grpDelete->width(), width);
    // Each caption has the room its text needs ("レポート出力実行ファイル" whole),
    // and its edit begins after it.
    for (QGroupBox* group : {w->grpReport, w->grpDelete})
        for (QLabel* label : group->findChildren<QLabel*>()) {
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->text().toStdString();
            EXPECT_LE(label->geometry().right(), w->txtStatsPack->x()) << label->text().toStdString();
        }
    for (QLineEdit* edit : {w->txtStatsPack, w->txtReportFile, w->txtPurge, w->txtTruncate})
        EXPECT_EQ(edit->width(), w->txtStatsPack->width());
    EXPECT_EQ(w->btnTruncate->x(), w->txtTruncate->x() + w->txtTruncate->width() + 2);
    EXPECT_LE(w->btnTruncate->geometry().right(), w->grpDelete->width());

    w->lstSnapshot->header()->resizeSection(0, 50);
    w->SaveLayout();
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\STATSPACK"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("COL1"), 0), 50);
    EXPECT_EQ(reg.GetInteger(QStringLiteral("COL3"), 0), 100);
    reg.WriteInteger(QStringLiteral("COL2"), 77);
    reg.CloseKey();
    w->LoadLayout();
    EXPECT_EQ(w->lstSnapshot->header()->sectionSize(1), 77);
}

TEST_F(StatsPackTest, ViewerMarksSectionTitlesOnYellowAndAClickShowsTheirDescription) {
    answerOwner(true);
    answerSnapshots({1});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    ASSERT_EQ(w->txtLog->ReserveWordList().size(), 75);
    EXPECT_EQ(w->txtLog->ReserveWordList().first(), QStringLiteral("QZSTSDataBase"));
    EXPECT_EQ(w->txtLog->lexer()->paper(TqzMemoLexer::Reserve), QColor(Qt::yellow));
    {
        // the marking follows the colour scheme, readable in both, and the titles
        // stay marked through the change
        const auto restore = qScopeGuard([] { qzo::app::ApplyScheme(false); });
        qzo::app::ApplyScheme(true);
        EXPECT_EQ(w->txtLog->ReserveWordList().size(), 75);
        const QColor back = w->txtLog->lexer()->paper(TqzMemoLexer::Reserve);
        EXPECT_EQ(back, qzo::app::SchemeColor(qzo::app::TSchemeRole::EditorHit, true));
        EXPECT_GE(qzo::app::ContrastRatio(w->txtLog->lexer()->color(TqzMemoLexer::Reserve), back), 4.5);
        qzo::app::ApplyScheme(false);
        EXPECT_EQ(w->txtLog->ReserveWordList().size(), 75);
        EXPECT_EQ(w->txtLog->lexer()->paper(TqzMemoLexer::Reserve), QColor(Qt::yellow));
    }

    w->txtLog->SetText(QStringLiteral("Load Profile\n Wait Events  12\nload profile x\nInstance CPU\n"));
    w->txtLog->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    auto styleAt = [&](int line, int index) {
        const long pos = w->txtLog->positionFromLineIndex(line, index);
        return int(w->txtLog->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos));
    };
    EXPECT_EQ(styleAt(0, 0), TqzMemoLexer::Reserve);
    EXPECT_EQ(styleAt(0, 5), TqzMemoLexer::Reserve);
    EXPECT_EQ(styleAt(1, 1), TqzMemoLexer::Reserve);
    EXPECT_EQ(styleAt(1, 14), TqzMemoLexer::Int);
    EXPECT_NE(styleAt(2, 0), TqzMemoLexer::Reserve);  // the phrase runs on into "x"
    EXPECT_EQ(styleAt(3, 0), TqzMemoLexer::Reserve);

    QStringList value, desc;
    GetItemDescTable(value, desc);
    w->resize(800, 600);
    w->show();
    auto clickAt = [&](int line, int index) {
        w->txtLog->setCursorPosition(line, index);
        w->txtLog->SetRowCol(line, index);
        w->txtLogClick();
        return w->Hint();
    };
    EXPECT_EQ(clickAt(0, 1), SectionDescription(value, desc, QStringLiteral("Load Profile")));
    EXPECT_TRUE(clickAt(0, 1).contains(QStringLiteral("\r\n")));
    EXPECT_EQ(clickAt(1, 2), SectionDescription(value, desc, QStringLiteral("Wait Events")));
    EXPECT_TRUE(clickAt(1, 14).isEmpty());
    w->txtLog->SetText(QStringLiteral("LOAD PROFILE\n"));
    EXPECT_EQ(clickAt(0, 0), SectionDescription(value, desc, QStringLiteral("Load Profile")));

    // A real click on the memo goes the same way.
    w->txtLog->SetText(QStringLiteral("Instance CPU\n"));
    const QPoint p(w->txtLog->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, 2),
                   w->txtLog->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, 2) + 3);
    QTest::mouseClick(w->txtLog->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(w->Hint(), SectionDescription(value, desc, QStringLiteral("Instance CPU")));
    // Resting over the memo shows the window's hint.
    QToolTip::showText(w->txtLog->viewport()->mapToGlobal(p), QStringLiteral("other"), w->txtLog);
    ASSERT_EQ(QToolTip::text(), QStringLiteral("other"));
    QHelpEvent rest(QEvent::ToolTip, p, w->txtLog->viewport()->mapToGlobal(p));
    QApplication::sendEvent(w->txtLog->viewport(), &rest);
    EXPECT_EQ(QToolTip::text(), w->Hint());
}

TEST_F(StatsPackTest, AdministrationCommandOpensTheWindowAbove816) {
    answerOwner(true);
    answerSnapshots({1});
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    EXPECT_FALSE(qzo::app::catalog().Command(QStringLiteral("actAdminStatsPack")).Built());
    RegisterTuning();
    const qzo::app::TCommand& command = qzo::app::catalog().Command(QStringLiteral("actAdminStatsPack"));
    TfrmObject* cw = open();
    EXPECT_FALSE(command.EnabledFor(nullptr));
    EXPECT_TRUE(command.EnabledFor(cw));
    const int ver = cw->DBVer;
    cw->DBVer = 80106;
    EXPECT_FALSE(command.EnabledFor(cw));
    cw->DBVer = qzo::app::release::kOracle8_1_7;
    EXPECT_TRUE(command.EnabledFor(cw));
    cw->DBVer = ver;
    qzo::app::catalog().RunCommand(QStringLiteral("actAdminStatsPack"), cw);
    EXPECT_EQ(windows(), 1);
}

// The path captions are measured in the font the window shows them in, also
// after it changes (a larger desktop font): none is cut, and every edit begins
// after its caption.
TEST_F(StatsPackTest, PathCaptionsAreNeverCut) {
    answerOwner(true);
    answerSnapshots({7});
    TfrmObject* cw = open();
    TfrmStatsPack* w = openWindow(cw);
    QWidget* frame = w->window();
    frame->show();
    QCoreApplication::processEvents();
    const std::pair<const char*, QLineEdit*> rows[] = {{"lblStatsPack", w->txtStatsPack},
                                                       {"lblReportFile", w->txtReportFile},
                                                       {"lblPurge", w->txtPurge},
                                                       {"lblTruncate", w->txtTruncate}};
    for (int size : {0, 15, 20}) {
        if (size) {
            QFont font = frame->font();
            font.setPixelSize(size);
            frame->setFont(font);
            QCoreApplication::processEvents();
        }
        for (const auto& [name, edit] : rows) {
            auto* label = w->findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_TRUE(label) << name;
            const QSize needed(label->fontMetrics().horizontalAdvance(label->text()),
                               label->fontMetrics().height());
            EXPECT_GE(label->contentsRect().width(), needed.width()) << name << " at " << size;
            EXPECT_GE(label->contentsRect().height(), needed.height()) << name << " at " << size;
            EXPECT_LT(label->geometry().right(), edit->x()) << name << " at " << size;
            EXPECT_EQ(label->parentWidget(), edit->parentWidget()) << name;
        }
    }
}
