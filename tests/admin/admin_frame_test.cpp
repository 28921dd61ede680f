// The administration frame with a test member: one window per caption, the
// connection combo, DBChange, the reading loop, the find box, the selection loop.

#include "admin_fixture.h"

#include "app/message_boxes.h"
#include "controls/input_controls.h"
#include "platform/wait_cursor.h"

#include <QKeyEvent>
#include <QTest>
#include <QThread>

using namespace qzo::connection;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

TEST_F(AdminTest, Open_SameCaptionTwiceKeepsOneWindow) {
    answerList({{"EMP", "T"}});
    TfrmObject* cw = open();
    TfrmTestList* first = openList(cw);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("テスト一覧 - SCOTT @ ORCL"));
    EXPECT_EQ(first->TaskCaption(), QStringLiteral("SCOTT @ ORCL"));
    first->window()->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(first->btnOutput->isVisible()) << "placed in the tool bar, it stays";
    EXPECT_THROW(openList(cw), qzo::platform::EAbort);
    EXPECT_EQ(windowsOf(&TfrmTestList::staticMetaObject), 1);
}

TEST_F(AdminTest, Open_WorksForTheGivenConnectionWindowNotTheOneInFront) {
    answerList({});
    TfrmObject* scott = open();
    answerServerFacts(QStringLiteral("12.1.0.2.0"), 66, QStringLiteral("HR"));
    TfrmObject* hr = open(QStringLiteral("HR"));
    host->combo.setCurrentIndex(1);
    ASSERT_EQ(host->CurrentForm(), hr);
    server->clearLog();
    TfrmTestList* w = openList(scott);
    EXPECT_EQ(w->OwnerForm(), scott);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("テスト一覧 - SCOTT @ ORCL"));
    EXPECT_EQ(w->cmbDBName->currentIndex(), 0);
    const std::optional<qzo::test::LogEntry> read = server->lastStatement(kTestListSql);
    ASSERT_TRUE(read.has_value());
    QString user;
    for (const qzo::test::SessionInfo& s : server->sessions())
        if (s.id == read->session)
            user = s.params.userName;
    EXPECT_EQ(user, QStringLiteral("SCOTT"));
}

TEST_F(AdminTest, EqualSessionIdsSelectTheFirstInComboOrder) {
    answerList({});
    TfrmObject* first = open();
    TfrmObject* second = open(QStringLiteral("SCOTT"), QStringLiteral("ORCL2"));
    ASSERT_EQ(first->MYSID, second->MYSID);
    TfrmTestList* w = openList(second);
    EXPECT_EQ(w->cmbDBName->count(), 2);
    EXPECT_EQ(w->cmbDBName->currentIndex(), 0);
    EXPECT_EQ(w->OwnerForm(), first);
}

TEST_F(AdminTest, DBChange_KeepsTheSelectionAndClosesWhenItsConnectionGoes) {
    answerList({});
    TfrmObject* scott = open();
    answerServerFacts(QStringLiteral("12.1.0.2.0"), 66, QStringLiteral("HR"));
    TfrmObject* hr = open(QStringLiteral("HR"));
    QPointer<TfrmTestList> w = openList(hr);
    ASSERT_EQ(w->cmbDBName->currentIndex(), 1);
    const int reloads = w->reloads;

    ASSERT_TRUE(closeWindow(scott));
    QApplication::processEvents();
    qzo::platform::sendWindowMessage(w, qzo::platform::WM_DBCHANGE);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cmbDBName->count(), 1);
    EXPECT_EQ(w->cmbDBName->currentIndex(), 0);
    EXPECT_EQ(w->OwnerForm(), hr);
    EXPECT_EQ(w->reloads, reloads) << "selecting on a connection change reads nothing";

    ASSERT_TRUE(closeWindow(hr));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (w)
        qzo::platform::sendWindowMessage(w, qzo::platform::WM_DBCHANGE);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w) << "the window of a closed connection closes itself";
}

TEST_F(AdminTest, ComboSwitchesTheConnectionAndReloads) {
    answerList({});
    TfrmObject* scott = open();
    answerServerFacts(QStringLiteral("12.1.0.2.0"), 66, QStringLiteral("HR"));
    TfrmObject* hr = open(QStringLiteral("HR"));
    TfrmTestList* w = openList(scott);
    const int reloads = w->reloads;
    w->cmbDBName->setCurrentIndex(1);
    emit w->cmbDBName->activated(1);
    EXPECT_EQ(w->OwnerForm(), hr);
    EXPECT_EQ(w->reloads, reloads + 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("テスト一覧 - HR @ ORCL"));
    EXPECT_EQ(host->CurrentForm(), hr) << "the main window's combo follows";
}

// The rows of one database never stand for another's: switched to another
// connection whose read fails, the list shows none of the first one's.
TEST_F(AdminTest, ComboSwitch_AFailedReadShowsNoRowsOfTheOtherDatabase) {
    answerList({{"EMP", "T"}});
    TfrmObject* scott = open();
    answerServerFacts(QStringLiteral("12.1.0.2.0"), 66, QStringLiteral("HR"));
    TfrmObject* hr = open(QStringLiteral("HR"));
    TfrmTestList* w = openList(scott);
    ASSERT_EQ(w->lstObject->ItemCount(), 1);
    server->on(kTestListSql).fails(1555, QStringLiteral("ORA-01555: snapshot too old"));
    w->cmbDBName->setCurrentIndex(1);
    EXPECT_THROW(w->cmbDBNameChange(), qzo::db::EOracleError);
    EXPECT_EQ(w->OwnerForm(), hr);
    EXPECT_EQ(w->lstObject->ItemCount(), 0) << "SCOTT's rows under HR's caption";
}

TEST_F(AdminTest, FillList_FiltersByTheFirstColumnAndPicturesEveryRow) {
    answerList({{"EMP", "T"}, {"DEPT", "T"}, {"EMP_HIST", "T"}});
    TfrmTestList* w = openList(open());
    EXPECT_EQ(w->lstObject->ItemCount(), 3);
    EXPECT_EQ(w->lstObject->parentWidget(), w->tabObject);
    EXPECT_EQ(w->pnlFind->parentWidget(), w->tabObject);
    EXPECT_EQ(w->txtFind->placeholderText(), QStringLiteral("名前を検索"));
    EXPECT_EQ(w->lstObject->headerItem()->text(1), QStringLiteral("種類"));
    EXPECT_EQ(w->lstObject->Items(0)->textAlignment(1) & Qt::AlignRight, Qt::AlignRight);
    w->txtFind->setText(QStringLiteral("emp"));
    w->Reload();
    ASSERT_EQ(w->lstObject->ItemCount(), 2);
    EXPECT_EQ(w->lstObject->Items(0)->text(0), QStringLiteral("EMP"));
    EXPECT_EQ(w->lstObject->Items(1)->text(0), QStringLiteral("EMP_HIST"));
}

TEST_F(AdminTest, FillList_ServerErrorWarnsAndKeepsTheRowsRead) {
    server->on(kTestListSql)
        .generates({{"NAME", FieldType::Varchar2}, {"KIND", FieldType::Varchar2}}, 120,
                   [](qint64 row, qzo::test::Row& out) {
                       if (row == 70)
                           throw qzo::db::EOracleError(1031,
                                                       QStringLiteral("ORA-01031: insufficient privileges"));
                       out = {QStringLiteral("R%1").arg(row), QStringLiteral("T")};
                   });
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    TfrmTestList* w = openList(open());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("権限が不足している為、情報を表示する事が出来ません。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_EQ(w->lstObject->ItemCount(), 50) << "the block read before the failure stays";
}

TEST_F(AdminTest, FillList_OnlyPrivilegeErrorsWarnAndTheRowsShownStayOnOthers) {
    answerList({{"EMP", "T"}, {"DEPT", "T"}});
    TfrmTestList* w = openList(open());
    ASSERT_EQ(w->lstObject->ItemCount(), 2);
    // The lost connection last: after it every call is refused without reaching the server.
    const struct {
        int code;
        const char* message;
    } cases[] = {
        {1555, "ORA-01555: snapshot too old"},
        {3113, "ORA-03113: end-of-file on communication channel"},
    };
    for (const auto& c : cases) {
        server->on(kTestListSql).fails(c.code, QString::fromLatin1(c.message));
        qzo::test::ScriptedResponder responder;
        try {
            w->Reload();
            ADD_FAILURE() << c.code << ": the error did not reach the caller";
        } catch (const qzo::db::EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), c.code);
        }
        EXPECT_TRUE(responder.messages().isEmpty()) << c.code;
        ASSERT_EQ(w->lstObject->ItemCount(), 2) << c.code;
        EXPECT_EQ(w->lstObject->Items(0)->text(0), QStringLiteral("EMP"));
        EXPECT_EQ(w->lstObject->headerItem()->text(1), QStringLiteral("種類"));
    }
}

TEST_F(AdminTest, FillList_AMissingViewIsAMissingRight) {
    answerList({{"EMP", "T"}});
    TfrmTestList* w = openList(open());
    for (int code : {942, 1031, 1039}) {
        server->on(kTestListSql).fails(code, qzo::db::oraCodeText(code) + QStringLiteral(": refused"));
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Reload();
        ASSERT_EQ(responder.messages().size(), 1) << code;
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("権限が不足している為、情報を表示する事が出来ません。"));
    }
}

TEST_F(AdminTest, FindBox_EnterReloadsByItsStyle) {
    struct Case {
        TFindStyle style;
        int reloadsAfterTwoEnters;
    };
    for (const Case& c : {Case{TFindStyle::SavedText, 1}, Case{TFindStyle::Enter, 2}}) {
        answerList({{"EMP", "T"}});
        TfrmTestList::Row().find = c.style;
        TfrmObject* cw = open();
        TfrmTestList* w = openList(cw);
        w->txtFind->setFocus();
        QTest::keyClicks(w->txtFind, QStringLiteral("EMP"));
        const int before = w->reloads;
        QTest::keyClick(w->txtFind, Qt::Key_Return);
        QTest::keyClick(w->txtFind, Qt::Key_Return);
        EXPECT_EQ(w->reloads - before, c.reloadsAfterTwoEnters) << int(c.style);
        closeWindow(cw);
        delete w->parentWidget();
    }
}

TEST_F(AdminTest, SelectionLoop_EscStopsAndLeavesTheRestSelected) {
    answerList({{"A", "T"}, {"B", "T"}, {"C", "T"}, {"D", "T"}});
    TfrmTestList* w = openList(open());
    for (int i : {0, 2, 3})
        w->lstObject->Items(i)->setSelected(true);
    host->area.show();
    QApplication::setActiveWindow(&host->area);
    QStringList done;
    w->SelectionLoop(w->lstObject, true, [&](QTreeWidgetItem* item) {
        done << item->text(0);
        if (done.size() == 2) {
            QCoreApplication::postEvent(w->lstObject,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            QThread::msleep(60);  // past the loop's pause between looks at the queue
        }
    });
    EXPECT_EQ(done, (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_FALSE(w->lstObject->Items(0)->isSelected());
    EXPECT_FALSE(w->lstObject->Items(2)->isSelected());
    EXPECT_TRUE(w->lstObject->Items(3)->isSelected());
}

TEST_F(AdminTest, SelectionLoop_EndsWhenTheWindowCloses) {
    answerList({{"A", "T"}, {"B", "T"}});
    TfrmTestList* w = openList(open());
    w->lstObject->selectAll();
    int runs = 0;
    const bool open = w->SelectionLoop(w->lstObject, false, [&](QTreeWidgetItem*) {
        ++runs;
        delete w->parentWidget();
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(runs, 1);
}
