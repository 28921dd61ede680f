// The job editor's definition page: what a stored job loads as, how an action
// text is taken apart, the run-time inputs each kind shows with their dates,
// and the run, stop and delete actions.
#include "app/object_types.h"
#include "app/options.h"
#include "controls/memo.h"
#include "job_editor_fixture.h"
#include "platform/application.h"
#include "sql/editor_frame.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

using namespace qzo::app;

using namespace qzo::scheduler;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

class JobEditorLoadTest : public test::JobEditorTest {};

// Which of the action and run-time inputs are shown, by name.
QStringList Shown(TfrmJob* w) {
    QStringList shown;
    const std::pair<const char*, QWidget*> inputs[] = {{"pnlPLSQL", w->pnlPLSQL},
                                                       {"pnlObject", w->pnlObject},
                                                       {"grpOption", w->grpOption},
                                                       {"pnlProcedure", w->pnlProcedure},
                                                       {"cmbObjPackage", w->cmbObjPackage},
                                                       {"pnlRemoto", w->pnlRemoto},
                                                       {"pnlFile", w->pnlFile},
                                                       {"txtRepeat", w->txtRepeat},
                                                       {"txtStDate", w->txtStDate},
                                                       {"txtEdDate", w->txtEdDate},
                                                       {"txtCond", w->txtCond},
                                                       {"grpQue", w->grpQue},
                                                       {"grpFileWatcher", w->grpFileWatcher},
                                                       {"grpSchedule", w->grpSchedule},
                                                       {"cmbStyle", w->cmbStyle}};
    for (const auto& [name, widget] : inputs)
        if (widget->isVisibleTo(w))
            shown << QString::fromLatin1(name);
    return shown;
}

const QStringList kProcedurePanels = {"pnlObject", "grpOption", "pnlProcedure", "cmbStyle"};

}  // namespace

TEST_F(JobEditorLoadTest, StoredJobsLoadByTheirTypeActionAndScheduleType) {
    struct Case {
        const char* name;
        JobRow row;
        QString type, radio, schema, package, object, remote, kind;
        QStringList shown;
    };
    const std::vector<Case> cases = {
        {"named program",
         {{"JOB_TYPE", nullptr}, {"JOB_ACTION", nullptr}, {"PROGRAM_OWNER", "HR"}, {"PROGRAM_NAME", "PG"}},
         "STORED_PROCEDURE",
         "rdoName",
         "HR",
         "",
         "PG",
         "",
         "即時",
         kProcedurePanels},
        {"package of the own schema",
         {{"JOB_TYPE", "STORED_PROCEDURE"}, {"JOB_ACTION", "PKG.RUN"}},
         "STORED_PROCEDURE",
         "rdoPackage",
         "SCOTT",
         "PKG",
         "RUN",
         "",
         "即時",
         {"pnlObject", "grpOption", "pnlProcedure", "cmbObjPackage", "cmbStyle"}},
        {"another user's procedure",
         {{"JOB_TYPE", "STORED_PROCEDURE"}, {"JOB_ACTION", "HR.LOAD"}},
         "STORED_PROCEDURE",
         "rdoProcedure",
         "HR",
         "",
         "LOAD",
         "",
         "即時",
         kProcedurePanels},
        {"procedure over a database link",
         {{"JOB_TYPE", "STORED_PROCEDURE"}, {"JOB_ACTION", "HR.LOAD@FAR"}},
         "STORED_PROCEDURE",
         "rdoRemote",
         "",
         "",
         "",
         "HR.LOAD@FAR",
         "即時",
         {"pnlObject", "grpOption", "pnlRemoto", "cmbStyle"}},
        {"chain found",
         {{"JOB_TYPE", "CHAIN"}, {"JOB_ACTION", "\"SCOTT\".\"CH1\""}},
         "CHAIN",
         "rdoProcedure",
         "SCOTT",
         "",
         "CH1",
         "",
         "即時",
         {"pnlObject", "pnlProcedure", "cmbStyle"}},
        {"chain not found",
         {{"JOB_TYPE", "CHAIN"}, {"JOB_ACTION", "SCOTT.GONE"}},
         "CHAIN",
         "rdoProcedure",
         "",
         "",
         "",
         "",
         "即時",
         {"pnlObject", "pnlProcedure", "cmbStyle"}},
        {"executable",
         {{"JOB_TYPE", "EXECUTABLE"}, {"JOB_ACTION", "/bin/true"}},
         "EXECUTABLE",
         "rdoProcedure",
         "",
         "",
         "",
         "",
         "即時",
         {"pnlFile", "cmbStyle"}},
        {"window",
         {{"SCHEDULE_TYPE", "WINDOW"}},
         "PLSQL_BLOCK",
         "rdoProcedure",
         "",
         "",
         "",
         "",
         "即時",
         {"pnlPLSQL", "cmbStyle"}},
        {"window group",
         {{"SCHEDULE_TYPE", "WINDOW_GROUP"}},
         "PLSQL_BLOCK",
         "rdoProcedure",
         "",
         "",
         "",
         "",
         "即時",
         {"pnlPLSQL", "cmbStyle"}},
        {"named schedule",
         {{"SCHEDULE_TYPE", "NAMED"}, {"SCHEDULE_OWNER", "HR"}, {"SCHEDULE_NAME", "NIGHTS"}},
         "PLSQL_BLOCK",
         "rdoProcedure",
         "",
         "",
         "",
         "",
         "スケジュール",
         {"pnlPLSQL", "grpSchedule", "cmbStyle"}},
        {"queue",
         {{"SCHEDULE_TYPE", "EVENT"},
          {"EVENT_QUEUE_OWNER", "HR"},
          {"EVENT_QUEUE_NAME", "Q1"},
          {"EVENT_QUEUE_AGENT", "AG"},
          {"EVENT_CONDITION", "tab.user_data.x = 1"}},
         "PLSQL_BLOCK",
         "rdoProcedure",
         "",
         "",
         "",
         "",
         "キュー",
         {"pnlPLSQL", "txtStDate", "txtEdDate", "txtCond", "grpQue", "cmbStyle"}},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name).toUpper().replace(u' ', u'_').remove(u'\'');
        Job(name, c.row);
        TfrmJob* w = Open(name);
        EXPECT_EQ(w->cmbType->Text(), c.type) << c.name;
        EXPECT_TRUE(w->findChild<qzo::controls::TqzRadioButton*>(c.radio)->isChecked()) << c.name;
        EXPECT_EQ(w->cmbObjSchema->Text(), c.schema) << c.name;
        EXPECT_EQ(w->cmbObjPackage->Text(), c.package) << c.name;
        EXPECT_EQ(w->cmbObjObject->Text(), c.object) << c.name;
        EXPECT_EQ(w->txtRemote->text(), c.remote) << c.name;
        EXPECT_EQ(w->cmbRunTimeType->Text(), c.kind) << c.name;
        EXPECT_EQ(Shown(w), c.shown) << c.name;
        EXPECT_FALSE(w->Modified()) << c.name;
        EXPECT_FALSE(w->cmbStyle->isEnabled()) << c.name;
        EXPECT_EQ(w->ObjType(), otJob);
    }
    TfrmJob* queue = Open(QStringLiteral("QUEUE"));
    EXPECT_EQ(queue->cmbQueSchema->Text() + "." + queue->cmbQueObject->Text() + "/" + queue->cmbAgent->Text(),
              QStringLiteral("HR.Q1/AG"));
    EXPECT_EQ(queue->txtCond->text(), QStringLiteral("tab.user_data.x = 1"));
    TfrmJob* named = Open(QStringLiteral("NAMED_SCHEDULE"));
    EXPECT_EQ(named->cmbSchSchema->Text() + "." + named->cmbSchObject->Text(), QStringLiteral("HR.NIGHTS"));
}

TEST_F(JobEditorLoadTest, TheRestOfTheColumnsAndTheWindowFacts) {
    Job("J1", {{"JOB_ACTION", "BEGIN x; END;"},
               {"JOB_STYLE", "LIGHTWEIGHT"},
               {"JOB_CLASS", "BATCH"},
               {"ENABLED", "TRUE"},
               {"AUTO_DROP", "FALSE"},
               {"STATE", "SCHEDULED"},
               {"NUMBER_OF_ARGUMENTS", nullptr},
               {"COMMENTS", "nightly"}});
    TfrmJob* w = Open(QStringLiteral("J1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("JOB - SCOTT.J1 @ ORCL"));
    EXPECT_EQ(w->lblState->text(), QStringLiteral("状態：SCHEDULED"));
    EXPECT_EQ(w->lblArgNum->text(), QStringLiteral("引数の数：NULL"));
    EXPECT_EQ(w->fraPLSQL->txtSQL->Text(), QStringLiteral("BEGIN x; END;"));
    EXPECT_EQ(w->cmbStyle->Text(), QStringLiteral("LIGHTWEIGHT"));
    EXPECT_EQ(w->cmbClsSchema->Text() + "." + w->cmbClsObject->Text(), QStringLiteral("SYS.BATCH"));
    EXPECT_FALSE(w->cmbClsSchema->isEnabled());
    EXPECT_TRUE(w->chkEnabled->isChecked());
    EXPECT_FALSE(w->chkAutoDrop->isChecked());
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("nightly"));
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabSource)));
    EXPECT_TRUE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabArgument)));
    EXPECT_EQ(w->cmbRunTimeType->count(), 6);
    EXPECT_EQ(Open(QStringLiteral("J1")), w);

    TfrmJob* fresh = Open(QString());
    EXPECT_EQ(fresh->windowTitle(), QStringLiteral("JOB - 新規"));
    EXPECT_EQ(fresh->cmbType->Text(), QStringLiteral("PLSQL_BLOCK"));
    EXPECT_EQ(fresh->cmbRunTimeType->Text(), QStringLiteral("即時"));
    EXPECT_EQ(fresh->cmbClsSchema->Text(), QStringLiteral("SYS"));
    EXPECT_TRUE(fresh->cmbStyle->isEnabled());
    EXPECT_TRUE(fresh->rdoProcedure->isChecked());
    EXPECT_EQ(Shown(fresh), (QStringList{"pnlPLSQL", "cmbStyle"}));
    EXPECT_FALSE(fresh->Modified());
}

TEST_F(JobEditorLoadTest, PlsqlScheduleTypeAndMissingJobsOpenNoWindow) {
    Job("PL", {{"SCHEDULE_TYPE", "PLSQL"}});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(Open(QStringLiteral("PL")), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("SCHEDULE_TYPE「PLSQL」が含まれている為、画面を表示できません。"));
    EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONWARNING);
    responder.answer(mb::IDOK);
    EXPECT_THROW(Open(QStringLiteral("GONE")), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("定義情報を読み込めませんでした。"));
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
}

TEST_F(JobEditorLoadTest, OlderServersHaveFiveKindsAndNoStyle) {
    form->DBVerEx = 10020005;
    Job("J1", {{"SCHEDULE_TYPE", "FILE_WATCHER"}});
    TfrmJob* w = Open(QStringLiteral("J1"));
    EXPECT_EQ(w->cmbRunTimeType->count(), 5);
    EXPECT_EQ(w->cmbRunTimeType->findText(QStringLiteral("ファイル・ウォッチャ")), -1);
    EXPECT_TRUE(w->cmbStyle->isHidden());
    const auto select = server.lastStatement(QStringLiteral("ALL_SCHEDULER_JOBS WHERE"));
    ASSERT_TRUE(select);
    EXPECT_TRUE(select->sql.contains(QLatin1String("'REGULAR' AS JOB_STYLE")));
    EXPECT_TRUE(select->sql.contains(QLatin1String("'' AS FILE_WATCHER_NAME")));
}

TEST_F(JobEditorLoadTest, BoxesOfTheScrollingPageTakeTheWheelOnlyWithTheFocus) {
    TfrmJob* w = Open(QString());
    ASSERT_TRUE(w);
    auto* kind = w->cmbRunTimeType;
    const int before = kind->currentIndex();
    EXPECT_EQ(kind->focusPolicy(), Qt::StrongFocus);
    ASSERT_FALSE(kind->hasFocus());
    QWheelEvent wheel(QPointF(5, 5), kind->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(kind, &wheel);
    EXPECT_EQ(kind->currentIndex(), before);
}

TEST_F(JobEditorLoadTest, SplitProcedureActionProbesTheDictionaryInOrder) {
    TfrmJob* w = Open(QString());
    struct Case {
        QString action;
        QString found;  // schema.package.object, empty when nothing was found
        QStringList probes;
    };
    const std::vector<Case> cases = {
        {"PKG.RUN",
         "SCOTT.PKG.RUN",
         {"user SCHEMA=PKG", "package SCHEMA=SCOTT OBJNM=PKG",
          "package procedure SCHEMA=SCOTT OBJNM=PKG PRCNM=RUN", "chain SCHEMA=SCOTT OBJNM=RUN"}},
        {"HR.LOAD",
         "HR..LOAD",
         {"user SCHEMA=HR", "package SCHEMA=HR OBJNM=LOAD", "procedure SCHEMA=HR OBJNM=LOAD",
          "chain SCHEMA=HR OBJNM=LOAD"}},
        {"\"SCOTT\".\"CH1\"",
         "SCOTT..CH1",
         {"user SCHEMA=SCOTT", "package SCHEMA=SCOTT OBJNM=CH1", "procedure SCHEMA=SCOTT OBJNM=CH1",
          "chain SCHEMA=SCOTT OBJNM=CH1"}},
        {"HR.LOAD@FAR",
         "",
         {"user SCHEMA=HR", "package SCHEMA=HR OBJNM=LOAD@FAR", "procedure SCHEMA=HR OBJNM=LOAD@FAR",
          "chain SCHEMA=HR OBJNM=LOAD@FAR"}},
        {".LOAD", "", {}},
        {"", "", {}},
    };
    const auto probeName = [](const QString& sql) {
        if (sql.contains(QLatin1String("ALL_USERS")))
            return QStringLiteral("user");
        if (sql.contains(QLatin1String("CHAIN_NAME")))
            return QStringLiteral("chain");
        if (sql.contains(QLatin1String("PROCEDURE_NAME")))
            return QStringLiteral("package procedure");
        return sql.contains(QLatin1String("'PACKAGE'")) ? QStringLiteral("package")
                                                        : QStringLiteral("procedure");
    };
    for (const Case& c : cases) {
        server.clearLog();
        const TProcedureName n = w->SplitProcedureAction(c.action);
        QStringList probes;
        for (const qzo::test::LogEntry& e : server.log()) {
            if (e.kind != qzo::test::LogEntry::Kind::Execute)
                continue;
            QString probe = probeName(e.sql);
            for (const auto& b : e.binds)
                probe += u' ' + b.name + u'=' + b.values.front().toString();
            probes << probe;
        }
        EXPECT_EQ(probes, c.probes) << c.action.toStdString();
        EXPECT_EQ(n.found, !c.found.isEmpty()) << c.action.toStdString();
        EXPECT_EQ(n.found ? n.schema + "." + n.package + "." + n.object : QString(), c.found)
            << c.action.toStdString();
    }
}

TEST_F(JobEditorLoadTest, EachKindShowsItsInputsAndStartsTheDatesFromTheSessionTime) {
    G_Option.DateFormat = QStringLiteral("dd.MM.yyyy");
    TfrmJob* w = Open(QString());
    w->cmbRunTimeType->setFocus();
    struct Step {
        QString kind;
        QStringList shown;
        bool dated;
    };
    const std::vector<Step> steps = {
        {"1回", {"txtStDate"}, true},
        {"繰返し", {"txtRepeat", "txtStDate", "txtEdDate"}, true},
        {"キュー", {"txtStDate", "txtEdDate", "txtCond", "grpQue"}, true},
        {"ファイル・ウォッチャ", {"txtStDate", "txtEdDate", "txtCond", "grpFileWatcher"}, true},
        {"スケジュール", {"grpSchedule"}, false},
    };
    for (const Step& s : steps) {
        // What the previous kind held is replaced or emptied.
        w->txtStDate->setText(QStringLiteral("SYSTIMESTAMP"));
        w->txtRepeat->setText(QStringLiteral("FREQ=DAILY"));
        w->txtCond->setText(QStringLiteral("1 = 1"));
        w->cmbQueObject->setText(QStringLiteral("Q1"));
        QTest::keyClick(w->cmbRunTimeType, Qt::Key_Down);
        EXPECT_EQ(w->cmbRunTimeType->Text(), s.kind);
        QStringList shown = Shown(w);
        shown.removeAll(QStringLiteral("pnlPLSQL"));
        shown.removeAll(QStringLiteral("cmbStyle"));
        EXPECT_EQ(shown, s.shown) << s.kind.toStdString();
        EXPECT_EQ(w->txtStDate->text(), s.dated ? kPreset : QString()) << s.kind.toStdString();
        EXPECT_EQ(w->txtEdDate->text(), s.dated ? kPreset : QString()) << s.kind.toStdString();
        // Hidden inputs are emptied.
        EXPECT_EQ(w->txtRepeat->text().isEmpty(), !shown.contains(QStringLiteral("txtRepeat")));
        EXPECT_EQ(w->txtCond->text().isEmpty(), !shown.contains(QStringLiteral("txtCond")));
        EXPECT_EQ(w->cmbQueObject->Text().isEmpty(), !shown.contains(QStringLiteral("grpQue")));
    }
    EXPECT_TRUE(w->Modified());

    // Stored dates: the value in the mask's own layout and the zone, the last word
    // of the session's text, whatever that format puts before it.
    Job("J1", {{"SCHEDULE_TYPE", "CALENDAR"},
               {"REPEAT_INTERVAL", "FREQ=HOURLY"},
               {"START_DATE", Date(18, 8)},
               {"TO_CHAR(START_DATE)", "18.12.2026 08:00:00,000000 ASIA/TOKYO"}});
    TfrmJob* loaded = Open(QStringLiteral("J1"));
    EXPECT_EQ(loaded->txtRepeat->text(), QStringLiteral("FREQ=HOURLY"));
    EXPECT_EQ(
        loaded->txtStDate->text(),
        QStringLiteral("TO_TIMESTAMP_TZ('2026-12-18 08:00:00 ASIA/TOKYO','YYYY-MM-DD HH24:MI:SS TZR')"));
    // A null end date loads as an empty box.
    EXPECT_EQ(loaded->txtEdDate->text(), QString());
    EXPECT_FALSE(loaded->Modified());
}

TEST_F(JobEditorLoadTest, RunStopAndDeleteAskWithTheirBoxes) {
    Job("J1", {});
    TfrmJob* w = Open(QStringLiteral("J1"));
    EXPECT_TRUE(w->actRunUpdate());
    qzo::test::ScriptedResponder responder;
    struct Case {
        QAction* action;
        int button;
        QList<bool> boxes;
        QString question, box, sent;
    };
    const std::vector<Case> cases = {
        {w->actRun,
         mb::IDYES,
         {false},
         "実行しますか？",
         "USE CURRENT SESSION オプション",
         "BEGIN DBMS_SCHEDULER.RUN_JOB(\r\n job_name            => 'SCOTT.J1'\r\n,use_current_session => "
         "FALSE\r\n);\r\n END;"},
        {w->actRun,
         mb::IDYES,
         {true},
         "実行しますか？",
         "USE CURRENT SESSION オプション",
         "BEGIN DBMS_SCHEDULER.RUN_JOB(\r\n job_name            => 'SCOTT.J1'\r\n);\r\n END;"},
        {w->actRun, mb::IDNO, {false}, "実行しますか？", "USE CURRENT SESSION オプション", ""},
        {w->actStop,
         mb::IDYES,
         {true},
         "停止しますか？",
         "FORCE オプション",
         "BEGIN DBMS_SCHEDULER.STOP_JOB(\r\n job_name          => 'SCOTT.J1'\r\n,force             => "
         "TRUE\r\n);\r\n END;"},
        {w->actStop,
         mb::IDYES,
         {false},
         "停止しますか？",
         "FORCE オプション",
         "BEGIN DBMS_SCHEDULER.STOP_JOB(\r\n job_name          => 'SCOTT.J1'\r\n);\r\n END;"},
    };
    for (const Case& c : cases) {
        server.clearLog();
        AnswerChecks(responder, c.button, c.boxes);
        c.action->trigger();
        EXPECT_EQ(asked, c.question);
        EXPECT_EQ(boxes, QStringList{c.box});
        EXPECT_EQ(Changes(), c.sent.isEmpty() ? QStringList() : QStringList{c.sent});
        // After a run or stop the job is read again.
        EXPECT_EQ(bool(server.lastStatement(QStringLiteral("ALL_SCHEDULER_JOBS WHERE"))), !c.sent.isEmpty());
    }

    // Not while modified or new.
    w->txtComment->setText(QStringLiteral("typed"));
    EXPECT_FALSE(w->actRunUpdate());
    server.clearLog();
    w->actRun->trigger();
    w->actStop->trigger();
    EXPECT_TRUE(server.statements().isEmpty());
    EXPECT_FALSE(Open(QString())->actRunUpdate());

    // Delete: FORCE and DEFER.
    QPointer<TfrmJob> frame = w;
    AnswerChecks(responder, mb::IDYES, {true, true});
    responder.answer(mb::IDOK);
    server.clearLog();
    w->actDeleteExecute();
    EXPECT_EQ(asked, QStringLiteral("ジョブを削除しますか？"));
    EXPECT_EQ(boxes, (QStringList{"FORCE オプション", "DEFER オプション"}));
    EXPECT_EQ(Changes(),
              QStringList{"BEGIN DBMS_SCHEDULER.DROP_JOB(\r\n job_name          => 'SCOTT.J1'\r\n"
                          ",force             => TRUE\r\n,defer             => TRUE\r\n);\r\n END;"});
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ジョブが削除されました。"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull() || !frame->isVisible());
}

TEST_F(JobEditorLoadTest, PickersListByTheGroupsSchemaAndTheActionsRadio) {
    server.onFragment(QStringLiteral("FROM ALL_QUEUES"))
        .returns({{"NAME", FieldType::Varchar2}}, {{"Q1"}, {"Q2"}});
    server.onFragment(QStringLiteral("TPRC.PROCEDURE_NAME"))
        .returns({{"PROCEDURE_NAME", FieldType::Varchar2}}, {{"RUN"}});
    server.onFragment(QStringLiteral("FROM ALL_OBJECTS"))
        .returns({{"OBJECT_NAME", FieldType::Varchar2}}, {{"OBJ1"}});
    TfrmJob* w = Open(QString());
    w->cmbType->setText(QStringLiteral("STORED_PROCEDURE"));
    struct Case {
        const char* name;
        std::function<void()> drop;
        QString fragment;
        std::vector<std::pair<const char*, QString>> binds;
        int items;
    };
    const std::vector<Case> cases = {
        {"procedures",
         [&] { emit w->cmbObjObject->dropDown(); },
         "FROM ALL_OBJECTS",
         {{"OWNER", "SCOTT"}, {"TYPENAME", "PROCEDURE"}},
         1},
        {"package procedures of a blank package",
         [&] {
             w->rdoPackage->click();
             emit w->cmbObjObject->dropDown();
         },
         "TPRC.PROCEDURE_NAME",
         {{"OWNER", "SCOTT"}, {"OBJNM", "%"}},
         1},
        {"programs",
         [&] {
             w->rdoName->click();
             emit w->cmbObjObject->dropDown();
         },
         "FROM ALL_OBJECTS",
         {{"OWNER", "SCOTT"}, {"TYPENAME", "PROGRAM"}},
         1},
        {"queues of the schema as typed",
         [&] {
             w->cmbQueSchema->setText(QStringLiteral("H%"));
             emit w->cmbQueObject->dropDown();
         },
         "FROM ALL_QUEUES",
         {{"OWNER", "H%"}},
         2},
    };
    w->cmbObjSchema->setText(QStringLiteral("SCOTT"));
    for (const Case& c : cases) {
        server.clearLog();
        c.drop();
        const auto sent = server.lastStatement(c.fragment);
        ASSERT_TRUE(sent) << c.name;
        for (const auto& [name, value] : c.binds)
            EXPECT_EQ(sent->bind(QLatin1String(name)), qzo::db::Value(value)) << c.name << " " << name;
        const auto* combo = c.fragment == "FROM ALL_QUEUES" ? w->cmbQueObject : w->cmbObjObject;
        EXPECT_EQ(combo->count(), c.items) << c.name;
    }
    // The package's procedures are asked for in the job editor's own text, each
    // line after one blank.
    w->rdoPackage->click();
    server.clearLog();
    emit w->cmbObjObject->dropDown();
    ASSERT_EQ(server.statements().size(), 1);
    EXPECT_TRUE(server.statements().first().startsWith(
        QLatin1String(" SELECT DISTINCT        TPRC.PROCEDURE_NAME FROM   ALL_PROCEDURES    TPRC LEFT JOIN "
                      "ALL_ARGUMENTS  TARG  ON  TPRC.OBJECT_ID        = TARG.OBJECT_ID")));
    EXPECT_TRUE(server.statements().first().endsWith(
        QLatin1String(" AND     POSITION      = 0              )        )")));
}

TEST_F(JobEditorLoadTest, TheFileButtonPutsTheChosenPathIntoTheAction) {
    TfrmJob* w = Open(QString());
    w->cmbType->setText(QStringLiteral("EXECUTABLE"));
    w->txtFile->setText(QStringLiteral("/usr/bin/env"));
    qzo::test::ScriptedResponder responder;
    QString title;
    responder.answerDialog([&](QDialog* d) {
        title = d->windowTitle();
        auto* files = qobject_cast<QFileDialog*>(d);
        EXPECT_TRUE(files);
        files->selectFile(QStringLiteral("/usr/bin/true"));
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(w->btnFile, Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("ファイル選択"));
    EXPECT_EQ(w->txtFile->text(), QStringLiteral("/usr/bin/true"));
    EXPECT_TRUE(w->Modified());
    w->pagObject->setCurrentWidget(w->tabArgument);
    EXPECT_EQ(w->txtFncName->text(), QStringLiteral("/usr/bin/true"));
    // Cancelled: the path stays.
    responder.answerDialog(int(QDialog::Rejected));
    w->btnFileClick();
    EXPECT_EQ(w->txtFile->text(), QStringLiteral("/usr/bin/true"));
}
