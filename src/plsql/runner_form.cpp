#include "plsql/runner_form.h"

#include "app/status_text.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "editors/common/editor_kit.h"
#include "platform/application.h"
#include "plsql/runner_kit.h"

#include <QEvent>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::plsql {

namespace {
constexpr int kImageExec = 28;
}  // namespace

TfrmRunner::TfrmRunner(const QString& schema, const QString& objectName, int objectType)
    : FObjType(objectType), m_schema(schema), m_name(objectName) {}

TfrmRunner::~TfrmRunner() = default;

double TfrmRunner::DebugVersion() const {
    return FMajor + FMinor / 10.0;
}

void TfrmRunner::DebugAborted() {
    m_debugRun->Aborted();
}

void TfrmRunner::AddHeader(QVBoxLayout* layout) {
    const TRunnerHeader header = AddRunnerHeader(this, layout);
    tolCmd = header.tolCmd;
    btnExec = header.btnExec;
    btnDebug = header.btnDebug;
    btnExit = header.btnExit;
    pnlName = header.pnlName;
    lblOwner = header.lblOwner;
    cmbSchema = header.cmbSchema;
    lblName = header.lblName;
    txtName = header.txtName;
    pnlPersonalColor = header.pnlPersonalColor;
    connect(btnExec, &QToolButton::clicked, this, [this] { platform::Guard([this] { btnExecClick(); }); });
    connect(btnDebug, &QToolButton::clicked, this, [this] { platform::Guard([this] { btnDebugClick(); }); });
    connect(btnExit, &QToolButton::clicked, this, [this] { btnExitClick(); });
}

void TfrmRunner::ShowNames() {
    CreateTaskButton();
    SetTaskImage(kImageExec);
    SetTaskCaption(m_name);
    cmbSchema->setText(m_schema.toUpper());
    txtName->setText(m_name.toUpper());
    PaintConnectionColor(pnlPersonalColor, OwnerForm());
}

void TfrmRunner::ReadDebugVersion() {
    std::tie(FMajor, FMinor) = ProbeDebugVersion(qryProbeVersion);
    btnDebug->setEnabled(DebugButtonEnabled(DebugVersion(), OwnerForm() ? OwnerForm()->DBVer : 0));
}

bool TfrmRunner::CloseQuery() {
    if (m_debugRun && m_debugRun->Running()) {
        if (TfrmDebug* debugger = m_debugRun->Debugger()) {
            debugger->raise();
            debugger->activateWindow();
            debugger->close();  // the abort question
        }
        return false;
    }
    return TqzForm::CloseQuery();
}

void TfrmRunner::btnExitClick() {
    if (QWidget* frame = Frame())
        frame->close();
}

QString TfrmRunner::ProgramSchema() const {
    const QString shown = cmbSchema->Text();
    return shown == m_schema.toUpper() ? m_schema : shown;
}

QString TfrmRunner::ProgramName() const {
    const QString shown = txtName->text();
    return shown == m_name.toUpper() ? m_name : shown;
}

TfrmObject* TfrmRunner::ConnectionWindow() const {
    auto* cw = qobject_cast<TfrmObject*>(OwnerForm());
    if (!cw)
        throw qzo::platform::Exception(tr("接続ウィンドウがありません。"));
    return cw;
}

bool TfrmRunner::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate)
        app::DefaultStatus();
    return TqzForm::event(e);
}

}  // namespace qzo::plsql
