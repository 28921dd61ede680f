// The completion list and its triggers in the editor, driven by key events.
#include "controls/code_assist.h"
#include "controls/memo.h"
#include "support/editor_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace qzo::controls;

using B = QsciScintillaBase;

namespace {

// Answers the code-assist request with a list of fixed candidates, as an owner
// window does through the candidate provider.
class Host : public QWidget {
public:
    QList<QPoint> requests;
    QStringList captions;
    QStringList words;  // reserved words
    bool useLowerName = false;
    QString prefix;
    std::function<void()> onRequest;

    bool event(QEvent* e) override {
        if (e->type() != TqzCodeAssistRequestEvent::eventType())
            return QWidget::event(e);
        auto* r = static_cast<TqzCodeAssistRequestEvent*>(e);
        requests << QPoint(r->wParam(), r->lParam());
        if (onRequest)
            onRequest();
        TqzMemo* memo = r->memo();
        if (captions.isEmpty() || memo->CodeAssist)
            return true;
        auto* list = new TqzCodeAssist(memo, this, r->wParam(), r->lParam());
        memo->CodeAssist = list;
        list->setColumnCount(2);
        list->setColumnWidth(0, memo->CASize.ColumnWidth[0]);
        list->setColumnWidth(1, memo->CASize.ColumnWidth[1]);
        list->SetRWTable(words);
        list->SetUseLowerName(useLowerName);
        for (const QString& c : captions)
            list->AddCandidate(c, QStringLiteral("TABLE"), 45);
        if (!prefix.isEmpty())
            list->SetBuffer(prefix);
        list->ShowItems();
        list->setVisible(true);
        list->setFocus();
        return true;
    }
};

class CodeAssistTest : public ::testing::Test, public qzo::test::EditorWindow<Host> {
protected:
    TqzCodeAssist* list() const { return memo->CodeAssist; }
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out << list()->topLevelItem(i)->text(0);
        return out;
    }
    // Puts text in the editor with the caret at its end.
    void typeText(const QString& text) {
        memo->setText(text);
        memo->SendScintilla(B::SCI_DOCUMENTEND);
    }
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace

TEST(CodeAssistToken, FollowsTheQualifiedWordBeforeTheCaret) {
    struct Case {
        const char* row;
        int prev;  // index of the character before the caret
        const char* want;
    } cases[] = {
        {"SELECT EMP.", 10, "EMP."},
        {"SELECT SCOTT.E", 13, "SCOTT.E"},
        {"SELECT ", 6, ""},             // after a blank
        {"SELECT \"Order D", 14, "D"},  // a blank ends the word
        {"x = a.\"Bc\".", 10, "a.\"Bc\"."},
        {".", 0, "."},
        {" .", 1, "."},
        {"(.", 1, "."},
        {"load 'x.csv'.", 12, "."},  // a row with csv: a dot after a quote
        {"load 'x'.", 8, "."},
        {"csv a..", 6, "."},  // in a row with csv a dot after a dot stands alone
        {"sql a..", 6, "a.."},
        {"a(", 1, ""},
        {"", 0, ""},
        {"abc", -1, ""},  // caret at the row start
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeAssistTokenOf(QString::fromUtf8(c.row), c.prev), QString::fromUtf8(c.want)) << c.row;
}

TEST(CodeAssistInsert, QuotesOnlyWithLowerNamesAndNeverReservedWords) {
    const QStringList rw{QStringLiteral("SELECT")};
    EXPECT_EQ(CodeAssistInsertText(QStringLiteral("Order Details"), rw, true),
              QStringLiteral("\"Order Details\""));
    EXPECT_EQ(CodeAssistInsertText(QStringLiteral("Order Details"), rw, false),
              QStringLiteral("Order Details"));
    EXPECT_EQ(CodeAssistInsertText(QStringLiteral("emp"), rw, true), QStringLiteral("\"emp\""));
    EXPECT_EQ(CodeAssistInsertText(QStringLiteral("EMP"), rw, true), QStringLiteral("EMP"));
    EXPECT_EQ(CodeAssistInsertText(QStringLiteral("A-B"), rw, true), QStringLiteral("\"A-B\""));
    EXPECT_EQ(CodeAssistInsertText(QStringLiteral("SELECT"), rw, true), QStringLiteral("SELECT"));
    EXPECT_EQ(CodeAssistInsertText(QStringLiteral("*"), rw, true), QStringLiteral("*"));
}

TEST_F(CodeAssistTest, Token_ReadFromTheEditorCaret) {
    typeText(QStringLiteral("select *\r\nfrom SCOTT.E"));
    EXPECT_EQ(memo->GetCodeAssistToken(), QStringLiteral("SCOTT.E"));
    typeText(QStringLiteral("SELECT "));
    EXPECT_EQ(memo->GetCodeAssistToken(), QString());
    typeText(QString());
    EXPECT_EQ(memo->GetCodeAssistToken(), QString());
}

TEST_F(CodeAssistTest, Triggers_DotCtrlSpaceAndF6SendOneRequestEach) {
    memo->SetCodeAssistTarget(&host);
    memo->CodeAssistCallOfDot = true;
    QTest::keyClicks(memo, QStringLiteral("EMP"));
    EXPECT_TRUE(host.requests.isEmpty());
    QTest::keyClick(memo, '.');
    ASSERT_EQ(host.requests.size(), 1);
    EXPECT_EQ(memo->GetCodeAssistToken(), QStringLiteral("EMP."));
    EXPECT_EQ(host.requests[0], memo->CaretClientPos());

    QTest::keyClick(memo, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(host.requests.size(), 2);
    EXPECT_EQ(memo->text(), QStringLiteral("EMP."));  // Ctrl+Space types nothing
    memo->setReadOnly(true);
    QTest::keyClick(memo, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(memo, '.');
    EXPECT_EQ(host.requests.size(), 2);
    QTest::keyClick(memo, Qt::Key_F6, Qt::ControlModifier);  // F6 also in a read-only editor
    EXPECT_EQ(host.requests.size(), 3);
}

TEST_F(CodeAssistTest, DelayedDot_SendsAfterTheWaitAndTypingCancels) {
    memo->SetCodeAssistTarget(&host);
    memo->CodeAssistCallOfDot = true;
    memo->CodeAssistDelayShow = true;
    memo->CodeAssistDelayTime = 150;

    QTest::keyClicks(memo, QStringLiteral("EMP."));
    EXPECT_TRUE(memo->CodeAssistPending());
    EXPECT_TRUE(host.requests.isEmpty());  // nothing sent while the key is handled
    QTest::keyClick(memo, 'E');            // typing within the wait drops the request
    EXPECT_FALSE(memo->CodeAssistPending());
    QTest::qWait(250);
    EXPECT_TRUE(host.requests.isEmpty());

    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(memo, '.');
    EXPECT_TRUE(QTest::qWaitFor([&] { return !host.requests.isEmpty(); }, 2000));
    EXPECT_GE(timer.elapsed(), 140);
    EXPECT_EQ(host.requests.size(), 1);
    EXPECT_EQ(memo->text(), QStringLiteral("EMP.E."));
}

TEST_F(CodeAssistTest, DelayedDot_EditorOrTargetClosedDuringTheWaitSendsNothing) {
    auto* target = new Host;
    memo->SetCodeAssistTarget(target);
    memo->CodeAssistCallOfDot = true;
    memo->CodeAssistDelayShow = true;
    memo->CodeAssistDelayTime = 50;
    QTest::keyClick(memo, '.');
    ASSERT_TRUE(memo->CodeAssistPending());
    delete target;  // the owner window goes while the editor waits
    QTest::qWait(120);
    EXPECT_TRUE(host.requests.isEmpty());  // not redirected to the editor's window either

    memo->SetCodeAssistTarget(&host);
    QTest::keyClick(memo, '.');
    ASSERT_TRUE(memo->CodeAssistPending());
    delete memo;  // the editor goes while it waits
    memo = nullptr;
    QTest::qWait(120);
    EXPECT_TRUE(host.requests.isEmpty());
}

TEST_F(CodeAssistTest, Typing_FiltersTheListAndTheEditorTogether) {
    host.captions = {QStringLiteral("DEPT"), QStringLiteral("EMP"), QStringLiteral("EMP_HIST"),
                     QStringLiteral("emp_log")};
    memo->SetCodeAssistTarget(&host);
    typeText(QStringLiteral("select * from "));
    QTest::keyClick(memo, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(list());
    EXPECT_TRUE(list()->isVisible());
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_EQ(rows().size(), 4);

    QTest::keyClicks(list(), QStringLiteral("em"));
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("EMP"), QStringLiteral("EMP_HIST"), QStringLiteral("emp_log")}));
    EXPECT_EQ(memo->text(), QStringLiteral("select * from em"));
    EXPECT_EQ(list()->currentItem()->text(0), QStringLiteral("EMP"));
    QTest::keyClick(list(), 'X');
    EXPECT_TRUE(rows().isEmpty());  // no match: the empty list stays open
    QTest::keyClick(list(), Qt::Key_Backspace);
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(memo->text(), QStringLiteral("select * from em"));

    // Left moves both carets until the prefix is used up; then it leaves the list.
    QTest::keyClick(list(), Qt::Key_Left);
    QTest::keyClick(list(), Qt::Key_Left);
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->Buffer()->cursorPosition(), 0);
    EXPECT_EQ(memo->Col(), 14);
    QPointer<TqzCodeAssist> open = list();
    QTest::keyClick(open, Qt::Key_Left);
    EXPECT_FALSE(list());
    EXPECT_EQ(memo->Col(), 13);
    flushDeletes();
    EXPECT_FALSE(open);
    EXPECT_TRUE(memo->hasFocus());
}

TEST_F(CodeAssistTest, Accept_ReplacesTheWordQuotesAndTypesTheAcceptingCharacter) {
    host.captions = {QStringLiteral("Order Details"), QStringLiteral("ORDERS"), QStringLiteral("SELECT")};
    host.words = {QStringLiteral("SELECT")};
    host.useLowerName = true;
    memo->SetCodeAssistTarget(&host);

    typeText(QStringLiteral("select * from Ord x"));
    memo->SetRowCol(0, 16);  // inside the word "Ord"
    host.prefix = QStringLiteral("Or");
    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_FALSE(list());
    EXPECT_EQ(memo->text(), QStringLiteral("select * from \"Order Details\" x"));

    typeText(QStringLiteral("SEL"));
    host.prefix = QStringLiteral("SEL");
    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    QTest::keyClick(list(), ',');
    EXPECT_EQ(memo->text(), QStringLiteral("SELECT,"));  // reserved word unquoted, then the comma

    typeText(QStringLiteral("a."));
    host.prefix.clear();
    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Tab);
    // The Tab reaches the editor after the name, as the editor types a Tab.
    EXPECT_TRUE(memo->text().startsWith(QStringLiteral("a.ORDERS"))) << memo->text().toStdString();
    EXPECT_GT(memo->text().size(), 8);

    typeText(QStringLiteral("b"));
    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_FALSE(list());
    EXPECT_EQ(memo->text(), QStringLiteral("b"));
}

// The word around the caret is removed character by character: a character
// beyond the 16-bit range is one character to the editor, not two.
TEST_F(CodeAssistTest, Accept_ReplacesAWordHoldingCharactersBeyondSixteenBitsAndNothingMore) {
    host.captions = {QString::fromUtf8("社員𠮷表")};
    memo->SetCodeAssistTarget(&host);
    typeText(QString::fromUtf8("select a.社𠮷員 from t"));
    memo->SetRowCol(0, 11);  // inside the word, after "社𠮷"
    ASSERT_EQ(memo->SendScintilla(B::SCI_GETCURRENTPOS), 9 + 3 + 4);
    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(memo->text().toStdString(), "select a.社員𠮷表 from t");
}

TEST_F(CodeAssistTest, Accept_DotTypedAfterANameRequestsTheNextList) {
    host.captions = {QStringLiteral("EMP")};
    memo->SetCodeAssistTarget(&host);
    memo->CodeAssistCallOfDot = true;
    typeText(QStringLiteral("E"));
    host.prefix = QStringLiteral("E");
    QTest::keyClick(memo, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(list());
    QPointer<TqzCodeAssist> first = list();
    QTest::keyClick(list(), '.');
    EXPECT_EQ(memo->text(), QStringLiteral("EMP."));
    EXPECT_EQ(host.requests.size(), 2);
    ASSERT_TRUE(list());  // the next list, for EMP.
    EXPECT_NE(list(), first.data());
}

TEST_F(CodeAssistTest, LazyRows_HundredAtFirstMoreOnDemand) {
    for (int i = 0; i < 250; ++i)
        host.captions << QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
    host.captions << QStringLiteral("X");
    memo->SetCodeAssistTarget(&host);
    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->VisibleCount(), 100);
    EXPECT_EQ(list()->CaptionListW.size(), 251);
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(list()->VisibleCount(), 101);
    QTest::keyClick(list(), Qt::Key_PageDown);
    EXPECT_EQ(list()->VisibleCount(), 109);
    list()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(list()->VisibleCount(), 115);
    QWheelEvent wheel(QPointF(10, 10), QPointF(list()->viewport()->mapToGlobal(QPoint(10, 10))), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list()->viewport(), &wheel);
    EXPECT_EQ(list()->VisibleCount(), 123);
    QTest::keyClick(list(), Qt::Key_End);
    EXPECT_EQ(list()->VisibleCount(), 251);
    EXPECT_EQ(list()->currentItem()->text(0), QStringLiteral("X"));

    QTest::keyClick(list(), 'T');  // refiltered: the first hundred again
    EXPECT_EQ(list()->VisibleCount(), 100);
    EXPECT_EQ(list()->CaptionListW.size(), 250);
}

TEST_F(CodeAssistTest, Size_RememberedFromOneListToTheNext) {
    host.captions = {QStringLiteral("A1"), QStringLiteral("A2")};
    memo->SetCodeAssistTarget(&host);
    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->size(), QSize(400, 200));
    EXPECT_EQ(list()->columnWidth(0), 250);
    // The user drags the corner of the list.
    auto* grip = list()->findChild<QSizeGrip*>();
    ASSERT_TRUE(grip);
    const QPoint at = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, {}, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(-80, -20)),
                     QPointF(grip->mapToGlobal(at + QPoint(-80, -20))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grip, &move);
    QTest::mouseRelease(grip, Qt::LeftButton, {}, at + QPoint(-80, -20));
    EXPECT_EQ(list()->size(), QSize(320, 180));
    list()->resize(320, 180);
    list()->setColumnWidth(0, 200);
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_EQ(memo->CASize.Width, 320);
    EXPECT_EQ(memo->CASize.Height, 180);
    EXPECT_EQ(memo->CASize.ColumnWidth[0], 200);

    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->size(), QSize(320, 180));
    EXPECT_EQ(list()->columnWidth(0), 200);
    EXPECT_EQ(list()->parentWidget(), &host);  // a child of the owner window, not of the editor
}

TEST_F(CodeAssistTest, Size_KeptInsideTheEditorNearItsRightEdge) {
    host.captions = {QStringLiteral("A1"), QStringLiteral("A2")};
    memo->SetCodeAssistTarget(&host);
    memo->CASize.Width = 5000;  // wider than the editor
    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->width(), memo->width());
    EXPECT_EQ(list()->height(), 150);
}

TEST_F(CodeAssistTest, Closing_ClickInTheEditorOrFocusElsewhereClosesWithoutInserting) {
    host.captions = {QStringLiteral("A1"), QStringLiteral("A2")};
    memo->SetCodeAssistTarget(&host);
    typeText(QStringLiteral("select "));
    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(list());
    EXPECT_EQ(memo->text(), QStringLiteral("select "));

    auto* other = new QLineEdit(&host);
    other->show();
    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    other->setFocus();
    EXPECT_FALSE(list());
    EXPECT_EQ(memo->text(), QStringLiteral("select "));
}

TEST_F(CodeAssistTest, Closing_OwnerWindowOrEditorGoneLeavesNothingDangling) {
    auto* owner = new Host;
    owner->captions = {QStringLiteral("A1"), QStringLiteral("A2")};
    memo->SetCodeAssistTarget(owner);
    QTest::keyClick(memo, Qt::Key_F6);
    ASSERT_TRUE(list());
    delete owner;  // the list goes with its owner window
    EXPECT_FALSE(list());
    memo->CloseCodeAssist();  // nothing open: nothing happens
    QTest::keyClick(memo, 'A');
    EXPECT_EQ(memo->text(), QStringLiteral("A"));

    host.captions = {QStringLiteral("A1"), QStringLiteral("A2")};
    memo->SetCodeAssistTarget(&host);
    QTest::keyClick(memo, Qt::Key_F6);
    QPointer<TqzCodeAssist> open = list();
    ASSERT_TRUE(open);
    delete memo;
    memo = nullptr;
    ASSERT_TRUE(open);
    QTest::keyClick(open, 'A');  // a key for an editor that is gone
    flushDeletes();
    EXPECT_FALSE(open);
}

TEST_F(CodeAssistTest, InputMethodText_FiltersTheListAndReachesTheEditor) {
    host.captions = {QStringLiteral("社員"), QStringLiteral("社員履歴"), QStringLiteral("部署")};
    memo->SetCodeAssistTarget(&host);
    typeText(QStringLiteral("select * from "));
    QTest::keyClick(memo, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(list());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("社員"));
    QApplication::sendEvent(list(), &commit);
    ASSERT_TRUE(list());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("社員"), QStringLiteral("社員履歴")}));
    EXPECT_EQ(memo->text(), QStringLiteral("select * from 社員"));
}
