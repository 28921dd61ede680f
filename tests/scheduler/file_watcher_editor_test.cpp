// The file watcher editor: sizes shown in their largest exact unit and compared
// as byte counts, the period box, the destination by release, the checks in
// order and the delete with FORCE.
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "platform/application.h"
#include "scheduler/file_watcher_editor.h"
#include "scheduler_editor_fixture.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace qzo::scheduler;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

class FileWatcherEditorTest : public test::SchedulerEditorTest {
protected:
    void SetUp() override {
        SchedulerEditorTest::SetUp();
        Watcher("FW1", "1048576", "+00 00:00:30.000000", "TRUE", "REMOTE1");
        Watcher("FW2", "1536", nullptr, "FALSE", nullptr);
        Watcher("FW3", "0", nullptr, "FALSE", nullptr);
    }
    void Watcher(const char* name, const char* size, const char* period, const char* enabled,
                 const char* destination) {
        Exists(QStringLiteral("ALL_SCHEDULER_FILE_WATCHERS"), QString::fromLatin1(name))
            .returns({{"OWNER", FieldType::Varchar2},
                      {"FILE_WATCHER_NAME", FieldType::Varchar2},
                      {"ENABLED", FieldType::Varchar2},
                      {"DESTINATION_OWNER", FieldType::Varchar2},
                      {"DESTINATION", FieldType::Varchar2},
                      {"DIRECTORY_PATH", FieldType::Varchar2},
                      {"FILE_NAME", FieldType::Varchar2},
                      {"CREDENTIAL_OWNER", FieldType::Varchar2},
                      {"CREDENTIAL_NAME", FieldType::Varchar2},
                      {"MIN_FILE_SIZE", FieldType::Number},
                      {"STEADY_STATE_DURATION", FieldType::Varchar2},
                      {"COMMENTS", FieldType::Varchar2}},
                     {{"SCOTT", name, enabled, Text(destination ? "SYS" : nullptr), Text(destination),
                       "/data/in", "*.csv", "SCOTT", "CRED1", size, Text(period), "feed"}});
    }
    // A null pointer is a null column, not an empty text.
    static qzo::db::Value Text(const char* s) { return s ? qzo::db::Value(s) : qzo::db::Value(nullptr); }
    TfrmJobFileWatcher* Open(const QString& name) {
        return TfrmJobFileWatcher::Open(form.get(), QStringLiteral("SCOTT"), name);
    }
    static QStringList Set(const char* attribute, const QString& value) {
        return {"DBMS_SCHEDULER.SET_ATTRIBUTE(", " NAME      =>  'SCOTT.FW1'",
                QStringLiteral(",ATTRIBUTE =>  '%1'").arg(QLatin1String(attribute)),
                QStringLiteral(",VALUE     =>  ") + value, ");"};
    }
    static QStringList SetNull(const char* attribute) {
        return {"DBMS_SCHEDULER.SET_ATTRIBUTE_NULL(", " NAME      =>  'SCOTT.FW1'",
                QStringLiteral(",ATTRIBUTE =>  '%1'").arg(QLatin1String(attribute)), ");"};
    }
    static QStringList Call(const char* procedure) {
        return {QString::fromLatin1(procedure) + QLatin1Char('('), " name             => 'SCOTT.FW1'", ");"};
    }
};

}  // namespace

TEST_F(FileWatcherEditorTest, SizesShowInTheirLargestExactUnit) {
    struct Case {
        const char* name;
        const char* value;
        const char* unit;
    };
    for (const Case& c : {Case{"FW1", "1", "MB"}, Case{"FW2", "1536", "B"}, Case{"FW3", "0", "KB"}}) {
        TfrmJobFileWatcher* w = Open(QString::fromLatin1(c.name));
        EXPECT_EQ(w->txtFileMinSize->text(), QLatin1String(c.value)) << c.name;
        EXPECT_EQ(w->cmbFileMinSize->Text(), QLatin1String(c.unit)) << c.name;
        EXPECT_FALSE(w->Modified()) << c.name;
    }
    TfrmJobFileWatcher* w = Open(QStringLiteral("FW1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("FILE WATCHER - SCOTT.FW1 @ ORCL"));
    EXPECT_TRUE(w->chkFilePeriod->isChecked());
    EXPECT_FALSE(w->txtFilePeriodValue->isHidden());
    EXPECT_TRUE(w->lblFilePeriodNull->isHidden());
    // An emptied size edit shows 0 at once.
    w->txtFileMinSize->clear();
    EXPECT_EQ(w->txtFileMinSize->text(), QStringLiteral("0"));
}

TEST_F(FileWatcherEditorTest, AlterWritesOneCallPerDifference) {
    qzo::test::ScriptedResponder responder;
    TfrmJobFileWatcher* w = Open(QStringLiteral("FW1"));
    struct Case {
        const char* name;
        std::function<void()> edit;
        QStringList calls;
    };
    const std::vector<Case> cases = {
        // 1 MB as 1024 KB is the same byte count: only the comment changes.
        {"unit change alone",
         [&] {
             w->txtFileMinSize->setText(QStringLiteral("1024"));
             w->cmbFileMinSize->setText(QStringLiteral("KB"));
             w->txtComment->setText(QStringLiteral("x"));
         },
         Set("COMMENTS", "'x'")},
        {"size", [&] { w->txtFileMinSize->setText(QStringLiteral("2")); }, Set("MIN_FILE_SIZE", "2097152")},
        {"period unticked", [&] { w->chkFilePeriod->click(); }, SetNull("STEADY_STATE_DURATION")},
        {"destination cleared",
         [&] {
             w->cmbDesSchema->setText(QString());
             w->cmbDesObject->setText(QString());
         },
         SetNull("DESTINATION")},
        {"enabled alone", [&] { QTest::mouseClick(w->chkEnabled, Qt::LeftButton); },
         Call("DBMS_SCHEDULER.DISABLE")},
        {"path, file and credential",
         [&] {
             w->txtDirPath->setText(QStringLiteral("/data/O'Neil"));
             w->txtFile->setText(QStringLiteral("a.txt"));
             w->cmbCreObject->setText(QStringLiteral("CRED2"));
         },
         Set("DIRECTORY_PATH", "'/data/O''Neil'") + Set("FILE_NAME", "'a.txt'") +
             Set("CREDENTIAL_NAME", "'SCOTT.CRED2'")},
    };
    for (const Case& c : cases) {
        w->Reload();
        server.clearLog();
        c.edit();
        w->Compile();
        ASSERT_EQ(Changes().size(), 1) << c.name;
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(c.calls)) << c.name;
    }
    // Ticking the period of a watcher without one writes the interval.
    TfrmJobFileWatcher* fw2 = Open(QStringLiteral("FW2"));
    EXPECT_TRUE(fw2->txtFilePeriodValue->isHidden());
    EXPECT_FALSE(fw2->lblFilePeriodNull->isHidden());
    server.clearLog();
    fw2->chkFilePeriod->click();
    EXPECT_TRUE(fw2->Modified());
    EXPECT_FALSE(fw2->txtFilePeriodValue->isHidden());
    fw2->txtFilePeriodValue->setText(QStringLiteral("0 00:00:30"));
    fw2->Compile();
    EXPECT_EQ(BlockLines(Changes().value(0)),
              Block({"DBMS_SCHEDULER.SET_ATTRIBUTE(", " NAME      =>  'SCOTT.FW2'",
                     ",ATTRIBUTE =>  'STEADY_STATE_DURATION'",
                     ",VALUE     =>  INTERVAL '0 00:00:30' DAY TO SECOND", ");"}));
}

TEST_F(FileWatcherEditorTest, NewWatcherChecksInOrderAndIsCreated) {
    TfrmJobFileWatcher* w = Open(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("FILE WATCHER - 新規"));
    EXPECT_EQ(w->txtFileMinSize->text(), QStringLiteral("0"));
    EXPECT_EQ(w->cmbFileMinSize->Text(), QStringLiteral("KB"));
    w->txtName->setText(QStringLiteral("FW9"));
    qzo::test::ScriptedResponder responder;
    struct Step {
        const char* message;
        std::function<void()> fix;
    };
    const std::vector<Step> steps = {
        {"ディレクトリ・パスを入力して下さい。", [&] { w->txtDirPath->setText(QStringLiteral("/in")); }},
        {"資格証明のスキーマ名を入力して下さい。",
         [&] { w->cmbCreSchema->setText(QStringLiteral("SCOTT")); }},
        {"資格証明のオブジェクト名を入力して下さい。",
         [&] {
             w->cmbCreObject->setText(QStringLiteral("CRED1"));
             w->txtFileMinSize->setText(QStringLiteral("9999999999"));
             w->cmbFileMinSize->setText(QStringLiteral("TB"));
         }},
        {"ファイル最小サイズは 2147483647 バイト以下で指定して下さい。",
         [&] {
             // One byte above a PLS_INTEGER.
             w->txtFileMinSize->setText(QStringLiteral("2147483648"));
             w->cmbFileMinSize->setText(QStringLiteral("B"));
         }},
        {"ファイル最小サイズは 2147483647 バイト以下で指定して下さい。",
         [&] {
             w->txtFileMinSize->setText(QStringLiteral("2"));
             w->cmbFileMinSize->setText(QStringLiteral("GB"));
         }},
        {"ファイル最小サイズは 2147483647 バイト以下で指定して下さい。",
         [&] {
             w->txtFileMinSize->setText(QStringLiteral("2147483647"));
             w->cmbFileMinSize->setText(QStringLiteral("B"));
         }},
    };
    for (const Step& s : steps) {
        responder.answer(mb::IDOK);
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort) << s.message;
        EXPECT_EQ(responder.messages().last().text, QString::fromUtf8(s.message));
        s.fix();
    }
    EXPECT_TRUE(Changes().isEmpty());
    Watcher("FW9", "2147483647", nullptr, "FALSE", nullptr);
    w->Compile();
    EXPECT_EQ(BlockLines(Changes().value(0)),
              Block({"DBMS_SCHEDULER.CREATE_FILE_WATCHER(", " file_watcher_name     => 'SCOTT.FW9'",
                     ",directory_path        => '/in'", ",file_name             => ''",
                     ",credential_name       => 'SCOTT.CRED1'", ",destination           => NULL",
                     ",min_file_size         => 2147483647", ",steady_state_duration => NULL",
                     ",comments              => NULL", ",enabled               => FALSE", ");"}));
    EXPECT_FALSE(w->IsNew());

    // Delete with FORCE ticked.
    server.clearLog();
    QString asked;
    responder.answerDialog([&](QDialog* d) {
        asked = d->findChild<QLabel*>(QStringLiteral("Message"))->text().trimmed();
        d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        return int(mb::IDYES);
    });
    responder.answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList{QStringLiteral("BEGIN DBMS_SCHEDULER.DROP_FILE_WATCHER(\r\n "
                                                    "file_watcher_name => 'SCOTT.FW9'\r\n,force             "
                                                    "=> TRUE\r\n);\r\n END;")});
    EXPECT_EQ(asked, QStringLiteral("ファイル・ウォッチャを削除しますか？"));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ファイル・ウォッチャが削除されました。"));
}

TEST_F(FileWatcherEditorTest, DestinationFollowsTheReleaseAndTheFolderDialogFillsThePath) {
    server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_EXTERNAL_DESTS ORDER BY"))
        .returns({{"DESTINATION_NAME", FieldType::Varchar2}}, {{"AGT1"}, {"AGT2"}});
    server
        .on(QStringLiteral("SELECT CREDENTIAL_NAME FROM ALL_SCHEDULER_CREDENTIALS WHERE OWNER LIKE :OWNER "
                           "ORDER BY CREDENTIAL_NAME"))
        .returns({{"CREDENTIAL_NAME", FieldType::Varchar2}}, {{"CRED1"}});
    form->DBVerEx = qzo::app::release::kOracle12_1_0_2Ex - 1;
    TfrmJobFileWatcher* w = Open(QString());
    EXPECT_TRUE(w->cmbDesSchema->isHidden());
    w->cmbDesObjectDropDown();
    EXPECT_EQ(w->cmbDesObject->count(), 2);
    EXPECT_EQ(server.lastStatement(QStringLiteral("EXTERNAL_DESTS"))->sql,
              QStringLiteral(
                  "SELECT DESTINATION_NAME FROM ALL_SCHEDULER_EXTERNAL_DESTS ORDER BY DESTINATION_NAME"));
    w->cmbCreSchema->setText(QStringLiteral("SCOTT"));
    w->cmbCreObjectDropDown();
    EXPECT_EQ(w->cmbCreObject->count(), 1);
    EXPECT_EQ(
        server.lastStatement(QStringLiteral("ALL_SCHEDULER_CREDENTIALS"))->bind(QStringLiteral("OWNER")),
        qzo::db::Value(QStringLiteral("SCOTT")));

    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("フォルダ選択"));
        d->selectFile(QStringLiteral("/srv/feed"));
        return QDialog::Accepted;
    });
    QTest::mouseClick(w->btnDirPath, Qt::LeftButton);
    EXPECT_EQ(w->txtDirPath->text(), QStringLiteral("/srv/feed"));
}
