#include "app/option_store.h"

#include <QKeySequence>
#include <gtest/gtest.h>

using namespace qzo::app;

// Shortcut texts stored by earlier releases name keypad keys "Num +", "Num 5" ...;
// an action must keep such a key, and the text written back must read the same.
TEST(ShortCutText, OlderKeypadTextsKeepTheirKey) {
    struct Case {
        const char* text;
        QKeyCombination key;
    } cases[] = {
        {"Ctrl+Num +", QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)},
        {"Ctrl+Num -", QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)},
        {"Num *", QKeyCombination(Qt::KeypadModifier, Qt::Key_Asterisk)},
        {"Shift+Ctrl+Num /",
         QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Slash)},
        {"Alt+Num 5", QKeyCombination(Qt::AltModifier | Qt::KeypadModifier, Qt::Key_5)},
        {"Num Del", QKeyCombination(Qt::KeypadModifier, Qt::Key_Period)},
        {"Ctrl+Shift+F", QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F)},
    };
    for (const Case& c : cases) {
        const QKeySequence read = TextToShortCut(QString::fromLatin1(c.text));
        ASSERT_EQ(read.count(), 1) << c.text;
        EXPECT_EQ(read[0], c.key) << c.text;
        EXPECT_EQ(TextToShortCut(ShortCutToText(read)), read) << c.text;
    }
}

// A start with nothing stored keeps each designed shortcut as it is instead of
// reading it back from its text: that is the same only while every one of them
// reads back unchanged.
TEST(ShortCutText, EveryDesignedShortcutReadsBackFromItsText) {
    int keyed = 0;
    for (const TShortcutOption& option : G_Shortcuts) {
        EXPECT_EQ(TextToShortCut(ShortCutToText(option.designed)), option.designed)
            << option.value.toStdString();
        keyed += !option.designed.isEmpty();
    }
    EXPECT_GT(keyed, 15);
}
