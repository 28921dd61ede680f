// The comparison window offscreen on the scripted server: the input check, a
// comparison with its rows and the script options put back on every way out,
// and opening the rows' objects on their sides.
#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/object_types.h"
#include "app/options.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "platform/wait_cursor.h"
#include "support/esc_when_held.h"
#include "tools/browser/browser_registration.h"
#include "tools/browser/field_window.h"
#include "tools/compare/comp_window.h"
#include "tools/compare/compare_registration.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>

#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>

using namespace qzo::connection;

using namespace qzo::tools;
using namespace qzo::app;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kAll = QStringLiteral("(全て)");

class CompWindowTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        // Procedures and sequences script and open through stand-in kinds that
        // record what they were asked.
        TWindowKind kind;
        kind.name = QStringLiteral("TfrmCompStandIn");
        kind.objectTypes = {otProcedure, otSequence, otJavaClass};
        kind.getScript = [this](TqzDBForm*, const TScriptRequest& r) {
            EXPECT_FALSE(G_ScriptOption.Index);
            EXPECT_FALSE(G_ScriptOption.Insert);
            owners << G_ScriptOption.Owner;
            return ddl.value(r.schema + '.' + r.objectName);
        };
        kind.open = [this](TqzDBForm* form, const TOpenRequest& r) -> QWidget* {
            EXPECT_EQ(form, cw);
            opened << r.schema + '.' + r.objectName;
            return nullptr;
        };
        catalog().AddWindowKind(kind);
        savedScript = G_ScriptOption;
        savedComp = G_CompOption;
        G_ScriptOption.Owner = 1;
        G_ScriptOption.Index = true;
        G_ScriptOption.Insert = true;
        G_CompOption = {true, true, true, true};
        cw = open();
        ASSERT_NE(cw, nullptr);
        w = TfrmComp::Create(cw);
        ASSERT_NE(w, nullptr);
        w->EscapePoll = [this] { return ++polls == escAt; };
        for (QToolButton* b : w->kindButtons)
            b->setChecked(b->property("code").toInt() == otProcedure ||
                          b->property("code").toInt() == otSequence ||
                          b->property("code").toInt() == otJavaClass);
    }
    void TearDown() override {
        G_ScriptOption = savedScript;
        G_CompOption = savedComp;
        ConnectionTest::TearDown();
    }
    QList<int> kinds() const { return {otJavaClass, otProcedure, otSequence}; }
    void objects(const QString& schema, std::vector<qzo::test::Row> rows) {
        server->on(BuildObjectListSQL(kinds(), schema, false))
            .returns({{"OBJECT_TYPE", FieldType::Varchar2},
                      {"OBJECT_NAME", FieldType::Varchar2},
                      {"OWNER", FieldType::Varchar2}},
                     rows);
    }
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < w->lstComp->ItemCount(); ++i) {
            QTreeWidgetItem* r = w->lstComp->Items(i);
            out << QStringLiteral("%1 %2 %3 %4").arg(r->text(0), r->text(1), r->text(2), r->text(3));
        }
        return out;
    }
    void expectOptionsBack() const {
        EXPECT_EQ(G_ScriptOption.Owner, 1);
        EXPECT_TRUE(G_ScriptOption.Index);
        EXPECT_TRUE(G_ScriptOption.Insert);
    }

    // Procedures script through a read of their source on the owner's session,
    // counted in scripts.
    void scriptFromTheServer(int& scripts) {
        TWindowKind kind = *catalog().FindWindowKindFor(otProcedure);
        kind.getScript = [this, &scripts](TqzDBForm*, const TScriptRequest&) {
            ++scripts;
            qzo::db::Query q;
            q.SetConnection(cw->dbsMain());
            q.SetSQL(QStringLiteral("SELECT TEXT FROM ALL_SOURCE"));
            q.Open();
            return QStringLiteral("CREATE PROCEDURE B");
        };
        catalog().AddWindowKind(kind);
    }

    void escWhenHeld(qzo::test::Rule& slow) {
        w->EscapePoll = [] { return qzo::platform::escapePressed(); };
        esc.emplace(w, slow);
    }

    qzo::app::CatalogSnapshot snapshot;
    TScriptOption savedScript;
    TCompOption savedComp;
    QMap<QString, QString> ddl;
    QList<int> owners;
    QStringList opened;
    TfrmObject* cw = nullptr;
    TfrmComp* w = nullptr;
    int polls = 0;
    int escAt = -1;
    std::optional<qzo::test::EscWhenHeld> esc;  // last: goes before the window and the server
};

}  // namespace

TEST_F(CompWindowTest, InputCheckMessagesAndFocus) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("オブジェクト比較"));
    EXPECT_EQ(w->cmbDBName1->currentText(), QStringLiteral("SCOTT @ ORCL"));
    EXPECT_EQ(w->cmbSchema1->Text(), kAll);
    EXPECT_EQ(w->cmbSchema2->Text(), kAll);
    EXPECT_EQ(w->OwnerForm2(), cw);
    struct Step {
        std::function<void()> set;
        const char* message;
        QWidget* focus;
    };
    const Step steps[] = {
        {[this] {
             for (QCheckBox* c : {w->chkEqurl, w->chkNotEqurl, w->chkOnly1, w->chkOnly2})
                 c->setChecked(false);
         },
         "表示するオブジェクト条件を指定して下さい。", w->chkEqurl},
        {[this] {
             w->chkOnly2->setChecked(true);
             w->cmbSchema1->setText(QStringLiteral("  "));
         },
         "比較先１のスキーマを指定して下さい。", w->cmbSchema1},
        {[this] {
             w->cmbSchema1->setText(QStringLiteral("HR"));
             w->cmbSchema2->setText(QString());
         },
         "比較先２のスキーマを指定して下さい。", w->cmbSchema2},
        {[this] { w->cmbSchema2->setText(QStringLiteral("HR")); }, "比較先が同一の場所を示しています。",
         w->cmbSchema1},
    };
    for (const Step& s : steps) {
        s.set();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        server->clearLog();
        w->btnExecClick();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(s.message));
        EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
        EXPECT_EQ(w->focusWidget(), s.focus);
        EXPECT_TRUE(server->statements().isEmpty());
    }
}

TEST_F(CompWindowTest, AllSchemasAgainstOneSchemaPairsThatSchemaAndRestoresTheOptions) {
    objects(kAll, {{"PROCEDURE", "P", "S"}, {"PROCEDURE", "P", "X"}, {"JAVA CLASS", "J", "S"}});
    objects(QStringLiteral("S"), {{"PROCEDURE", "P", "S"}, {"JAVA CLASS", "J", "S"}});
    ddl[QStringLiteral("S.P")] = QStringLiteral("CREATE PROCEDURE S.P IS BEGIN NULL; END;");
    w->cmbSchema2->setText(QStringLiteral("S"));
    w->chkNotEqurl->setChecked(false);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("オブジェクト比較を終了しました。"));
    // The Java class has no DDL on either side: not comparable, so it is left out
    // with the differences.
    EXPECT_EQ(rows(), QStringList({QStringLiteral("P S PROCEDURE 内容一致"),
                                   QStringLiteral("P X PROCEDURE 比較先１にのみ存在")}));
    EXPECT_EQ(owners, QList<int>({1, 1}));
    expectOptionsBack();
    EXPECT_EQ(G_CompOption, (TCompOption{true, false, true, true}));
    EXPECT_TRUE(w->actExcel->isEnabled());

    // The clipboard: no title line, the separator asked for, every line ended.
    G_Option.PasteDialog = true;
    G_Option.PasteCompDialog = false;
    G_Option.PasteColumn = 0;
    QString question;
    responder.answerDialog([&question](QDialog* d) {
        question = d->findChild<QCheckBox*>(QStringLiteral("Check0"))->text();
        d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        return int(mb::IDYES);
    });
    w->actCopyExecute();
    EXPECT_EQ(question, QStringLiteral("カンマ区切りにする(非チェック時はタブ区切り)"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("P,S,PROCEDURE,内容一致\r\nP,X,PROCEDURE,比較先１にのみ存在\r\n"));
    EXPECT_EQ(G_Option.PasteColumn, 1);
    EXPECT_EQ(host->status, QStringLiteral("クリップボードに出力しました。"));
}

TEST_F(CompWindowTest, MainWindowCommandsOpenTheBrowserAndANewComparisonEachTime) {
    qzo::app::RegisterPlanned();
    RegisterBrowser();
    RegisterCompare();
    const qsizetype before = host->area.subWindowList().size();
    catalog().Command(QStringLiteral("actViewComp")).run(cw);
    catalog().Command(QStringLiteral("actViewComp")).run(cw);
    EXPECT_EQ(host->area.subWindowList().size(), before + 2);
    EXPECT_EQ(cw->FieldWindow.data(), nullptr);
    catalog().Command(QStringLiteral("actViewField")).run(cw);
    EXPECT_NE(qobject_cast<TfrmField*>(cw->FieldWindow.data()), nullptr);
}

TEST_F(CompWindowTest, NamedSchemasOpenPairsOnBothSidesAndOneSidedRowsOnTheirs) {
    objects(QStringLiteral("A"), {{"PROCEDURE", "P", "A"}, {"SEQUENCE", "Q", "A"}, {"JAVA CLASS", "J", "A"}});
    objects(QStringLiteral("B"), {{"PROCEDURE", "P", "B"}, {"SEQUENCE", "Q", "B"}, {"JAVA CLASS", "J", "B"}});
    ddl[QStringLiteral("A.P")] = QStringLiteral("CREATE PROCEDURE A.P");
    ddl[QStringLiteral("B.P")] = QStringLiteral("CREATE PROCEDURE B.P");
    ddl[QStringLiteral("A.Q")] = QStringLiteral("CREATE SEQUENCE A.Q");
    ddl[QStringLiteral("B.Q")] = QStringLiteral("CREATE SEQUENCE B.Q");
    w->cmbSchema1->setText(QStringLiteral("A"));
    w->cmbSchema2->setText(QStringLiteral("B"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(rows(), QStringList({QStringLiteral("J A JAVA CLASS 比較不可"),
                                   QStringLiteral("P A PROCEDURE 内容一致"),
                                   QStringLiteral("Q A SEQUENCE 内容不一致")}));
    EXPECT_EQ(owners, QList<int>({2, 2, 2, 2}));
    expectOptionsBack();

    for (int i = 0; i < 3; ++i) {
        w->lstComp->Items(i)->setSelected(true);
        w->mnuOpenClick();
        EXPECT_FALSE(w->lstComp->Items(i)->isSelected());
    }
    EXPECT_EQ(opened, QStringList({QStringLiteral("A.J"), QStringLiteral("B.J"), QStringLiteral("A.P"),
                                   QStringLiteral("B.P"), QStringLiteral("A.Q"), QStringLiteral("B.Q")}));
    opened.clear();
    w->lstComp->Items(1)->setSelected(true);
    w->mnuOpen2Click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("B.P")});

    // The workbook: proposed as OBJECTCOMP in the Excel folder, which then
    // follows the file chosen.
    const QString out = m_dir.path() + QStringLiteral("/out");
    QDir().mkpath(out);
    G_Option.ExcelDir = m_dir.path() + QLatin1Char('/');
    G_Option.ExcelExt = QStringLiteral(".XLSX");
    QString proposed;
    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        proposed = QFileInfo(d->selectedFiles().value(0)).fileName();
        d->setDirectory(out);
        d->selectFile(out + QStringLiteral("/result"));
        return int(QDialog::Accepted);
    });
    responder.answer(mb::IDOK);
    w->actExcelExecute();
    EXPECT_EQ(proposed, QStringLiteral("OBJECTCOMP.xlsx"));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ファイルに出力しました。"));
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/result.xlsx")));
    EXPECT_EQ(G_Option.ExcelDir, out + QLatin1Char('/'));
}

TEST_F(CompWindowTest, EscapeAndAFailedQueryLeaveTheScriptOptionsAsTheyWere) {
    objects(kAll, {{"PROCEDURE", "P", "S"}});
    objects(QStringLiteral("S"), {{"PROCEDURE", "P", "S"}});
    w->cmbSchema2->setText(QStringLiteral("S"));
    escAt = 1;
    {
        qzo::test::ScriptedResponder responder;
        w->btnExecClick();
        EXPECT_TRUE(responder.messages().isEmpty());
    }
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(owners.isEmpty());
    expectOptionsBack();

    escAt = -1;
    server->on(BuildObjectListSQL(kinds(), QStringLiteral("S"), false))
        .fails(942, "ORA-00942: table or view does not exist");
    const int defaults = host->defMessages;
    EXPECT_THROW(w->btnExecClick(), qzo::db::EOracleError);
    expectOptionsBack();
    EXPECT_GT(host->defMessages, defaults);
}

// The window works for two connection windows at once, so its caption names
// neither; it stays while both are listed and goes when either leaves the list.
TEST_F(CompWindowTest, EachSideKeepsItsConnectionAndTheWindowGoesWithEither) {
    answerServerFacts(QStringLiteral("12.1.0.2.0"), 77, QStringLiteral("HR"));
    TfrmObject* other = open(QStringLiteral("HR"), QStringLiteral("PROD"));
    ASSERT_NE(other, nullptr);
    for (TfrmObject* leaving : {cw, other}) {
        TfrmComp* c = TfrmComp::Create(cw);
        ASSERT_NE(c, nullptr);
        QPointer<TfrmComp> guard(c);
        c->DBChange();
        const int index = c->cmbDBName2->findData(ComboDBFormData(other));
        ASSERT_GE(index, 0);
        c->cmbDBName2->setCurrentIndex(index);
        c->cmbDBNameChange(2);
        EXPECT_EQ(c->OwnerForm(), cw);
        EXPECT_EQ(c->OwnerForm2(), other);
        EXPECT_EQ(c->windowTitle(), QStringLiteral("オブジェクト比較"));

        c->DBChange();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(guard.isNull());
        EXPECT_EQ(c->cmbDBName1->currentText(), cw->ConnectionText());
        EXPECT_EQ(c->cmbDBName2->currentText(), other->ConnectionText());

        const int entry = host->combo.findData(ComboDBFormData(leaving));
        ASSERT_GE(entry, 0);
        host->combo.removeItem(entry);
        c->DBChange();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull()) << leaving->ConnectionText().toStdString();
        host->combo.addItem(leaving->ConnectionText(), ComboDBFormData(leaving));
    }
}

// Esc pressed while the server still works on a side's object list stops the
// comparison quietly, as Esc between its rows does: the cancelled call is no
// failure to report.
TEST_F(CompWindowTest, EscDuringTheListStatementStopsQuietly) {
    // Every kind, tables too, whose comparison reads the sides' length units.
    for (QToolButton* b : w->kindButtons)
        b->setChecked(false);
    server->on(BuildObjectListSQL({}, QStringLiteral("S"), false))
        .returns({{"OBJECT_TYPE", FieldType::Varchar2},
                  {"OBJECT_NAME", FieldType::Varchar2},
                  {"OWNER", FieldType::Varchar2}},
                 {{"PROCEDURE", "P", "S"}});
    qzo::test::Rule& slow = server->on(BuildObjectListSQL({}, kAll, false)).hold();
    w->cmbSchema2->setText(QStringLiteral("S"));
    escWhenHeld(slow);
    qzo::test::ScriptedResponder responder;
    QElapsedTimer clock;
    clock.start();
    EXPECT_NO_THROW(w->btnExecClick());
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(owners.isEmpty());
    expectOptionsBack();
    // Nothing more goes to the server after the stop: the other side's list and
    // the length probes each take as long as the server does.
    const QStringList sent = server->statements();
    EXPECT_FALSE(sent.contains(BuildObjectListSQL({}, QStringLiteral("S"), false)));
    EXPECT_TRUE(sent.filter(QStringLiteral("NLS_LENGTH_SEMANTICS")).isEmpty());
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
}

// Esc during the read of one object's DDL ends the comparison there: the object
// whose read was cut short is not listed as one that cannot be compared, and
// no later object is read.
TEST_F(CompWindowTest, EscDuringAnObjectsScriptStopsTheComparisonThere) {
    objects(kAll, {{"PROCEDURE", "A", "S"}, {"PROCEDURE", "B", "S"}});
    objects(QStringLiteral("S"), {{"PROCEDURE", "A", "S"}, {"PROCEDURE", "B", "S"}});
    qzo::test::Rule& slow = server->on("SELECT TEXT FROM ALL_SOURCE").hold();
    int scripts = 0;
    scriptFromTheServer(scripts);
    w->cmbSchema2->setText(QStringLiteral("S"));
    escWhenHeld(slow);
    qzo::test::ScriptedResponder responder;
    EXPECT_NO_THROW(w->btnExecClick());
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(scripts, 1);
    EXPECT_TRUE(rows().isEmpty());
    expectOptionsBack();
    // The stop is told: the rows so far are what a stopped comparison found.
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
}

// A side whose session is lost while an object's script is read ends the
// comparison there: the script service passes over the failed read, so every
// object after it came out empty, each asking for a new logon, and the run
// was told as finished. Now only the connection window's one notice comes.
TEST_F(CompWindowTest, ALostSessionEndsTheComparisonWithoutTellingItFinished) {
    objects(kAll, {{"PROCEDURE", "A", "S"}, {"PROCEDURE", "B", "S"}});
    objects(QStringLiteral("S"), {{"PROCEDURE", "A", "S"}, {"PROCEDURE", "B", "S"}});
    server->on("SELECT TEXT FROM ALL_SOURCE")
        .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    int scripts = 0;
    scriptFromTheServer(scripts);
    w->cmbSchema2->setText(QStringLiteral("S"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);  // the loss is told: no new logon now
    EXPECT_NO_THROW(w->btnExecClick());
    QCoreApplication::processEvents();
    ASSERT_TRUE(cw->dbsMain()->Lost());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(
        responder.messages()[0].text.startsWith(QStringLiteral("データベースとの接続が切断されました。")));
    EXPECT_EQ(scripts, 1);
    EXPECT_TRUE(rows().isEmpty());
    expectOptionsBack();
    EXPECT_NE(host->status, QStringLiteral("処理を中断しました。")) << "a loss is no stop of the user's";
}

// Typed schema names show in capitals, but one chosen from the list keeps its
// spelling: a schema created in lower case is compared, not its upper-case
// namesake.
TEST_F(CompWindowTest, ASchemaChosenFromTheListKeepsItsCase) {
    QTest::keyClicks(w->cmbSchema1->lineEdit(), QStringLiteral("s"));
    EXPECT_EQ(w->cmbSchema1->Text(), QStringLiteral("(全て)S"));
    w->cmbSchema1->setText(kAll);
    objects(kAll, {{"PROCEDURE", "P", "mixed"}});
    objects(QStringLiteral("mixed"), {{"PROCEDURE", "P", "mixed"}});
    objects(QStringLiteral("MIXED"), {{"PROCEDURE", "P", "MIXED"}});
    ddl[QStringLiteral("mixed.P")] = QStringLiteral("CREATE PROCEDURE \"mixed\".P IS BEGIN NULL; END;");
    ddl[QStringLiteral("MIXED.P")] = QStringLiteral("CREATE PROCEDURE MIXED.P IS BEGIN NULL; END;");
    // The list is read as it opens, from the keyboard too.
    server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"MIXED"}, {"mixed"}});
    w->show();
    w->cmbSchema2->setFocus();
    QTest::keyClick(w->cmbSchema2, Qt::Key_F4);
    ASSERT_EQ(w->cmbSchema2->count(), 3);
    w->cmbSchema2->hidePopup();
    w->cmbSchema2->setCurrentIndex(w->cmbSchema2->findText(QStringLiteral("mixed")));
    EXPECT_EQ(w->cmbSchema2->Text(), QStringLiteral("mixed"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(rows(), QStringList({QStringLiteral("P mixed PROCEDURE 内容一致")}));
}

// Each side's length semantics is read from its own session when tables are
// compared, so a table written as VARCHAR2(10) by a byte session and one
// written the same by a character session are told apart.
TEST_F(CompWindowTest, TablesAreComparedByTheLengthUnitEachSessionMeans) {
    answerServerFacts(QStringLiteral("12.1.0.2.0"), 77, QStringLiteral("HR"));
    TfrmObject* other = open(QStringLiteral("HR"), QStringLiteral("PROD"));
    ASSERT_NE(other, nullptr);
    TWindowKind kind = *catalog().FindWindowKindFor(otProcedure);
    kind.objectTypes = {otTable};
    catalog().AddWindowKind(kind);
    for (QToolButton* b : w->kindButtons)
        b->setChecked(b->property("code").toInt() == otTable);
    const QList<int> tables = {otTable};
    for (const char* user : {"SCOTT", "HR"})
        server->on(BuildObjectListSQL(tables, kAll, false))
            .forUser(QString::fromLatin1(user))
            .returns({{"OBJECT_TYPE", FieldType::Varchar2},
                      {"OBJECT_NAME", FieldType::Varchar2},
                      {"OWNER", FieldType::Varchar2}},
                     {{"TABLE", "T", "S"}});
    const QString lengths = QStringLiteral(
        "SELECT PARAMETER, VALUE FROM V$NLS_PARAMETERS WHERE  PARAMETER = 'NLS_LENGTH_SEMANTICS'");
    for (const auto& [user, unit] : {std::pair{"SCOTT", "BYTE"}, std::pair{"HR", "CHAR"}})
        server->on(lengths)
            .forUser(QString::fromLatin1(user))
            .returns({{"PARAMETER", FieldType::Varchar2}, {"VALUE", FieldType::Varchar2}},
                     {{"NLS_LENGTH_SEMANTICS", unit}});
    ddl[QStringLiteral("S.T")] = QStringLiteral("CREATE TABLE S.T (X VARCHAR2(10))");
    w->cmbDBName2->setCurrentIndex(w->cmbDBName2->findData(ComboDBFormData(other)));
    w->cmbDBNameChange(2);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(rows(), QStringList({QStringLiteral("T S TABLE 内容不一致")}));
}
