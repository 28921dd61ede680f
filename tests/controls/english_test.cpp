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

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qzo::controls {
namespace {

using test::JapaneseTextsIn;

// "letter: A / B" for every letter two buttons or labels of one dialog share.
QStringList SharedAccelerators(const QWidget* dialog) {
    QMap<QChar, QString> seen;
    QStringList shared;
    for (const QWidget* w : dialog->findChildren<QWidget*>()) {
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            text = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            text = label->text();
        const QChar key = qzo::test::AcceleratorOf(text);
        if (key.isNull())
            continue;
        if (seen.contains(key))
            shared << QStringLiteral("%1: %2 / %3").arg(QString(key), seen.value(key), text);
        else
            seen.insert(key, text);
    }
    return shared;
}

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    const char* title;
};

class EnglishControlsTest : public test::PrintTest {
protected:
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
        EXPECT_EQ(JapaneseTextsIn(dialog.get()), QStringList());
        EXPECT_EQ(SharedAccelerators(dialog.get()), QStringList());
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.title));
        test::KeepShot(dialog->grab(), QStringLiteral("english_") + QString::fromLatin1(c.name));
    }
    TfrmEditReplace replace;
    EXPECT_EQ(replace.findChild<QPushButton*>(QStringLiteral("btnAllReplace"))->text(),
              QStringLiteral("Replace &All"));
}

TEST_F(EnglishControlsTest, TheEditorSaysInEnglishWhatItDidNotFind) {
    test::ScriptedResponder responder;
    responder.answer(platform::mb::IDOK);
    TqzMemo memo;
    memo.setText(QStringLiteral("SELECT 1 FROM DUAL"));
    memo.NotFindMsg = true;
    memo.Research = false;
    memo.SearchValue = QStringLiteral("EMP");
    EXPECT_EQ(memo.NextSearch(), 7);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("The search text \"EMP\"\r\nwas not found."));
}

}  // namespace
}  // namespace qzo::controls
