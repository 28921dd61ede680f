// Esc during a print: while the pages are made or while they are sent, the
// cycle ends with nothing (more) sent, no preview, and the stop is told in the
// status bar instead of passing in silence.

#include "controls/print_dialog.h"

#include "controls/print_data.h"
#include "controls/print_preview.h"
#include "platform/wait_cursor.h"
#include "print_fixture.h"
#include "support/dialog_responder.h"
#include "support/stand_ins.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qzo::controls {
namespace {

using test::ScriptedResponder;

class PrintStopTest : public test::PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }
    void TearDown() override {
        platform::resetEscapePressed();
        QApplication::setActiveWindow(nullptr);
        PrintTest::TearDown();
    }
    // Esc as the user presses it on the active window, noted by the next look.
    void pressEsc() {
        platform::resetEscapePressed();
        QCoreApplication::postEvent(&m_window,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }

    MainStub m_main;
    QWidget m_window;
};

enum class EscAt { MakingPages, SendingPages };

// One text of 200 numbered lines; Esc comes before the pages are made or
// after, before they are sent.
TEST_F(PrintStopTest, EscWhileThePagesAreMadeOrSentSendsNothingAndIsTold) {
    for (const EscAt at : {EscAt::MakingPages, EscAt::SendingPages}) {
        SCOPED_TRACE(int(at));
        m_main.status.clear();
        QFile::remove(m_pdf);
        int calls = 0;
        const TfrmPrint::PrintProc proc = [&] {
            ++calls;
            QStringList text;
            for (int i = 1; i <= 200; ++i)
                text << QStringLiteral("L%1").arg(i);
            const platform::WaitCursor busy;
            TfrmPrint::BeginPrint();
            const auto end = qScopeGuard([] { TfrmPrint::EndPrint(); });
            if (at == EscAt::MakingPages)
                pressEsc();
            TfrmPrint::PrintSource(QStringLiteral("SCOTT.EMP"), text, true);
            if (at == EscAt::SendingPages)
                pressEsc();
        };
        for (QPushButton* TfrmPrint::*button : {&TfrmPrint::btnOk, &TfrmPrint::btnPreview}) {
            if (at == EscAt::SendingPages && button == &TfrmPrint::btnPreview)
                continue;  // a preview sends nothing
            m_main.status.clear();
            ScriptedResponder responder;  // no preview comes, and no box
            responder.answerDialogOf<TfrmPrint>([button](TfrmPrint* d) {
                (d->*button)->click();
                return d->result();
            });
            EXPECT_NO_THROW(TfrmPrint::ShowWindow(QStringLiteral("SCOTT.EMP"), proc));
            EXPECT_FALSE(prtData().Printing());
            EXPECT_FALSE(QFile::exists(m_pdf));
            EXPECT_EQ(m_main.status, QStringLiteral("処理を中断しました。"));
        }
        platform::resetEscapePressed();
    }
}

}  // namespace
}  // namespace qzo::controls
