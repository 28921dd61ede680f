// The responder the window walks answer with: each kind of box gets its way
// out, a question dialog its No and any other dialog a cancel, and the
// responder that was there before answers again once it ends.

#include "platform/dialogs.h"
#include "support/dialog_responder.h"
#include "support/way_out_responder.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace mb = qzo::platform::mb;
using qzo::test::ScriptedResponder;
using qzo::test::WayOutResponder;

int ask(const QString& text, unsigned flags) {
    qzo::platform::MessageRequest request;
    request.text = text;
    request.flags = flags | mb::ICONQUESTION;
    return qzo::platform::showMessage(request);
}

TEST(WayOutResponder, AnswersEachKindOfBoxWithItsWayOut) {
    const struct {
        unsigned buttons;
        int answer;
    } cases[] = {
        {mb::OK, mb::IDOK},          {mb::OKCANCEL, mb::IDCANCEL}, {mb::ABORTRETRYIGNORE, mb::IDCANCEL},
        {mb::YESNOCANCEL, mb::IDNO}, {mb::YESNO, mb::IDNO},        {mb::RETRYCANCEL, mb::IDCANCEL},
    };
    WayOutResponder responder;
    QStringList asked;
    for (const auto& c : cases) {
        const QString text = QStringLiteral("box %1").arg(c.buttons);
        EXPECT_EQ(ask(text, c.buttons | mb::DEFBUTTON2), c.answer) << text.toStdString();
        asked << text;
    }
    EXPECT_EQ(responder.shown, asked);
}

TEST(WayOutResponder, DeclinesAQuestionDialogByItsNoAndCancelsAnyOther) {
    WayOutResponder responder;
    QDialog question;
    auto* message = new QLabel(QStringLiteral("保存しますか？"), &question);
    message->setObjectName(QStringLiteral("Message"));
    (new QPushButton(QStringLiteral("はい"), &question))->setObjectName(QStringLiteral("Yes"));
    (new QPushButton(QStringLiteral("いいえ"), &question))->setObjectName(QStringLiteral("No"));
    QDialog other;
    (new QPushButton(QStringLiteral("OK"), &other))->setObjectName(QStringLiteral("OK"));

    EXPECT_EQ(qzo::platform::execModal(&question), mb::IDNO);
    EXPECT_EQ(qzo::platform::execModal(&other), int(QDialog::Rejected));
    EXPECT_EQ(responder.shown, (QStringList{QStringLiteral("dialog QDialog: 保存しますか？"),
                                            QStringLiteral("dialog QDialog")}));
}

TEST(WayOutResponder, PutsBackTheResponderThatWasThere) {
    ScriptedResponder outer;
    outer.answer(mb::IDYES).answer(mb::IDYES);
    EXPECT_EQ(ask(QStringLiteral("before"), mb::YESNO), mb::IDYES);
    {
        WayOutResponder inner;
        EXPECT_EQ(ask(QStringLiteral("inside"), mb::YESNO), mb::IDNO);
        EXPECT_EQ(inner.shown, QStringList{QStringLiteral("inside")});
    }
    EXPECT_EQ(qzo::platform::dialogResponder(), &outer);
    EXPECT_EQ(ask(QStringLiteral("after"), mb::YESNO), mb::IDYES);
    ASSERT_EQ(outer.messages().size(), 2);
    EXPECT_EQ(outer.messages()[0].text, QStringLiteral("before"));
    EXPECT_EQ(outer.messages()[1].text, QStringLiteral("after"));
}

}  // namespace
