#pragma once
// The application object and the program's exceptions. No exception ever leaves
// an event handler into Qt: the application's notify() catches it. The silent
// abort (EAbort) ends a handler quietly, typically after the handler has shown its
// own message; every other exception goes to the application exception handler,
// which shows its text in an error box.

#include "platform/error.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace qzo::platform {

// The platform's exceptions: a message for the user, under the program's root.
class Exception : public qzo::Error {
public:
    using qzo::Error::Error;
};

// The silent abort: leaves the handler without any further message.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

[[noreturn]] void Abort();

// Turns an exception into the text of the error box, or nullopt when the
// converter does not know it. Lower layers cannot know the exceptions of higher
// ones (the database error), so those register their own converter at start.
using ExceptionTextConverter = std::function<std::optional<QString>(const std::exception_ptr&)>;

// Adds a converter; the one added last is asked first. Returns an id for
// removeExceptionText().
int addExceptionText(ExceptionTextConverter converter);
void removeExceptionText(int id);

// Convenience: a converter for one exception type.
template <class E> int addExceptionText(std::function<QString(const E&)> text) {
    return addExceptionText([text](const std::exception_ptr& p) -> std::optional<QString> {
        try {
            std::rethrow_exception(p);
        } catch (const E& e) {
            return text(e);
        } catch (...) {
            return std::nullopt;
        }
    });
}

// The text the error box shows for an exception: a registered converter's text,
// else the message of an Exception, else what() of a standard exception.
QString exceptionText(const std::exception_ptr& error);

// True for a program error the user's own cancel ended (Error::CancelledByUser).
bool isUserCancel(const std::exception& error);
bool isUserCancel(const std::exception_ptr& error);

// What the user is told, in place of an error box, of a call they cancelled
// themselves: the main window puts it into its status bar when it registers
// (the platform knows no status bar). Without one the cancel passes quietly.
// Returns what was set before, for a caller that puts it back.
using UserCancelNotice = std::function<void()>;
UserCancelNotice setUserCancelNotice(UserCancelNotice notice);
// Tells the user's cancel through the notice (on the user-interface thread).
void tellUserCancel();

// The application exception handler: shows the error box for the exception
// (nothing for EAbort; the cancel notice for the user's own cancel). Callers that catch an exception to clean
// up and then want it reported call this with std::current_exception(). Safe to call from any thread: the box
// is shown on the user-interface thread.
void handleException(const std::exception_ptr& error);

// Runs an event handler (nothing for an empty one); an exception it throws goes to
// handleException instead of on into the caller.
void Guard(const std::function<void()>& fn);

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace qzo::platform
