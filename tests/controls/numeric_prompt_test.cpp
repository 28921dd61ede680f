/*
 * Runs InputQueryEx in its numeric mode against a scripted user: AnswerWith is handed the prompt,
 * types into its number edit and presses OK, and the test compares the string that comes back.
 */
#include "controls/numeric_prompt.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/services.h"
#include "controls/input_controls.h"
#include "platform/dialogs.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::controls;

namespace {

class AnswerWith : public qzo::platform::DialogResponder {
public:
    explicit AnswerWith(std::function<int(QDialog*)> f) : m_f(std::move(f)) {}
    int answerMessage(qzo::platform::MessageRequest&) override { return qzo::platform::mb::IDOK; }
    int answerDialog(QDialog* dialog) override { return m_f(dialog); }

private:
    std::function<int(QDialog*)> m_f;
};

}  // namespace

TEST(NumericPrompt, InputQueryEx_NumericUsesTheNumberEditWithNineCharacters) {
    RegisterNumericPromptEdit();
    for (bool allowMinus : {false, true}) {
        AnswerWith responder([allowMinus](QDialog* d) {
            auto* edit = d->findChild<TqzNumEdit*>(QStringLiteral("Edit"));
            if (!edit) {
                ADD_FAILURE() << "the prompt has no number edit";
                // The lambda's return type is deduced, so this value is cast to the int that
                // d->result() also gives.
                return int(qzo::platform::mb::IDCANCEL);
            }
            EXPECT_EQ(edit->maxLength(), 9);
            EXPECT_EQ(edit->AllowMinus(), allowMinus);
            EXPECT_EQ(edit->text(), QStringLiteral("10"));
            EXPECT_EQ(edit->selectedText(), QStringLiteral("10"));
            edit->clear();
            // The letter is dropped in both runs. With minus allowed the nine characters are the
            // sign and eight digits, -12345678; without it the sign is dropped too and 123456789
            // fits.
            QTest::keyClicks(edit, QStringLiteral("-12a34567890"));
            d->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            return d->result();
        });
        qzo::platform::setDialogResponder(&responder);
        QString value = QStringLiteral("10");
        EXPECT_TRUE(InputQueryEx(QStringLiteral("c"), QStringLiteral("p"), value, {}, true, allowMinus));
        EXPECT_EQ(value, allowMinus ? QStringLiteral("-12345678") : QStringLiteral("123456789"));
        // The responder is local to this pass of the loop, so the global pointer is cleared before
        // it is destroyed.
        qzo::platform::setDialogResponder(nullptr);
    }
    qzo::app::catalog().Withdraw<qzo::app::SvcNumericEdit>();
}
