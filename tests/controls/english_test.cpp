// The common dialogs of the controls in English: nothing of the interface stays
// Japanese, every dialog keeps its accelerators unique, and messages keep
// their values.

#include "controls/find_replace_dialogs.h"
#include "controls/memo.h"
#include "controls/print_dialog.h"
#include "controls/print_preview.h"

#include "print_fixture.h"
#include "support/dialog_responder.h"
#include "support/english_interface.h"
#include "support/screenshot.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace qzo::controls {
namespace {

// A row holds a factory, not a ready dialog: make runs inside the loop, once the fixture's English
// interface is in force, and each window is gone before the next is built.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    const char* title;
};

class EnglishControlsTest : public test::PrintTest {
protected:
    // Being a fixture member, it is built before a test body starts and destroyed after the body
    // has ended, so it spans the life of every dialog and editor made there.
    test::EnglishInterface m_english;
};

TEST_F(EnglishControlsTest, CommonDialogsShowNoJapaneseAndKeepAcceleratorsUnique) {
    const DialogCase cases[] = {
        {"find", [] { return std::make_unique<TfrmEditSearch>(); }, "Find"},
        {"replace", [] { return std::make_unique<TfrmEditReplace>(); }, "Replace"},
        {"print", [] { return std::make_unique<TfrmPrint>(); }, "Print"},
        {"preview", [] { return std::make_unique<TfrmPreview>(); }, "Print Preview"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> dialog = c.make();
        dialog->show();
        // The finds come back as text, so a failed comparison prints what was found instead of a
        // bare false.
        EXPECT_EQ(qzo::test::JapaneseLeftIn(dialog.get()), "");
        EXPECT_EQ(test::AcceleratorClashes(dialog.get()), "");
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.title));
        test::KeepShot(dialog->grab(), QStringLiteral("english_") + QString::fromLatin1(c.name));
    }
    TfrmEditReplace replace;
    EXPECT_EQ(replace.findChild<QPushButton*>(QStringLiteral("btnAllReplace"))->text(),
              QStringLiteral("Replace &All"));
}

// The clash check every English test leans on: it names each pair one Alt key
// would choose alike, and nothing the key cannot reach.
TEST(AcceleratorClashes, NamesEveryPairOneKeyChoosesAndNothingElse) {
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("dlgSample"));
    auto* open = new QPushButton(QStringLiteral("&Open"), &dialog);
    new QPushButton(QStringLiteral("&Options"), &dialog);
    (new QLabel(QStringLiteral("&Name:"), &dialog))->setBuddy(open);
    // Clashes with the label above: a label with a buddy answers to Alt+N as a button does, and so
    // it counts.
    new QPushButton(QStringLiteral("&New"), &dialog);
    new QPushButton(QStringLiteral("Save && &Close"), &dialog);  // C, the ampersand is plain
    // The caption above gives its own S no key, so in the window itself this S stands alone; only
    // &Select inside the frame meets it.
    new QPushButton(QStringLiteral("&Save"), &dialog);
    new QLabel(QStringLiteral("<b>Fish &amp; Chips</b>"), &dialog);  // an entity, no key
    (new QToolButton(&dialog))->setText(QStringLiteral("&Open"));    // repeats its action
    auto* frame = new QWidget(&dialog);
    new QPushButton(QStringLiteral("&Select"), frame);
    // Menu bar, menu and window are separate scopes: the C of &Close in the window is not held
    // against the C of &Copy in the menu.
    auto* bar = new QMenuBar(&dialog);
    bar->setObjectName(QStringLiteral("barMain"));
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    bar->addMenu(QStringLiteral("&Format"));
    file->addAction(QStringLiteral("&Copy"));
    file->addSeparator();
    file->addAction(QStringLiteral("&Cut"));
    // A hidden action cannot be chosen, so C is reported for &Copy and &Cut alone.
    file->addAction(QStringLiteral("&Close"))->setVisible(false);
    file->addAction(QStringLiteral("&Paste"));

    const std::string own = "menu bar barMain: F in &File / &Format\n"
                            "menu mnuFile (&File): C in &Copy / &Cut\n"
                            "window dlgSample: O in &Open / &Options\n"
                            "window dlgSample: N in &Name: / &New";
    // The second argument picks widgets to leave out together with what is in them; without the
    // frame the S pair is gone.
    EXPECT_EQ(test::AcceleratorClashes(&dialog, [frame](const QWidget* w) { return w == frame; }), own);
    EXPECT_EQ(test::AcceleratorClashes(&dialog), own + "\nwindow dlgSample: S in &Save / &Select");
    EXPECT_EQ(test::AcceleratorClashes(file), "menu mnuFile (&File): C in &Copy / &Cut");
}

TEST_F(EnglishControlsTest, TheEditorSaysInEnglishWhatItDidNotFind) {
    test::ScriptedResponder responder;
    // The answer is scripted before the search, because the message is put up and answered while
    // NextSearch runs.
    responder.answer(platform::mb::IDOK);
    TqzMemo memo;
    memo.setText(QStringLiteral("SELECT 1 FROM DUAL"));
    memo.NotFindMsg = true;
    memo.Research = false;
    memo.SearchValue = QStringLiteral("EMP");
    // 7 is the result of a search that found nothing; a hit gives 6.
    EXPECT_EQ(memo.NextSearch(), 7);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("The search text \"EMP\"\r\nwas not found."));
}

}  // namespace
}  // namespace qzo::controls
