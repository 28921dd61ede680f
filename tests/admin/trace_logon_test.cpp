// The logon the trace window gives TKPROF for its explain plans stays on the
// tool's command line only: whatever the tool the user chose is called, what it
// says back and the window shows has the password masked.

#include "admin_fixture.h"

#include "admin/trace_window.h"
#include "app/options.h"
#include "controls/input_controls.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
namespace mb = qzo::platform::mb;

namespace {

// Says its explain argument back on standard error, as a tool refusing that
// logon may, and writes no report.
const char* kTalkingTool = R"SH(#!/bin/sh
for a in "$@"; do case "$a" in explain=*) echo "argument: $a" >&2;; esac; done
exit 1
)SH";

}  // namespace

class TraceLogonTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_savedTrc = G_TrcOption;
        G_TrcOption = TTrcOption();
        G_TrcOption.TKProf = true;
        G_TrcOption.ExplainPlan = true;
        TfrmTrace::ForgetExplainAnswer();
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("temp")));
        G_Option.TempDir = m_dir.filePath(QStringLiteral("temp"));
        QFile trace(traceFile());
        ASSERT_TRUE(trace.open(QIODevice::WriteOnly));
        ASSERT_EQ(trace.write("PARSING IN CURSOR #1\n"), 21);
    }
    void TearDown() override {
        AdminTest::TearDown();
        G_TrcOption = m_savedTrc;
        TfrmTrace::ForgetExplainAnswer();
    }
    QString traceFile() const { return m_dir.filePath(QStringLiteral("orcl_ora_1.trc")); }
    void writeTool(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_GT(f.write(kTalkingTool), 0);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QTemporaryDir m_dir;
    TTrcOption m_savedTrc;
};

TEST_F(TraceLogonTest, WhatTheToolSaysBackHasThePasswordMaskedWhateverItsName) {
    for (const char* name : {"tkprof", "tkprof.sh", "format-trace"}) {
        SCOPED_TRACE(name);
        const QString tool = m_dir.filePath(QString::fromLatin1(name));
        writeTool(tool);
        TfrmTrace* w = TfrmTrace::ShowWindow(open(), traceFile());
        w->txtTracePgm->setText(tool);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);  // the logon on the command line; the failed run
        w->pagTrace->setCurrentWidget(w->tabTKPROF);
        ASSERT_EQ(responder.messages().size(), 2);
        const QString said = responder.messages()[1].text;
        EXPECT_TRUE(said.contains(QStringLiteral("argument: explain=SCOTT/********@ORCL")))
            << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("tiger"))) << said.toStdString();
        TfrmTrace::ForgetExplainAnswer();
        delete w->parentWidget();
    }
}
