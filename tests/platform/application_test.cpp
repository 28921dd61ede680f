#include "platform/application.h"

#include "support/dialog_responder.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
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
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("plain failure"));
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
    EXPECT_EQ(exceptionText(std::make_exception_ptr(ServerError{1, {}})), QStringLiteral("Unknown error"));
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
