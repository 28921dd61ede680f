#include "platform/application.h"

#include "platform/dialogs.h"
#include "platform/log.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMutex>
#include <QThread>
#include <QWidget>

#include <map>
#include <new>
#include <typeinfo>
#include <utility>

namespace qzo::platform {

namespace {
QMutex g_convertersLock;
std::map<int, ExceptionTextConverter> g_converters;  // by id, later ids asked first
int g_nextConverter = 1;

QMutex g_cancelNoticeLock;
UserCancelNotice g_cancelNotice;

// What the event being handled when a foreign exception ended it was for, as
// the failure box names it (empty outside the application's notify).
thread_local QString t_failedAction;

// What an event stands for, as the user did or saw it.
QString actionOf(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod: return QCoreApplication::translate("qzo::platform", "キー入力");
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel: return QCoreApplication::translate("qzo::platform", "マウス操作");
    case QEvent::Paint: return QCoreApplication::translate("qzo::platform", "画面の表示");
    case QEvent::Close: return QCoreApplication::translate("qzo::platform", "ウィンドウを閉じる処理");
    case QEvent::Drop: return QCoreApplication::translate("qzo::platform", "ドロップ");
    default: return QCoreApplication::translate("qzo::platform", "処理");
    }
}

// The window an event's receiver belongs to, by its caption: the MDI child
// holding it, else its top-level window.
QString windowOf(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w) || w->isWindow())
            return w->windowTitle().remove(QStringLiteral("[*]")).trimmed();
    return {};
}

// An exception that is not one of the program's own: a library's or the run
// time's, whose text is English and means nothing to the user.
bool isForeign(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const qzo::Error&) {
        return false;
    } catch (...) {
        return true;
    }
}

// The detail of a foreign exception for the log: its type and its text.
QString foreignDetail(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QStringLiteral("%1: %2").arg(QString::fromLatin1(typeid(e).name()),
                                            QString::fromUtf8(e.what()));
    } catch (...) {
        return QStringLiteral("an exception of no standard type");
    }
}

bool isOutOfMemory(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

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

bool isUserCancel(const std::exception& error) {
    const auto* own = dynamic_cast<const qzo::Error*>(&error);
    return own && own->CancelledByUser();
}

bool isUserCancel(const std::exception_ptr& error) {
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return isUserCancel(e);
    } catch (...) {
        return false;
    }
}

UserCancelNotice setUserCancelNotice(UserCancelNotice notice) {
    QMutexLocker lock(&g_cancelNoticeLock);
    return std::exchange(g_cancelNotice, std::move(notice));
}

void tellUserCancel() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(
            app, [] { tellUserCancel(); }, Qt::QueuedConnection);
        return;
    }
    UserCancelNotice notice;
    {
        QMutexLocker lock(&g_cancelNoticeLock);
        notice = g_cancelNotice;  // a copy: the notice may set another one
    }
    if (notice)
        notice();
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
    } catch (const qzo::Error& e) {
        return e.message();
    } catch (...) {
    }
    // A library's own text is English and names nothing the user did: the
    // box says what failed, the log keeps the detail.
    qCWarning(lc).noquote() << "internal error" << (t_failedAction.isEmpty() ? QString() : t_failedAction)
                            << foreignDetail(error);
    const QString what =
        t_failedAction.isEmpty() ? QCoreApplication::translate("qzo::platform", "処理") : t_failedAction;
    if (isOutOfMemory(error))
        return QCoreApplication::translate("qzo::platform",
                                           "メモリが不足したため、%1を完了できませんでした。")
            .arg(what);
    return QCoreApplication::translate(
               "qzo::platform",
               "内部エラーのため、%1を完了できませんでした。\r\n詳細はログに記録されています。")
        .arg(what);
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
        if (e.CancelledByUser()) {
            // The user pressed Esc to stop it: a word in the status bar, no box.
            try {
                tellUserCancel();
            } catch (...) {
                // nothing may escape into Qt
            }
            return;
        }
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
        const std::exception_ptr error = std::current_exception();
        if (isForeign(error)) {
            // The box names what the user was doing, and where.
            const QString window = windowOf(receiver);
            const QString action = actionOf(event);
            const QString saved = std::exchange(
                t_failedAction,
                window.isEmpty()
                    ? action
                    : QCoreApplication::translate("qzo::platform", "「%1」での%2").arg(window, action));
            handleException(error);
            t_failedAction = saved;
        } else {
            handleException(error);
        }
        return false;
    }
}

}  // namespace qzo::platform
