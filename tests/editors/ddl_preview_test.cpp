// The DDL preview: when it shows, captions and file names, saving, masking.
#include "app/ddl_services.h"
#include "app/options.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "editors/ddl/ddl_preview.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;

namespace mb = qzo::platform::mb;
using qzo::app::TDDLScript;

namespace {

class DDLPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = G_Option;
        G_Option.ShowDDL = true;
        G_Option.Encoding = 2;
        script.Append(QStringLiteral("ALTER USER U IDENTIFIED BY ********"),
                      QStringLiteral("ALTER USER U IDENTIFIED BY pw"));
        script.AppendLines({"GRANT SELECT ON HR.EMP TO U", "/"});
    }
    void TearDown() override { G_Option = m_saved; }

    // Answers the save dialog with a typed name.
    static std::function<int(QDialog*)> SaveAs(const QString& path) {
        return [path](QDialog* d) {
            auto* dialog = dynamic_cast<QFileDialog*>(d);
            EXPECT_TRUE(dialog);
            if (!dialog)
                return int(QDialog::Rejected);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("名前を付けて保存"));
            dialog->selectFile(path);
            return int(QDialog::Accepted);
        };
    }

    TDDLScript script;
    TqzOption m_saved;
};

}  // namespace

TEST_F(DDLPreviewTest, ShowDDLOffRunsWithoutAsking) {
    G_Option.ShowDDL = false;
    qzo::test::ScriptedResponder responder;  // any dialog fails the test
    EXPECT_TRUE(TfrmDDLPreview::ShowWindow(script, QStringLiteral("HR"), QStringLiteral("EMP")));
    EXPECT_EQ(script.Count(), 2);
}

TEST_F(DDLPreviewTest, StartAndCancelShowTheMaskedReadOnlyText) {
    for (const int result : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<TfrmDDLPreview>([&](TfrmDDLPreview* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("HR.EMP のコンパイル"));
            EXPECT_EQ(d->txtLog->text(), QStringLiteral("ALTER USER U IDENTIFIED BY ********\n/\n"
                                                        "GRANT SELECT ON HR.EMP TO U\n/"));
            EXPECT_TRUE(d->txtLog->isReadOnly());
            EXPECT_TRUE(d->chkModifySource->isHidden());
            EXPECT_EQ(d->btnOK->text(), QStringLiteral("開始(&E)"));
            return result;
        });
        EXPECT_EQ(TfrmDDLPreview::ShowWindow(script, QStringLiteral("HR"), QStringLiteral("EMP")),
                  result == QDialog::Accepted);
        EXPECT_EQ(script.Count(), 2);
        EXPECT_EQ(script.At(0).run, QStringLiteral("ALTER USER U IDENTIFIED BY pw"));
    }
}

TEST(DDLPreviewNames, CaptionsAndProposedFileNames) {
    struct Case {
        QString schema, name, caption, file;
    };
    const std::vector<Case> cases = {
        {"HR", "EMP", "HR.EMP のコンパイル", "HR.EMP.sql"},
        {"", "DIR1", "DIR1 のコンパイル", "DIR1.sql"},
        {"", "インデックスの断片化解消", "インデックスの断片化解消を実行", "script.sql"},
    };
    for (const Case& c : cases) {
        TfrmDDLPreview d(c.schema, c.name);
        EXPECT_EQ(d.windowTitle(), c.caption);
        EXPECT_EQ(d.DefaultFileName(), c.file);
    }
}

TEST_F(DDLPreviewTest, SaveWritesTheShownTextAndKeepsTheDialogOpen) {
    QTemporaryDir dir;
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmDDLPreview>([&](TfrmDDLPreview* d) {
        d->btnSave->click();
        d->btnSave->click();
        EXPECT_TRUE(d->btnOK->isEnabled());
        return int(QDialog::Rejected);
    });
    responder.answerDialog(SaveAs(dir.filePath(QStringLiteral("ddl")))).answer(mb::IDOK);
    responder.answerDialog(SaveAs(dir.filePath(QStringLiteral("ddl.txt")))).answer(mb::IDOK);
    EXPECT_FALSE(TfrmDDLPreview::ShowWindow(script, QStringLiteral("HR"), QStringLiteral("EMP")));
    QFile f(dir.filePath(QStringLiteral("ddl.sql")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_EQ(text, QStringLiteral("ALTER USER U IDENTIFIED BY ********\n/\nGRANT SELECT ON HR.EMP TO U\n/"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("ddl.txt"))));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("SQL文の保存が完了しました。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONINFORMATION);
}

TEST_F(DDLPreviewTest, SaveFailuresAreReportedAndNothingIsDropped) {
    QTemporaryDir dir;
    G_Option.Encoding = 0;  // the ANSI code page cannot hold every character
    TDDLScript odd;
    odd.Append(QStringLiteral("COMMENT ON TABLE T IS '😀'"));
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmDDLPreview>([&](TfrmDDLPreview* d) {
        d->btnSave->click();  // a missing folder
        d->btnSave->click();  // a character the encoding cannot hold
        return int(QDialog::Accepted);
    });
    responder.answerDialog(SaveAs(dir.filePath(QStringLiteral("gone/ddl")))).answer(mb::IDOK);
    responder.answerDialog(SaveAs(dir.filePath(QStringLiteral("odd")))).answer(mb::IDOK);
    EXPECT_TRUE(TfrmDDLPreview::ShowWindow(odd, QString(), QStringLiteral("T")));
    ASSERT_EQ(responder.messages().size(), 2);
    for (const auto& m : responder.messages())
        EXPECT_EQ(m.icon(), mb::ICONERROR);
    EXPECT_TRUE(responder.messages()[0].text.contains(dir.filePath(QStringLiteral("gone/ddl.sql"))));
    EXPECT_TRUE(responder.messages()[1].text.contains(QStringLiteral("😀")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("odd.sql"))));
}
