// The view editor: its CREATE text and comment statements, the column query,
// opening and captions, a new view's template and renaming, the definition
// page's compile, and the script output of a copy.
#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/memo_prop.h"
#include "controls/string_grid.h"
#include "counting_run.h"
#include "db/errors.h"
#include "editors/trigger/trigger_registration.h"
#include "editors/trigger/trigger_source.h"
#include "editors/view/view_editor.h"
#include "editors/view/view_registration.h"
#include "editors/view/view_source.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/scripted_server.h"
#include "trigger_dictionary.h"
#include "view_dictionary.h"

#include <QBuffer>
#include <QFile>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace qzo::app;
using namespace qzo::controls;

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
        G_Option.ShowColumnSource = false;
        G_Option.ShowDDL = true;
        G_ScriptOption.ViewForce = false;
        G_ScriptOption.ViewCol = false;
        G_ScriptOption.Owner = 0;
        G_ScriptOption.NullLine = false;
    }
    ~OptionGuard() {
        G_Option = saved;
        G_ScriptOption = savedScript;
    }
};

bool BindIs(const qzo::test::Call& call, const char* name, const QString& value) {
    for (const qzo::db::Bind& b : call.binds)
        if (b.name == QLatin1String(name))
            return !b.values.empty() && b.values.front() == qzo::db::Value(value);
    return false;
}

TViewSource EmpView() {
    TViewSource v;
    v.prefix = QStringLiteral("SCOTT.");
    v.name = QStringLiteral("EMP_V");
    v.columns = {{"EMPNO", "", false}, {"ENAME", "it's", false}};
    v.text = {"SELECT EMPNO, ENAME", "FROM EMP"};
    return v;
}

}  // namespace

TEST(ViewSource, CreateScriptAndCommentChanges) {
    OptionGuard options;
    struct Case {
        const char* name;
        std::function<void(TViewSource&)> change;
        QStringList lines;
        bool changesOnly = false;
    };
    const std::vector<Case> cases = {
        {"plain",
         [](TViewSource&) {},
         {"CREATE OR REPLACE VIEW SCOTT.EMP_V AS", "SELECT EMPNO, ENAME", "FROM EMP", "/",
          "COMMENT ON COLUMN SCOTT.EMP_V.ENAME IS 'it''s'", "/"}},
        {"column list, FORCE, table comment",
         [](TViewSource& v) {
             v.columnList = true;
             v.force = true;
             v.comment = "People";
         },
         {"CREATE OR REPLACE FORCE VIEW SCOTT.EMP_V", "    (EMPNO,ENAME)", "AS", "SELECT EMPNO, ENAME",
          "FROM EMP", "/", "COMMENT ON TABLE SCOTT.EMP_V IS 'People'", "/",
          "COMMENT ON COLUMN SCOTT.EMP_V.ENAME IS 'it''s'", "/"}},
        {"lower-case name is quoted",
         [](TViewSource& v) { v.name = "emp_v"; },
         {"CREATE OR REPLACE VIEW SCOTT.\"emp_v\" AS", "SELECT EMPNO, ENAME", "FROM EMP", "/",
          "COMMENT ON COLUMN SCOTT.\"emp_v\".ENAME IS 'it''s'", "/"}},
        {"an emptied view comment and one changed column comment",
         [](TViewSource& v) {
             v.commentChanged = true;
             v.columns[1].commentChanged = true;
         },
         {"COMMENT ON TABLE SCOTT.EMP_V IS ''", "/", "COMMENT ON COLUMN SCOTT.EMP_V.ENAME IS 'it''s'", "/"},
         true},
        {"nothing changed", [](TViewSource&) {}, {}, true},
    };
    for (const Case& c : cases) {
        TViewSource v = EmpView();
        c.change(v);
        EXPECT_EQ(c.changesOnly ? ViewCommentChanges(v) : ViewCreateScript(v), c.lines) << c.name;
    }
}

TEST(ViewSource, ColumnListWrapsOnceALineHasPassedSeventyCharacters) {
    TViewSource v = EmpView();
    v.columnList = true;
    v.columns.clear();
    // Names of 10 characters: each adds 11 to a line starting with 5, so the
    // sixth name takes the line past 70.
    for (int i = 1; i <= 8; ++i)
        v.columns.append({QStringLiteral("COLUMN_%1X").arg(i, 2, 10, QLatin1Char('0')), "", false});
    const QStringList head = ViewCreateHead(v);
    ASSERT_EQ(head.size(), 4);
    EXPECT_EQ(head.at(1),
              QStringLiteral("    (COLUMN_01X,COLUMN_02X,COLUMN_03X,COLUMN_04X,COLUMN_05X,COLUMN_06X,"));
    EXPECT_EQ(head.at(2), QStringLiteral("    COLUMN_07X,COLUMN_08X)"));
    EXPECT_EQ(head.at(3), QStringLiteral("AS"));
    // A line that passes 70 at the last name is closed, not wrapped.
    v.columns.resize(6);
    EXPECT_EQ(ViewCreateHead(v),
              QStringList({"CREATE OR REPLACE VIEW SCOTT.EMP_V",
                           "    (COLUMN_01X,COLUMN_02X,COLUMN_03X,COLUMN_04X,COLUMN_05X,COLUMN_06X)", "AS"}));
    // A view made by FORCE that never compiled has no columns in the
    // dictionary: no list then, where an empty one would be "    )".
    v.columns.clear();
    EXPECT_EQ(ViewCreateHead(v), QStringList({"CREATE OR REPLACE VIEW SCOTT.EMP_V AS"}));
}

TEST(ViewSource, QueriesByServerVersion) {
    EXPECT_EQ(
        ViewColumnQuery(qzo::app::release::kOracle19),
        QStringLiteral(
            "SELECT A.COLUMN_NAME, A.DATA_TYPE, A.DATA_TYPE_OWNER, A.DATA_LENGTH, A.DATA_PRECISION, "
            "A.DATA_SCALE, DECODE(A.NULLABLE, 'Y', ' ', '1'), A.DATA_DEFAULT, B.COMMENTS, A.CHAR_LENGTH, "
            "A.CHAR_USED, A.VIRTUAL_COLUMN FROM ALL_TAB_COLS A, ALL_COL_COMMENTS B WHERE A.OWNER = :OWNER "
            "AND A.TABLE_NAME = :TABLENAME AND A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME AND "
            "A.COLUMN_NAME = B.COLUMN_NAME AND A.HIDDEN_COLUMN = 'NO' ORDER BY A.COLUMN_ID"));
    EXPECT_EQ(
        ViewColumnQuery(qzo::app::release::kOracle8_1),
        QStringLiteral(
            "SELECT A.COLUMN_NAME, A.DATA_TYPE, A.DATA_TYPE_OWNER, A.DATA_LENGTH, A.DATA_PRECISION, "
            "A.DATA_SCALE, DECODE(A.NULLABLE, 'Y', ' ', '1'), A.DATA_DEFAULT, B.COMMENTS, A.DATA_LENGTH, "
            "'B' CHAR_USED, 'NO' VIRTUAL_COLUMN FROM ALL_TAB_COLUMNS A, ALL_COL_COMMENTS B WHERE A.OWNER "
            "= :OWNER AND A.TABLE_NAME = :TABLENAME AND A.OWNER = B.OWNER AND A.TABLE_NAME = "
            "B.TABLE_NAME AND A.COLUMN_NAME = B.COLUMN_NAME ORDER BY A.COLUMN_ID"));
    EXPECT_EQ(ViewTextLiteralQuery("SCOTT", "O'V"),
              QStringLiteral("SELECT TEXT FROM ALL_VIEWS WHERE OWNER = 'SCOTT' AND VIEW_NAME = 'O''V'"));
}

TEST(ViewSource, RenamingANewView) {
    QStringList lines = NewViewTemplate(QStringLiteral("SCOTT."), QStringLiteral("EMP_V"));
    EXPECT_EQ(lines, QStringList({"CREATE VIEW SCOTT.EMP_V AS", "SELECT"}));
    EXPECT_TRUE(RenameInText(lines, ViewRenameToken(true, "SCOTT"), ViewRenameToken(true, "HR")));
    EXPECT_EQ(lines.at(0), QStringLiteral("CREATE VIEW HR.EMP_V AS"));
    EXPECT_TRUE(RenameInText(lines, ViewRenameToken(false, "EMP_V"), ViewRenameToken(false, "emp_x")));
    EXPECT_EQ(lines.at(0), QStringLiteral("CREATE VIEW HR.\"emp_x\" AS"));
    EXPECT_FALSE(RenameInText(lines, ViewRenameToken(true, "NOPE"), ViewRenameToken(true, "X")));
    EXPECT_EQ(lines.at(0), QStringLiteral("CREATE VIEW HR.\"emp_x\" AS"));
}

namespace {

class ViewEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>(
            [this](const TDDLScript& script, const QString& schema, const QString&) {
                previews << script.ShownLines();
                previewSchemas << schema;
                return previewAnswer;
            });
        catalog().Provide<SvcRunDDL>([](TqzDBForm* owner, TDDLScript& script) {
            while (!script.IsEmpty())
                owner->ExecuteSQL(script.TakeFirst().run);
            return 0;
        });
        form = std::make_unique<FakeDBForm>();
        view_test::OnByteSemantics(server);
        Exists(QStringLiteral("SCOTT"), QStringLiteral("EMP_V"));
        Exists(QStringLiteral("SCOTT"), QStringLiteral("emp_v"));
    }
    void Exists(const QString& schema, const QString& name) {
        const std::vector<qzo::db::ColumnInfo> columns = view_test::ViewColumnInfo();
        using qzo::db::Value;
        server.on(ViewColumnQuery(qzo::app::release::kOracle19))
            .when([schema, name](const qzo::test::Call& call) {
                return BindIs(call, "TABLENAME", name) && BindIs(call, "OWNER", schema);
            })
            .returns(
                columns,
                {{"EMPNO", "NUMBER", " ", 22, 4, 0, "1", nullptr, nullptr, 0, nullptr, "NO"},
                 {"ENAME", "VARCHAR2", " ", 10, nullptr, nullptr, " ", nullptr, "Name", 10, "B", "NO"},
                 {"ADDR", "ADDRESS_T", "HR", 1, nullptr, nullptr, " ", nullptr, nullptr, 0, nullptr, "NO"}});
        server.on(kViewCommentQuery)
            .when([schema, name](const qzo::test::Call& call) {
                return BindIs(call, "NAME", name) && BindIs(call, "OWNER", schema);
            })
            .returns({{"COMMENTS", FieldType::Varchar2}}, {{"Employees"}});
        server.on(ViewTextLiteralQuery(schema, name))
            .returns({{"TEXT", FieldType::Varchar2}}, {{"SELECT EMPNO, ENAME, ADDR\nFROM EMP"}});
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    TfrmView* OpenView(const QString& name, int mode = omDefine) {
        return TfrmView::Open(form.get(), QStringLiteral("SCOTT"), name, mode, 0);
    }
    QString Script(const QString& name, const QString& newSchema = {}, const QString& newName = {}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TfrmView::GetScript(form.get(), QStringLiteral("SCOTT"), name, &buffer, newSchema, newName);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    }

    OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
    QStringList previewSchemas;
    bool previewAnswer = true;
};

}  // namespace

TEST_F(ViewEditorTest, LowerCaseViewKeepsItsCaseAndASecondOpenBringsUpTheFirstWindow) {
    TfrmView* w = OpenView(QStringLiteral("emp_v"), omSource);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VIEW - SCOTT.emp_v @ ORCL"));
    EXPECT_EQ(w->txtName->text(), QStringLiteral("emp_v"));
    EXPECT_EQ(w->fraMemo->txtSQL->Text().split('\n').first(),
              QStringLiteral("CREATE OR REPLACE VIEW SCOTT.\"emp_v\" AS"));
    EXPECT_FALSE(w->Modified());
    EXPECT_EQ(OpenView(QStringLiteral("emp_v")), w);
    EXPECT_EQ(main.area.subWindowList().size(), 1);
}

TEST_F(ViewEditorTest, DefinitionPageShowsColumnsAndCompilesOnlyChangedComments) {
    TfrmView* w = OpenView(QStringLiteral("EMP_V"));
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("Employees"));
    ASSERT_EQ(w->grdColumn->RowCount(), 4);
    EXPECT_EQ(w->grdColumn->Rows(1), QStringList({"EMPNO", "NUMBER", "4,0", "1", "", ""}));
    // A user-defined type shows its owner.
    EXPECT_EQ(w->grdColumn->Cells(1, 3), QStringLiteral("HR.ADDRESS_T"));
    EXPECT_FALSE(w->actCompileUpdate());

    // Nothing changed: said so, and nothing runs.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("変更箇所が見つかりませんでした。"));
    EXPECT_TRUE(previews.isEmpty());

    w->txtComment->clear();
    w->grdColumn->setCells(5, 1, QStringLiteral("No'"));
    w->Compile();
    const QStringList expected = {"COMMENT ON TABLE SCOTT.EMP_V IS ''", "/",
                                  "COMMENT ON COLUMN SCOTT.EMP_V.EMPNO IS 'No'''", "/"};
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0), expected);
    EXPECT_EQ(previewSchemas.at(0), QStringLiteral("SCOTT"));
    EXPECT_EQ(Changes(), QStringList({"COMMENT ON TABLE SCOTT.EMP_V IS ''",
                                      "COMMENT ON COLUMN SCOTT.EMP_V.EMPNO IS 'No'''"}));
    // Reloaded after the run.
    EXPECT_FALSE(w->Modified());
}

TEST_F(ViewEditorTest, CancelledPreviewRunsNothing) {
    TfrmView* w = OpenView(QStringLiteral("EMP_V"));
    w->txtComment->setText(QStringLiteral("x"));
    previewAnswer = false;
    w->Compile();
    EXPECT_EQ(previews.size(), 1);
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(w->Modified());
}

TEST_F(ViewEditorTest, NewViewTemplateThenRenamingBySchemaAndName) {
    TfrmView* w = OpenView(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VIEW - 新規"));
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
    for (QWidget* page : {w->tabDefine, w->tabData, w->tabExplan, w->tabGrant, w->tabCross})
        EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(page)));
    w->cmbSchema->setText(QStringLiteral("SCOTT"));
    w->txtName->setText(QStringLiteral("EMP_V"));
    w->txtNameExit(w->txtName);
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), QStringLiteral("CREATE VIEW SCOTT.EMP_V AS\nSELECT"));
    w->cmbSchema->setSaveValue(QStringLiteral("SCOTT"));
    w->cmbSchema->setText(QStringLiteral("HR"));
    w->txtNameExit(w->cmbSchema);
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), QStringLiteral("CREATE VIEW HR.EMP_V AS\nSELECT"));
    w->txtName->setSaveValue(QStringLiteral("EMP_V"));
    w->txtName->setText(QStringLiteral("EMP_X"));
    w->txtNameExit(w->txtName);
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), QStringLiteral("CREATE VIEW HR.EMP_X AS\nSELECT"));

    // The source page runs its text as typed, the ";" before the final "/" dropped.
    w->fraMemo->txtSQL->SetText(QStringLiteral("CREATE VIEW HR.EMP_X AS\nSELECT * FROM EMP;\n/"));
    server.on(ViewTextLiteralQuery("HR", "EMP_X"))
        .returns({{"TEXT", FieldType::Varchar2}}, {{"SELECT * FROM EMP"}});
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE VIEW HR.EMP_X AS\nSELECT * FROM EMP"}));
    EXPECT_FALSE(w->IsNew());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VIEW - HR.EMP_X @ ORCL"));
    EXPECT_TRUE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabDefine)));
}

TEST_F(ViewEditorTest, MissingNameOrSchemaIsRefused) {
    TfrmView* w = OpenView(QString());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    w->cmbSchema->setText(QStringLiteral("SCOTT"));
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    w->cmbSchema->setText(QString());
    w->txtName->setText(QStringLiteral("V"));
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("名前を入力して下さい。"));
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("スキーマ名を入力して下さい。"));
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(ViewEditorTest, ScriptOutputOfACopyWithForceAndColumnList) {
    G_ScriptOption.ViewForce = true;
    G_ScriptOption.ViewCol = true;
    const QString text = Script(QStringLiteral("EMP_V"), QStringLiteral("HR"), QStringLiteral("EMP_COPY"));
    EXPECT_EQ(text, QStringLiteral("CREATE OR REPLACE FORCE VIEW HR.EMP_COPY\r\n"
                                   "    (EMPNO,ENAME,ADDR)\r\n"
                                   "AS\r\n"
                                   "SELECT EMPNO, ENAME, ADDR\r\n"
                                   "FROM EMP\r\n"
                                   "/\r\n"
                                   "COMMENT ON TABLE HR.EMP_COPY IS 'Employees'\r\n"
                                   "/\r\n"
                                   "COMMENT ON COLUMN HR.EMP_COPY.ENAME IS 'Name'\r\n"
                                   "/\r\n"));
}

TEST_F(ViewEditorTest, MissingViewIsToldInTheWindowAndWritesNoScript) {
    server.on(ViewTextLiteralQuery("SCOTT", "GONE")).returns({{"TEXT", FieldType::Varchar2}}, {});
    EXPECT_THROW(Script(QStringLiteral("GONE")), qzo::platform::EAbort);

    TfrmView* w = OpenView(QStringLiteral("GONE"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->pagObject->setCurrentWidget(w->tabSource);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("定義情報を読み込めませんでした。"));
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONERROR));
}

namespace {

void TriggerOnView(qzo::test::ScriptedServer& server) {
    server.on(kViewTriggersQuery)
        .returns({{"OWNER", FieldType::Varchar2}, {"TRIGGER_NAME", FieldType::Varchar2}},
                 {{"SCOTT", "EMP_V_T"}});
    trigger_test::OnTrigger(
        server,
        {{{"SCOTT", "EMP_V_T", "INSTEAD OF", "INSERT", "SCOTT", "EMP_V", "REFERENCING NEW AS NEW OLD AS OLD",
           nullptr, "ENABLED", "EMP_V_T INSTEAD OF INSERT ON EMP_V", "BEGIN\n  NULL;\nEND;", "PL/SQL"},
          "VIEW"}});
    trigger_test::OnOrdering(server);
}

}  // namespace

TEST_F(ViewEditorTest, SourcePageCompileWritesTheViewsTriggersAgainAfterIt) {
    RegisterViewEditors();
    RegisterTriggerEditors();
    TriggerOnView(server);
    TfrmView* w = OpenView(QStringLiteral("EMP_V"), omSource);
    w->fraMemo->txtSQL->SetText(
        QStringLiteral("CREATE OR REPLACE VIEW SCOTT.EMP_V AS\nSELECT EMPNO FROM EMP;\n/\n"
                       "COMMENT ON TABLE SCOTT.EMP_V IS 'x';\n/"));
    w->Compile();
    const QStringList trigger = {"CREATE OR REPLACE TRIGGER SCOTT.EMP_V_T",
                                 "INSTEAD OF INSERT ",
                                 "ON SCOTT.EMP_V",
                                 "REFERENCING OLD AS OLD NEW AS NEW",
                                 "BEGIN",
                                 "  NULL;",
                                 "END;"};
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0), QStringList({"CREATE OR REPLACE VIEW SCOTT.EMP_V AS", "SELECT EMPNO FROM EMP",
                                           "/", "COMMENT ON TABLE SCOTT.EMP_V IS 'x'", "/"}) +
                                  trigger + QStringList({"/"}));
    // Every SQL statement of the page loses its one trailing ";" (the server
    // refuses it); the trigger, a PL/SQL unit, keeps END;.
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE VIEW SCOTT.EMP_V AS\nSELECT EMPNO FROM EMP",
                                      "COMMENT ON TABLE SCOTT.EMP_V IS 'x'", trigger.join('\n')}));
}

TEST_F(ViewEditorTest, RefusedReplaceKeepsTheEditedTextAndPage) {
    TfrmView* w = OpenView(QStringLiteral("EMP_V"), omSource);
    const QString edited = QStringLiteral("CREATE OR REPLACE VIEW SCOTT.EMP_V AS\nSELECT EMPNO FROM EMPX");
    w->fraMemo->txtSQL->SetText(edited);
    server.onRegex("^CREATE OR REPLACE VIEW")
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    qzo::test::ProvideCountingRun();
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({edited}));
    // Not reloaded: the server's old text would replace the user's.
    EXPECT_FALSE(server.lastStatement(QStringLiteral("ALL_VIEWS")).has_value());
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), edited);
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
}

TEST_F(ViewEditorTest, TriggerWhoseScriptCannotBeWrittenStopsTheCompileBeforeAnythingRuns) {
    RegisterViewEditors();
    RegisterTriggerEditors();
    TriggerOnView(server);
    TfrmView* w = OpenView(QStringLiteral("EMP_V"), omSource);
    const QString edited = QStringLiteral("CREATE OR REPLACE VIEW SCOTT.EMP_V AS\nSELECT EMPNO FROM EMP");
    w->fraMemo->txtSQL->SetText(edited);
    // A refused read says which trigger stopped the compile; Esc during the
    // read stops it with the status bar's word alone.
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "ORA-01031");
        std::optional<qzo::test::EscWhenHeld> pressed =
            qzo::test::FailsOrEsc(esc, w, server.on(TriggerQuery(qzo::app::release::kOracle19, 0)), 1031,
                                  QStringLiteral("ORA-01031: insufficient privileges"));
        qzo::test::ScriptedResponder responder;
        if (!esc)
            responder.answer(mb::IDOK);
        main.statusCalls.clear();
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
        if (esc) {
            pressed->Stopped();
            EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
            EXPECT_EQ(main.statusCalls.value(0), QStringLiteral("text:処理を中断しました。"));
        } else {
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_TRUE(
                responder.messages().at(0).text.startsWith(QStringLiteral("トリガー SCOTT.EMP_V_T ")));
        }
        EXPECT_TRUE(previews.isEmpty());
        EXPECT_TRUE(Changes().isEmpty());
        EXPECT_EQ(w->fraMemo->txtSQL->Text(), edited);
    }
}

TEST_F(ViewEditorTest, CommentChangeLeavesTheViewsTriggersAsTheyAre) {
    RegisterViewEditors();
    RegisterTriggerEditors();
    TriggerOnView(server);
    TfrmView* w = OpenView(QStringLiteral("EMP_V"));
    w->txtComment->setText(QStringLiteral("People"));
    server.clearLog();
    w->Compile();
    // COMMENT ON keeps the view and its triggers: nothing of them is read or
    // made again, so a trigger whose text cannot be read stops nothing.
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0), QStringList({"COMMENT ON TABLE SCOTT.EMP_V IS 'People'", "/"}));
    EXPECT_EQ(Changes(), QStringList({"COMMENT ON TABLE SCOTT.EMP_V IS 'People'"}));
    EXPECT_FALSE(server.lastStatement(QStringLiteral("ALL_TRIGGERS")).has_value());
}

TEST_F(ViewEditorTest, DefinitionPageWithoutChangesDoesNotWriteTheTriggersAgain) {
    RegisterViewEditors();
    RegisterTriggerEditors();
    TriggerOnView(server);
    TfrmView* w = OpenView(QStringLiteral("EMP_V"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("変更箇所が見つかりませんでした。"));
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_FALSE(server.lastStatement(QStringLiteral("ALL_TRIGGERS")).has_value());
}

TEST_F(ViewEditorTest, DataPageRunsTheConditionsWithTheRowLimitAndThePlanPageUsesThem) {
    server.onFragment("FROM \"SCOTT\".\"EMP_V\"").returns({{"EMPNO", FieldType::Number}}, {{7369}});
    // A default row count opens the data page's rows at once.
    TfrmView* w = TfrmView::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("EMP_V"), omData, 50);
    EXPECT_EQ(w->pnlWhere->parentWidget(), w->tabData);
    ASSERT_EQ(w->grdWhere->RowCount(), 4);
    EXPECT_EQ(w->grdWhere->Cells(0, 1), QStringLiteral("EMPNO"));
    EXPECT_EQ(w->grdWhere->Cells(1, 2), QStringLiteral("Name"));
    w->grdWhere->setCells(2, 1, QStringLiteral("10"));
    const QString select =
        QStringLiteral("SELECT \"EMPNO\", \"ENAME\", \"ADDR\" FROM \"SCOTT\".\"EMP_V\" WHERE EMPNO = 10");
    w->Reload();
    const auto run = server.lastStatement(QStringLiteral("\"EMP_V\""));
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->sql,
              QStringLiteral("SELECT * FROM (") + select + QStringLiteral("\n) WHERE ROWNUM <= 50"));
    // The conditions survive a reload.
    EXPECT_EQ(w->grdWhere->Cells(2, 1), QStringLiteral("10"));
    EXPECT_FALSE(w->actDeleteUpdate());

    std::optional<QString> planned;
    TfrmView::SetPlanShower([&](TfrmView*, QWidget*, const QString& sql) { planned = sql; });
    w->pagObject->setCurrentWidget(w->tabExplan);
    TfrmView::SetPlanShower(nullptr);
    EXPECT_EQ(w->pnlWhere->parentWidget(), w->tabExplan);
    EXPECT_EQ(planned, std::optional<QString>(select));
}

TEST_F(ViewEditorTest, BadRowCountIsRefusedBeforeAnyQuery) {
    TfrmView* w = OpenView(QStringLiteral("EMP_V"));
    w->txtRecord->setText(QStringLiteral("0"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    w->pagObject->setCurrentWidget(w->tabData);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("表示件数には1以上の整数を入力して下さい。"));
    EXPECT_FALSE(server.lastStatement(QStringLiteral("\"EMP_V\"")).has_value());
}

TEST_F(ViewEditorTest, FileSaveWritesTheScriptAndIsOffWhileModified) {
    G_ScriptOption.ViewForce = true;
    TfrmView* w = OpenView(QStringLiteral("EMP_V"));
    EXPECT_TRUE(w->actOutputUpdate());
    w->txtComment->setText(QStringLiteral("x"));
    EXPECT_FALSE(w->actOutputUpdate());
    w->txtComment->setText(QStringLiteral("Employees"));
    w->SetModified(false);

    QTemporaryDir dir;
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    ASSERT_TRUE(w->SaveScript(dir.filePath(QStringLiteral("emp_v"))));
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("スクリプトが出力されました。"));
    QFile file(dir.filePath(QStringLiteral("emp_v.sql")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("CREATE OR REPLACE FORCE VIEW SCOTT.EMP_V AS\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("COMMENT ON COLUMN SCOTT.EMP_V.ENAME IS 'Name'\r\n/\r\n")));
    // The window stays in its own mode.
    EXPECT_EQ(w->SourceMode, TSourceMode::smShow);
}

TEST_F(ViewEditorTest, GenerateOpensTheTestDataGeneratorForTheLoadedView) {
    TfrmView* w = OpenView(QStringLiteral("EMP_V"));
    EXPECT_TRUE(w->actDataGenerate->isEnabled());
    QString schema, name;
    qzo::app::TWindowKind generator;
    generator.name = QStringLiteral("TfrmDataGenerate");
    generator.open = [&](TqzDBForm*, const qzo::app::TOpenRequest& r) -> QWidget* {
        schema = r.schema;
        name = r.objectName;
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(std::move(generator));
    w->actDataGenerate->trigger();
    EXPECT_EQ(schema, QStringLiteral("SCOTT"));
    EXPECT_EQ(name, QStringLiteral("EMP_V"));
}

// The view editor in both colour schemes: its source page's editor and its
// definition page's grid drawn in the scheme's colours, and switching while the
// window is open recolours them (a part that kept a fixed light colour would
// show as a light patch here).
TEST_F(ViewEditorTest, SourceAndDefinitionPagesTakeTheColourSchemesColours) {
    using qzo::app::SchemeColor;
    using qzo::app::TSchemeRole;
    const auto restore = qScopeGuard([] { qzo::app::ApplyScheme(false); });
    TfrmView* w = OpenView(QStringLiteral("EMP_V"), omSource);
    ASSERT_NE(w, nullptr);
    main.area.resize(1000, 700);
    main.area.show();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.area));
    TqzMemoProp first;  // the editor settings of a first start
    first.ReserveWordList = {QStringLiteral("CREATE"), QStringLiteral("VIEW")};
    first.AssignTo(w->fraMemo->txtSQL);
    // how near a colour of the first line comes to the reserved words' colour
    const auto nearest = [](const QImage& image, int height, const QColor& wanted) {
        int best = 3 * 255;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < image.width() / 2; ++x) {
                const QColor c(image.pixel(x, y));
                best =
                    std::min(best, std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green()) +
                                       std::abs(c.blue() - wanted.blue()));
            }
        return best;
    };
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        QCoreApplication::processEvents();
        const QImage editor = w->fraMemo->txtSQL->viewport()->grab().toImage();
        ASSERT_FALSE(editor.isNull());
        EXPECT_EQ(QColor(editor.pixel(editor.width() - 20, editor.height() - 10)),
                  SchemeColor(TSchemeRole::EditorPaper, dark));
        // the first line's reserved word in the scheme's colour, not the other's
        const int line = 2 * w->fraMemo->txtSQL->textHeight(0);
        EXPECT_LE(nearest(editor, line, SchemeColor(TSchemeRole::EditorReserved, dark)), 48);
        EXPECT_GT(nearest(editor, line, SchemeColor(TSchemeRole::EditorReserved, !dark)), 48);
    }
    w->pagObject->setCurrentWidget(w->tabDefine);
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        QCoreApplication::processEvents();
        const QImage cells = w->grdColumn->viewport()->grab().toImage();
        ASSERT_FALSE(cells.isNull());
        const int row = w->grdColumn->rowViewportPosition(1) + w->grdColumn->rowHeight(1) / 2;
        const int x = w->grdColumn->columnViewportPosition(1) + w->grdColumn->columnWidth(1) - 4;
        EXPECT_EQ(QColor(cells.pixel(x, row)), SchemeColor(TSchemeRole::Base, dark));
        EXPECT_EQ(QColor(cells.pixel(cells.width() - 3, cells.height() - 3)),
                  SchemeColor(TSchemeRole::Base, dark));
        const QImage page = w->tabDefine->grab().toImage();
        EXPECT_EQ(QColor(page.pixel(page.width() - 2, 2)), SchemeColor(TSchemeRole::Window, dark));
    }
}
