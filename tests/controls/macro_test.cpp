/*
 * Drives live editor widgets with synthetic key, shortcut and input-method events and checks what
 * reaches the macro list, what playback does with it and how it survives a file. The window's
 * editor and the extra editors in several tests share one list, so a macro recorded through one
 * can be played in another. Recording fills the list and ending it leaves the status at msWaiting;
 * tests that build records by hand go through an empty recording first. The last tests cover the
 * key code tables and an editor that outlives its list.
 */
#include "controls/key_map.h"
#include "controls/macro_list.h"
#include "controls/memo.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qzo::controls;

using B = QsciScintillaBase;
using namespace macro_msg;

namespace {

class MacroTest : public ::testing::Test {
protected:
    // The window is shown, made active and given focus before the events are processed, because
    // window shortcuts such as Ctrl+K fire only in an active window.
    void SetUp() override {
        window.resize(500, 400);
        auto* layout = new QVBoxLayout(&window);
        memo = new TqzMemo(&window);
        layout->addWidget(memo);
        memo->SetMacroList(&macros);
        window.show();
        QApplication::setActiveWindow(&window);
        memo->setFocus();
        QApplication::processEvents();
    }

    // Each call uses the same name and WriteOnly truncates, so a new call replaces the earlier
    // content. The QFile closes as the function returns, which flushes the bytes before the caller
    // loads the path.
    QString writeFile(const QByteArray& content) {
        const QString path = dir.filePath(QStringLiteral("m.qzmcr"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the window takes its child editors with it while the list they point to still exists.
    TqzMacroList macros;
    QWidget window;
    TqzMemo* memo = nullptr;
    QTemporaryDir dir;
};

constexpr qint32 kKeyDataA = 0x001E0001;  // repeat 1, scan code of A

}  // namespace

// A key down record holds the virtual key, a character record the character typed: 'a' gives 0x41
// and then 0x61, both with the same key data. Return gives 13 in both.
TEST_F(MacroTest, Recording_KeepsKeyDownAndCharacterOfEachKey) {
    memo->BeginMacroRec();
    QTest::keyClick(memo, 'a');
    QTest::keyClick(memo, 'b');
    QTest::keyClick(memo, Qt::Key_Return);
    memo->EndMacroRec();
    const QList<TKeyMacroData> want{
        {CN_KEYDOWN, 0x41, kKeyDataA, 0, 0, 0},  {CN_CHAR, 'a', kKeyDataA, 0, 0, 0},
        {CN_KEYDOWN, 0x42, 0x00300001, 0, 0, 0}, {CN_CHAR, 'b', 0x00300001, 0, 0, 0},
        {CN_KEYDOWN, 0x0D, 0x001C0001, 0, 0, 0}, {CN_CHAR, 13, 0x001C0001, 0, 0, 0},
    };
    // Ends the test on a wrong count, so the loop below can't ask for an item past the end.
    ASSERT_EQ(macros.Count(), want.size());
    for (int i = 0; i < want.size(); ++i)
        EXPECT_EQ(macros.Item(i), want[i]) << i;
    EXPECT_EQ(macros.Status(), TqzMacroStatus::msWaiting);
}

// The caret starts at the end of "from t". Typing makes it "from t a", Shift+Home selects that
// line, Delete empties it, and "(1);" with Return leaves the text expected below.
TEST_F(MacroTest, RecordSaveLoadReplay_GivesTheSameText) {
    memo->setText(QStringLiteral("select x\r\nfrom t"));
    memo->SetRowCol(1, 6);
    memo->BeginMacroRec();
    QTest::keyClicks(memo, QStringLiteral(" a"));
    QTest::keyClick(memo, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(memo, 'u', Qt::ControlModifier);  // not bound: nothing happens
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClicks(memo, QStringLiteral("(1);"));
    QTest::keyClick(memo, Qt::Key_Return);
    memo->EndMacroRec();
    const QString recorded = memo->text();
    EXPECT_EQ(recorded, QStringLiteral("select x\r\n(1);\r\n"));

    const QString path = dir.filePath(QStringLiteral("QZマクロ.qzmcr"));
    ASSERT_TRUE(memo->SaveMacroFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    // The first line is the key down of the space: message 48384 (0xBD00), key 32, and key data
    // 3735553, which is 0x00390001. No modifier is set. Each record takes one line ended by CR LF,
    // hence the count check after this.
    EXPECT_TRUE(content.startsWith("\"48384\",\"32\",\"3735553\",\"0\",\"0\",\"0\"\r\n\"48386\",\"32\","));
    EXPECT_EQ(content.count("\r\n"), macros.Count());

    // A second list and editor, so the replay can draw only on the file. The text and caret must
    // start as they did for the recording, since the keys act relative to the caret.
    TqzMacroList other;
    TqzMemo target(&window);
    target.SetMacroList(&other);
    target.setText(QStringLiteral("select x\r\nfrom t"));
    target.SetRowCol(1, 6);
    ASSERT_TRUE(target.LoadMacroFile(path));
    EXPECT_EQ(other.Count(), macros.Count());
    target.ExecMacro();
    EXPECT_EQ(target.text(), recorded);
    EXPECT_EQ(other.Status(), TqzMacroStatus::msWaiting);
}

TEST_F(MacroTest, Playback_AppliesRecordedShiftWithoutShiftHeld) {
    memo->setText(QStringLiteral("abc def"));
    memo->SetRowCol(0, 7);
    // An empty recording takes the list from msNone to msWaiting. It has to come before Add,
    // because beginning a recording discards the records already there.
    memo->BeginMacroRec();
    memo->EndMacroRec();
    // The fourth field, 0x80, is the recorded Shift. No key is held during playback, so the
    // selection from column 7 back to 0 can come only from this field.
    macros.Add(TKeyMacroData{CN_KEYDOWN, quint16(qzo::controls::vk::HOME), 0x01470001, 0x80, 0, 0});
    memo->ExecMacro();
    EXPECT_EQ(memo->selectedText(), QStringLiteral("abc def"));
}

TEST_F(MacroTest, Playback_GivesShortcutsTheFirstChance) {
    int fired = 0;
    QAction action(&window);
    action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    window.addAction(&action);
    QObject::connect(&action, &QAction::triggered, [&] { ++fired; });
    memo->setText(QStringLiteral("abc"));
    memo->BeginMacroRec();
    memo->EndMacroRec();
    // The fifth field, 0x80, is the recorded Ctrl. The pair is what Ctrl+K produces: key 0x4B,
    // then control character 11. The action must fire once for the pair and neither record may
    // change the text.
    macros.Add(TKeyMacroData{CN_KEYDOWN, 0x4B, 0x00250001, 0, 0x80, 0});
    macros.Add(TKeyMacroData{CN_CHAR, 11, 0x00250001, 0, 0x80, 0});
    memo->ExecMacro();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(memo->text(), QStringLiteral("abc"));
}

TEST_F(MacroTest, Recording_KeepsKeysTakenByShortcutsAndPlaysThemAgain) {
    int fired = 0;
    QAction action(&window);
    action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    window.addAction(&action);
    QObject::connect(&action, &QAction::triggered, [&] { ++fired; });
    memo->BeginMacroRec();
    QTest::keyClick(memo, 'a');
    QTest::keyClick(memo, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(memo, 'b');
    memo->EndMacroRec();
    ASSERT_EQ(fired, 1);
    EXPECT_EQ(memo->text(), QStringLiteral("ab"));
    // The shortcut's key down (with the Ctrl key before it); no character, as
    // the editor never got the key.
    const QList<TKeyMacroData> want{
        {CN_KEYDOWN, 0x41, kKeyDataA, 0, 0, 0},     {CN_CHAR, 'a', kKeyDataA, 0, 0, 0},
        {CN_KEYDOWN, 0x11, 0x001D0001, 0, 0x80, 0}, {CN_KEYDOWN, 0x4B, 0x00250001, 0, 0x80, 0},
        {CN_KEYDOWN, 0x42, 0x00300001, 0, 0, 0},    {CN_CHAR, 'b', 0x00300001, 0, 0, 0},
    };
    ASSERT_EQ(macros.Count(), want.size());
    for (int i = 0; i < want.size(); ++i)
        EXPECT_EQ(macros.Item(i), want[i]) << i;

    // Emptied so that "ab" below comes from playback alone; the action fires a second time because
    // the recorded Ctrl+K goes through the shortcut again.
    memo->clear();
    memo->ExecMacro();
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(memo->text(), QStringLiteral("ab"));
}

TEST_F(MacroTest, Playback_StopsWhenAPlayedKeyClosesTheEditor) {
    auto* target = new TqzMemo(&window);
    target->SetMacroList(&macros);
    QAction close(&window);
    close.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    window.addAction(&close);
    // Deletes the editor from inside its own ExecMacro, while the playback loop is still on the
    // stack. After each key the loop must therefore check that the editor exists before touching
    // it.
    QObject::connect(&close, &QAction::triggered, [&] { delete target; });
    QPointer<TqzMemo> watch(target);
    // Recorded through the other editor, which works because both hold the same list. The macro is
    // x, then Ctrl+W, then y; y must be dropped once Ctrl+W has deleted the target.
    memo->BeginMacroRec();
    memo->EndMacroRec();
    macros.Add(TKeyMacroData{CN_CHAR, 'x', 1, 0, 0, 0});
    macros.Add(TKeyMacroData{CN_KEYDOWN, 0x57, 0x00110001, 0, 0x80, 0});
    macros.Add(TKeyMacroData{CN_CHAR, 'y', 1, 0, 0, 0});
    target->setFocus();
    target->ExecMacro();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(macros.Status(), TqzMacroStatus::msWaiting);
    EXPECT_EQ(memo->text(), QString());  // nothing went elsewhere after the close
}

TEST_F(MacroTest, Playback_IntoReadOnlyEditorChangesNothing) {
    memo->BeginMacroRec();
    QTest::keyClicks(memo, QStringLiteral("xy"));
    memo->EndMacroRec();
    TqzMemo target(&window);
    target.SetMacroList(&macros);
    target.setText(QStringLiteral("keep"));
    target.setReadOnly(true);
    target.ExecMacro();
    EXPECT_EQ(target.text(), QStringLiteral("keep"));
    // The refused keys don't hold up the playback: it runs to its end and the list is ready again.
    EXPECT_EQ(macros.Status(), TqzMacroStatus::msWaiting);
}

TEST_F(MacroTest, InputMethodCharacter_IsOneRecordAndItsEchoIsDropped) {
    memo->BeginMacroRec();
    QInputMethodEvent ime;
    ime.setCommitString(QStringLiteral("あ"));
    QApplication::sendEvent(memo, &ime);
    QTest::keyClick(memo, 'a');
    memo->EndMacroRec();
    // One record for the committed character, then key down and character for 'a'. A fourth would
    // mean the commit had also been recorded as a typed character.
    ASSERT_EQ(macros.Count(), 3);
    EXPECT_EQ(macros.Item(0).Msg, WM_IME_CHAR);
    EXPECT_EQ(macros.Item(0).CharCode, 0x3042);
    EXPECT_EQ(macros.Item(2).Msg, CN_CHAR);  // typed characters still recorded
    EXPECT_EQ(macros.Item(2).CharCode, 'a');

    TqzMemo target(&window);
    target.SetMacroList(&macros);
    target.ExecMacro();
    EXPECT_EQ(target.text(), QStringLiteral("あa"));
}

TEST_F(MacroTest, StateMachine_FollowsRecordEndCancelAndDestroy) {
    EXPECT_EQ(macros.Status(), TqzMacroStatus::msNone);
    memo->BeginMacroRec();
    QTest::keyClick(memo, 'a');
    memo->EndMacroRec();
    EXPECT_EQ(macros.Count(), 2);
    memo->BeginMacroRec();  // discards the macro
    EXPECT_EQ(macros.Count(), 0);
    memo->EndMacroRec();
    EXPECT_EQ(macros.Status(), TqzMacroStatus::msWaiting);
    const QString before = memo->text();
    memo->ExecMacro();  // empty: nothing
    EXPECT_EQ(memo->text(), before);
    EXPECT_EQ(macros.Status(), TqzMacroStatus::msWaiting);

    // Cancelling differs from ending: the records are dropped and the status goes back to msNone,
    // not msWaiting.
    memo->BeginMacroRec();
    QTest::keyClick(memo, 'b');
    memo->CancelMacroRec();
    EXPECT_EQ(macros.Status(), TqzMacroStatus::msNone);
    EXPECT_EQ(macros.Count(), 0);

    // The editor destroyed below never began a recording. It ends this one because the recording
    // state belongs to the shared list.
    memo->BeginMacroRec();
    {
        TqzMemo other;
        other.SetMacroList(&macros);
    }  // destroying any editor ends the recording
    EXPECT_EQ(macros.Status(), TqzMacroStatus::msWaiting);

    const QString path = dir.filePath(QStringLiteral("empty.qzmcr"));
    EXPECT_TRUE(memo->SaveMacroFile(path));  // empty macro: nothing written
    EXPECT_FALSE(QFile::exists(path));
    // Saving an empty macro succeeds without a file, so a record is needed to reach the failure on
    // a missing directory.
    macros.Add(TKeyMacroData{CN_CHAR, 'a', 1, 0, 0, 0});
    QString error;
    EXPECT_FALSE(memo->SaveMacroFile(dir.filePath(QStringLiteral("no/such/dir.qzmcr")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// Quotes, a UTF-8 byte order mark and the last line break are optional, and blanks may replace the
// commas. One bad line rejects the whole file, even after a good one, and an empty file is
// rejected too.
TEST_F(MacroTest, LoadMacroFile_AcceptsOnlyLinesOfSixIntegers) {
    struct Case {
        QByteArray content;
        bool ok;
        int count;
    };
    const Case cases[] = {
        {"\"48384\",\"65\",\"1966081\",\"0\",\"0\",\"0\"\r\n", true, 1},
        {"48384,65,1966081,0,0,0\r\n\"48386\",\"97\",\"1966081\",\"0\",\"0\",\"0\"", true, 2},
        {"48384 65 1966081 0 0 0\n", true, 1},
        {"\"48384\",\"65\",\"1966081\",\"0\",\"0\"\r\n", false, 0},
        {"\"48384\",\"65\",\"1966081\",\"0\",\"0\",\"0\"\r\n\"1\",\"\",\"1\",\"0\",\"0\",\"0\"\r\n", false,
         0},
        {"\"48384\",\"65\",\"x\",\"0\",\"0\",\"0\"\r\n", false, 0},
        {"", false, 0},
        {"\xEF\xBB\xBF\"48384\",\"65\",\"-1\",\"0\",\"128\",\"0\"\r\n", true, 1},
    };
    // The cases run on one list, so the counts also show that a load replaces what was there: the
    // third case leaves one record and the failing fourth leaves none. The status is msWaiting
    // after a failure as well.
    for (const Case& c : cases) {
        EXPECT_EQ(memo->LoadMacroFile(writeFile(c.content)), c.ok) << c.content.constData();
        EXPECT_EQ(macros.Count(), c.count) << c.content.constData();
        EXPECT_EQ(macros.Status(), TqzMacroStatus::msWaiting);
    }
    // out-of-range values are cut to the field widths
    ASSERT_TRUE(
        memo->LoadMacroFile(writeFile("\"4295015680\",\"65601\",\"4294967295\",\"384\",\"0\",\"0\"")));
    // 4295015680 is 2^32 + 48384, 65601 is 65536 + 65, 4294967295 becomes -1 as a signed 32-bit
    // value, and 384 (0x180) keeps its low byte, 128.
    EXPECT_EQ(macros.Item(0), (TKeyMacroData{48384, 65, -1, 128, 0, 0}));
    EXPECT_FALSE(memo->LoadMacroFile(dir.filePath(QStringLiteral("missing.qzmcr"))));
}

TEST(KeyMapTest, VirtualKeysMapBothWays) {
    using namespace qzo::controls;
    struct Case {
        int qtKey;
        bool keypad;
        int vk;
    };
    // The keypad flag is part of the mapping: 5 on the keypad is 0x65 and must come back with the
    // flag set, the others with it clear.
    const Case cases[] = {{Qt::Key_A, false, 0x41},    {Qt::Key_Return, false, 0x0D},
                          {Qt::Key_Home, false, 0x24}, {Qt::Key_F6, false, 0x75},
                          {Qt::Key_5, true, 0x65},     {Qt::Key_Comma, false, 0xBC}};
    for (const Case& c : cases) {
        EXPECT_EQ(virtualKeyFromQt(c.qtKey, c.keypad).vk, c.vk);
        bool keypad = false;
        EXPECT_EQ(qtKeyFromVirtualKey(c.vk, &keypad), c.qtKey);
        EXPECT_EQ(keypad, c.keypad);
    }
    EXPECT_EQ(virtualKeyFromQt(Qt::Key_Less).vk, 0xBC);  // the shifted key shares its code
    // Repeat count 1, scan code 0x4B in bits 16 to 23, and bit 24 set for an extended key, which
    // tells the arrow from the keypad key with the same scan code.
    EXPECT_EQ(keyMessageData(virtualKeyFromQt(Qt::Key_Left), false), 0x014B0001);
}

TEST(MacroListLifetime, AnEditorOutlivingItsRecordingListLetsGoOfIt) {
    QWidget window;
    auto* memo = new TqzMemo(&window);
    {
        TqzMacroList list;
        memo->SetMacroList(&list);
        memo->BeginMacroRec();
        // Makes sure the list is destroyed in the middle of a recording, the case in which the
        // editor would otherwise still have something to end.
        ASSERT_EQ(list.Status(), TqzMacroStatus::msRecording);
    }
    EXPECT_EQ(memo->MacroList(), nullptr);
    delete memo;  // ends no recording on a list that is gone
}
