#pragma once
// One environment variable set (or unset) for the time one object lives, and put
// back as it was, unset if it was unset, however the test ends.

#include <QByteArray>
#include <QtGlobal>

namespace qzo::test {

class EnvironmentVariable {
public:
    // A null value unsets the variable.
    EnvironmentVariable(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_saved(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentVariable() {
        if (m_had)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_saved;
};

}  // namespace qzo::test
