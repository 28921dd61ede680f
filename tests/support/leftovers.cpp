#include "support/leftovers.h"

#include "platform/registry.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <sys/resource.h>
#include <utility>

namespace qzo::test {

namespace {
void noMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

QtMessageHandler currentMessageHandler() {
    const QtMessageHandler current = qInstallMessageHandler(noMessages);
    qInstallMessageHandler(current);
    return current;
}

QString describe(const QWidget* w) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
}
}  // namespace

namespace {
int g_modalLimit = 5000;

// What the user would have seen: the window's class, name and caption, and the
// text of a message box.
QString describeOpen(const QWidget* w) {
    QString text =
        QStringLiteral("%1 \"%2\" (object name \"%3\")")
            .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle(), w->objectName());
    if (const auto* message = w->findChild<const QLabel*>(QStringLiteral("Message")))
        text += QStringLiteral(": \"%1\"").arg(message->text());
    return text;
}

class ModalWatch : public QObject {
public:
    ModalWatch() : QObject(QCoreApplication::instance()) {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
    }

private:
    void look() {
        QWidget* open = QApplication::activeModalWidget();
        if (!open)
            open = QApplication::activePopupWidget();
        if (open != m_seen) {
            m_seen = open;
            m_since.start();
            return;
        }
        if (!open || m_since.elapsed() < g_modalLimit)
            return;
        ADD_FAILURE() << "A window stayed open unanswered for " << m_since.elapsed()
                      << " ms (no responder took it): " << describeOpen(open).toStdString();
        m_seen = nullptr;
        // A dialog's exec ends with 0, whatever buttons it has; anything else closes.
        if (auto* dialog = qobject_cast<QDialog*>(open))
            dialog->done(0);
        else
            open->close();
    }

    QTimer m_timer;
    QPointer<QWidget> m_seen;
    QElapsedTimer m_since;
};
}  // namespace

void StartModalWatchdog() {
    static ModalWatch* watch = nullptr;
    if (!watch)
        watch = new ModalWatch;
}

int SetModalLimit(int milliseconds) {
    return std::exchange(g_modalLimit, milliseconds);
}

struct LeftoverCheck::State {
    rlim_t fileSizeLimit = RLIM_INFINITY;
    void (*fileSizeSignal)(int) = SIG_DFL;
    QtMessageHandler messageHandler = nullptr;
    bool overrideCursor = false;
    QStringList environment;
    QString folder;
    QString settings;
    QString modal;

    static State Now() {
        State s;
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        s.fileSizeLimit = limit.rlim_cur;
        struct sigaction action {};
        ::sigaction(SIGXFSZ, nullptr, &action);
        s.fileSizeSignal = action.sa_handler;
        s.messageHandler = currentMessageHandler();
        s.overrideCursor = QApplication::overrideCursor() != nullptr;
        s.environment = QProcessEnvironment::systemEnvironment().toStringList();
        s.environment.sort();
        s.folder = QDir::currentPath();
        s.settings = platform::RegistryStore::instance().location();
        if (const QWidget* w = QApplication::activeModalWidget())
            s.modal = describe(w);
        return s;
    }
};

QStringList LeftoverCheck::Differences(const State& before, const State& after) {
    QStringList out;
    if (after.fileSizeLimit != before.fileSizeLimit)
        out << QStringLiteral("a file-size limit of %1 bytes").arg(qulonglong(after.fileSizeLimit));
    if (after.fileSizeSignal != before.fileSizeSignal)
        out << QStringLiteral("another handling of the file-size signal");
    if (after.messageHandler != before.messageHandler)
        out << QStringLiteral("another Qt message handler");
    if (after.overrideCursor && !before.overrideCursor)
        out << QStringLiteral("an override cursor");
    for (const QString& v : after.environment)
        if (!before.environment.contains(v))
            out << QStringLiteral("the environment variable %1").arg(v.section(QLatin1Char('='), 0, 0));
    for (const QString& v : before.environment)
        if (!after.environment.contains(v))
            out << QStringLiteral("the environment variable %1").arg(v.section(QLatin1Char('='), 0, 0));
    if (after.folder != before.folder)
        out << QStringLiteral("the working folder %1").arg(after.folder);
    if (after.settings != before.settings)
        out << QStringLiteral("the settings in %1").arg(after.settings);
    if (!after.modal.isEmpty() && after.modal != before.modal)
        out << QStringLiteral("the modal window %1").arg(after.modal);
    out.removeDuplicates();
    return out;
}

void LeftoverCheck::OnTestStart(const ::testing::TestInfo&) {
    // An Esc an earlier test pressed and no loop of it reported (its call was
    // cancelled instead) is not this test's: its loops start without it, as
    // the program's work does under its first wait cursor.
    platform::resetEscapePressed();
    delete m_before;
    m_before = new State(State::Now());
}

void LeftoverCheck::OnTestEnd(const ::testing::TestInfo&) {
    if (!m_before)
        return;
    const State after = State::Now();
    const QStringList left = Differences(*m_before, after);
    if (left.isEmpty())
        return;
    ADD_FAILURE() << "the test left behind: " << left.join(QStringLiteral("; ")).toStdString();

    // Back to the state before, so that the next test does not fail for it.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_before->fileSizeLimit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_before->fileSizeSignal);
    qInstallMessageHandler(m_before->messageHandler);
    if (!m_before->overrideCursor)
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    for (const QString& v : after.environment)
        if (!m_before->environment.contains(v))
            qunsetenv(v.section(QLatin1Char('='), 0, 0).toLocal8Bit().constData());
    for (const QString& v : m_before->environment)
        if (!after.environment.contains(v))
            qputenv(v.section(QLatin1Char('='), 0, 0).toLocal8Bit().constData(),
                    v.section(QLatin1Char('='), 1).toLocal8Bit());
    QDir::setCurrent(m_before->folder);
    if (after.settings != m_before->settings)
        platform::RegistryStore::instance().setLocation(m_before->settings);
    if (QWidget* w = QApplication::activeModalWidget(); w && after.modal != m_before->modal)
        w->close();
}

LeftoverCheck::~LeftoverCheck() {
    delete m_before;
}

}  // namespace qzo::test
