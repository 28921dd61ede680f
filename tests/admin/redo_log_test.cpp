// Redo log management: the statements and checks of the dialog, and the log-file
// page's menu on the scripted server.

#include "admin_fixture.h"

#include "admin/db_info.h"
#include "admin/db_info_sql.h"
#include "admin/redo_log.h"
#include "admin/redo_log_sql.h"
#include "controls/input_controls.h"
#include "controls/tree_view.h"
#include "db/errors.h"

#include <QAction>
#include <QTabWidget>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

TRedoLogInput group(const char* thread, const char* number, const char* file, const char* size,
                    const char* unit, bool reuse = false, bool cloud = false) {
    TRedoLogInput in;
    in.cloud = cloud;
    in.thread = QString::fromUtf8(thread);
    in.group = QString::fromUtf8(number);
    in.fileName = QString::fromUtf8(file);
    in.size = QString::fromUtf8(size);
    in.unit = QString::fromUtf8(unit);
    in.reuse = reuse;
    return in;
}

TRedoLogInput member(const char* number, const char* file, bool reuse) {
    TRedoLogInput in = group("", number, file, "", "KB", reuse);
    in.mode = TRedoLogMode::AddMember;
    return in;
}

}  // namespace

TEST(RedoLogSql, Statements) {
    struct Case {
        TRedoLogInput input;
        const char* sql;
    };
    const Case cases[] = {
        {group("2", "5", "D:\\redo05.log", "100", "MB", true),
         "ALTER DATABASE ADD LOGFILE THREAD 2 GROUP 5 'D:\\redo05.log' SIZE 100M REUSE"},
        {group("", "", "D:\\redo05.log", "512", "KB"),
         "ALTER DATABASE ADD LOGFILE 'D:\\redo05.log' SIZE 512K"},
        {group("", "", "/u01/redo.log", "512", "B"), "ALTER DATABASE ADD LOGFILE '/u01/redo.log' SIZE 512"},
        {group("", "", "/u01/o'brien.log", "1", "TB"),
         "ALTER DATABASE ADD LOGFILE '/u01/o''brien.log' SIZE 1T"},
        {group("", "", "", "1", "GB", false, true),
         "BEGIN RDSADMIN.RDSADMIN_UTIL.ADD_LOGFILE(1073741824); END;"},
        {member("3", "/u02/redo03b.log", true),
         "ALTER DATABASE ADD LOGFILE MEMBER '/u02/redo03b.log' REUSE TO GROUP 3"},
        {member("3", "/u02/redo03b.log", false),
         "ALTER DATABASE ADD LOGFILE MEMBER '/u02/redo03b.log' TO GROUP 3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddLogFileStatement(c.input), QString::fromUtf8(c.sql));
    EXPECT_EQ(DropLogGroupStatement(false, 4), QStringLiteral("ALTER DATABASE DROP LOGFILE GROUP 4"));
    EXPECT_EQ(DropLogGroupStatement(true, 4),
              QStringLiteral("BEGIN RDSADMIN.RDSADMIN_UTIL.DROP_LOGFILE(4); END;"));
    EXPECT_EQ(DropLogMemberStatement(QStringLiteral("/u01/a'b.log")),
              QStringLiteral("ALTER DATABASE DROP LOGFILE MEMBER '/u01/a''b.log'"));
    EXPECT_EQ(SwitchLogFileStatement(false), QStringLiteral("ALTER SYSTEM SWITCH LOGFILE"));
    EXPECT_EQ(SwitchLogFileStatement(true),
              QStringLiteral("BEGIN RDSADMIN.RDSADMIN_UTIL.SWITCH_LOGFILE; END;"));
    EXPECT_EQ(RedoGroupNumber(QStringLiteral("7")), 7);
    EXPECT_EQ(RedoGroupNumber(QStringLiteral("x")), 1);
}

TEST(RedoLogSql, ChecksInTheirOrder) {
    struct Case {
        TRedoLogInput input;
        TRedoLogCheck check;
    };
    const Case cases[] = {
        {group("", "", "", "", "KB"), TRedoLogCheck::NoFileName},
        {group("", "", "", "", "KB", false, true), TRedoLogCheck::NoSize},
        {group("x", "0", "f", "", "KB"), TRedoLogCheck::NoSize},
        {group("x", "0", "f", "1", "KB"), TRedoLogCheck::BadGroup},
        {group("1 OR 1=1", "", "f", "1", "KB"), TRedoLogCheck::BadThread},
        {group("", "-2", "f", "1", "KB"), TRedoLogCheck::BadGroup},
        {group("", "", "f", "1.5", "KB"), TRedoLogCheck::BadSize},
        {group("", "", "f", "0", "KB"), TRedoLogCheck::BadSize},
        {group("", "", "", "99999999", "TB", false, true), TRedoLogCheck::BadSize},
        {group(" 2 ", "5", "f", "100", "MB"), TRedoLogCheck::None},
        {group("x", "x", "", "8", "TB", false, true), TRedoLogCheck::None},
        {member("3", "f", false), TRedoLogCheck::None},
        {member("3", "", false), TRedoLogCheck::NoFileName},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckRedoLogInput(c.input), c.check)
            << c.input.thread.toStdString() << "/" << c.input.group.toStdString() << "/"
            << c.input.size.toStdString();
    EXPECT_EQ(RedoLogCheckMessage(TRedoLogCheck::NoFileName), QStringLiteral("ファイル名を指定して下さい。"));
    EXPECT_EQ(RedoLogCheckMessage(TRedoLogCheck::NoSize), QStringLiteral("ファイルサイズを指定して下さい。"));
}

class RedoLogPageTest : public AdminTest {
protected:
    TfrmDB* openLogPage(TDBType type = TDBType::dbtNomal, int acsPoint = 0) {
        server->on(LogFileQuery())
            .returns({{"GROUP#", FieldType::Number},
                      {"MEMBER", FieldType::Varchar2},
                      {"BYTES", FieldType::Number},
                      {"THREAD#", FieldType::Number},
                      {"FIRST_CHANGE#", FieldType::Number},
                      {"FIRST_TIME", FieldType::Varchar2},
                      {"STATUS", FieldType::Varchar2},
                      {"STATUS", FieldType::Varchar2}},
                     {{1, "/u01/redo01a.log", 52428800, 1, 100, "2026-01-01", "INACTIVE", ""},
                      {3, "/u01/redo03a.log", 52428800, 1, 200, "2026-01-02", "CURRENT", ""}});
        TfrmObject* cw = open();
        cw->G_wDBType = type;
        cw->G_nAcsPoint = acsPoint;
        TfrmDB* w = TfrmAdminBase::Open<TfrmDB>(cw);
        w->pagDB->setCurrentWidget(w->tabLogFile);
        return w;
    }
    QStringList sent(const QString& head) const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(head))
                out << s;
        return out;
    }
    static QList<bool> enabled(TfrmDB* w) {
        w->popLogFilePopup();
        return {w->mnuAddGroup->isEnabled(), w->mnuAddMember->isEnabled(), w->mnuDropGroup->isEnabled(),
                w->mnuDropMember->isEnabled(), w->mnuSwitch->isEnabled()};
    }
};

TEST_F(RedoLogPageTest, MenuEnablingByConnectionAndSelection) {
    TfrmDB* w = openLogPage();
    EXPECT_EQ(enabled(w), (QList<bool>{true, false, false, false, true})) << "nothing selected";
    w->lstLogFile->setCurrentItem(w->lstLogFile->topLevelItem(0));
    EXPECT_EQ(enabled(w), (QList<bool>{true, true, true, false, true})) << "a group";
    w->lstLogFile->setCurrentItem(w->lstLogFile->topLevelItem(0)->child(0));
    EXPECT_EQ(enabled(w), (QList<bool>{true, true, true, true, true})) << "a member";
    w->OwnerForm()->G_nAcsPoint = 1;
    EXPECT_EQ(enabled(w), (QList<bool>{true, false, true, false, true})) << "cloud: no members";
    w->OwnerForm()->G_wDBType = TDBType::dbtPDB;
    EXPECT_EQ(enabled(w), (QList<bool>{false, false, false, false, false})) << "pluggable";
}

// Read again, the groups stay when the read fails for another reason than a
// missing right, which alone is told as one (the rows read so far shown).
TEST_F(RedoLogPageTest, AFailedReadKeepsTheGroupsShown) {
    TfrmDB* w = openLogPage();
    ASSERT_EQ(w->lstLogFile->topLevelItemCount(), 2);
    QTreeWidgetItem* member = w->lstLogFile->topLevelItem(1)->child(0);
    w->lstLogFile->setCurrentItem(member);
    server->on(LogFileQuery()).fails(1555, QStringLiteral("ORA-01555: snapshot too old"));
    {
        qzo::test::ScriptedResponder responder;
        EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
        EXPECT_TRUE(responder.messages().isEmpty()) << "not a missing right";
    }
    ASSERT_EQ(w->lstLogFile->topLevelItemCount(), 2) << "no redo log group is gone";
    EXPECT_EQ(w->lstLogFile->currentItem(), member);
    EXPECT_TRUE(member->isSelected());
    EXPECT_EQ(enabled(w), (QList<bool>{true, true, true, true, true})) << "the member's actions";

    server->on(LogFileQuery()).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Reload();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("権限が不足している為、情報を表示する事が出来ません。"));
    EXPECT_EQ(w->lstLogFile->topLevelItemCount(), 0);
}

TEST_F(RedoLogPageTest, AddGroupRefusesBadValuesKeepsThemAfterAFailureAndReloads) {
    TfrmDB* w = openLogPage();
    const QString sql =
        QStringLiteral("ALTER DATABASE ADD LOGFILE THREAD 2 GROUP 5 '/u01/redo05.log' SIZE 100M");
    server->on(sql)
        .fails(1184, QStringLiteral("ORA-01184: logfile group 5 already exists"))
        .then()
        .affects(0);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmRedoLog>([&](TfrmRedoLog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("REDOログファイル追加"));
        EXPECT_EQ(d->cmbSize->currentText(), QStringLiteral("KB"));
        EXPECT_TRUE(d->txtThread->isEnabled());
        d->txtThread->setText(QStringLiteral("2"));
        d->txtGroup->setText(QStringLiteral("5"));
        d->txtFileName->setText(QStringLiteral("/u01/redo05.log"));
        d->btnOkClick();  // no size
        d->txtSize->setText(QStringLiteral("0"));
        d->btnOkClick();  // not above 0
        d->txtSize->setText(QStringLiteral("100"));
        d->cmbSize->setCurrentIndex(d->cmbSize->findText(QStringLiteral("MB")));
        d->btnOkClick();  // the server refuses
        EXPECT_EQ(d->result(), 0);
        EXPECT_EQ(d->txtFileName->text(), QStringLiteral("/u01/redo05.log"));
        d->btnOkClick();
        return d->result();
    });
    responder.answer(mb::IDOK).answer(mb::IDOK).answer(mb::IDOK);
    w->mnuAddGroupClick();
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ファイルサイズを指定して下さい。"));
    EXPECT_EQ(responder.messages()[1].text,
              QStringLiteral("ファイルサイズには1以上の整数を指定して下さい。"));
    EXPECT_TRUE(responder.messages()[2].text.contains(QStringLiteral("ORA-01184")));
    EXPECT_EQ(sent(QStringLiteral("ALTER DATABASE")), (QStringList{sql, sql}));
    EXPECT_EQ(sent(QStringLiteral("SELECT A.GROUP#")).size(), 1) << "reloaded after it ran";
}

TEST_F(RedoLogPageTest, CloudGroupBySizeOnlyMemberOfTheSelectedGroupDropAndSwitch) {
    TfrmDB* w = openLogPage(TDBType::dbtNomal, 1);
    server->clearLog();
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<TfrmRedoLog>([](TfrmRedoLog* d) {
            EXPECT_FALSE(d->txtFileName->isEnabled());
            EXPECT_FALSE(d->txtGroup->isEnabled());
            d->txtSize->setText(QStringLiteral("1"));
            d->cmbSize->setCurrentIndex(d->cmbSize->findText(QStringLiteral("GB")));
            d->btnOkClick();
            return d->result();
        });
        w->mnuAddGroupClick();
    }
    EXPECT_EQ(sent(QStringLiteral("BEGIN")),
              QStringList{QStringLiteral("BEGIN RDSADMIN.RDSADMIN_UTIL.ADD_LOGFILE(1073741824); END;")});

    // A member node: its group's member, the whole group dropped.
    w->OwnerForm()->G_nAcsPoint = 0;
    w->lstLogFile->setCurrentItem(w->lstLogFile->topLevelItem(1)->child(0));
    server->clearLog();
    {
        qzo::test::ScriptedResponder responder;
        // The session cannot tell that the package call committed: the ALTER
        // DATABASE asks about open work before it commits.
        responder.answerDialogOf<TfrmRedoLog>([](TfrmRedoLog* d) {
            EXPECT_EQ(d->txtGroup->text(), QStringLiteral("3"));
            EXPECT_FALSE(d->txtSize->isEnabled());
            d->txtFileName->setText(QStringLiteral("/u02/redo03b.log"));
            d->chkReuse->setChecked(true);
            d->btnOkClick();
            return d->result();
        });
        responder.answer(mb::IDYES);
        w->mnuAddMemberClick();
        EXPECT_TRUE(responder.messages().at(0).text.contains("COMMIT"));
    }
    w->lstLogFile->setCurrentItem(w->lstLogFile->topLevelItem(1)->child(0));
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO).answer(mb::IDYES).answer(mb::IDYES);
        w->mnuDropGroupClick();  // No: nothing sent
        w->mnuDropGroupClick();
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("REDOロググループを削除しますか？"));
        EXPECT_TRUE(responder.messages()[0].flags & mb::DEFBUTTON2);
        w->mnuSwitchClick();
        EXPECT_EQ(responder.messages()[2].text, QStringLiteral("REDOロググループを切替ますか？"));
    }
    w->lstLogFile->setCurrentItem(w->lstLogFile->topLevelItem(0)->child(0));
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        w->mnuDropMemberClick();
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("REDOログメンバーを削除しますか？"));
    }
    EXPECT_EQ(
        sent(QStringLiteral("ALTER")),
        (QStringList{QStringLiteral("ALTER DATABASE ADD LOGFILE MEMBER '/u02/redo03b.log' REUSE TO GROUP 3"),
                     QStringLiteral("ALTER DATABASE DROP LOGFILE GROUP 3"),
                     QStringLiteral("ALTER SYSTEM SWITCH LOGFILE"),
                     QStringLiteral("ALTER DATABASE DROP LOGFILE MEMBER '/u01/redo01a.log'")}));
    EXPECT_EQ(sent(QStringLiteral("SELECT A.GROUP#")).size(), 4) << "each change reloads the page";

    // A failing drop reaches the caller and leaves the page as it was.
    w->lstLogFile->setCurrentItem(w->lstLogFile->topLevelItem(0));
    server->on(DropLogGroupStatement(false, 1))
        .fails(1623, QStringLiteral("ORA-01623: log 1 is current log"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    EXPECT_THROW(w->mnuDropGroupClick(), qzo::db::EOracleError);
    EXPECT_TRUE(sent(QStringLiteral("SELECT A.GROUP#")).isEmpty());
}
