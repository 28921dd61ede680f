#include "platform/application.h"

#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QMutex>
#include <QThread>

#include <map>

namespace qzo::platform {

namespace {
QMutex g_convertersLock;
std::map<int, ExceptionTextConverter> g_converters;  // by id, later ids asked first
int g_nextConverter = 1;

void showError(const QString& text) {
    MessageRequest request;
    request.caption = QGuiApplication::applicationDisplayName();
    request.text = text;
    request.flags = mb::OK | mb::ICONERROR;
    showMessage(request);
}
}  // namespace

void Abort() {
    throw EAbort();
}

int addExceptionText(ExceptionTextConverter converter) {
    QMutexLocker lock(&g_convertersLock);
    const int id = g_nextConverter++;
    g_converters.emplace(id, std::move(converter));
    return id;
}

void removeExceptionText(int id) {
    QMutexLocker lock(&g_convertersLock);
    g_converters.erase(id);
}

QString exceptionText(const std::exception_ptr& error) {
    {
        QMutexLocker lock(&g_convertersLock);
        for (auto it = g_converters.rbegin(); it != g_converters.rend(); ++it) {
            try {
                if (std::optional<QString> text = it->second(error))
                    return *text;
            } catch (...) {
                // a faulty converter must not hide the error it was asked about
            }
        }
    }
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void handleException(const std::exception_ptr& error) {
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return;
    } catch (const qzo::Error& e) {
        if (e.ToldByOwner())
            return;
    } catch (...) {
    }
    try {
        const QString text = exceptionText(error);
        QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() != app->thread())
            QMetaObject::invokeMethod(
                app, [text] { showError(text); }, Qt::QueuedConnection);
        else
            showError(text);
    } catch (...) {
        // Showing the box failed (out of memory, a throwing responder): there is
        // nothing left to report with, and nothing may escape into Qt.
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    installEscapeWatch();
}

void Guard(const std::function<void()>& fn) {
    try {
        if (fn)
            fn();
    } catch (...) {
        handleException(std::current_exception());
    }
}

Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const EAbort&) {
        return false;
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

}  // namespace qzo::platform
