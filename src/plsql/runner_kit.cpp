#include "plsql/runner_kit.h"

#include "app/base_form.h"
#include "app/connection_mgr.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/startup.h"
#include "connection/object_window.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "editors/common/editor_kit.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/dbms_output.h"
#include "toolkit/command_bar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::plsql {

namespace mb = qzo::platform::mb;

}  // namespace qzo::plsql

namespace qzo::plsql {

namespace {
constexpr int kImageExec = 28;
constexpr int kImageDebug = 43;
constexpr int kImageExit = 42;
}  // namespace

TRunnerHeader AddRunnerHeader(QWidget* form, QVBoxLayout* layout) {
    TRunnerHeader h;
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    h.tolCmd = new QToolBar(form);
    h.tolCmd->setObjectName(QStringLiteral("tolCmd"));
    h.tolCmd->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto button = [&h](const char* name, const QString& text, int image) {
        QToolButton* b = qzo::editors::MakeButton(h.tolCmd, name, text, image);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        toolkit::WidenToolButtons({b});
        h.tolCmd->addWidget(b);
        return b;
    };
    h.btnExec = button("btnExec", QCoreApplication::translate("qzo::plsql", "実行(&E)"), kImageExec);
    h.btnDebug = button("btnDebug", QStringLiteral("&DEBUG"), kImageDebug);
    h.btnExit = button("btnExit", QCoreApplication::translate("qzo::plsql", "終了(&X)"), kImageExit);
    const qzo::editors::TNamePanel names = qzo::editors::AddNamePanel(h.tolCmd, header, form, true);
    h.pnlName = names.pnlName;
    h.cmbSchema = names.cmbSchema;
    h.txtName = names.txtName;
    h.pnlPersonalColor = names.pnlPersonalColor;
    h.lblOwner = h.pnlName->findChild<QLabel*>(QStringLiteral("lblSchema"));
    h.lblOwner->setObjectName(QStringLiteral("lblOwner"));
    h.lblName = h.pnlName->findChild<QLabel*>(QStringLiteral("lblName"));
    layout->addLayout(header);
    return h;
}

void PaintConnectionColor(QWidget* panel, TqzDBForm* owner) {
    if (owner)
        ShowConnectionColor(panel, owner->ConnectionKey());
}

std::pair<int, int> ProbeDebugVersion(qzo::db::Query& probe) {
    try {
        probe.Close();
        probe.SetParamCreate(true);
        probe.SetSQL(QStringLiteral("BEGIN\n  DBMS_DEBUG.PROBE_VERSION(:MAJOR, :MINOR);\nEND;"));
        for (const char* name : {"MAJOR", "MINOR"}) {
            db::Param& p = probe.ParamByName(QString::fromLatin1(name));
            p.SetParamType(db::ParamDirection::Out);
            p.SetDataType(db::FieldType::Integer);
        }
        probe.ExecSQL();
        return {int(probe.ParamByName(QStringLiteral("MAJOR")).AsInteger()),
                int(probe.ParamByName(QStringLiteral("MINOR")).AsInteger())};
    } catch (const qzo::Error&) {
        // a server without the debug package: no debugging, nothing else lost
        return {0, 0};
    }
}

bool DebugButtonEnabled(double debugVersion, int dbVer) {
    if (G_bDebugMode)
        return true;
    return debugVersion > 2 && dbVer >= qzo::app::release::kOracle8;
}

QString ElapsedStatus(qint64 milliseconds) {
    return QCoreApplication::translate("qzo::plsql", "処理時間(HH:MM:SS.Ms)：%1")
        .arg(QTime(0, 0).addMSecs(int(milliseconds)).toString(QStringLiteral("hh:mm:ss.zzz")));
}

void TellRunFailure(const std::exception_ptr& error) {
    qzo::platform::handleException(error);
    if (qzo::platform::isUserCancel(error))
        qzo::platform::resetEscapePressed();
}

QStringList OutputSection(qzo::db::Query& output, const QStringList& debugErrors,
                          qzo::sql::TDbmsOutputEnd& end) {
    QStringList out{QCoreApplication::translate("qzo::plsql", "【 DBMS_OUTPUT 値 】")};
    // The lines went with a lost session. Asking for them is no action of the
    // user's: it would only offer the logon again, a second question for the
    // one loss the connection window tells.
    const qzo::db::Connection* session = output.GetConnection();
    if (!session || !session->Lost()) {
        qzo::sql::TDbmsOutput read = qzo::sql::ReadDbmsOutputLines(output);
        out << read.lines;
        end = read.end;
    }
    if (!debugErrors.isEmpty())
        out << QString() << QCoreApplication::translate("qzo::plsql", "【 デバッグ実行エラー 】")
            << debugErrors;
    return out;
}

void FinishRunOutput(TfrmObject* cw, bool runComplete, bool aborted, const qzo::sql::TDbmsOutputEnd& end) {
    qzo::sql::TellDbmsOutputEnd(end);
    if (!runComplete)
        return;
    if (!end.Complete()) {
        try {
            cw->ExecuteSQL(QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;"));
        } catch (const qzo::Error&) {
            // the listing's own failure is told; its buffer goes with the session
        }
        return;
    }
    cw->ExecuteSQL(QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;"));
    ShowMessageBox(aborted ? QCoreApplication::translate("qzo::plsql::TDebugRun", "デバッグを終了しました。")
                           : QCoreApplication::translate("qzo::plsql", "プログラムを実行しました。"),
                   mb::ICONINFORMATION);
}

const char* const kSqlTransactionId = "SELECT DBMS_TRANSACTION.LOCAL_TRANSACTION_ID FROM DUAL";

bool HasOpenTransaction(TfrmObject* cw) {
    db::Connection* main = cw->dbsMain();
    if (!main->Connected() || !main->InTransaction())
        return false;
    try {
        db::Query q(main);
        q.SetParamCreate(false);
        q.SetSQL(QString::fromLatin1(kSqlTransactionId));
        q.Open();
        const bool open = q.Eof() || !q.Fields(0).IsNull();
        q.Close();
        return open;
    } catch (const db::DbError&) {
        return true;
    }
}

bool ReadLayoutHeight(const QString& key, const QString& name, int& height) {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\") + key, false))
        return false;
    height = reg.GetInteger(name, height);
    reg.CloseKey();
    return true;
}

void WriteLayoutHeights(const QString& key, const std::vector<std::pair<QString, int>>& heights) {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\") + key, true))
        return;
    try {
        for (const auto& [name, height] : heights)
            reg.WriteInteger(name, height);
    } catch (...) {
        // a layout that cannot be stored is not worth a message
    }
    reg.CloseKey();
}

}  // namespace qzo::plsql
