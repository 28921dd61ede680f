#include "app/message_boxes.h"

#include "platform/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QValidator>
#include <gtest/gtest.h>

#include <functional>

using namespace qzo::app;

namespace mb = qzo::platform::mb;
using qzo::platform::MessageRequest;

namespace {

// Answers message boxes with a fixed button and dialogs with a test's function.
class Responder : public qzo::platform::DialogResponder {
public:
    int answerMessage(MessageRequest& request) override {
        messages << request;
        return messageAnswer;
    }
    int answerDialog(QDialog* dialog) override {
        ++dialogs;
        return onDialog ? onDialog(dialog) : 0;
    }
    QList<MessageRequest> messages;
    int messageAnswer = mb::IDOK;
    int dialogs = 0;
    std::function<int(QDialog*)> onDialog;
};

// Presses a button the way the user would and hands back the dialog's result.
int press(QDialog* dialog, const char* name) {
    auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    if (!button) {
        ADD_FAILURE() << "no button " << name;
        return -1;
    }
    button->click();
    return dialog->result();
}

QStringList buttonNames(QDialog* dialog) {
    QStringList names;
    for (QPushButton* b : dialog->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        names << b->objectName();
    return names;
}

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override { qzo::platform::setDialogResponder(&responder); }
    void TearDown() override { qzo::platform::setDialogResponder(nullptr); }
    Responder responder;
};

}  // namespace

TEST_F(MessageBoxes, ShowMessageBoxGoesThroughTheSeamWithTheApplicationTitle) {
    responder.messageAnswer = mb::IDNO;
    EXPECT_EQ(ShowMessageBox(QStringLiteral("削除しますか？"), 0x24), mb::IDNO);
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].caption, QApplication::applicationDisplayName());
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("削除しますか？"));
    EXPECT_EQ(responder.messages[0].flags, 0x24u);

    EXPECT_EQ(
        ShowMessageBoxFmt(QStringLiteral("%s を %d 件削除しました。"), {QStringLiteral("EMP"), 3}, 0x40),
        mb::IDNO);
    EXPECT_EQ(responder.messages[1].text, QStringLiteral("EMP を 3 件削除しました。"));
}

// A save dialog asks only about the name as typed. The extension the program
// adds names another file: one that exists is asked about (No is the default)
// and No keeps it; a name that needs no completion, or a free one, asks nothing.
TEST_F(MessageBoxes, ACompletedSaveNameAsksBeforeReplacingAnotherFile) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("script.sql"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* typed;
        int answer;
        const char* result;  // relative to the folder; "" for none
        bool asked;
    };
    const Case cases[] = {
        {"script", mb::IDNO, "", true},
        {"script", mb::IDYES, "script.sql", true},
        {"script.sql", mb::IDNO, "script.sql", false},  // the dialog asked about this one itself
        {"other", mb::IDNO, "other.sql", false},
        {"notes.txt", mb::IDNO, "notes.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        responder.messages.clear();
        responder.messageAnswer = c.answer;
        const QString got = qzo::app::CompletedSaveName(dir.filePath(QString::fromUtf8(c.typed)), ".sql");
        EXPECT_EQ(got, *c.result ? dir.filePath(QString::fromUtf8(c.result)) : QString());
        ASSERT_EQ(responder.messages.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(responder.messages[0].text,
                      QStringLiteral("%1 はすでに存在します。\r\n上書きしますか？").arg(existing));
            EXPECT_TRUE(responder.messages[0].flags & mb::DEFBUTTON2);
        }
    }
    EXPECT_EQ(qzo::app::CompletedSaveName(QString(), ".sql"), QString());
}

TEST(MessageFormat, FormatsLikeTheRunTimeLibrary) {
    struct Case {
        const char* format;
        QVariantList args;
        const char* out;
    } cases[] = {
        {"%s/%d", {QStringLiteral("a"), -4}, "a/-4"},
        {"[%5d]", {42}, "[   42]"},
        {"[%-4s]", {QStringLiteral("ab")}, "[ab  ]"},
        {"%.2f", {3.14159}, "3.14"},
        {"%f", {2.0}, "2.00"},
        {"%x", {255}, "FF"},
        {"%.3d", {7}, "007"},
        {"100%%", {}, "100%"},
        {"%1:s %0:s", {QStringLiteral("B"), QStringLiteral("A")}, "A B"},
        {"%n", {1234567.5}, "1,234,567.50"},
        {"%.2s", {QStringLiteral("abc")}, "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMessageText(QString::fromUtf8(c.format), c.args), QString::fromUtf8(c.out))
            << c.format;
}

TEST_F(MessageBoxes, DlgCheck_FlagsChooseKindAndButtons) {
    struct Case {
        unsigned flags;
        MessageKind kind;
        QStringList buttons;
    } cases[] = {
        {0x30, MessageKind::Warning, {"OK"}},
        {0x10, MessageKind::Error, {"OK"}},
        {0x24, MessageKind::Confirmation, {"Yes", "No"}},
        {0x40, MessageKind::Information, {"OK"}},
        {0x00, MessageKind::Information, {"OK"}},
        {0x01, MessageKind::Information, {"OK", "Cancel"}},
        {0x02, MessageKind::Information, {"Abort", "Retry", "Ignore"}},
        {0x23, MessageKind::Confirmation, {"Yes", "No", "Cancel"}},
        {0x05, MessageKind::Information, {"Retry", "Cancel"}},
        {0x06, MessageKind::Information, {"Yes", "No"}},
        {0x07, MessageKind::Information, {"Retry", "Cancel"}},
    };
    for (const Case& c : cases) {
        MessageKind kind{};
        QStringList names;
        responder.onDialog = [&](QDialog* d) {
            kind = MessageKind(d->property("MessageKind").toInt());
            names = buttonNames(d);
            EXPECT_EQ(d->windowTitle(), QApplication::applicationDisplayName());
            return mb::IDOK;
        };
        EXPECT_EQ(ShowMessageDlgCheck(QStringLiteral("text"), c.flags, {}), mb::IDOK);
        EXPECT_EQ(kind, c.kind) << std::hex << c.flags;
        EXPECT_EQ(names, c.buttons) << std::hex << c.flags;
    }
}

TEST_F(MessageBoxes, DlgCheck_DefaultButtonComesFirstInTheTabOrder) {
    bool check = false;
    responder.onDialog = [&](QDialog* d) {
        auto* yes = d->findChild<QPushButton*>(QStringLiteral("Yes"));
        auto* no = d->findChild<QPushButton*>(QStringLiteral("No"));
        EXPECT_TRUE(no->isDefault());
        EXPECT_FALSE(yes->isDefault());
        EXPECT_EQ(d->focusWidget(), no);
        // the tab chain from No: the check box, then Yes (moved to the end)
        QStringList chain;
        for (QWidget* w = no->nextInFocusChain(); w != no; w = w->nextInFocusChain())
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w))
                chain << w->objectName();
        EXPECT_EQ(chain, QStringList({"Check0", "Yes"}));
        return press(d, "Yes");
    };
    EXPECT_EQ(ShowMessageDlgCheck(QStringLiteral("Drop?"), 0x124, {{QStringLiteral("CASCADE"), &check}}),
              mb::IDYES);
    EXPECT_EQ(responder.dialogs, 1);
}

TEST_F(MessageBoxes, DlgCheck_ResultsOutsideTheButtonIdsBecome8) {
    for (int answer : {0, 8, 42, -1}) {
        responder.onDialog = [answer](QDialog*) { return answer; };
        EXPECT_EQ(ShowMessageDlgCheck(QStringLiteral("x"), 0x04, {}), 8) << answer;
    }
    // Esc answers with Cancel when there is one, else No
    responder.onDialog = [](QDialog* d) {
        d->reject();
        return d->result();
    };
    EXPECT_EQ(ShowMessageDlgCheck(QStringLiteral("x"), 0x03, {}), mb::IDCANCEL);
    EXPECT_EQ(ShowMessageDlgCheck(QStringLiteral("x"), 0x04, {}), mb::IDNO);
    EXPECT_EQ(ShowMessageDlgCheck(QStringLiteral("x"), 0x00, {}), mb::IDOK);
}

TEST_F(MessageBoxes, DlgCheck_WithoutChecksTheTextStaysAsItIs) {
    responder.onDialog = [](QDialog* d) {
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Message"))->text(), QStringLiteral("保存しますか？"));
        EXPECT_TRUE(d->findChildren<QCheckBox*>().isEmpty());
        return press(d, "OK");
    };
    EXPECT_EQ(ShowMessageDlgCheck(QStringLiteral("保存しますか？"), 0x01, {}), mb::IDOK);
}

TEST_F(MessageBoxes, DlgCheck_ChecksAreLaidOverTheWidenedTextAndWrittenBackOnAnyAnswer) {
    bool cascade = false, files = true;
    responder.onDialog = [](QDialog* d) {
        auto* message = d->findChild<QLabel*>(QStringLiteral("Message"));
        EXPECT_EQ(message->text(), QStringLiteral("Drop?\r\n\r\n") + QString(4 * 7, u' ') +
                                       QStringLiteral("\r\n\r\n") + QString(4 * 5, u' '));
        auto* c0 = d->findChild<QCheckBox*>(QStringLiteral("Check0"));
        auto* c1 = d->findChild<QCheckBox*>(QStringLiteral("Check1"));
        EXPECT_EQ(c0->text(), QStringLiteral("CASCADE"));
        EXPECT_FALSE(c0->isChecked());
        EXPECT_TRUE(c1->isChecked());
        // stacked upward from the bottom of the text, in order, left-aligned with it
        EXPECT_EQ(c1->geometry().bottom() + 1 + 2, message->geometry().bottom() + 1);
        EXPECT_EQ(c0->y() + c0->height() + 2, c1->y());
        EXPECT_EQ(c0->x(), message->x());
        EXPECT_LT(c0->geometry().right(), d->width());  // inside the dialog, caption whole
        EXPECT_GE(c0->width(), c0->sizeHint().width());
        c0->setChecked(true);
        c1->setChecked(false);
        return press(d, "No");
    };
    EXPECT_EQ(ShowMessageDlgCheck(QStringLiteral("Drop?"), 0x24,
                                  {{QStringLiteral("CASCADE"), &cascade}, {QStringLiteral("FILES"), &files}}),
              mb::IDNO);
    EXPECT_TRUE(cascade);
    EXPECT_FALSE(files);
}

TEST_F(MessageBoxes, DlgCheck_CaptionsRelabelTheButtonsAndKeepTheirResults) {
    const QStringList captions{QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK"),
                               QStringLiteral("キャンセル")};
    for (auto [name, result] : {std::pair{"Yes", 6}, std::pair{"No", 7}, std::pair{"Cancel", 2}}) {
        responder.onDialog = [&, name = name](QDialog* d) {
            EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("Yes"))->text(), QStringLiteral("COMMIT"));
            EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("No"))->text(), QStringLiteral("ROLLBACK"));
            EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("Cancel"))->text(),
                      QStringLiteral("キャンセル"));
            return press(d, name);
        };
        EXPECT_EQ(ShowMessageDlgCheck(QStringLiteral("変更を保存しますか？"), 0x23, {}, captions), result)
            << name;
    }
    // fewer captions than buttons relabel only the first ones
    responder.onDialog = [](QDialog* d) {
        EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("OK"))->text(), QStringLiteral("実行"));
        EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("Cancel"))->text(), QStringLiteral("キャンセル"));
        return press(d, "OK");
    };
    EXPECT_EQ(ShowMessageDlgCheck(QStringLiteral("x"), 0x01, {}, {QStringLiteral("実行")}), mb::IDOK);
}

TEST_F(MessageBoxes, InputQueryEx_OkWritesBackAndCancelLeavesAlone) {
    QString value = QStringLiteral("EMP");
    bool keep = false;
    responder.onDialog = [](QDialog* d) {
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit"));
        EXPECT_EQ(edit->text(), QStringLiteral("EMP"));
        EXPECT_EQ(edit->selectedText(), QStringLiteral("EMP"));
        EXPECT_EQ(edit->maxLength(), 255);
        edit->setText(QStringLiteral("EMP2"));
        d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        return press(d, "Cancel");
    };
    EXPECT_FALSE(InputQueryEx(QStringLiteral("名前の変更"), QStringLiteral("新しい名前"), value,
                              {{QStringLiteral("参照も変更"), &keep}}));
    EXPECT_EQ(value, QStringLiteral("EMP"));
    EXPECT_FALSE(keep);

    responder.onDialog = [](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(QStringLiteral("EMP2"));
        d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        return press(d, "OK");
    };
    EXPECT_TRUE(InputQueryEx(QStringLiteral("名前の変更"), QStringLiteral("新しい名前"), value,
                             {{QStringLiteral("参照も変更"), &keep}}));
    EXPECT_EQ(value, QStringLiteral("EMP2"));
    EXPECT_TRUE(keep);

    responder.onDialog = [](QDialog* d) {
        d->reject();  // Esc or the close button
        return d->result();
    };
    EXPECT_FALSE(InputQueryEx(QStringLiteral("c"), QStringLiteral("p"), value));
    EXPECT_EQ(value, QStringLiteral("EMP2"));
}

TEST_F(MessageBoxes, InputQueryEx_NumericTakesNineDigitsAndAMinusOnlyWhenAllowed) {
    for (bool allowMinus : {false, true}) {
        responder.onDialog = [allowMinus](QDialog* d) {
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit"));
            EXPECT_EQ(edit->maxLength(), 9);
            const QValidator* v = edit->validator();
            EXPECT_NE(v, nullptr);
            int pos = 0;
            QString digits = QStringLiteral("123456789"), letters = QStringLiteral("12a"),
                    minus = QStringLiteral("-12");
            EXPECT_EQ(v->validate(digits, pos), QValidator::Acceptable);
            EXPECT_EQ(v->validate(letters, pos), QValidator::Invalid);
            EXPECT_EQ(v->validate(minus, pos) == QValidator::Acceptable, allowMinus);
            edit->setText(QStringLiteral("1234567890123"));
            EXPECT_EQ(edit->text(), QStringLiteral("123456789"));
            return press(d, "OK");
        };
        QString value = QStringLiteral("10");
        EXPECT_TRUE(InputQueryEx(QStringLiteral("c"), QStringLiteral("p"), value, {}, true, allowMinus));
        EXPECT_EQ(value, QStringLiteral("123456789"));
    }
}

TEST_F(MessageBoxes, InputQueryEx_LayoutInDialogUnits) {
    bool a = false, b = false;
    responder.onDialog = [](QDialog* d) {
        const QSize avg = GetAverageCharSize(d->font());
        auto* prompt = d->findChild<QLabel*>(QStringLiteral("Prompt"));
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit"));
        auto* c1 = d->findChild<QCheckBox*>(QStringLiteral("Check1"));
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("OK"));
        auto* cancel = d->findChild<QPushButton*>(QStringLiteral("Cancel"));
        EXPECT_EQ(d->width(), MulDiv(180, avg.width(), 4));
        EXPECT_EQ(prompt->pos(), QPoint(MulDiv(8, avg.width(), 4), MulDiv(8, avg.height(), 8)));
        EXPECT_EQ(edit->geometry(),
                  QRect(prompt->x(), prompt->y() + prompt->height() + 5, MulDiv(164, avg.width(), 4), 20));
        EXPECT_EQ(d->findChild<QCheckBox*>(QStringLiteral("Check0"))->y(), edit->y() + 20 + 2);
        EXPECT_EQ(ok->y(), c1->y() + c1->height() - 9 + 14);
        EXPECT_EQ(ok->x(), MulDiv(38, avg.width(), 4));
        EXPECT_EQ(cancel->x(), MulDiv(92, avg.width(), 4));
        EXPECT_EQ(cancel->size(), QSize(MulDiv(50, avg.width(), 4), MulDiv(14, avg.height(), 8)));
        EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(d->height(), cancel->y() + cancel->height() + 13);
        return press(d, "OK");
    };
    QString value;
    EXPECT_TRUE(InputQueryEx(QStringLiteral("c"), QStringLiteral("p"), value,
                             {{QStringLiteral("A"), &a}, {QStringLiteral("B"), &b}}));

    // Without check boxes the buttons stand 14 pixels below the point 2 pixels
    // under the edit.
    responder.onDialog = [](QDialog* d) {
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit"));
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("OK"));
        EXPECT_EQ(ok->y(), edit->y() + edit->height() + 2 + 14);
        return press(d, "OK");
    };
    EXPECT_TRUE(InputQueryEx(QStringLiteral("c"), QStringLiteral("p"), value));
}

TEST_F(MessageBoxes, InputComboQuery_ReturnsTheChosenIndexOnOkOnly) {
    const QStringList items{QStringLiteral("SCOTT"), QStringLiteral("HR"), QStringLiteral("SYS")};
    responder.onDialog = [](QDialog* d) {
        auto* combo = d->findChild<QComboBox*>(QStringLiteral("Combo"));
        EXPECT_FALSE(combo->isEditable());
        EXPECT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentIndex(), 1);
        combo->setCurrentIndex(2);
        return press(d, "OK");
    };
    EXPECT_EQ(InputComboQuery(QStringLiteral("c"), QStringLiteral("スキーマ"), 1, items), 2);

    responder.onDialog = [](QDialog* d) {
        d->findChild<QComboBox*>(QStringLiteral("Combo"))->setCurrentIndex(2);
        return press(d, "Cancel");
    };
    EXPECT_EQ(InputComboQuery(QStringLiteral("c"), QStringLiteral("p"), 1, items), -1);

    responder.onDialog = [](QDialog* d) { return press(d, "OK"); };
    EXPECT_EQ(InputComboQuery(QStringLiteral("c"), QStringLiteral("p"), -1, items), -1);  // nothing chosen
    EXPECT_EQ(InputComboQuery(QStringLiteral("c"), QStringLiteral("p"), 0, {}), -1);
}

TEST(DialogUnits, MulDivRoundsAndAverageCharSizeUsesTheFiftyTwoLetters) {
    EXPECT_EQ(MulDiv(5, 3, 2), 8);
    EXPECT_EQ(MulDiv(-5, 3, 2), -8);
    EXPECT_EQ(MulDiv(7, 3, 4), 5);
    EXPECT_EQ(MulDiv(180, 6, 4), 270);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    const QFont font = QApplication::font();
    const QFontMetrics fm(font);
    const QSize avg = GetAverageCharSize(font);
    EXPECT_EQ(avg.width(),
              fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                  52);
    EXPECT_EQ(avg.height(), fm.height());
}

TEST_F(MessageBoxes, DlgCheck_TheDialogHoldsItsWholeQuestionAndItsCheckBoxes) {
    bool cascade = false, purge = false;
    responder.onDialog = [](QDialog* d) {
        const QRect client = d->rect();
        auto* message = d->findChild<QLabel*>(QStringLiteral("Message"));
        EXPECT_TRUE(client.contains(message->geometry())) << "the question";
        EXPECT_GE(message->height(), message->heightForWidth(message->width()));
        EXPECT_TRUE(message->alignment() & Qt::AlignTop);  // a tight label never cuts the first line
        for (QCheckBox* box : d->findChildren<QCheckBox*>()) {
            SCOPED_TRACE(box->text().toStdString());
            EXPECT_TRUE(client.contains(box->geometry()));
            EXPECT_GE(box->width(), box->sizeHint().width());
        }
        for (QPushButton* b : d->findChildren<QPushButton*>())
            EXPECT_GE(b->y(), message->geometry().bottom());
        return press(d, "No");
    };
    ShowMessageDlgCheck(QStringLiteral("テーブル「SCOTT.EMPLOYEES_WITH_A_LONG_NAME」を削除しますか？"), 0x124,
                        {{QStringLiteral("CASCADE CONSTRAINTS オプション"), &cascade},
                         {QStringLiteral("PURGE オプション（ごみ箱に入れずに削除する）"), &purge}});
    EXPECT_EQ(responder.dialogs, 1);
}
