// The trigger editor: the statement from its inputs, the load of a trigger
// with its UPDATE OF order and correlation names, the error list and where
// its lines put the caret, and the direct compile with and without errors.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/errors.h"
#include "editors/trigger/trigger_editor.h"
#include "editors/trigger/trigger_source.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/scripted_server.h"
#include "trigger_dictionary.h"
#include "wrapped_error_jump.h"

#include <QApplication>
#include <QBuffer>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace qzo::app;

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

struct OptionGuard {
    TqzOption saved = G_Option;
    TScriptOption savedScript = G_ScriptOption;
    OptionGuard() {
        G_Option.UseLowerName = false;
        G_Option.ShowDDL = true;
        G_ScriptOption.Owner = 0;
        G_ScriptOption.NullLine = false;
    }
    ~OptionGuard() {
        G_Option = saved;
        G_ScriptOption = savedScript;
    }
};

TTriggerDefine EmpTrigger() {
    TTriggerDefine d;
    d.prefix = "SCOTT.";
    d.name = "EMP_T";
    d.tablePrefix = "SCOTT.";
    d.table = "EMP";
    d.onInsert = true;
    d.body = {"BEGIN", "  NULL;", "END;"};
    return d;
}

}  // namespace

TEST(TriggerSource, StatementFromTheInputs) {
    struct Case {
        const char* name;
        std::function<void(TTriggerDefine&)> change;
        QStringList lines;
        int header;
    };
    const std::vector<Case> cases = {
        {"new statement trigger",
         [](TTriggerDefine& d) { d.isNew = true; },
         {"CREATE TRIGGER SCOTT.EMP_T", "BEFORE INSERT ", "ON SCOTT.EMP", "BEGIN", "  NULL;", "END;", "/"},
         3},
        {"row trigger on three events with UPDATE OF and WHEN",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::After;
             d.onDelete = d.onUpdate = true;
             d.updateColumns = "SAL,\"comm\"";
             d.forEachRow = true;
             d.when = "NEW.SAL > 0";
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "AFTER INSERT OR DELETE OR UPDATE OF SAL,\"comm\"",
          "ON SCOTT.EMP", "REFERENCING OLD AS OLD NEW AS NEW", "FOR EACH ROW WHEN (NEW.SAL > 0)", "BEGIN",
          "  NULL;", "END;", "/"},
         5},
        {"correlation names on a statement trigger, delete only",
         [](TTriggerDefine& d) {
             d.onInsert = false;
             d.onDelete = true;
             d.oldName = "O";
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "BEFORE DELETE ", "ON SCOTT.EMP",
          "REFERENCING OLD AS O NEW AS NEW", "BEGIN", "  NULL;", "END;", "/"},
         4},
        {"INSTEAD OF on a view, CALL body ending in / gets no second /",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::InsteadOf;
             d.onInsert = false;
             d.onUpdate = true;
             d.table = "emp_v";
             d.body = {"CALL log_change", "/"};
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "INSTEAD OF UPDATE ", "ON SCOTT.\"emp_v\"",
          "CALL log_change", "/"},
         3},
        {"empty body",
         [](TTriggerDefine& d) { d.body.clear(); },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "BEFORE INSERT ", "ON SCOTT.EMP", "/"},
         3},
    };
    for (const Case& c : cases) {
        TTriggerDefine d = EmpTrigger();
        c.change(d);
        int header = -1;
        EXPECT_EQ(TriggerSource(d, &header), c.lines) << c.name;
        EXPECT_EQ(header, c.header) << c.name;
    }
}

// One golden text per kind of trigger the dictionary can report, each in the
// form CREATE TRIGGER takes: simple_dml_trigger, instead_of_dml_trigger,
// compound_dml_trigger (FOR, no timing, no FOR EACH ROW) and system_trigger,
// with the edition, ordering and DISABLE clauses before WHEN.
TEST(TriggerSource, EveryKindTheDictionaryReports) {
    struct Case {
        const char* name;
        std::function<void(TTriggerDefine&)> change;
        QStringList lines;
    };
    const QStringList body = {"BEGIN", "  NULL;", "END;", "/"};
    const std::vector<Case> cases = {
        {"before statement",
         [](TTriggerDefine&) {},
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "BEFORE INSERT ", "ON SCOTT.EMP"}},
        {"after row",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::After;
             d.forEachRow = true;
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "AFTER INSERT ", "ON SCOTT.EMP",
          "REFERENCING OLD AS OLD NEW AS NEW", "FOR EACH ROW "}},
        {"after statement ignores a WHEN it cannot take",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::After;
             d.when = "1 = 1";
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "AFTER INSERT ", "ON SCOTT.EMP"}},
        {"instead of row on a view, no WHEN",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::InsteadOf;
             d.table = "EMP_V";
             d.forEachRow = true;
             d.when = "NEW.SAL > 0";
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "INSTEAD OF INSERT ", "ON SCOTT.EMP_V",
          "REFERENCING OLD AS OLD NEW AS NEW", "FOR EACH ROW "}},
        {"instead of on a nested table column",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::InsteadOf;
             d.target = TTriggerTarget::NestedTable;
             d.nestedColumn = "PROJECTS";
             d.table = "DEPT_V";
             d.forEachRow = true;
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "INSTEAD OF INSERT ",
          "ON NESTED TABLE PROJECTS OF SCOTT.DEPT_V", "REFERENCING OLD AS OLD NEW AS NEW", "FOR EACH ROW "}},
        {"compound with WHEN",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::Compound;
             d.onUpdate = true;
             d.forEachRow = true;  // ignored: the body holds the timing points
             d.when = "NEW.SAL > 0";
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "FOR INSERT OR UPDATE ", "ON SCOTT.EMP",
          "WHEN (NEW.SAL > 0)"}},
        {"compound with correlation names",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::Compound;
             d.newName = "N";
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "FOR INSERT ", "ON SCOTT.EMP",
          "REFERENCING OLD AS OLD NEW AS N"}},
        {"DDL events on the owner's schema",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::Before;
             d.target = TTriggerTarget::Schema;
             d.tablePrefix = "";
             d.systemEvents = "CREATE OR  ALTER ";
             d.forEachRow = true;  // a system trigger has no rows
             d.oldName = "O";
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "BEFORE CREATE OR ALTER", "ON SCHEMA"}},
        {"DDL on another schema",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::After;
             d.target = TTriggerTarget::Schema;
             d.tablePrefix = "HR.";
             d.systemEvents = "DDL";
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "AFTER DDL", "ON HR.SCHEMA"}},
        {"database event, disabled, after another",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::After;
             d.target = TTriggerTarget::Database;
             d.systemEvents = "LOGON";
             d.orderingKind = "FOLLOWS";
             d.orderingTriggers = {"SYS.AUDIT_LOGON"};
             d.disabled = true;
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "AFTER LOGON", "ON DATABASE", "FOLLOWS SYS.AUDIT_LOGON",
          "DISABLE"}},
        {"instead of create on the pluggable database",
         [](TTriggerDefine& d) {
             d.timing = TTriggerTiming::InsteadOf;
             d.target = TTriggerTarget::PluggableDatabase;
             d.systemEvents = "CREATE";
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "INSTEAD OF CREATE", "ON PLUGGABLE DATABASE"}},
        {"row trigger following two others with WHEN after the clauses",
         [](TTriggerDefine& d) {
             d.forEachRow = true;
             d.when = "NEW.SAL > 0";
             d.orderingKind = "FOLLOWS";
             d.orderingTriggers = {"SCOTT.EMP_A", "HR.\"emp_b\""};
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "BEFORE INSERT ", "ON SCOTT.EMP",
          "REFERENCING OLD AS OLD NEW AS NEW", "FOR EACH ROW", "FOLLOWS SCOTT.EMP_A, HR.\"emp_b\"",
          "WHEN (NEW.SAL > 0)"}},
        {"enabled is the default and is not written",
         [](TTriggerDefine& d) { d.disabled = false; },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "BEFORE INSERT ", "ON SCOTT.EMP"}},
        {"disabled statement trigger",
         [](TTriggerDefine& d) { d.disabled = true; },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "BEFORE INSERT ", "ON SCOTT.EMP", "DISABLE"}},
        {"noneditionable",
         [](TTriggerDefine& d) { d.nonEditionable = true; },
         {"CREATE OR REPLACE NONEDITIONABLE TRIGGER SCOTT.EMP_T", "BEFORE INSERT ", "ON SCOTT.EMP"}},
        {"new noneditionable",
         [](TTriggerDefine& d) {
             d.isNew = true;
             d.nonEditionable = true;
         },
         {"CREATE NONEDITIONABLE TRIGGER SCOTT.EMP_T", "BEFORE INSERT ", "ON SCOTT.EMP"}},
        {"forward crossedition row trigger preceding nothing, disabled",
         [](TTriggerDefine& d) {
             d.forEachRow = true;
             d.crossedition = "FORWARD";
             d.disabled = true;
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "BEFORE INSERT ", "ON SCOTT.EMP",
          "REFERENCING OLD AS OLD NEW AS NEW", "FOR EACH ROW", "FORWARD CROSSEDITION", "DISABLE"}},
        {"reverse crossedition preceding a forward one",
         [](TTriggerDefine& d) {
             d.forEachRow = true;
             d.crossedition = "REVERSE";
             d.orderingKind = "PRECEDES";
             d.orderingTriggers = {"SCOTT.EMP_FWD"};
         },
         {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T", "BEFORE INSERT ", "ON SCOTT.EMP",
          "REFERENCING OLD AS OLD NEW AS NEW", "FOR EACH ROW", "REVERSE CROSSEDITION",
          "PRECEDES SCOTT.EMP_FWD"}},
    };
    for (const Case& c : cases) {
        TTriggerDefine d = EmpTrigger();
        c.change(d);
        int header = -1;
        EXPECT_EQ(TriggerSource(d, &header), c.lines + body) << c.name;
        EXPECT_EQ(header, c.lines.size()) << c.name;
    }
}

// The version gates of the trigger's row, as the server's dictionary has the
// columns: CROSSEDITION from 11.2, EDITIONABLE (ALL_OBJECTS) from 12.1.
TEST(TriggerSource, TriggerQueryFollowsTheRelease) {
    using namespace qzo::app::release;
    const QString head = QStringLiteral(
        "SELECT OWNER,TRIGGER_NAME,TRIGGER_TYPE,TRIGGERING_EVENT,TABLE_OWNER,TABLE_NAME,REFERENCING_NAMES,"
        "WHEN_CLAUSE,STATUS,DESCRIPTION,TRIGGER_BODY ,ACTION_TYPE,BASE_OBJECT_TYPE,COLUMN_NAME");
    const QString from = QStringLiteral(" FROM ALL_TRIGGERS WHERE OWNER = :OWNER AND TRIGGER_NAME = :NAME");
    EXPECT_EQ(TriggerQuery(kOracle10, kOracle10Ex), head + from);
    EXPECT_EQ(TriggerQuery(kOracle11_1, kOracle11_1Ex), head + from);
    EXPECT_EQ(TriggerQuery(kOracle11_1, kOracle11_2Ex), head + ",CROSSEDITION" + from);
    EXPECT_EQ(
        TriggerQuery(kOracle19, 0),
        head +
            ",CROSSEDITION,(SELECT EDITIONABLE FROM ALL_OBJECTS O WHERE O.OWNER = ALL_TRIGGERS.OWNER AND "
            "O.OBJECT_NAME = ALL_TRIGGERS.TRIGGER_NAME AND O.OBJECT_TYPE = 'TRIGGER') EDITIONABLE" +
            from);
}

TEST(TriggerSource, LoadedParts) {
    // UPDATE OF follows the description, not the dictionary's order.
    EXPECT_EQ(TriggerUpdateColumns("EMP_T BEFORE UPDATE OF SAL, ENAME ON EMP", {"ENAME", "SAL"}),
              QStringLiteral("SAL,ENAME"));
    EXPECT_EQ(TriggerUpdateColumns("T BEFORE UPDATE OF \"comm\", SAL ON EMP", {"SAL", "comm"}),
              QStringLiteral("\"comm\",SAL"));

    QString oldName, newName;
    ParseReferencingNames("REFERENCING NEW AS NEW OLD AS OLD", &oldName, &newName);
    EXPECT_EQ(oldName, QStringLiteral("OLD"));
    EXPECT_EQ(newName, QStringLiteral("NEW"));
    ParseReferencingNames("REFERENCING NEW AS N", &oldName, &newName);
    EXPECT_EQ(oldName, QString());
    EXPECT_EQ(newName, QStringLiteral("N"));

    QString body = "unchanged";
    EXPECT_TRUE(TriggerCallBody("log_change(:NEW.EMPNO)\n;", &body));
    EXPECT_EQ(body, QStringLiteral("CALL log_change(:NEW.EMPNO)"));
    body = "unchanged";
    EXPECT_FALSE(TriggerCallBody("log_change\r\n;", &body));
    EXPECT_FALSE(TriggerCallBody("log_change;", &body));
    EXPECT_EQ(body, QStringLiteral("unchanged"));
}

TEST(TriggerSource, ErrorLinesAndCaret) {
    QString line;
    EXPECT_FALSE(CompileErrorLine("3", "5", "PL/SQL: Statement ignored", &line));
    ASSERT_TRUE(CompileErrorLine("3", "5", "PLS-00201: identifier 'X' must be declared", &line));
    EXPECT_EQ(line, QStringLiteral("3,5:PLS-00201: identifier 'X' must be declared"));

    const QStringList lines = {
        "CREATE OR REPLACE TRIGGER T", "BEFORE INSERT ", "ON EMP", "BEGIN", "  x := 1;", "END;"};
    struct Case {
        QString error;
        int header;
        TCaret caret;
    };
    const std::vector<Case> cases = {
        {"3,5:PLS-00201", 3, {5, 4}},   // row 2 of the body plus three header lines
        {"2,40:PLS-00103", 3, {4, 9}},  // column held at the line's length
        {"9,3:PLS-00103", 3, {5, 0}},   // past the last line: start of the last line
        {"1,1:x", 0, {0, 0}},          {"x,y:garbage", 0, {0, 0}},  // unreadable numbers count 0, raised to 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompileErrorCaret(c.error, c.header, lines), c.caret) << c.error.toStdString();
}

namespace {

class TriggerEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        form = std::make_unique<FakeDBForm>();
        server.setStrict(true);
        trigger_test::OnTrigger(server,
                                {{{"SCOTT", "EMP_T", "BEFORE EACH ROW", "INSERT OR UPDATE", "SCOTT", "EMP",
                                   "REFERENCING NEW AS NEW OLD AS OLD", "NEW.SAL > 0", "ENABLED",
                                   "EMP_T BEFORE INSERT OR UPDATE OF SAL, ENAME ON EMP FOR EACH ROW",
                                   "BEGIN\n  x := 1;\nEND;", "PL/SQL     "}}});
        trigger_test::OnOrdering(server);
        trigger_test::OnTriggerColumns(server, {{"SCOTT", "EMP_T", "SCOTT", "EMP", "ENAME", "YES", "NEW IN"},
                                                {"SCOTT", "EMP_T", "SCOTT", "EMP", "SAL", "YES", "NEW IN"}});
        errors = &server.on(kTriggerErrorQuery).returns(ErrorColumns(), {});
    }
    static std::vector<qzo::db::ColumnInfo> ErrorColumns() {
        return {{"SEQUENCE", FieldType::Number},
                {"LINE", FieldType::Number},
                {"POSITION", FieldType::Number},
                {"TEXT", FieldType::Varchar2}};
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    TfrmTrigger* OpenTrigger(const QString& name, int mode = omDefine) {
        return TfrmTrigger::Open(form.get(), QStringLiteral("SCOTT"), name, mode, QStringLiteral("EMP"));
    }

    OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    qzo::test::Rule* errors = nullptr;
    QList<QStringList> previews;
};

const QStringList kLoadedStatement = {"CREATE OR REPLACE TRIGGER SCOTT.EMP_T",
                                      "BEFORE INSERT OR UPDATE OF SAL,ENAME",
                                      "ON SCOTT.EMP",
                                      "REFERENCING OLD AS OLD NEW AS NEW",
                                      "FOR EACH ROW WHEN (NEW.SAL > 0)",
                                      "BEGIN",
                                      "  x := 1;",
                                      "END;",
                                      "/"};

}  // namespace

TEST_F(TriggerEditorTest, LoadFillsTheInputsAndTheSourcePageRegeneratesTheStatement) {
    TfrmTrigger* w = OpenTrigger(QStringLiteral("EMP_T"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TRIGGER - SCOTT.EMP_T @ ORCL"));
    EXPECT_TRUE(w->rdoBefore->isChecked());
    EXPECT_FALSE(w->rdoAfter->isChecked());
    EXPECT_TRUE(w->chkInsert->isChecked());
    EXPECT_TRUE(w->chkUpdate->isChecked());
    EXPECT_FALSE(w->chkDelete->isChecked());
    // The boxes the load ticked enabled their inputs.
    EXPECT_TRUE(w->txtUpdCol->isEnabled());
    EXPECT_TRUE(w->txtWhen->isEnabled());
    EXPECT_EQ(w->txtUpdCol->text(), QStringLiteral("SAL,ENAME"));
    EXPECT_EQ(w->txtOld->text(), QStringLiteral("OLD"));
    EXPECT_EQ(w->txtNew->text(), QStringLiteral("NEW"));
    EXPECT_EQ(w->txtWhen->text(), QStringLiteral("NEW.SAL > 0"));
    EXPECT_FALSE(w->Modified());
    EXPECT_EQ(w->FHeaderCount, 0);

    w->pagObject->setCurrentWidget(w->tabSource);
    EXPECT_EQ(w->fraSourceMemo->txtSQL->Text().split('\n'), kLoadedStatement);
    EXPECT_EQ(w->FHeaderCount, 5);
    EXPECT_EQ(OpenTrigger(QStringLiteral("EMP_T")), w);

    // Script output writes the same statement.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TfrmTrigger::GetScript(form.get(), QStringLiteral("SCOTT"), QStringLiteral("EMP_T"), &buffer);
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_EQ(text, kLoadedStatement.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST_F(TriggerEditorTest, CompileWithErrorsListsThemAndTheCaretFollowsALine) {
    TfrmTrigger* w = OpenTrigger(QStringLiteral("EMP_T"));
    server.onRegex("^CREATE OR REPLACE TRIGGER").affects(0);
    // A trigger compiled with errors is accepted by the server; the errors are
    // in the dictionary.
    errors->then().returns(ErrorColumns(), {{1, 2, 3, "PLS-00201: identifier 'X' must be declared"},
                                            {2, 2, 3, "PL/SQL: Statement ignored"}});
    w->txtWhen->setText(QStringLiteral("NEW.SAL > 1"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    QStringList expected = kLoadedStatement;
    expected[4] = QStringLiteral("FOR EACH ROW WHEN (NEW.SAL > 1)");
    EXPECT_EQ(previews.at(0), expected);
    expected.removeLast();
    EXPECT_EQ(Changes(), QStringList({expected.join('\n')}));
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルエラーが発生しました。"));
    ASSERT_EQ(w->lstError->count(), 1);
    EXPECT_EQ(w->lstError->item(0)->text(), QStringLiteral("2,3:PLS-00201: identifier 'X' must be declared"));
    // An existing trigger stays as it is, still modified.
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->actExecUpdate());
    // The body editor holds the body alone: line 2 is its row 1, though the
    // compile has just counted the statement's header.
    EXPECT_EQ(w->FHeaderCount, 5);
    w->lstError->setCurrentRow(0);
    w->lstErrorDblClick();
    EXPECT_EQ(w->fraBodyMemo->txtSQL->Row(), 1);
    EXPECT_EQ(w->fraBodyMemo->txtSQL->Col(), 2);
}

TEST_F(TriggerEditorTest, SlashLineInTheBodysCommentIsSentWithTheTrigger) {
    TfrmTrigger* w = OpenTrigger(QStringLiteral("EMP_T"));
    server.onRegex("^CREATE OR REPLACE TRIGGER").affects(0);
    w->fraBodyMemo->txtSQL->SetText(QStringLiteral("BEGIN\n  /* by hand:\n/\n  */\n  x := 1;\nEND;"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    QStringList expected = kLoadedStatement.mid(0, 5);
    expected << "BEGIN"
             << "  /* by hand:"
             << "/"
             << "  */"
             << "  x := 1;"
             << "END;";
    EXPECT_EQ(Changes(), QStringList({expected.join('\n')}));
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルは正常に終了しました。"));
}

TEST_F(TriggerEditorTest, ErrorPositionCountsATabAsOneCharacter) {
    // The server counts characters; the editor shows a tab over several columns.
    TfrmTrigger* w = OpenTrigger(QStringLiteral("EMP_T"));
    server.onRegex("^CREATE OR REPLACE TRIGGER").affects(0);
    errors->then().returns(ErrorColumns(), {{1, 2, 14, "PLS-00201: identifier 'Y' must be declared"}});
    w->fraBodyMemo->txtSQL->SetText(QStringLiteral("BEGIN\n\tv := '名' || y;\nEND;"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(w->lstError->count(), 1);
    qzo::controls::TqzMemo* memo = w->fraBodyMemo->txtSQL;
    memo->setTabWidth(4);
    w->lstError->setCurrentRow(0);
    w->lstErrorDblClick();
    EXPECT_EQ(memo->Row(), 1);
    EXPECT_EQ(memo->ColToChar(1, memo->Col()), 13);
}

// The server counts lines; a long line above that word wrap shows in several
// rows does not move the caret off the error's line.
TEST_F(TriggerEditorTest, ErrorJumpFindsItsLineBelowWrappedRows) {
    TfrmTrigger* w = OpenTrigger(QStringLiteral("EMP_T"));
    server.onRegex("^CREATE OR REPLACE TRIGGER").affects(0);
    errors->then().returns(ErrorColumns(), {{1, 3, 3, "PLS-00201: identifier 'Y' must be declared"}});
    w->fraBodyMemo->txtSQL->SetText(QStringLiteral("BEGIN -- ") + QString(400, u'x') +
                                    QStringLiteral("\n  NULL;\n  y := 1;\nEND;"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(w->lstError->count(), 1);
    EXPECT_EQ(qzo::test::CaretAfterWrappedErrorJump(w->fraBodyMemo->txtSQL, w->lstError,
                                                    [w] { w->lstErrorDblClick(); }),
              std::make_pair(2, 2));
}

TEST_F(TriggerEditorTest, TypingInTheConditionUpperCasesOnlyWhatIsTyped) {
    // The literal loaded with the condition keeps its case.
    TfrmTrigger* w = OpenTrigger(QStringLiteral("EMP_T"));
    w->txtWhen->setText(QStringLiteral("NEW.STATUS = 'active'"));
    w->txtWhen->setCursorPosition(4);
    QTest::keyClicks(w->txtWhen, "s.");
    QTest::keyClick(w->txtWhen, Qt::Key_End);
    QTest::keyClicks(w->txtWhen, " and new.sal > 0");
    EXPECT_EQ(w->txtWhen->text(), QStringLiteral("NEW.S.STATUS = 'active' AND NEW.SAL > 0"));
}

TEST_F(TriggerEditorTest, NewTriggerCompiledCleanlyBecomesTheExistingOne) {
    TfrmTrigger* w = OpenTrigger(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TRIGGER - 新規"));
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabSource)));
    EXPECT_EQ(w->cmbTableName->Text(), QStringLiteral("EMP"));
    EXPECT_TRUE(w->rdoBefore->isChecked());

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    w->txtName->setText(QStringLiteral("EMP_T"));
    // No event ticked: refused, nothing runs.
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("トリガーの起動タイミングを指定して下さい。"));
    EXPECT_TRUE(previews.isEmpty());

    w->chkInsert->setChecked(true);
    server.onRegex("^CREATE TRIGGER").affects(0);
    w->Compile();
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("コンパイルは正常に終了しました。"));
    EXPECT_EQ(Changes(), QStringList({"CREATE TRIGGER SCOTT.EMP_T\nBEFORE INSERT \nON SCOTT.EMP\nBEGIN\n  "
                                      "NULL;\nEND;"}));
    EXPECT_FALSE(w->IsNew());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TRIGGER - SCOTT.EMP_T @ ORCL"));
    // Reloaded from the dictionary.
    EXPECT_EQ(w->txtUpdCol->text(), QStringLiteral("SAL,ENAME"));
}

TEST_F(TriggerEditorTest, RefusedCreateKeepsTheNewTriggerAsTyped) {
    TfrmTrigger* w = OpenTrigger(QString());
    w->txtName->setText(QStringLiteral("EMP_T"));
    w->chkDelete->setChecked(true);
    server.onRegex("^CREATE TRIGGER")
        .fails(4089, QStringLiteral("ORA-04089: cannot create triggers on objects owned by SYS"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    responder.allowUnused();
    w->Compile();
    EXPECT_TRUE(w->IsNew());
    EXPECT_TRUE(w->Modified());
    EXPECT_TRUE(w->chkDelete->isChecked());
    EXPECT_EQ(w->txtName->text(), QStringLiteral("EMP_T"));
}

TEST_F(TriggerEditorTest, NewTriggerCompiledWithErrorsBecomesExistingWhenItWasCreated) {
    TfrmTrigger* w = OpenTrigger(QString());
    w->txtName->setText(QStringLiteral("EMP_T"));
    w->chkDelete->setChecked(true);
    server.onRegex("^CREATE TRIGGER").affects(0);
    errors->then().returns(ErrorColumns(), {{1, 1, 1, "PLS-00103: x"}});
    server.on(kTriggerExistsQuery).returns({{"TRIGGER_NAME", FieldType::Varchar2}}, {{"EMP_T"}});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルエラーが発生しました。"));
    EXPECT_FALSE(w->IsNew());
}

// A new trigger is on the server once its CREATE ran: an error-list read that
// is refused or stopped after it leaves the window editing that trigger, with
// what was typed, so the next compile replaces it instead of being refused
// with ORA-04081.
TEST_F(TriggerEditorTest, NewTriggerMadeBeforeItsErrorReadFailedIsReplacedByTheNextCompile) {
    server.onRegex("^CREATE TRIGGER").affects(0);
    server.onRegex("^CREATE OR REPLACE TRIGGER").affects(0);
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "ORA-01031");
        qzo::test::Rule& read = server.on(kTriggerErrorQuery).returns(ErrorColumns(), {});
        TfrmTrigger* w = OpenTrigger(QString());
        w->txtName->setText(esc ? QStringLiteral("EMP_T2") : QStringLiteral("EMP_T"));
        w->chkDelete->setChecked(true);
        std::optional<qzo::test::EscWhenHeld> pressed = qzo::test::FailsOrEsc(
            esc, w, read.then(), 1031, QStringLiteral("ORA-01031: insufficient privileges"));
        read.then().returns(ErrorColumns(), {});
        qzo::test::ScriptedResponder responder;
        if (!esc)
            responder.answer(mb::IDOK);
        server.clearLog();
        w->Compile();
        if (pressed)
            pressed->Stopped();
        EXPECT_EQ(Changes().size(), 1);
        EXPECT_FALSE(w->IsNew());
        EXPECT_TRUE(w->Modified());
        EXPECT_TRUE(w->chkDelete->isChecked());
        EXPECT_EQ(responder.messages().size(), esc ? 0 : 1);

        responder.answer(mb::IDOK);
        server.clearLog();
        w->Compile();
        ASSERT_EQ(Changes().size(), 1);
        EXPECT_TRUE(Changes().at(0).startsWith(QStringLiteral("CREATE OR REPLACE TRIGGER SCOTT.EMP_T")))
            << Changes().at(0).toStdString();
        EXPECT_EQ(responder.messages().last().text, QStringLiteral("コンパイルは正常に終了しました。"));
    }
}

TEST_F(TriggerEditorTest, SourcePageRunsWithoutPreviewAndMissingTableIsRefused) {
    TfrmTrigger* w = OpenTrigger(QStringLiteral("EMP_T"), omSource);
    server.onRegex("^CREATE OR REPLACE TRIGGER").affects(0);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->fraSourceMemo->txtSQL->SetText(
        QStringLiteral("CREATE OR REPLACE TRIGGER X BEFORE INSERT ON EMP\nBEGIN "
                       "NULL; END;\n/"));
    w->Compile();
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE TRIGGER X BEFORE INSERT ON EMP\nBEGIN NULL; END;"}));

    w->pagObject->setCurrentWidget(w->tabDefine);
    w->cmbTableName->setText(QString());
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("テーブル名を入力して下さい。"));
}

TEST_F(TriggerEditorTest, MissingTriggerWritesNoScriptAndOpensNoWindow) {
    trigger_test::OnTrigger(server, {});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_THROW(TfrmTrigger::GetScript(form.get(), QStringLiteral("SCOTT"), QStringLiteral("GONE"), &buffer),
                 qzo::platform::EAbort);
    EXPECT_TRUE(bytes.isEmpty());

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(OpenTrigger(QStringLiteral("GONE")), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("定義情報を読み込めませんでした。"));
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
}

TEST_F(TriggerEditorTest, RunActionHandsTheTriggerAndItsTableToTheTriggerRunner) {
    QStringList calls;
    TqzDBForm* owner = nullptr;
    qzo::app::catalog().Provide<qzo::app::SvcExecTrigger>([&](TqzDBForm* cw, const QString& schema,
                                                              const QString& name, int type,
                                                              const QString& tableOwner,
                                                              const QString& table) {
        owner = cw;
        calls << QStringList{schema, name, QString::number(type), tableOwner, table}.join(QLatin1Char('|'));
    });
    TfrmTrigger* w = OpenTrigger(QStringLiteral("EMP_T"));
    ASSERT_TRUE(w->actExec->isEnabled());
    w->actExec->trigger();
    EXPECT_EQ(calls, QStringList{"SCOTT|EMP_T|57|SCOTT|EMP"});
    EXPECT_EQ(owner, form.get());
}

TEST_F(TriggerEditorTest, CompoundTriggerIsMadeAgainWithForAndItsTimingGreyed) {
    trigger_test::OnTrigger(
        server,
        {{{"SCOTT", "EMP_CMP", "COMPOUND", "INSERT OR UPDATE", "SCOTT", "EMP",
           "REFERENCING NEW AS NEW OLD AS OLD", nullptr, "ENABLED", "EMP_CMP FOR INSERT OR UPDATE ON EMP",
           "COMPOUND TRIGGER\n  BEFORE EACH ROW IS\n  BEGIN\n    NULL;\n  END BEFORE EACH ROW;\nEND EMP_CMP;",
           "PL/SQL"}}});
    server.on(kTriggerColumnsQuery).returns({{"TRIGGER_OWNER", FieldType::Varchar2}}, {});
    TfrmTrigger* w = OpenTrigger(QStringLiteral("EMP_CMP"));
    EXPECT_FALSE(w->rdoBefore->isEnabled());
    EXPECT_FALSE(w->rdoAfter->isEnabled());
    EXPECT_FALSE(w->rdoInstead->isEnabled());
    EXPECT_FALSE(w->chkRow->isEnabled());
    EXPECT_TRUE(w->txtWhen->isEnabled());

    w->txtOld->setText(QStringLiteral("O"));
    server.onRegex("^CREATE OR REPLACE TRIGGER").affects(0);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルは正常に終了しました。"));
    EXPECT_EQ(Changes().join("|").toStdString(),
              QStringList({"CREATE OR REPLACE TRIGGER SCOTT.EMP_CMP\nFOR INSERT OR UPDATE \nON "
                           "SCOTT.EMP\nREFERENCING OLD AS O NEW AS NEW\nCOMPOUND TRIGGER\n  BEFORE "
                           "EACH ROW IS\n  BEGIN\n    NULL;\n  END BEFORE EACH ROW;\nEND EMP_CMP;"})
                  .join("|")
                  .toStdString());
}

TEST_F(TriggerEditorTest, SystemTriggerKeepsItsEventsOrderingStateAndEditioning) {
    trigger_test::TTriggerRow row{{"SCOTT", "LOGON_T", "AFTER EVENT", "LOGON ", "SYS", nullptr, nullptr,
                                   nullptr, "DISABLED", "LOGON_T AFTER LOGON ON DATABASE",
                                   "BEGIN\n  NULL;\nEND;", "PL/SQL"},
                                  "DATABASE"};
    row.editionable = "N";
    trigger_test::OnTrigger(server, {row});
    trigger_test::OnOrdering(server, {{"SYS", "AUDIT_LOGON", "FOLLOWS"}, {"SCOTT", "logon_a", "FOLLOWS"}});
    TfrmTrigger* w = OpenTrigger(QStringLiteral("LOGON_T"));
    EXPECT_TRUE(w->rdoAfter->isChecked());
    EXPECT_TRUE(w->rdoAfter->isEnabled());
    EXPECT_FALSE(w->chkInsert->isEnabled());
    EXPECT_FALSE(w->cmbTableName->isEnabled());
    EXPECT_EQ(w->cmbTableName->Text(), QStringLiteral("DATABASE"));
    EXPECT_FALSE(w->chkRow->isEnabled());

    // No table and no DML event: the definition page compiles all the same.
    w->fraBodyMemo->txtSQL->SetText(QStringLiteral("BEGIN\n  x := 1;\nEND;"));
    server.onRegex("^CREATE OR REPLACE").affects(0);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    const QStringList expected = {"CREATE OR REPLACE NONEDITIONABLE TRIGGER SCOTT.LOGON_T",
                                  "AFTER LOGON",
                                  "ON DATABASE",
                                  "FOLLOWS \"SYS\".AUDIT_LOGON, SCOTT.\"logon_a\"",
                                  "DISABLE",
                                  "BEGIN",
                                  "  x := 1;",
                                  "END;"};
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0).join("|").toStdString(), (expected + QStringList{"/"}).join("|").toStdString());
    EXPECT_EQ(Changes(), QStringList({expected.join('\n')}));
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルは正常に終了しました。"));
}

TEST_F(TriggerEditorTest, SchemaTriggerAndCrosseditionTriggerShowTheirClausesOnTheSourcePage) {
    trigger_test::OnTrigger(
        server, {{{"SCOTT", "DDL_T", "BEFORE EVENT", "CREATE OR ALTER ", "SCOTT", nullptr, nullptr, nullptr,
                   "ENABLED", "DDL_T BEFORE CREATE OR ALTER ON SCHEMA", "BEGIN\n  NULL;\nEND;", "PL/SQL"},
                  "SCHEMA"}});
    TfrmTrigger* w = OpenTrigger(QStringLiteral("DDL_T"), omSource);
    EXPECT_EQ(w->fraSourceMemo->txtSQL->Text().toStdString(),
              QStringList({"CREATE OR REPLACE TRIGGER SCOTT.DDL_T", "BEFORE CREATE OR ALTER",
                           "ON SCOTT.SCHEMA", "BEGIN", "  NULL;", "END;", "/"})
                  .join('\n')
                  .toStdString());

    trigger_test::TTriggerRow fwd{
        {"SCOTT", "EMP_FWD", "BEFORE EACH ROW", "INSERT", "SCOTT", "EMP", "REFERENCING NEW AS NEW OLD AS OLD",
         nullptr, "ENABLED", "EMP_FWD BEFORE INSERT ON EMP FOR EACH ROW", "BEGIN\n  NULL;\nEND;", "PL/SQL"}};
    fwd.crossedition = "FORWARD";
    trigger_test::OnTrigger(server, {fwd});
    TfrmTrigger* x = OpenTrigger(QStringLiteral("EMP_FWD"), omSource);
    EXPECT_EQ(x->fraSourceMemo->txtSQL->Text().split('\n'),
              QStringList({"CREATE OR REPLACE TRIGGER SCOTT.EMP_FWD", "BEFORE INSERT ", "ON SCOTT.EMP",
                           "REFERENCING OLD AS OLD NEW AS NEW", "FOR EACH ROW", "FORWARD CROSSEDITION",
                           "BEGIN", "  NULL;", "END;", "/"}));
}

// A warning of the compile (PLSQL_WARNINGS on) is listed, yet the trigger is
// valid: the compile is told as clean and the run is offered.
TEST_F(TriggerEditorTest, CompileWithWarningsAloneIsClean) {
    TfrmTrigger* w = OpenTrigger(QStringLiteral("EMP_T"));
    server.onRegex("^CREATE OR REPLACE TRIGGER").affects(0);
    auto columns = ErrorColumns();
    columns.push_back({"ATTRIBUTE", FieldType::Varchar2});
    errors->then().returns(columns, {{1, 1, 1, "PLW-06002: Unreachable code", "WARNING"}});
    w->txtWhen->setText(QStringLiteral("NEW.SAL > 1"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルは正常に終了しました。"));
    ASSERT_EQ(w->lstError->count(), 1);
    EXPECT_EQ(w->lstError->item(0)->text(), QStringLiteral("1,1:PLW-06002: Unreachable code"));
    EXPECT_FALSE(w->Modified());
    EXPECT_TRUE(w->actExecUpdate());
}
