#include "shell/edit_commands.h"

#include "app/catalog.h"
#include "app/options.h"
#include "app/services.h"
#include "app/text_services.h"
#include "controls/memo.h"
#include "grid/db_grid_v.h"
#include "shell/fake_db_form.h"
#include "shell/main_window.h"
#include "support/dialog_responder.h"
#include "support/restore_guard.h"
#include "support/settings_sandbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

using namespace qzo::app;
using namespace qzo::controls;
using namespace qzo::shell;

namespace {

namespace mb = qzo::platform::mb;

class EditCommandsTest : public SettingsTest, public ShellCatalog {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        G_FormatOption = TFormatOption{};
        G_FormatOption.Indent = 4;
        m_main = std::make_unique<TfrmMain>();
        m_edit = m_main->EditCommands();
        m_host = new QWidget;
        m_memo = new TqzMemo(m_host);
        m_main->SetupEditor(m_memo);
        m_line = new QLineEdit(m_host);
        focus(m_memo);
    }
    void TearDown() override {
        delete m_host;
        m_main.reset();
        SettingsTest::TearDown();
    }
    void focus(QWidget* w) {
        m_edit->FocusedControl = [w] { return w; };
        m_edit->UpdateActions();
    }
    QAction* act(const char* name) { return m_main->findChild<QAction*>(QString::fromLatin1(name)); }
    bool on(const char* name) { return act(name)->isEnabled(); }
    void run(const char* name) {
        m_edit->UpdateActions();
        act(name)->trigger();
    }
    // Answers the next input box with text (OK) or cancels it.
    void answerInput(qzo::test::ScriptedResponder& r, const QString& text) {
        r.answerDialog([text](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(text);
            return int(QDialog::Accepted);
        });
    }

    std::unique_ptr<TfrmMain> m_main;
    TEditCommands* m_edit = nullptr;
    QWidget* m_host = nullptr;
    TqzMemo* m_memo = nullptr;
    QLineEdit* m_line = nullptr;
    qzo::test::Restore<TFormatOption> m_keepFormat{G_FormatOption};
};

TEST_F(EditCommandsTest, EnablingFollowsTheFocusedControl) {
    QApplication::clipboard()->setText(QStringLiteral("x"));
    const char* names[] = {"actEditUndo",     "actEditPaste",     "actEditCopy",      "actEditFind",
                           "actEditReplace",  "actEditUpperCase", "actEditComment",   "actEditFormat",
                           "actEditMacroRec", "actEditMacroExec", "actEditJumpDefine"};
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QList<bool> enabled;  // in the order of names
    } cases[] = {
        {"no control", [&] { focus(nullptr); }, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"plain edit", [&] { focus(m_line); }, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"empty editor", [&] { focus(m_memo); }, {1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 0}},
        {"editor with a selection",
         [&] {
             m_memo->setText(QStringLiteral("select a from b"));
             m_memo->setSelection(0, 0, 0, 6);
             focus(m_memo);
         },
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
        {"read-only editor",
         [&] {
             m_memo->setReadOnly(true);
             focus(m_memo);
         },
         {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"box mode without a selection",
         [&] {
             m_memo->setReadOnly(false);
             m_memo->SetSelectionMode(smBox);
             m_memo->setCursorPosition(0, 0);
             focus(m_memo);
         },
         {1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        c.arrange();
        QList<bool> got;
        for (const char* n : names)
            got << on(n);
        EXPECT_EQ(got, c.enabled) << c.what;
    }
    EXPECT_TRUE(act("actEditSelectMode")->isChecked());
    m_memo->SetSelectionMode(smLine);
    QApplication::clipboard()->clear();
    focus(m_memo);
    EXPECT_FALSE(on("actEditPaste"));
}

TEST_F(EditCommandsTest, ConnectionStateEnablesTheWindowCommands) {
    EXPECT_FALSE(on("actDBCommit"));
    FakeDBForm* cw = FakeDBForm::open(m_main.get(), QStringLiteral("SCOTT"), QStringLiteral("ORCL"), 1);
    EXPECT_TRUE(on("actDBCommit"));
    act("actDBCommit")->trigger();
    EXPECT_EQ(cw->executed, QStringList{QStringLiteral("COMMIT")});
    EXPECT_TRUE(on("actToolOption"));
    EXPECT_TRUE(on("actWindowCascade"));
}

TEST_F(EditCommandsTest, FormatWholeTextOrFromTheSelectionsLineStart) {
    m_memo->setText(QStringLiteral("select a,b from t"));
    run("actEditFormat");
    EXPECT_EQ(m_memo->text(), QStringLiteral("SELECT A\r\n      ,B\r\n  FROM T"));

    m_memo->setText(QStringLiteral("-- keep\nselect a from t where x = 1\nlast"));
    m_memo->setSelection(1, 9, 1, 15);  // "from t" in the middle of line 1
    run("actEditFormat");
    EXPECT_TRUE(m_memo->text().startsWith(QStringLiteral("-- keep\nSELECT A\r\n  FROM T")))
        << m_memo->text().toStdString();
    EXPECT_TRUE(m_memo->text().endsWith(QStringLiteral(" where x = 1\nlast")));
    m_memo->undo();
    EXPECT_EQ(m_memo->text(), QStringLiteral("-- keep\nselect a from t where x = 1\nlast"));

    // The white space that ends the selection stays, so the formatted text never
    // runs into what follows: whole lines selected down to the next line's
    // start, a selection ending in a blank.
    const struct {
        int lineTo, indexTo;
        const char* formatted;
    } ends[] = {
        {1, 0, "SELECT A\r\n  FROM T\r\n WHERE X = 1\r\nlast\r\n"},
        {0, 16, "SELECT A\r\n  FROM T where x = 1\r\nlast\r\n"},
    };
    for (const auto& e : ends) {
        m_memo->setText(QStringLiteral("select a from t where x = 1\r\nlast\r\n"));
        m_memo->setSelection(0, 0, e.lineTo, e.indexTo);
        run("actEditFormat");
        EXPECT_EQ(m_memo->text().toStdString(), e.formatted);
    }
    m_memo->setText(QStringLiteral("select a from t\n"));
    run("actEditFormat");
    EXPECT_EQ(m_memo->text(), QStringLiteral("SELECT A\r\n  FROM T\n"));
}

TEST_F(EditCommandsTest, FormatRefusesLinesOverTenThousandCharacters) {
    qzo::test::ScriptedResponder responder;
    m_memo->setText(QStringLiteral("select ") + QString(9993, QLatin1Char('a')));  // 10000 exactly
    run("actEditFormat");
    EXPECT_TRUE(m_memo->text().startsWith(QStringLiteral("SELECT A")));
    const QString longer = QStringLiteral("select ") + QString(9994, QLatin1Char('a'));
    m_memo->setText(longer);
    responder.answer(mb::IDOK);
    run("actEditFormat");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("1行の文字数が10000文字を超えているため、整形できません。"));
    EXPECT_EQ(m_memo->text(), longer);
}

TEST_F(EditCommandsTest, ConversionsKeepTheSelectionAndRespectTheLimit) {
    m_memo->setText(QStringLiteral("abc ｱｲｳ def"));
    m_memo->setSelection(0, 0, 0, 7);
    run("actEditUpperCase");
    EXPECT_EQ(m_memo->text(), QStringLiteral("ABC ｱｲｳ def"));
    run("actEditHanToZen");
    EXPECT_EQ(m_memo->text(), QStringLiteral("ＡＢＣ　アイウ def"));
    EXPECT_EQ(m_memo->selectedText(), QStringLiteral("ＡＢＣ　アイウ"));
    run("actEditZenToHan");
    run("actEditLowerCase");
    EXPECT_EQ(m_memo->text(), QStringLiteral("abc ｱｲｳ def"));
    // a character beyond the 16-bit range counts two in the selection's length
    m_memo->setText(QString::fromUtf8("x 𠮷ab cd"));
    m_memo->SendScintilla(QsciScintillaBase::SCI_SETSEL, 2, 2 + 4 + 2);
    run("actEditUpperCase");
    EXPECT_EQ(m_memo->text(), QString::fromUtf8("x 𠮷AB cd"));
    EXPECT_EQ(m_memo->selectedText(), QString::fromUtf8("𠮷AB"));

    qzo::test::ScriptedResponder responder;
    m_memo->setText(QString(100000, QLatin1Char('x')));
    m_memo->selectAll(true);
    run("actEditUpperCase");
    EXPECT_EQ(m_memo->text(), QString(100000, QLatin1Char('X')));
    m_memo->setText(QString(100001, QLatin1Char('x')));
    m_memo->selectAll(true);
    responder.answer(mb::IDOK);
    run("actEditUpperCase");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("変換する文字列は100000文字以内にしてください。"));
    EXPECT_EQ(m_memo->text(), QString(100001, QLatin1Char('x')));

    // Box mode: nothing, and no message.
    m_memo->setText(QStringLiteral("abc"));
    m_memo->selectAll(true);
    m_memo->SetSelectionMode(smBox);
    m_edit->Convert(HanToZen);
    EXPECT_EQ(m_memo->text(), QStringLiteral("abc"));
}

TEST_F(EditCommandsTest, PlainEditConversionKeepsStartAndLength) {
    m_line->setText(QStringLiteral("xx abc yy"));
    m_line->setSelection(3, 3);
    focus(m_line);
    m_edit->Convert(HanToZen);
    EXPECT_EQ(m_line->text(), QStringLiteral("xx ａｂｃ yy"));
    EXPECT_EQ(m_line->selectionStart(), 3);
    EXPECT_EQ(m_line->selectedText(), QStringLiteral("ａｂｃ"));
}

TEST_F(EditCommandsTest, UndoRedoAndClipboardReachTheFocusedControl) {
    m_memo->setText(QStringLiteral("one"));
    m_memo->setCursorPosition(0, 3);
    m_memo->insert(QStringLiteral("two"));
    run("actEditUndo");
    EXPECT_EQ(m_memo->text(), QStringLiteral("one"));
    run("actEditRedo");
    EXPECT_EQ(m_memo->text(), QStringLiteral("onetwo"));

    m_line->setText(QStringLiteral("abc"));
    m_line->selectAll();
    focus(m_line);
    run("actEditCut");
    EXPECT_EQ(m_line->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
    run("actEditUndo");
    EXPECT_EQ(m_line->text(), QStringLiteral("abc"));
    run("actEditRedo");
    EXPECT_EQ(m_line->text(), QString());
    run("actEditPaste");
    EXPECT_EQ(m_line->text(), QStringLiteral("abc"));
    run("actEditSelectAll");
    EXPECT_EQ(m_line->selectedText(), QStringLiteral("abc"));
}

// A cell editor with clipboard rules of its own, as the grid's.
class OwnClipboardEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    QStringList requests;
    Q_INVOKABLE void WMCopy() { requests << QStringLiteral("WMCopy"); }
    Q_INVOKABLE void WMPaste() { requests << QStringLiteral("WMPaste"); }
    Q_INVOKABLE void WMClear() { requests << QStringLiteral("WMClear"); }
};

TEST_F(EditCommandsTest, ControlsOwnClipboardRulesComeFirst) {
    QApplication::clipboard()->setText(QStringLiteral("1\tKING"));
    auto* cell = new OwnClipboardEdit(QStringLiteral("abc"), m_host);
    cell->selectAll();
    focus(cell);
    run("actEditCopy");
    run("actEditPaste");
    run("actEditDelete");
    EXPECT_EQ(cell->requests, (QStringList{"WMCopy", "WMPaste", "WMClear"}));
    // none of them went to the plain edit
    EXPECT_EQ(cell->text(), QStringLiteral("abc"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1\tKING"));
    // the grid's cell editor answers under these names
    for (const char* method : {"WMCopy()", "WMPaste()", "WMClear()"})
        EXPECT_GE(qzo::grid::TDBGridInplaceEdit::staticMetaObject.indexOfMethod(method), 0) << method;
}

TEST_F(EditCommandsTest, JumpChecksTheLineRange) {
    m_memo->setText(QStringLiteral("a\nb\nc\nd"));
    qzo::test::ScriptedResponder responder;
    answerInput(responder, QStringLiteral(" 3 "));
    run("actEditJump");
    EXPECT_EQ(m_memo->Row(), 2);
    answerInput(responder, QStringLiteral("0"));
    responder.answer(mb::IDOK);
    run("actEditJump");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("指定行 0 は見つかりませんでした。"));
    answerInput(responder, QStringLiteral("5"));
    responder.answer(mb::IDOK);
    run("actEditJump");
    EXPECT_EQ(responder.messages().size(), 2);
    m_memo->SetZeroBase(true);
    answerInput(responder, QStringLiteral("0"));
    run("actEditJump");
    EXPECT_EQ(m_memo->Row(), 0);
    responder.answerDialog(QDialog::Rejected);
    run("actEditJump");
    EXPECT_EQ(responder.messages().size(), 2);
}

TEST_F(EditCommandsTest, CommentIndentAndSelectMode) {
    m_memo->setText(QStringLiteral("a\nb\nc"));
    m_memo->setSelection(0, 0, 1, 1);
    run("actEditComment");
    EXPECT_TRUE(m_memo->text().startsWith(QStringLiteral("--a\n--b\nc")) ||
                m_memo->text().startsWith(QStringLiteral("-- a\n-- b\nc")))
        << m_memo->text().toStdString();
    run("actEditComment");
    EXPECT_EQ(m_memo->text(), QStringLiteral("a\nb\nc"));

    m_memo->setSelection(1, 0, 2, 1);
    run("actEditIndentF");
    const QString tab =
        m_memo->indentationsUseTabs()
            ? QStringLiteral("\t")
            : QString(m_memo->indentationWidth() ? m_memo->indentationWidth() : m_memo->tabWidth(),
                      QLatin1Char(' '));
    EXPECT_EQ(m_memo->text(),
              QStringLiteral("a\n") + tab + QStringLiteral("b\n") + tab + QStringLiteral("c"));
    run("actEditIndentR");
    EXPECT_EQ(m_memo->text(), QStringLiteral("a\nb\nc"));
    // the lines stay selected to their ends, characters beyond the 16-bit range
    // included, so a second indent takes the same lines
    m_memo->setText(QString::fromUtf8("a\n𠮷𠮷b\nc"));
    m_memo->setSelection(0, 0, 1, 2);
    run("actEditIndentF");
    EXPECT_EQ(m_memo->selectedText(), tab + QString::fromUtf8("a\n") + tab + QString::fromUtf8("𠮷𠮷b"));
    run("actEditIndentF");
    EXPECT_EQ(m_memo->text(),
              tab + tab + QString::fromUtf8("a\n") + tab + tab + QString::fromUtf8("𠮷𠮷b\nc"));

    run("actEditSelectMode");
    EXPECT_EQ(m_memo->SelectionMode(), smBox);
    EXPECT_TRUE(m_memo->KeyDownAltKey());
    run("actEditSelectMode");
    EXPECT_EQ(m_memo->SelectionMode(), smLine);
    EXPECT_FALSE(m_memo->KeyDownAltKey());
}

TEST_F(EditCommandsTest, MacroRecordSwitchesCaptionAndSaveAddsTheExtension) {
    EXPECT_EQ(m_memo->MacroList(), m_edit->MacroList());
    run("actEditMacroRec");
    m_edit->UpdateActions();
    EXPECT_EQ(act("actEditMacroRec")->text(), QStringLiteral("マクロ記録終了"));
    EXPECT_EQ(act("actEditMacroRec")->statusTip(), QStringLiteral("キーボードマクロの記録を終了します。"));
    m_edit->MacroList()->Add(TKeyMacroData{macro_msg::WM_CHAR, 'a', 1, 0, 0, 0});

    QTemporaryDir dir;
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);  // saving while recording
    responder.answerDialog([&](QDialog* d) {
        auto* dialog = static_cast<QFileDialog*>(d);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("名前を付けて保存"));
        dialog->selectFile(dir.filePath(QStringLiteral("keys")));
        return int(QDialog::Accepted);
    });
    responder.answer(mb::IDOK);
    m_edit->MacroSave();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("keys.qzmcr"))));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("ファイルを出力しました。"));

    // Saving ends the recording: the command offers to record again.
    m_edit->UpdateActions();
    EXPECT_EQ(act("actEditMacroRec")->text(), QStringLiteral("マクロ記録開始"));
    EXPECT_TRUE(act("actEditMacroExec")->isEnabled());

    // A file that is not a macro is refused with a message.
    QFile bad(dir.filePath(QStringLiteral("bad.qzmcr")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a macro\r\n");
    bad.close();
    responder.answerDialog([&](QDialog* d) {
        static_cast<QFileDialog*>(d)->selectFile(bad.fileName());
        return int(QDialog::Accepted);
    });
    responder.answer(mb::IDOK);
    m_edit->MacroLoad();
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(responder.messages()[2].text, QStringLiteral("キーマクロファイルを読み込めませんでした。"));
}

TEST_F(EditCommandsTest, ReplaceAllCountsAndSingleReplaceMovesOn) {
    qzo::test::ScriptedResponder responder;
    m_memo->setText(QStringLiteral("foo Foo foo"));
    responder.answer(mb::IDOK);
    m_edit->Replace(QStringLiteral("foo"), QStringLiteral("bar"), true, true);
    EXPECT_EQ(m_memo->text(), QStringLiteral("bar Foo bar"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("2個の置換を行いました。"));

    m_memo->setText(QStringLiteral("x Foo"));
    m_memo->setSelection(0, 2, 0, 5);
    responder.answer(mb::IDOK);
    m_edit->Replace(QStringLiteral("foo"), QStringLiteral("y"), false, false);
    EXPECT_EQ(m_memo->text(), QStringLiteral("x y"));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("検索文字列fooは見つかりませんでした。"));
}

TEST(EditCommandsSQL, JumpDefineStatements) {
    EXPECT_EQ(TEditCommands::JumpDefineSQL(true),
              QStringLiteral(
                  "SELECT OWNER, OBJECT_TYPE FROM ALL_OBJECTS WHERE OBJECT_NAME = :NAME AND OWNER = :OWNER"));
    EXPECT_EQ(
        TEditCommands::JumpDefineSQL(false),
        QStringLiteral(
            "SELECT OWNER, OBJECT_TYPE FROM ALL_OBJECTS WHERE OBJECT_NAME = :NAME AND (OWNER = 'PUBLIC' "
            "OR OWNER = :OWNER)"));
}

}  // namespace

#include "edit_commands_test.moc"
