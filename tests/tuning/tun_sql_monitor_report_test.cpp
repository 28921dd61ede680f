// The SQL monitor's HTML report when the server gives no report text.

#include "tuning/sql_monitor_fixture.h"

#include "support/dialog_responder.h"
#include "support/save_dialog.h"

#include <QDir>
#include <QFile>

using namespace qzo::tuning;
using namespace qzo::tuning::test;
namespace mb = qzo::platform::mb;

TEST_F(SqlMonitorTest, ANullReportWritesNothingAndKeepsTheFileChosenToReplace) {
    TfrmSQLMonitor* w = openMonitor({execution("1", "SELECT 1 FROM DUAL", "16777216", "9abc")});
    select(0);
    server->on(kSQLMonitorReportSQL).returns({{"REPORT", FieldType::Clob}}, {{nullptr}});
    const QString file = m_dir.filePath(QStringLiteral("kept.html"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html>earlier</html>");
    }
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(qzo::test::saveAs(file));
    responder.answer(mb::IDOK);
    w->actSQLListReportExecute();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("レポートを取得できませんでした。"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<html>earlier</html>"));
}
