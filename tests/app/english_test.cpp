// The message boxes and messages of the app layer in English: standard buttons
// with unique accelerators, nothing left Japanese, values kept in place.

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/report_items.h"
#include "app/text_services.h"

#include "platform/dialogs.h"
#include "support/english_interface.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace qzo::app;

namespace {

namespace mb = qzo::platform::mb;
using qzo::test::JapaneseTextsIn;

class Responder : public qzo::platform::DialogResponder {
public:
    int answerMessage(qzo::platform::MessageRequest&) override { return mb::IDOK; }
    int answerDialog(QDialog* dialog) override { return onDialog(dialog); }
    std::function<int(QDialog*)> onDialog;
};

class EnglishAppTest : public ::testing::Test {
protected:
    void SetUp() override { qzo::platform::setDialogResponder(&m_responder); }
    void TearDown() override { qzo::platform::setDialogResponder(nullptr); }
    qzo::test::EnglishInterface m_english;
    Responder m_responder;
};

QStringList buttonTexts(QDialog* dialog) {
    QStringList texts;
    for (QPushButton* b : dialog->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        texts << b->text();
    return texts;
}

TEST_F(EnglishAppTest, MessageBoxesShowTheirButtonsInEnglish) {
    const struct {
        unsigned flags;
        QStringList buttons;
    } cases[] = {
        {0x00, {"OK"}},
        {0x01, {"OK", "Cancel"}},
        {0x02, {"&Abort", "&Retry", "&Ignore"}},
        {0x23, {"&Yes", "&No", "Cancel"}},
        {0x05, {"&Retry", "Cancel"}},
    };
    for (const auto& c : cases) {
        QStringList texts, leftovers;
        m_responder.onDialog = [&](QDialog* d) {
            texts = buttonTexts(d);
            leftovers = JapaneseTextsIn(d);
            return mb::IDOK;
        };
        ShowMessageDlgCheck(QStringLiteral("Drop table SCOTT.EMP?"), c.flags, {});
        EXPECT_EQ(texts, c.buttons) << std::hex << c.flags;
        EXPECT_EQ(leftovers, QStringList()) << std::hex << c.flags;
    }
    // the input dialog's own buttons
    QStringList texts;
    m_responder.onDialog = [&](QDialog* d) {
        texts = buttonTexts(d);
        return QDialog::Rejected;
    };
    QString value;
    EXPECT_FALSE(InputQueryEx(QStringLiteral("Go to Line"), QStringLiteral("Line number"), value, {}, true));
    EXPECT_EQ(texts, QStringList({"OK", "Cancel"}));
}

TEST_F(EnglishAppTest, MessagesKeepTheirValues) {
    EXPECT_EQ(qzo::app::ENotBuilt(QStringLiteral("TfrmNothing")).message(),
              QStringLiteral("\"TfrmNothing\" is not available yet."));
    EXPECT_EQ(qzo::app::ENotRegistered(QStringLiteral("command"), QStringLiteral("actNothing")).message(),
              QStringLiteral("Command \"actNothing\" is not registered."));
    EXPECT_EQ(qzo::app::NotBuiltTip(), QStringLiteral("This feature is not available yet."));
    EXPECT_EQ(EInvalidName(QStringLiteral("A\"B")).message(),
              QStringLiteral("The name \"A\"B\" contains a double quotation mark (\"). Oracle names cannot "
                             "contain double quotation marks."));
}

// The report items are shown by their English captions and read back from
// them, and from the Japanese ones the definitions were written with.
TEST_F(EnglishAppTest, ReportItemsAreShownInEnglishAndReadBackFromEitherCaption) {
    QStringList leftovers, ambiguous;
    for (int i = 0; i < kRepDataCount; ++i) {
        const auto item = TqzRepData(i);
        const QString caption = RepDataText(item, 0);
        if (qzo::test::HoldsJapanese(caption))
            leftovers << caption;
        if (GetRepData(caption, 0) != item)
            ambiguous << caption;
    }
    EXPECT_EQ(leftovers, QStringList());
    EXPECT_EQ(ambiguous, QStringList());
    EXPECT_EQ(RepDataText(rtTable, 0), QStringLiteral("Table Definition"));
    EXPECT_EQ(RepDataText(rtTable, 1), QStringLiteral("TABLE"));
    EXPECT_EQ(GetRepData(QStringLiteral("テーブル定義"), 0), rtTable);
    EXPECT_EQ(GetRepData(QStringLiteral("TABLE"), 1), rtTable);
}

}  // namespace
