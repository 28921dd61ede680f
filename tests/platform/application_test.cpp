#include "platform/application.h"

#include "support/dialog_responder.h"
#include "support/message_capture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace qzo::platform;
using qzo::test::ScriptedResponder;

namespace {
const QEvent::Type kThrowEvent = QEvent::Type(QEvent::User + 17);

// An event filter that runs the given throw when it sees kThrowEvent, as an event
// handler of a window does when it fails.
class Thrower : public QObject {
public:
    explicit Thrower(std::function<void()> doThrow) : m_throw(std::move(doThrow)) {}
    int seen = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == kThrowEvent) {
            ++seen;
            m_throw();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_throw;
};

// Sends kThrowEvent through a filter that throws; returns how often it ran.
int deliverThrowing(std::function<void()> doThrow) {
    QObject target;
    Thrower filter(std::move(doThrow));
    target.installEventFilter(&filter);
    QEvent e(kThrowEvent);
    QCoreApplication::sendEvent(&target, &e);
    return filter.seen;
}

struct ServerError {  // stands in for an error type of a higher layer
    int code;
    QString text;
};
}  // namespace

TEST(Application, TestsRunUnderTheApplicationObject) {
    EXPECT_NE(dynamic_cast<Application*>(QCoreApplication::instance()), nullptr);
}

TEST(Application, AThrowingHandlerShowsTheErrorBoxAndTheProgramGoesOn) {
    ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    EXPECT_EQ(deliverThrowing([] { throw Exception(QStringLiteral("表が見つかりません。")); }), 1);
    EXPECT_EQ(deliverThrowing([] { throw std::runtime_error("plain failure"); }), 1);

    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("表が見つかりません。"));
    EXPECT_EQ(responder.messages()[0].caption, QStringLiteral("Zentrove for Oracle"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONERROR);
    EXPECT_EQ(responder.messages()[0].buttons(), mb::OK);
    // a library's own English text is not what the user reads
    EXPECT_EQ(
        responder.messages()[1].text,
        QStringLiteral("内部エラーのため、処理を完了できませんでした。\r\n詳細はログに記録されています。"));
}

namespace {
QStringList g_logged;
void keepLog(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_logged << text;
}

// A control whose key handling fails inside a library, as the editor component
// did on a key of several characters.
class FailingControl : public QWidget {
protected:
    void keyPressEvent(QKeyEvent*) override {
        throw std::runtime_error("UTF32FromUTF8: attempted write beyond end");
    }
};
}  // namespace

TEST(Application, ALibrarysExceptionNamesWhatFailedInJapaneseAndLogsItsText) {
    g_logged.clear();
    qzo::test::CaptureMessages capture(QStringLiteral("qzo.platform.warning=true"), keepLog);
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QWidget window;
    window.setWindowTitle(QStringLiteral("SQL実行 - SCOTT @ ORCL"));
    auto* control = new FailingControl;
    control->setParent(&window);
    QTest::keyClick(control, Qt::Key_A);
    // outside any event: what failed is not known, the text is still the program's own
    EXPECT_EQ(exceptionText(std::make_exception_ptr(std::bad_alloc())),
              QStringLiteral("メモリが不足したため、処理を完了できませんでした。"));

    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(
        responder.messages()[0].text,
        QStringLiteral("内部エラーのため、「SQL実行 - SCOTT @ ORCL」でのキー入力を完了できませんでした。\r\n"
                       "詳細はログに記録されています。"));
    EXPECT_FALSE(responder.messages()[0].text.contains(QLatin1String("UTF32FromUTF8")));
    EXPECT_TRUE(
        g_logged.join(QLatin1Char('\n')).contains(QLatin1String("UTF32FromUTF8: attempted write beyond end")))
        << g_logged.join(QLatin1Char('\n')).toStdString();
}

TEST(Application, SilentAbortShowsNothing) {
    ScriptedResponder responder;  // any box fails the test
    EXPECT_EQ(deliverThrowing([] { Abort(); }), 1);
    EXPECT_TRUE(responder.messages().isEmpty());
}

TEST(Application, GuardReportsAHandlersErrorAndKeepsItFromTheCaller) {
    ScriptedResponder responder;  // one box: the failure; none for the abort or the empty handler
    responder.answer(mb::IDOK);
    int ran = 0;
    EXPECT_NO_THROW(Guard([&] {
        ++ran;
        throw Exception(QStringLiteral("handler failed"));
    }));
    EXPECT_NO_THROW(Guard([&] {
        ++ran;
        Abort();
    }));
    EXPECT_NO_THROW(Guard({}));
    EXPECT_EQ(ran, 2);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("handler failed"));
}

TEST(Application, ExceptionFromATimerSlotIsCaughtInTheEventLoop) {
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    bool after = false;
    QObject scope;  // calls not delivered here die with the test
    QTimer::singleShot(0, &scope, [] { throw Exception(QStringLiteral("from a slot")); });
    QTimer::singleShot(0, &scope, [&] { after = true; });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(after);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("from a slot"));
}

TEST(Application, RegisteredConverterGivesTheTextOfAnotherLayersError) {
    const int id = addExceptionText<ServerError>([](const ServerError& e) {
        return QStringLiteral("ORA-%1: %2").arg(e.code, 5, 10, QLatin1Char('0')).arg(e.text);
    });
    // A converter that does not know the exception, or that itself fails, is passed over.
    const int other = addExceptionText([](const std::exception_ptr&) -> std::optional<QString> {
        throw std::logic_error("broken converter");
    });
    ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    deliverThrowing([] { throw ServerError{942, QStringLiteral("table or view does not exist")}; });
    deliverThrowing([] { throw Exception(QStringLiteral("not a server error")); });
    removeExceptionText(id);
    removeExceptionText(other);

    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("not a server error"));
    EXPECT_EQ(
        exceptionText(std::make_exception_ptr(ServerError{1, {}})),
        QStringLiteral("内部エラーのため、処理を完了できませんでした。\r\n詳細はログに記録されています。"));
}

TEST(Application, ErrorReportedFromAWorkerThreadIsShownOnTheUserInterfaceThread) {
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QThread* worker = QThread::create([] {
        try {
            throw Exception(QStringLiteral("background failure"));
        } catch (...) {
            handleException(std::current_exception());
        }
    });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_TRUE(responder.messages().isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("background failure"));
}

// A call the user stopped with Esc reaches the handler as an error marked as
// their own cancel: the handler, the guard and an event handler's failure then
// show no box but run the registered notice (on the user-interface thread, also
// when the error was reported from another), and without a notice nothing at
// all. The same error without the mark is shown.
TEST(Application, TheUsersOwnCancelRunsTheNoticeInsteadOfABox) {
    int notices = 0;
    const UserCancelNotice before = setUserCancelNotice([&notices] { ++notices; });
    struct Restore {
        UserCancelNotice notice;
        ~Restore() { setUserCancelNotice(notice); }
    } restore{before};
    const auto cancelled = [] {
        const Exception e(QStringLiteral("ORA-01013: user requested cancel of current operation"));
        e.SetCancelledByUser();
        throw e;
    };
    {
        ScriptedResponder responder;  // any box is left unanswered and fails the test
        Guard(cancelled);
        EXPECT_EQ(deliverThrowing(cancelled), 1);
        QThread* worker = QThread::create([&] {
            try {
                cancelled();
            } catch (...) {
                EXPECT_TRUE(isUserCancel(std::current_exception()));
                handleException(std::current_exception());
            }
        });
        worker->start();
        worker->wait();
        delete worker;
        EXPECT_EQ(notices, 2) << "the worker's notice waits for the user-interface thread";
        QCoreApplication::processEvents();
        EXPECT_EQ(notices, 3);
        setUserCancelNotice(nullptr);
        Guard(cancelled);
        EXPECT_EQ(notices, 3);
        EXPECT_TRUE(responder.messages().isEmpty());
    }
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    Guard([] { throw Exception(QStringLiteral("ORA-01013: user requested cancel of current operation")); });
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("ORA-01013: user requested cancel of current operation"));
    EXPECT_EQ(notices, 3);
}
