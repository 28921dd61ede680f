// User commands: the file, the list order, the checks, and the editor driven
// offscreen with its questions.

#include "tools/usercmd/user_command_window.h"

#include "settings_docs_fixture.h"

#include "app/services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/shortcut_code.h"
#include "support/dialog_responder.h"

#include <QAction>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <functional>

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::tools;
namespace mb = qzo::platform::mb;
using qzo::test::ScriptedResponder;

namespace {

// Runs the user command files, their ordering and checks, and the editor dialog itself, with the
// results read back from disk. Commands are written straight into the USERCMD folder, then the
// dialog loads that folder and shows the first entry. A responder holds the answers to the
// dialog's message boxes; they have to be queued before the action that raises the box, since
// trigger() returns only after the box is answered. The menu rebuild service is replaced by a
// counter in the fixture, which the test of ShowWindow reads.
class UserCommandTest : public SettingsDocsTest {
protected:
    void SetUp() override {
        SettingsDocsTest::SetUp();
        // The lambda keeps the fixture's address, so the service may be called only while the
        // fixture is alive.
        qzo::app::catalog().Provide<qzo::app::SvcRebuildCommandMenu>([this] { ++m_rebuilds; });
    }

    // Writes through the same document builder the format test checks, without the dialog. Call it
    // before open(), which is where the list is read. Shortcut and flags keep their defaults.
    void save(const QString& name, int seq, const QString& sql = "SELECT 1 FROM DUAL") {
        TUserCommand c;
        c.name = name;
        c.seq = seq;
        c.sql = sql;
        WriteQzDoc(UserCommandFile(dataPath("USERCMD"), name), BuildUserCommandDocument(c));
    }

    // The list is loaded before the dialog is shown, and loading already fills the fields from the
    // first command in order. A first file that cannot be read would stop the load with an
    // exception, so tests with broken files put a readable one ahead of them. The caller owns the
    // dialog.
    std::unique_ptr<TfrmUserCommand> open() {
        auto w = std::make_unique<TfrmUserCommand>();
        w->LoadCommands();
        w->show();
        return w;
    }

    // Order as the folder reading returns it; listed() gives the order the dialog's list shows.
    static QStringList names(const QList<TUserCommandEntry>& list) {
        QStringList out;
        for (const TUserCommandEntry& e : list)
            out << e.Name;
        return out;
    }
    static QStringList listed(const TfrmUserCommand& w) {
        QStringList out;
        for (int i = 0; i < w.lstCommand->count(); ++i)
            out << w.lstCommand->item(i)->text();
        return out;
    }

    // Menu rebuilds asked for since SetUp.
    int m_rebuilds = 0;
};

}  // namespace

// The round trip from structure to document to file and back must lose nothing. The SQL mixes CRLF
// and LF and ends in a line break, so a reader or writer that normalises or trims line ends fails
// the last comparison.
TEST_F(UserCommandTest, FileKeepsEveryValueAndTheLinesOfTheSql) {
    TUserCommand c;
    c.seq = 3;
    c.name = "GRANTS";
    c.shortCut = 0x4000 | 'G';
    c.dialog = true;
    c.error = true;
    c.sql = "SELECT *\r\n  FROM DBA_TAB_PRIVS\nWHERE GRANTEE = '&1'\r\n";
    const TQzDocElement doc = BuildUserCommandDocument(c);
    QStringList attributes;
    for (const auto& [name, value] : doc.Attributes)
        attributes << name;
    // The order of the attributes is part of the expectation, not just their presence.
    EXPECT_EQ(attributes, QStringList({"SEQ", "NAME", "SHORTCUT", "DIALOG", "SQLWINDOW", "ERROR", "SQL"}));
    // The code is written in decimal: 0x4000 is 16384 and 'G' is 71, together 16455.
    EXPECT_EQ(doc.Text("SHORTCUT"), "16455");
    // A flag that is off is written as 0, not left out.
    EXPECT_EQ(doc.Text("SQLWINDOW"), "0");
    const QString path = UserCommandFile(dataPath("USERCMD"), "GRANTS");
    WriteQzDoc(path, doc);
    EXPECT_EQ(ReadUserCommand(path, "GRANTS"), c);
}

// Commands sort by number, starting from the name order. Here A has 2, B and C have 1, so B and C
// come before A.
TEST_F(UserCommandTest, ListIsOrderedByNumberOverTheNameOrderAndUnreadableFilesCountAsZero) {
    save("B", 1);
    save("A", 2);
    save("C", 1);
    EXPECT_EQ(names(ListUserCommands(dataPath("USERCMD"))), QStringList({"B", "C", "A"}));
    writeFile("USERCMD/D.cmd", "<QZDOC QZDOC-VERSION=\"2\"><USERCMD SQL=\"x\"/></QZDOC>");  // no SEQ
    writeFile("USERCMD/E.cmd", "<QZDOC><USERCMD SEQ=\"5\"/></QZDOC>");                      // no version
    writeFile("USERCMD/F.cmd", "broken");
    // Worked through: the name order is A2 B1 C1 D0 E0 F0. Comparing each place with the later
    // ones and swapping when the later number is lower first brings B to the front, then swaps it
    // with D, which drops B behind C. The remaining rounds end in D E F C B A. A stable sort would
    // give B before C and fail here.
    const QList<TUserCommandEntry> list = ListUserCommands(dataPath("USERCMD"));
    // The exchange pass does not keep the name order among equal numbers.
    EXPECT_EQ(names(list), QStringList({"D", "E", "F", "C", "B", "A"}));
    // E has SEQ 5 in its file, but without a version the file is not accepted and the number falls
    // back to 0.
    EXPECT_EQ(list[1].Seq, 0);
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(ListUserCommands(dataPath("NOWHERE")).isEmpty());
}

// The field number tells the caller which input to go to: 0 for the name, 1 for the SQL. The order
// of the checks shows in "../A", which is reported for its slash before its dots. A single dot is
// allowed, and SQL made of blanks and line breaks counts as empty. An accepted command gives an
// empty message and leaves the field at 1.
TEST(UserCommandCheck, NameThenSql) {
    const struct {
        QString name, sql, message;
        int field;
    } cases[] = {
        {"", "SELECT 1", QStringLiteral("名前を入力して下さい。"), 0},
        {"A\\B", "SELECT 1", QStringLiteral("名前に「\\」記号は使用できません。"), 0},
        {"../A", "SELECT 1", QStringLiteral("名前に「/」記号は使用できません。"), 0},
        {"..", "SELECT 1", QStringLiteral("名前に「..」記号は使用できません。"), 0},
        {"A", " \r\n\t\n ", QStringLiteral("ＳＱＬ文を入力して下さい。"), 1},
        {"A.B", "SELECT 1", "", 1},
    };
    for (const auto& c : cases) {
        TUserCommand command;
        command.name = c.name;
        command.sql = c.sql;
        // Starts at a value no case expects, so a check that never sets the field is noticed.
        int field = -1;
        EXPECT_EQ(CheckUserCommand(command, &field), c.message) << c.name.toStdString();
        EXPECT_EQ(field, c.field) << c.name.toStdString();
    }
}

// The table shows the layout of a code: 0x2000 is Shift, 0x4000 Ctrl and 0x8000 Alt, added to a
// key value. F2 is 0x71 and F6 is 0x75, so Ctrl+Shift+F2 is 0x6071. Zero and the empty sequence
// stand for each other. Each row is converted in both directions, because stored codes must come
// back as the same keys.
TEST(UserCommandShortCut, CodesAndKeysBothWays) {
    const struct {
        int code;
        QKeySequence key;
    } cases[] = {
        {0x4000 | 'A', QKeySequence(Qt::CTRL | Qt::Key_A)},
        {0x2000 | 0x4000 | 0x71, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2)},
        {0x8000 | '5', QKeySequence(Qt::ALT | Qt::Key_5)},
        {0x75, QKeySequence(Qt::Key_F6)},
        {0, QKeySequence()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortCutToCode(c.key), c.code) << c.key.toString().toStdString();
        EXPECT_EQ(ShortCutFromCode(c.code), c.key) << c.code;
    }
}

// No command is saved beforehand, so adding the first one has to work without an existing file to
// select.
TEST_F(UserCommandTest, FirstCommandIsAddedIntoANewFolder) {
    auto w = open();
    EXPECT_EQ(w->lstCommand->count(), 0);
    EXPECT_EQ(w->txtName->text(), "");
    QStringList help;
    for (const QLabel* label : w->pnlBind->findChildren<QLabel*>())
        help << label->text();
    // The index relies on the order of the labels as children of the panel; a label put in before
    // this one shifts it.
    EXPECT_EQ(help[1], QStringLiteral("&0 または &NAME  →オブジェクト名"));
    EXPECT_FALSE(w->actAdd->isEnabled());
    EXPECT_FALSE(w->actDelete->isEnabled());
    w->txtName->setFocus();
    // Sent as key events because the field turns typed letters into capitals.
    QTest::keyClicks(w->txtName, "cnt");
    EXPECT_EQ(w->txtName->text(), "CNT");
    w->txtSeq->setText("4");
    w->hotCommand->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_F6));
    w->txtSQL->SetText("SELECT COUNT(*)\nFROM &1.&0");
    // With no command selected there is nothing to overwrite, so only adding is offered.
    EXPECT_TRUE(w->actAdd->isEnabled());
    EXPECT_FALSE(w->actSave->isEnabled());
    w->actAdd->trigger();
    EXPECT_FALSE(w->Modified());
    EXPECT_EQ(listed(*w), QStringList({"CNT"}));
    const TUserCommand c = ReadUserCommand(dataPath("USERCMD/CNT.cmd"), "CNT");
    EXPECT_EQ(c.seq, 4);
    // Ctrl is 0x4000 and F6 is 0x75, giving 0x4075.
    EXPECT_EQ(c.shortCut, 0x4000 | 0x75);
    EXPECT_EQ(c.sql, "SELECT COUNT(*)\nFROM &1.&0");
}

TEST_F(UserCommandTest, AddingRefusesAnotherCommandsNameIgnoringCase) {
    save("abc", 1);
    save("X", 2);
    auto w = open();
    // The order is abc, X, so row 1 is X.
    w->lstCommand->setCurrentRow(1);
    EXPECT_EQ(w->txtName->text(), "X");
    w->txtName->setText("ABC");
    // A name differing from the selected command's enables Add and disables Save. The clash with
    // abc is found only when Add runs, and it ignores case.
    EXPECT_TRUE(w->actAdd->isEnabled());
    EXPECT_FALSE(w->actSave->isEnabled());
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->actAdd->trigger();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("同名のコマンドが既に存在しています。"));
    EXPECT_FALSE(exists("USERCMD/ABC.cmd"));

    // The unchanged name overwrites the selected command.
    w->txtName->setText("X");
    // Number 0 sorts X ahead of abc with its 1. The row moves from 1 to 0, and both the list's
    // current row and the dialog's own index must follow it.
    w->txtSeq->setText("0");
    ASSERT_TRUE(w->actSave->isEnabled());
    w->actSave->trigger();
    EXPECT_EQ(listed(*w), QStringList({"X", "abc"}));
    EXPECT_EQ(w->lstCommand->currentRow(), 0);
    EXPECT_EQ(w->BIndex(), 0);
}

// Listing tolerates files that showing refuses: BAD and OLD both count as number 0 and stay in
// name order behind A.
TEST_F(UserCommandTest, ACommandWithoutVersionIsListedAndRefusedWhenShown) {
    save("A", -1);  // shown first, so the dialog opens
    writeFile("USERCMD/OLD.cmd", "<QZDOC><USERCMD SEQ=\"5\" SQL=\"SELECT 2\"/></QZDOC>");
    writeFile("USERCMD/BAD.cmd", "<QZDOC");
    auto w = open();
    EXPECT_EQ(listed(*w), QStringList({"A", "BAD", "OLD"}));
    ScriptedResponder responder;
    // One answer for each refused file: OLD now, BAD at the end of the test.
    responder.answer(mb::IDOK).answer(mb::IDOK);
    w->lstCommand->setCurrentRow(2);
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("このバージョンのファイルには対応していません。"));
    EXPECT_EQ(w->txtName->text(), "");

    // Saving it again under its name writes the current version.
    w->txtName->setText("OLD");
    w->txtSQL->SetText("SELECT 3");
    // Add replaces the file of the refused row and does not report its name as taken.
    w->actAdd->trigger();
    EXPECT_EQ(ReadUserCommand(dataPath("USERCMD/OLD.cmd"), "OLD").sql, "SELECT 3");

    // Showing a broken file names the format.
    w->lstCommand->setCurrentRow(1);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("指定されたファイルの形式を認識できません。"));
}

// The question comes up inside setCurrentRow, so the row and fields can be checked as soon as it
// returns. Cancel puts the selection back, Yes saves and then goes on to the chosen row, No goes
// on without saving.
TEST_F(UserCommandTest, SelectingAnotherCommandWithChangesAsksFirst) {
    save("A", 1, "SELECT 'A'");
    save("B", 2, "SELECT 'B'");
    auto w = open();
    ScriptedResponder responder;
    w->txtSQL->SetText("SELECT 'A2'");
    responder.answer(mb::IDCANCEL);
    w->lstCommand->setCurrentRow(1);
    EXPECT_EQ(w->lstCommand->currentRow(), 0);
    EXPECT_EQ(w->txtSQL->Text(), "SELECT 'A2'");
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("情報が変更されています。登録しますか？"));

    responder.answer(mb::IDYES);
    w->lstCommand->setCurrentRow(1);
    EXPECT_EQ(w->txtName->text(), "B");
    EXPECT_EQ(ReadUserCommand(dataPath("USERCMD/A.cmd"), "A").sql, "SELECT 'A2'");

    w->txtSQL->SetText("SELECT 'lost'");
    responder.answer(mb::IDNO);
    w->lstCommand->setCurrentRow(0);
    EXPECT_EQ(w->txtName->text(), "A");
    EXPECT_EQ(ReadUserCommand(dataPath("USERCMD/B.cmd"), "B").sql, "SELECT 'B'");
}

TEST_F(UserCommandTest, SavingOnTheQuestionRefusesAnotherCommandsName) {
    // A renamed to B and saved by the question of a switch or of closing:
    // B's own text stays, and so do the edits.
    save("A", 1, "SELECT 'A'");
    save("B", 2, "SELECT 'B'");
    save("C", 3, "SELECT 'C'");
    auto w = open();
    w->txtName->setText("B");
    w->txtSQL->SetText("SELECT 'A2'");
    ScriptedResponder responder;
    // The same question is reached in two ways. Both run on one dialog, so the second pass also
    // proves that the first left the edits, the selection and the changed state as they were.
    const std::function<void()> saves[] = {[&] { w->lstCommand->setCurrentRow(2); },
                                           [&] { w->actExit->trigger(); }};
    for (const auto& save : saves) {
        // Yes answers the question to save, OK the refusal that follows. Two boxes in each of two
        // passes make the four messages counted below.
        responder.answer(mb::IDYES).answer(mb::IDOK);
        save();
        EXPECT_EQ(responder.messages().last().text, QStringLiteral("同名のコマンドが既に存在しています。"));
        EXPECT_EQ(ReadUserCommand(dataPath("USERCMD/B.cmd"), "B").sql, "SELECT 'B'");
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->lstCommand->currentRow(), 0);
        EXPECT_TRUE(w->Modified());
        EXPECT_EQ(w->txtSQL->Text(), "SELECT 'A2'");
    }
    EXPECT_EQ(responder.messages().size(), 4);
    // The save must not go to the original file either: the refusal leaves both A and B untouched.
    EXPECT_EQ(ReadUserCommand(dataPath("USERCMD/A.cmd"), "A").sql, "SELECT 'A'");
}

TEST_F(UserCommandTest, ClosingWithChangesAsksAndAFailedSaveKeepsTheDialog) {
    save("A", 1);
    ScriptedResponder responder;
    auto w = open();
    // Blank SQL counts as a change yet fails the check, which gives a save that cannot succeed.
    w->txtSQL->SetText("   ");
    responder.answer(mb::IDCANCEL);
    w->actExit->trigger();
    EXPECT_TRUE(w->isVisible());
    // The question is followed by the message of the failed check, so this step needs two answers.
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actExit->trigger();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ＳＱＬ文を入力して下さい。"));
    responder.answer(mb::IDNO);
    w->actExit->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ReadUserCommand(dataPath("USERCMD/A.cmd"), "A").sql, "SELECT 1 FROM DUAL");
}

TEST_F(UserCommandTest, DeleteAsksWithNoPreselectedAndShowWindowRebuildsTheMenu) {
    save("A", 1);
    save("B", 1);
    {
        auto w = open();
        ScriptedResponder responder;
        responder.answer(mb::IDYES);
        w->actDelete->trigger();
        // The second button is No, so pressing Enter at once deletes nothing.
        EXPECT_EQ(responder.messages()[0].defaultButton(), mb::DEFBUTTON2);
        EXPECT_FALSE(exists("USERCMD/A.cmd"));
        EXPECT_EQ(listed(*w), QStringList({"B"}));
    }
    ScriptedResponder responder;
    // ShowWindow runs the dialog itself; this callback acts inside it and supplies its result.
    responder.answerDialogOf<TfrmUserCommand>([](TfrmUserCommand* w) {
        EXPECT_EQ(w->txtName->text(), "B");
        return int(QDialog::Rejected);
    });
    TfrmUserCommand::ShowWindow();
    EXPECT_EQ(m_rebuilds, 1);
    // The broken file counts as number 0 and comes before B with its 1. It is therefore the
    // command shown on opening, and the load throws.
    writeFile("USERCMD/0.cmd", "broken");
    EXPECT_THROW(TfrmUserCommand::ShowWindow(), EQzDocFormat);
    // The menu is rebuilt although opening threw, so the rebuild must not depend on a normal
    // return.
    EXPECT_EQ(m_rebuilds, 2);
}

// A command whose file stays is reported by name, and the list shows the
// folder as it is.
TEST_F(UserCommandTest, ADeleteThatFailsIsReportedNamingTheCommand) {
    save(QStringLiteral("権限"), 1);
    save("B", 2);
    auto w = open();
    ASSERT_EQ(w->txtName->text(), QStringLiteral("権限"));
    keepFromDeleting(QStringLiteral("USERCMD/権限.cmd"));
    expectFailureBox([&] { w->actDelete->trigger(); }, true,
                     QStringLiteral("コマンド「権限」を削除できませんでした。"));
    EXPECT_TRUE(exists(QStringLiteral("USERCMD/権限.cmd")));
    // The path still exists but is not listed, and the dialog moves on to the next command.
    EXPECT_EQ(listed(*w), QStringList({"B"}));
    EXPECT_EQ(w->txtName->text(), "B");
}
