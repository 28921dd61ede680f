// The tool windows' shared parts in English: the connection panel of a command
// bar, and the questions and messages of the list outputs with their values.

#include "toolkit/command_bar.h"
#include "toolkit/list_output.h"

#include "list_output_fixture.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"
#include "support/english_interface.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace qzo::app;

namespace qzo::toolkit {
namespace {

namespace mb = platform::mb;

TEST(ToolkitInEnglish, TheConnectionPanelNamesTheDatabase) {
    test::EnglishInterface english;
    QWidget window;
    QToolBar* bar = MakeCommandBar(&window, {});
    const TConnectionPanel panel = MakeConnectionPanel(bar);
    bar->addWidget(panel.panel);
    EXPECT_EQ(test::JapaneseLeftIn(&window), "");
    const auto* caption = panel.panel->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral(" Database"));
}

TEST_F(ListOutputTest, TheClipboardQuestionAndItsCommaBoxAreInEnglish) {
    test::EnglishInterface english;
    G_Option.PasteDialog = true;
    QString text;
    QStringList boxes;
    test::ScriptedResponder responder;
    responder.answerDialog([&](QDialog* d) {
        if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
            text = label->text();
        for (QCheckBox* box : d->findChildren<QCheckBox*>())
            boxes << box->text();
        return int(mb::IDNO);
    });
    OutputListClipboard(&list, [] { return false; });
    EXPECT_TRUE(text.startsWith(QStringLiteral("Copy the result to the clipboard?"))) << text.toStdString();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Separate with commas (tabs when unchecked)")});
}

TEST_F(ListOutputTest, TheWorkbookOutputSpeaksEnglishWithItsFileNamed) {
    test::EnglishInterface english;
    {
        QString proposal;
        test::ScriptedResponder responder;
        responder
            .answerDialog(
                saveAs(m_dir.filePath(QStringLiteral(" .xlsx")), &proposal, QStringLiteral("Save As")))
            .answer(mb::IDOK);
        OutputListExcel(nullptr, &list, QStringLiteral("TBLACCESS"));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("Enter a file name."));
    }
    {
        const QString file = m_dir.filePath(QStringLiteral("list.xlsx"));
        QString proposal;
        test::ScriptedResponder responder;
        responder.answerDialog(saveAs(file, &proposal, QStringLiteral("Save As"))).answer(mb::IDOK);
        OutputListExcel(nullptr, &list, QStringLiteral("TBLACCESS"));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("The file has been written."));
        EXPECT_TRUE(QFile::exists(file));
    }
    test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    ReportFileFailed(QStringLiteral("/data/old.xls"), QStringLiteral("Disk full."));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("The file could not be written.\r\n/data/old.xls\r\nDisk full."));
}

}  // namespace
}  // namespace qzo::toolkit
