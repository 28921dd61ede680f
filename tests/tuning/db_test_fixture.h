#pragma once
// The load-test window on a connection window of the scripted server (SCOTT @
// ORCL, release 12.1), with its settings put back after each test and helpers
// that fill the command grid and wait for the sessions of a run.

#include "connection/connection_fixture.h"

#include "app/options.h"
#include "controls/input_controls.h"
#include "controls/line_chart.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "tuning/db_test.h"
#include "tuning/db_test_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <functional>

namespace qzo::tuning::test {

using qzo::db::FieldType;

class DBTestWindowTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        m_savedOption = app::G_DBTestOption;
        app::G_DBTestOption = app::TDBTestOption{10, 0, QString(), QString(), true};
        app::G_Option.FileDir = m_dir.path() + QStringLiteral("/files/");
        app::G_Option.ExcelDir = m_dir.path() + QStringLiteral("/excel/");
        app::G_Option.ExcelExt = QStringLiteral(".xlsx");
        app::G_Option.Encoding = 2;
        QDir().mkpath(app::G_Option.FileDir);
        QDir().mkpath(app::G_Option.ExcelDir);
        cw = open();
    }
    void TearDown() override {
        delete window.data();
        app::G_DBTestOption = m_savedOption;
        ConnectionTest::TearDown();
    }

    // DBA mode is set before the window is made: the window decides at creation
    // whether it shows the lock series and the statistics.
    void openWindow(bool dba = false) {
        cw->DBAMODE = dba;
        window = TfrmDBTest::Open(cw);
        ASSERT_TRUE(window);
    }

    void setCommands(const QStringList& commands) {
        qzo::controls::TqzStringGrid* grid = window->grdCommand;
        grid->setRowCount(int(commands.size()) + 2);
        for (int i = 0; i < commands.size(); ++i)
            grid->setCells(1, i + 1, commands[i]);
        grid->setCells(1, grid->RowCount() - 1, QString());
        window->grdCommandSetEditText(1, grid->Cells(1, 1));
    }

    void setSessions(int count, int interval = 0) {
        window->txtSesCount->setValueInt(count);
        window->spnTime->setValue(interval);
    }

    // Processes events until the condition holds; false after the timeout.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.hasExpired(timeoutMs))
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    // Waits until every session of the current run has ended and takes the
    // sample that completes the run.
    void completeRun() {
        TDBTestRun* run = window->CurrentRun();
        ASSERT_TRUE(run);
        ASSERT_TRUE(waitFor([run] { return run->DoneCount.load() == run->SessionCount(); }));
        ASSERT_TRUE(waitFor([this] { return window->TimerStat->isActive(); }));
        window->TimerStatTimer();
        EXPECT_TRUE(run->IsFinished);
    }

    QStringList memoLines() const { return window->txtLog->Text().split(QLatin1Char('\n')); }

    // The statements a session sent, by its connection name.
    QStringList sessionStatements(const QString& name) const {
        for (const qzo::test::SessionInfo& s : server->sessions())
            if (s.params.name == name)
                return server->statements(s.id);
        return {};
    }
    int sessionsNamed(const QString& prefix) const {
        int n = 0;
        for (const qzo::test::SessionInfo& s : server->sessions())
            n += s.params.name.startsWith(prefix);
        return n;
    }

    static std::function<int(QFileDialog*)> chooseFile(const QString& file) {
        return [file](QFileDialog* d) {
            d->selectFile(file);
            return int(QDialog::Accepted);
        };
    }

    // The window's MDI child, as the user closes it.
    QWidget* frame() const {
        QWidget* parent = window->parentWidget();
        return qobject_cast<QMdiSubWindow*>(parent) ? parent : window.data();
    }

    connection::TfrmObject* cw = nullptr;
    QPointer<TfrmDBTest> window;

private:
    app::TDBTestOption m_savedOption;
};

}  // namespace qzo::tuning::test
