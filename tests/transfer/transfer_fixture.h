#pragma once
// The transfer windows' tests: a connection window on the scripted server, a
// temporary Oracle home whose bin folder holds a fake Data Pump tool, and a work
// folder of the test's own. The fake tool records its arguments, its NLS_LANG (and
// NLS_NUMERIC_CHARACTERS), the folder it runs in and
// the parameter file it was given, answers -help with the text of help.txt,
// writes sqlfile.txt as the SQL file it is asked for into the dump folder and
// toollog.txt as the log file its parameter file's LOG names (toolfile.txt as
// the file FILE names), and ends with the code in the file "exit" (or crashes
// while "crash" exists, or waits half a minute while "hang" exists).

#include "connection/connection_fixture.h"

#include "app/options.h"
#include "controls/input_controls.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"
#include "transfer/tool_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QThread>

#include <ostream>

// Readable failures: texts as text, not as arrays of characters.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& lines, std::ostream* os) {
    *os << "{";
    for (const QString& l : lines)
        *os << " \"" << l.toStdString() << '"';
    *os << " }";
}

namespace qzo::transfer::test {

inline const char* kFakeTool = R"SH(#!/bin/sh
d="$(dirname "$0")"
n="$(basename "$0")"
: > "$d/$n.args"
for a in "$@"; do
  printf '%s\n' "$a" >> "$d/$n.args"
  case "$a" in
    PARFILE=*) f="${a#*=}"; cat "$f" > "$d/$n.parfile"; printf '%s' "$f" > "$d/$n.parpath"
      l="$(sed -n 's/^LOG="\(.*\)"\r$/\1/p' "$f")"
      [ -f "$d/toollog.txt" ] && [ -n "$l" ] && cp "$d/toollog.txt" "$l"
      o="$(sed -n 's/^FILE="\(.*\)"\r$/\1/p' "$f")"
      [ -f "$d/toolfile.txt" ] && [ -n "$o" ] && cp "$d/toolfile.txt" "$o" ;;
    -help) [ -f "$d/help.txt" ] && cat "$d/help.txt"; exit 0 ;;
    SQLFILE=*) s="${a#*:}"; [ -f "$d/sqlfile.txt" ] && cp "$d/sqlfile.txt" "$d/../dump/$s" ;;
  esac
done
printf '%s' "${NLS_LANG-<unset>}" > "$d/$n.nls"
printf '%s' "${NLS_NUMERIC_CHARACTERS-<unset>}" > "$d/$n.numeric"
pwd > "$d/$n.cwd"
printf 'Export: Release 19.0.0.0.0\n'
printf 'Connected as %s\n' "$1"
[ -f "$d/crash" ] && kill -SEGV $$
[ -f "$d/hang" ] && sleep 30
: > "$d/$n.done"
exit $(cat "$d/exit" 2>/dev/null || echo 0)
)SH";

class TransferTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        ASSERT_TRUE(m_home.isValid());
        m_savedExpdp = app::G_ExpdpOption;
        QDir(m_home.path()).mkpath(QStringLiteral("bin"));
        QDir(m_home.path()).mkpath(QStringLiteral("dump"));
        app::G_Option.OracleHome = m_home.path();
        app::G_Option.TempDir = m_home.filePath(QStringLiteral("work")) + QLatin1Char('/');
        app::G_Option.NLS_LANG.clear();
        // The program's own NLS_LANG would decide what the tools get: none here.
        m_savedNls = qgetenv("NLS_LANG");
        m_hadNls = qEnvironmentVariableIsSet("NLS_LANG");
        qunsetenv("NLS_LANG");
        m_savedNumeric = qgetenv("NLS_NUMERIC_CHARACTERS");
        m_hadNumeric = qEnvironmentVariableIsSet("NLS_NUMERIC_CHARACTERS");
        qunsetenv("NLS_NUMERIC_CHARACTERS");
        app::G_Option.UseLowerName = false;
        installTool(QStringLiteral("expdp"));
    }
    void TearDown() override {
        ConnectionTest::TearDown();
        app::G_ExpdpOption = m_savedExpdp;
        if (m_hadNls)
            qputenv("NLS_LANG", m_savedNls);
        if (m_hadNumeric)
            qputenv("NLS_NUMERIC_CHARACTERS", m_savedNumeric);
        else
            qunsetenv("NLS_NUMERIC_CHARACTERS");
        QLocale::setDefault(m_savedLocale);
    }

    void installTool(const QString& name, bool executable = true) {
        QFile f(bin(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kFakeTool);
        f.close();
        f.setPermissions(executable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString bin(const QString& name) const { return m_home.filePath(QStringLiteral("bin/") + name); }
    QString dumpFolder() const { return m_home.filePath(QStringLiteral("dump")); }
    void writeBinFile(const QString& name, const QByteArray& content) {
        QFile f(bin(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QString readText(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<missing>");
        return QString::fromLocal8Bit(f.readAll());
    }
    static QByteArray readBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList recordedArgs(const QString& tool = QStringLiteral("expdp")) const {
        return readText(bin(tool + QStringLiteral(".args"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Runs the window's tool again as a file of another name (expdp.sh,
    // sqlldr19c) and returns what that file got on its command line: the window
    // names its tool's kind, so the logon stays in the private file whatever the
    // file is called.
    template <class Window> QStringList runRenamedTool(Window* w, const QString& name) {
        installTool(name);
        w->txtPgm->setText(bin(name));
        qzo::test::ScriptedResponder responder;
        responder.answer(qzo::platform::mb::IDYES).answer(qzo::platform::mb::IDOK);
        w->btnExecClick();
        return recordedArgs(name);
    }
    // The logon the renamed tool read from its private parameter file.
    QString renamedToolLogon(const QString& name) const {
        return readText(bin(name + QStringLiteral(".parfile"))).section(QLatin1Char('\n'), 0, 0).trimmed();
    }

    // Lets the event loop run until the condition holds (a background child).
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
        return true;
    }

    QTemporaryDir m_home;

private:
    app::TExpdpOption m_savedExpdp;
    QByteArray m_savedNls;
    bool m_hadNls = false;
    QByteArray m_savedNumeric;
    bool m_hadNumeric = false;
    QLocale m_savedLocale;  // a test may take another desktop's locale
};

}  // namespace qzo::transfer::test
