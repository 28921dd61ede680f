// The script action of a connected window: the options dialog (a double of the
// service), the selection walk with the index and Java skips, the name table
// reached through the dialog's reference, and the completion message.

#include "connection_fixture.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "connection/object_actions.h"
#include "connection/object_actions_sql.h"
#include "connection/script_output.h"
#include "controls/list_view.h"
#include "controls/print_data.h"
#include "controls/print_dialog.h"
#include "controls/print_preview.h"
#include "db/query.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/source_path.h"

#include <QAction>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

class ScriptActionTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        m_savedScript = G_ScriptOption;
        cw = open();
        ASSERT_NE(cw, nullptr);
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(3);
        qzo::app::TWindowKind kind;
        kind.name = QStringLiteral("TfrmTestScripts");
        kind.objectTypes = {otTable, otSynonym, otIndex};
        kind.getScript = [](TqzDBForm*, const qzo::app::TScriptRequest& r) {
            return QStringLiteral("-- %1 %2.%3\r\n")
                .arg(GetObjectTypeName(r.objectType), r.schema, r.objectName);
        };
        qzo::app::catalog().AddWindowKind(kind);
        G_Option.Encoding = 2;
        G_ScriptOption = TScriptOption();
    }
    void TearDown() override {
        G_ScriptOption = m_savedScript;
        ConnectionTest::TearDown();
    }
    void add(const QString& name, int code, const QString& schema = QStringLiteral("HR")) {
        auto* item = new QTreeWidgetItem(cw->lstObject, {name, schema, GetObjectTypeName(code)});
        item->setData(0, Qt::UserRole + 1, code);
        item->setSelected(true);
    }
    // The options dialog answered with the test's folder.
    void writeIntoTheFolder() {
        qzo::app::catalog().Provide<qzo::connection::SvcScriptOptionDialog>(
            [this](QWidget*, QString& path, QString&) {
                path = m_out.path() + "/";
                return true;
            });
    }
    QByteArray file(const QString& rel) const {
        QFile f(m_out.path() + "/" + rel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    TfrmObject* cw = nullptr;
    QTemporaryDir m_out;
    TScriptOption m_savedScript;
    qzo::app::CatalogSnapshot snapshot;
};

TEST_F(ScriptActionTest, WritesSelectedScriptsSkippingConstraintIndexesAndJava) {
    QString shownTable;
    qzo::app::catalog().Provide<qzo::connection::SvcScriptOptionDialog>(
        [&](QWidget* owner, QString& path, QString& nameTable) {
            EXPECT_EQ(owner, cw);
            shownTable = nameTable;
            path = m_out.path() + "/";
            nameTable = QStringLiteral("PUBLIC.SCRIPT_NAMES");  // used as the dialog returns it
            return true;
        });
    G_ScriptOption.NameTable = {cw->DatabaseName() + "=HR.NAMES"};
    add("EMP", otTable);
    add("EMP_PK", otIndex);
    add("J", otJavaClass);
    add("EMP", otSynonym);
    add("DEPT", otTable);
    server
        ->on("SELECT CONSTRAINT_NAME FROM ALL_CONSTRAINTS WHERE OWNER = 'HR' AND CONSTRAINT_NAME = 'EMP_PK' "
             "AND CONSTRAINT_TYPE in ('P', 'U')")
        .returns({{"CONSTRAINT_NAME", FieldType::Varchar2}}, {{"EMP_PK"}});
    const QString lookup =
        "SELECT SCRIPT_NAME FROM PUBLIC.SCRIPT_NAMES WHERE OWNER = :OWNER AND OBJECT_NAME = "
        ":OBJECT_NAME AND OBJECT_TYPE = :OBJECT_TYPE";
    auto& rule = server->on(lookup);
    rule.returns({{"SCRIPT_NAME", FieldType::Varchar2}}, {})
        .then()
        .returns({{"SCRIPT_NAME", FieldType::Varchar2}}, {})
        .then()
        .returns({{"SCRIPT_NAME", FieldType::Varchar2}}, {{"dept.ddl"}});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->Action("actScript")->trigger();
    EXPECT_EQ(shownTable, QStringLiteral("HR.NAMES"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("スクリプトが出力されました。"));
    EXPECT_EQ(file("EMP.SQL"), QByteArray("-- TABLE HR.EMP\r\n-- SYNONYM HR.EMP\r\n"));
    EXPECT_EQ(rule.calls(), 3);
    EXPECT_EQ(file("dept.ddl"), QByteArray("-- TABLE HR.DEPT\r\n"));
    EXPECT_FALSE(QFile::exists(m_out.path() + "/EMP_PK.SQL"));
    EXPECT_FALSE(QFile::exists(m_out.path() + "/J.SQL"));
    // the user's choice stays selected: a second output goes over the same objects
    EXPECT_EQ(cw->lstObject->selectedItems().size(), 5);
    responder.answer(mb::IDOK);
    cw->Action("actScript")->trigger();
    EXPECT_EQ(rule.calls(), 6);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("スクリプトが出力されました。"));
}

// Esc while an object's definition is read ends the run there as a stop: what
// was gathered before is written and named, the object stopped is not taken
// for one without a definition, and no later object is read.
TEST_F(ScriptActionTest, EscDuringADefinitionReadStopsTheRunAndNamesWhatWasWritten) {
    writeIntoTheFolder();
    qzo::app::TWindowKind kind = *qzo::app::catalog().FindWindowKindFor(otTable);
    QStringList read;
    qzo::test::EscWhenHeld* esc = nullptr;
    kind.getScript = [&read, &esc](TqzDBForm* owner, const qzo::app::TScriptRequest& r) {
        read << r.objectName;
        qzo::db::Query q(owner->dbsMain());
        q.SetSQL(QStringLiteral("SELECT DEFINITION FROM ") + r.objectName);
        try {
            q.Open();
        } catch (...) {
            // the files written after the stop are synced: no part of its time
            if (esc)
                esc->CallEnded();
            throw;
        }
        return QStringLiteral("-- TABLE %1.%2\r\n").arg(r.schema, r.objectName);
    };
    qzo::app::catalog().AddWindowKind(kind);
    for (const char* name : {"EMP", "GONE", "DEPT", "BONUS"})
        add(QString::fromLatin1(name), otTable);
    server->on("SELECT DEFINITION FROM EMP").returns({{"X", FieldType::Varchar2}}, {});
    server->on("SELECT DEFINITION FROM GONE").fails(942, "ORA-00942: table or view does not exist");
    qzo::test::Rule& slow = server->on("SELECT DEFINITION FROM DEPT").hold();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    qzo::test::EscWhenHeld held(cw, slow);
    esc = &held;
    cw->Action("actScript")->trigger();
    held.Stopped();
    EXPECT_EQ(read, (QStringList{"EMP", "GONE", "DEPT"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral(
                  "スクリプトの出力を中断しました。\r\n\r\n次のオブジェクトは出力しました。\r\nHR.EMP"
                  "\r\n\r\n次のオブジェクトは定義を取得できなかったため、出力していません。\r\nHR.GONE"));
    EXPECT_EQ(file("EMP.SQL"), QByteArray("-- TABLE HR.EMP\r\n"));
    for (const char* missing : {"GONE.SQL", "DEPT.SQL", "BONUS.SQL"})
        EXPECT_FALSE(QFile::exists(m_out.path() + "/" + missing)) << missing;
}

// The session lost while one definition is read: the run ends there, what
// was gathered before is written, and the loss is told once, not once more
// for every object after it, nor followed by the completion.
TEST_F(ScriptActionTest, ALostSessionInADefinitionReadEndsTheRunAndIsToldOnce) {
    writeIntoTheFolder();
    qzo::app::TWindowKind kind = *qzo::app::catalog().FindWindowKindFor(otTable);
    QStringList read;
    kind.getScript = [&read](TqzDBForm* owner, const qzo::app::TScriptRequest& r) {
        read << r.objectName;
        qzo::db::Query q(owner->dbsMain());
        q.SetSQL(QStringLiteral("SELECT DEFINITION FROM ") + r.objectName);
        q.Open();
        return QStringLiteral("-- TABLE %1.%2\r\n").arg(r.schema, r.objectName);
    };
    qzo::app::catalog().AddWindowKind(kind);
    for (const char* name : {"EMP", "DEPT", "BONUS", "SALGRADE"})
        add(QString::fromLatin1(name), otTable);
    server->on("SELECT DEFINITION FROM EMP").returns({{"X", FieldType::Varchar2}}, {});
    server->on("SELECT DEFINITION FROM DEPT")
        .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);  // no new logon
    cw->Action("actScript")->trigger();
    QCoreApplication::processEvents();  // the window's notice of the loss
    EXPECT_EQ(read, (QStringList{"EMP", "DEPT"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(
        responder.messages()[0].text.startsWith(QStringLiteral("データベースとの接続が切断されました。")));
    EXPECT_EQ(file("EMP.SQL"), QByteArray("-- TABLE HR.EMP\r\n"));
    for (const char* missing : {"DEPT.SQL", "BONUS.SQL", "SALGRADE.SQL"})
        EXPECT_FALSE(QFile::exists(m_out.path() + "/" + missing)) << missing;
}

// Nothing selected: said, and no preview of a blank page or a script run that
// writes nothing (the list's actions grey, the commands may still be reached).
TEST_F(ScriptActionTest, OutputAndPrintWithNothingSelectedSaySo) {
    bool asked = false;
    qzo::app::catalog().Provide<qzo::connection::SvcScriptOptionDialog>([&](QWidget*, QString&, QString&) {
        asked = true;
        return false;
    });
    using Step = void (qzo::connection::TObjectActions::*)();
    const std::pair<const char*, Step> steps[] = {
        {"script", &qzo::connection::TObjectActions::actScriptExecute},
        {"print", &qzo::connection::TObjectActions::actPrintExecute}};
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        qzo::test::ScriptedResponder responder;  // a print dialog would be left unanswered
        responder.answer(mb::IDOK);
        (cw->ObjectActions()->*step)();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("オブジェクトが選択されていません。"));
    }
    EXPECT_FALSE(asked);
}

TEST_F(ScriptActionTest, PrintKeepsTheSelection) {
    add("V1", otView);
    add("V2", otView);
    cw->lstObject->topLevelItem(0)->setSelected(false);
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("TfrmTestPrint");
    kind.objectTypes = {otView};
    kind.getScript = [](TqzDBForm*, const qzo::app::TScriptRequest& r) {
        return QStringLiteral("CREATE VIEW %1 AS\r\nSELECT 1 FROM DUAL").arg(r.objectName);
    };
    qzo::app::catalog().AddWindowKind(kind);
    int pages = -1;
    qzo::test::ScriptedResponder responder;
    responder
        .answerDialogOf<qzo::controls::TfrmPrint>([](qzo::controls::TfrmPrint* d) {
            d->btnPreview->click();
            return d->result();
        })
        .answerDialogOf<qzo::controls::TfrmPreview>([&](qzo::controls::TfrmPreview* p) {
            pages = qzo::controls::prtData().PageCount();
            p->actExit->trigger();
            return p->result();
        });
    cw->Action("actPrint")->trigger();
    EXPECT_EQ(pages, 1);
    const QList<QTreeWidgetItem*> selected = cw->lstObject->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0]->text(0), QStringLiteral("V2"));
}

// Rows apart from each other: each selected one written, the others not, and
// the same rows selected afterwards, announced once rather than once per row.
TEST_F(ScriptActionTest, ScatteredSelectionIsWrittenAndComesBackInOneChange) {
    writeIntoTheFolder();
    const QStringList names{"A0", "A1", "A2", "A3", "A4", "A5"};
    for (const QString& name : names)
        add(name, otTable);
    for (int row : {1, 4})
        cw->lstObject->topLevelItem(row)->setSelected(false);
    int changes = 0;
    QObject::connect(cw->lstObject, &QTreeWidget::itemSelectionChanged, cw, [&changes] { ++changes; });
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->Action("actScript")->trigger();
    QStringList selected;
    for (int row = 0; row < cw->lstObject->topLevelItemCount(); ++row) {
        const QString name = cw->lstObject->topLevelItem(row)->text(0);
        const bool on = cw->lstObject->topLevelItem(row)->isSelected();
        if (on)
            selected << name;
        EXPECT_EQ(QFile::exists(m_out.path() + "/" + name + ".SQL"), on) << name.toStdString();
    }
    EXPECT_EQ(selected, (QStringList{"A0", "A2", "A3", "A5"}));
    EXPECT_EQ(file("A3.SQL"), QByteArray("-- TABLE HR.A3\r\n"));
    EXPECT_EQ(changes, 1);
}

TEST_F(ScriptActionTest, CancelledDialogWritesNothing) {
    qzo::app::catalog().Provide<qzo::connection::SvcScriptOptionDialog>(
        [](QWidget*, QString&, QString&) { return false; });
    add("EMP", otTable);
    cw->Action("actScript")->trigger();
    EXPECT_TRUE(QDir(m_out.path()).isEmpty());
    EXPECT_EQ(cw->lstObject->selectedItems().size(), 1);
}

TEST_F(ScriptActionTest, PrintProcedureCalledTwicePrintsTheSameObjectsInOrder) {
    QStringList scripted;
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("TfrmTestPrint");
    kind.objectTypes = {otView};
    kind.getScript = [&](TqzDBForm*, const qzo::app::TScriptRequest& r) {
        scripted << r.objectName;
        return QStringLiteral("CREATE VIEW %1 AS\r\nSELECT 1 FROM DUAL").arg(r.objectName);
    };
    qzo::app::catalog().AddWindowKind(kind);
    add("V2", otView);
    add("EMP_PK", otIndex);
    add("J", otJavaClass);
    add("V1", otView);
    server
        ->on("SELECT CONSTRAINT_NAME FROM ALL_CONSTRAINTS WHERE OWNER = 'HR' AND CONSTRAINT_NAME = 'EMP_PK' "
             "AND CONSTRAINT_TYPE in ('P', 'U')")
        .returns({{"CONSTRAINT_NAME", FieldType::Varchar2}}, {{"EMP_PK"}});
    auto* actions = cw->ObjectActions();
    actions->PrintSelectedObjects();  // the preview
    EXPECT_EQ(cw->lstObject->selectedItems().size(), 0);
    actions->PrintSelectedObjects();  // the printout, nothing selected any more
    EXPECT_EQ(scripted, QStringList({"V2", "V1", "V2", "V1"}));
    ASSERT_EQ(cw->FPreSelectedItem.size(), 2);
    EXPECT_EQ(cw->FPreSelectedItem[0]->text(0), QStringLiteral("V2"));
    cw->FPreSelectedItem.clear();
    actions->PrintSelectedObjects();  // nothing selected and nothing remembered
    EXPECT_EQ(scripted.size(), 4);
}

TEST_F(ScriptActionTest, GrantsOfATablePerGrantModeMatchTheExpectedFiles) {
    const QString fixtures = qzo::test::SourceFolderOf(__FILE__) + "/fixtures/script_grants";
    const QString grants = qzo::connection::GrantQuery(false);
    auto& rule = server->on(grants);
    const std::vector<qzo::db::ColumnInfo> cols = {{"GRANTEE", FieldType::Varchar2},
                                                   {"PRIVILEGE", FieldType::Varchar2},
                                                   {"GRANTABLE", FieldType::Varchar2},
                                                   {"TABLE_NAME", FieldType::Varchar2}};
    for (int mode = 0; mode < 3; ++mode) {
        if (mode > 0)
            rule.then();
        rule.returns(cols, {{"PUBLIC", "SELECT", "NO", "EMP"}, {"SCOTT", "UPDATE", "YES", "EMP"}})
            .then()
            .returns(cols, {{"HR_RO", "SELECT", "NO", "DEPT"}});
    }
    for (int mode = 0; mode < 3; ++mode) {
        const QString out = m_out.path() + QStringLiteral("/mode%1/").arg(mode);
        qzo::app::catalog().Provide<qzo::connection::SvcScriptOptionDialog>(
            [&](QWidget*, QString& path, QString&) {
                G_ScriptOption.Grant = true;
                G_ScriptOption.GrantMode = mode;
                G_ScriptOption.SameName = true;
                path = out;
                return true;
            });
        add("EMP", otTable);
        add("DEPT", otTable);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        cw->Action("actScript")->trigger();

        // Every expected file with its bytes, and nothing else.
        const QDir expected(fixtures + QStringLiteral("/mode%1").arg(mode));
        QStringList want, got;
        QDirIterator e(expected.path(), QDir::Files, QDirIterator::Subdirectories);
        while (e.hasNext())
            want << expected.relativeFilePath(e.next());
        QDirIterator g(out, QDir::Files, QDirIterator::Subdirectories);
        while (g.hasNext())
            got << QDir(out).relativeFilePath(g.next());
        want.sort();
        got.sort();
        ASSERT_FALSE(want.isEmpty());
        EXPECT_EQ(got, want) << "mode " << mode;
        for (const QString& rel : want) {
            QFile f(expected.filePath(rel));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(file(QStringLiteral("mode%1/").arg(mode) + rel), f.readAll()) << rel.toStdString();
        }
        cw->lstObject->clear();
    }
    EXPECT_EQ(rule.calls(), 6);
    const auto last = server->lastStatement(QStringLiteral("ALL_TAB_PRIVS"));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("HR")));
    EXPECT_EQ(last->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("DEPT")));
}

TEST_F(ScriptActionTest, PrintingNamesADefinitionThatCannotBeReadInsteadOfABlankPage) {
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("TfrmTestPrint");
    kind.objectTypes = {otView};
    kind.getScript = [](TqzDBForm*, const qzo::app::TScriptRequest& r) -> QString {
        if (r.objectName == QLatin1String("V_BAD"))
            throw qzo::platform::Exception(QStringLiteral("ORA-00942: table or view does not exist"));
        return QStringLiteral("CREATE VIEW %1 AS\r\nSELECT 1 FROM DUAL").arg(r.objectName);
    };
    qzo::app::catalog().AddWindowKind(kind);
    add("V_OK", otView);
    add("V_BAD", otView);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->ObjectActions()->PrintSelectedObjects();
    EXPECT_EQ(qzo::controls::prtData().PageCount(), 1);  // the readable view only
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("HR.V_BAD: ORA-00942")))
        << responder.messages()[0].text.toStdString();
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
}
