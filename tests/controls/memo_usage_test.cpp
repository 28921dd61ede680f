// The editor used as a user uses it: typed keys, a box drawn with Alt, comments,
// find and replace through the dialogs, a key macro recorded, saved, loaded and
// played into another editor.
#include "controls/macro_list.h"
#include "controls/memo.h"

#include "platform/dialogs.h"
#include "platform/registry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace qzo::controls;

using namespace qzo::platform;
using B = QsciScintillaBase;

namespace {

class Responder : public DialogResponder {
public:
    std::deque<std::function<int(QDialog*)>> dialogs;
    QStringList messages;
    int answerMessage(MessageRequest& request) override {
        messages << request.text;
        return mb::IDOK;
    }
    int answerDialog(QDialog* dialog) override {
        if (dialogs.empty()) {
            ADD_FAILURE() << "unexpected dialog " << qPrintable(dialog->objectName());
            return QDialog::Rejected;
        }
        auto step = dialogs.front();
        dialogs.pop_front();
        return step(dialog);
    }
};

std::function<int(QDialog*)> press(const QString& button, const QString& search,
                                   const QString& replace = QString()) {
    return [=](QDialog* d) {
        d->findChild<QComboBox*>(QStringLiteral("cmbSearch"))->setEditText(search);
        if (!replace.isNull())
            d->findChild<QComboBox*>(QStringLiteral("cmbReplace"))->setEditText(replace);
        d->findChild<QPushButton*>(button)->click();
        return d->result();
    };
}

class MemoUsageTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegistryStore::instance().deleteKey(RegRoot::CurrentUser,
                                            QStringLiteral("Software\\Brakmoor\\QZO24\\EDITOR"));
        setDialogResponder(&responder);
        window.resize(640, 480);
        auto* layout = new QVBoxLayout(&window);
        memo = new TqzMemo(&window);
        layout->addWidget(memo);
        memo->SetMacroList(&macros);
        window.show();
        QApplication::setActiveWindow(&window);
        memo->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override { setDialogResponder(nullptr); }

    void type(const QString& text) {
        for (QChar c : text) {
            if (c == u'\n')
                QTest::keyClick(memo, Qt::Key_Return);
            else
                QTest::keyClicks(memo, QString(c));
        }
    }

    Responder responder;
    TqzMacroList macros;
    QWidget window;
    TqzMemo* memo = nullptr;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(MemoUsageTest, TypeBoxCommentFindReplaceAndMacro) {
    memo->Save();
    type(QStringLiteral("select ename,\nsal from emp\nwhere sal > 100"));
    EXPECT_EQ(memo->text(), QStringLiteral("select ename,\r\nsal from emp\r\nwhere sal > 100"));
    EXPECT_TRUE(memo->IsChanged());

    // A box drawn with Alt from the start of the first row down to the last,
    // commented and uncommented at its column.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_TRUE(memo->SendScintilla(B::SCI_SELECTIONISRECTANGLE));
    memo->SelCommentOut();
    EXPECT_EQ(memo->text(), QStringLiteral("--select ename,\r\n--sal from emp\r\n--where sal > 100"));
    memo->SelCommentOut();
    EXPECT_EQ(memo->text(), QStringLiteral("select ename,\r\nsal from emp\r\nwhere sal > 100"));

    // Alt is up again: the next selection is a line selection.
    memo->SetRowCol(0, 1);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_FALSE(memo->SendScintilla(B::SCI_SELECTIONISRECTANGLE));
    memo->SelCommentOut();  // the rows of the line selection, "--" in column 1
    EXPECT_EQ(memo->text(), QStringLiteral("--select ename,\r\n--sal from emp\r\nwhere sal > 100"));
    memo->undo();
    EXPECT_EQ(memo->text(), QStringLiteral("select ename,\r\nsal from emp\r\nwhere sal > 100"));

    // Find "SAL" from the top (letter case ignored), then find next.
    memo->SetRowCol(0, 0);
    responder.dialogs.push_back(press(QStringLiteral("btnFindNext"), QStringLiteral("SAL")));
    memo->ShowSearchDialog();
    EXPECT_EQ(memo->selectedText(), QStringLiteral("sal"));
    EXPECT_EQ(memo->Row(), 1);
    EXPECT_EQ(memo->NextSearch(), 6);
    EXPECT_EQ(memo->Row(), 2);
    EXPECT_EQ(memo->NextSearch(), 7);  // no wrap-around and no message asked for
    EXPECT_TRUE(responder.messages.isEmpty());

    // Replace every "sal" by "salary".
    responder.dialogs.push_back(
        press(QStringLiteral("btnAllReplace"), QStringLiteral("sal"), QStringLiteral("salary")));
    memo->ShowReplaceDialog();
    EXPECT_EQ(memo->text(), QStringLiteral("select ename,\r\nsalary from emp\r\nwhere salary > 100"));

    // A macro: to the end of the row, type ";", down one row; recorded on the
    // first row, saved, loaded and played into another editor twice.
    memo->SetRowCol(0, 0);
    memo->BeginMacroRec();
    QTest::keyClick(memo, Qt::Key_End);
    type(QStringLiteral(";"));
    QTest::keyClick(memo, Qt::Key_Down);
    memo->EndMacroRec();
    EXPECT_EQ(memo->text(), QStringLiteral("select ename,;\r\nsalary from emp\r\nwhere salary > 100"));
    const QString path = dir.filePath(QStringLiteral("QZマクロ.qzmcr"));
    ASSERT_TRUE(memo->SaveMacroFile(path));

    TqzMacroList loaded;
    auto* other = new TqzMemo(&window);
    other->SetMacroList(&loaded);
    other->setText(QStringLiteral("a\r\nb\r\nc"));
    ASSERT_TRUE(other->LoadMacroFile(path));
    EXPECT_EQ(loaded.Count(), macros.Count());
    other->setFocus();
    other->ExecMacro();
    other->ExecMacro();
    EXPECT_EQ(other->text(), QStringLiteral("a;\r\nb;\r\nc"));
    EXPECT_EQ(other->Row(), 2);
}
