// A stored program's text recovered after a run that ended abnormally: the next
// start opens the unit's editor once its connection is logged on, loads it as
// always and then puts the recovered text in, marked modified.
#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "controls/memo.h"
#include "editors/source/source_editor.h"
#include "editors/source/source_registration.h"
#include "editors/source/source_text.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_start.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/recovery_folder.h"
#include "support/scripted_server.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace qzo::app;

using namespace qzo::recovery;
using qzo::test::FieldType;

namespace {

class SourceRecovery : public ::testing::Test {
protected:
    SourceRecovery() { qzo::editors::RegisterSourceEditors(); }

    // A procedure's copy as a run that was killed left it.
    static TRecoveryEntry Procedure(const QString& name, const QByteArray& text) {
        TRecoveryEntry e;
        e.window.kind = QStringLiteral("PROCEDURE");
        e.window.objectType = otProcedure;
        e.window.connection = QStringLiteral("SCOTT@ORCL");
        e.window.schema = QStringLiteral("SCOTT");
        e.window.objectName = name;
        e.text = text;
        return e;
    }
    void LeaveFromDeadRun(const TRecoveryEntry& e) {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        TRecoveryStore dead(folder, {child, 1});
        ASSERT_TRUE(dead.Write(dead.NewEntryName(), e).ok);
    }
    static void RestoreAllWhenAsked(qzo::test::ScriptedResponder& responder) {
        responder.answerDialogOf<TfrmRecovery>([](TfrmRecovery* d) {
            d->show();
            QTest::mouseClick(d->btnRestoreAll, Qt::LeftButton);
            return d->result();
        });
    }

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    const qzo::test::RecoveryFolder storeHere{folder};
    qzo::app::CatalogSnapshot snapshot;
    qzo::test::ScriptedServer server;
};

TEST_F(SourceRecovery, TheUnitOpensOnItsLogonWithTheRecoveredTextMarkedModified) {
    server.setStrict(true);
    server.on(qzo::editors::SourceLiteralQuery("SCOTT", "P1", "PROCEDURE"))
        .returns({{"TEXT", FieldType::Varchar2}, {"LINE", FieldType::Number}},
                 {{"procedure p1 is\n", 1}, {"begin\n", 2}, {"  null;\n", 3}, {"end p1;", 4}});
    server.on(qzo::editors::kSourceErrorQuery)
        .returns({{"SEQUENCE", FieldType::Number},
                  {"LINE", FieldType::Number},
                  {"POSITION", FieldType::Number},
                  {"TEXT", FieldType::Varchar2}},
                 {});

    // What a run that was killed left: the unit as the user had changed it.
    TRecoveryEntry left =
        Procedure(QStringLiteral("P1"),
                  QByteArrayLiteral("PROCEDURE P1 IS\nBEGIN\n  DBMS_OUTPUT.PUT_LINE('まだ');\nEND P1;"));
    left.window.caretLine = 2;
    left.window.caretIndex = 2;
    LeaveFromDeadRun(left);

    qzo::test::ScriptedResponder responder;
    RestoreAllWhenAsked(responder);
    const auto start = TRecoveryStart::Ask();
    MainStub main;
    start->Begin();
    EXPECT_EQ(start->Waiting(), 1);

    FakeDBForm form;
    main.combo.addItem(form.ConnectionText(), ComboDBFormData(&form));
    QTest::qWait(0);
    EXPECT_EQ(start->Waiting(), 0);
    auto* editor = main.area.findChild<qzo::editors::TfrmSource*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->fraMemo->txtSQL->Text(), QString::fromUtf8(left.text));
    EXPECT_TRUE(editor->Modified());
    int line = 0, index = 0;
    editor->fraMemo->txtSQL->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    // The claimed entry went; the editor keeps its own copy while it is open.
    TRecovery::instance().Flush();
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.qzr")}, QDir::Files);
    ASSERT_EQ(names.size(), 1);
    qzo::platform::ProcessMark writer;
    ASSERT_TRUE(ParseEntryName(names[0], &writer, nullptr));
    EXPECT_EQ(writer, qzo::platform::currentProcess());

    delete editor->parentWidget();
    TRecovery::instance().Flush();
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.qzr")}, QDir::Files).isEmpty());
}

// A unit that was never created comes back in a new unit's editor with its
// name in the name box, taken as the box's own: the user compiles it as it
// was, and leaving the box leaves the text as restored.
TEST_F(SourceRecovery, ANewUnitComesBackWithItsName) {
    TRecoveryEntry left =
        Procedure(QStringLiteral("P_新規"), QByteArrayLiteral("PROCEDURE P_新規 IS\nBEGIN\n  NULL;\nEND;"));
    left.window.newObject = true;
    LeaveFromDeadRun(left);

    qzo::test::ScriptedResponder responder;
    RestoreAllWhenAsked(responder);
    const auto start = TRecoveryStart::Ask();
    MainStub main;
    start->Begin();
    FakeDBForm form;
    main.combo.addItem(form.ConnectionText(), ComboDBFormData(&form));
    QTest::qWait(0);
    auto* editor = main.area.findChild<qzo::editors::TfrmSource*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->txtName->text().toStdString(), "P_新規");
    EXPECT_EQ(editor->txtName->SaveValue().toStdString(), "P_新規");
    EXPECT_TRUE(editor->Modified());
    // The name box left: nothing to rename.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(editor->txtName, &out);
    EXPECT_EQ(editor->fraMemo->txtSQL->Text().toStdString(), left.text.toStdString());

    delete editor->parentWidget();
    TRecovery::instance().Flush();
}

}  // namespace
