#pragma once
// Qt's log output sent to a test's own handler, with the given categories
// switched on, for the time one object lives: however the test ends, the next
// one logs as before.

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

namespace qzo::test {

class CaptureMessages {
public:
    CaptureMessages(const QString& filterRules, QtMessageHandler handler) {
        QLoggingCategory::setFilterRules(filterRules);
        m_previous = qInstallMessageHandler(handler);
    }
    ~CaptureMessages() {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    CaptureMessages(const CaptureMessages&) = delete;
    CaptureMessages& operator=(const CaptureMessages&) = delete;

private:
    QtMessageHandler m_previous = nullptr;
};

}  // namespace qzo::test
