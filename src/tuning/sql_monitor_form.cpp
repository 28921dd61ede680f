#include "tuning/sql_monitor_form.h"

#include "app/status_text.h"
#include "connection/object_window.h"
#include "controls/tool_bar_row.h"
#include "platform/application.h"
#include "toolkit/command_bar.h"

#include <QToolBar>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tuning {

TSQLToolForm::TSQLToolForm(const QString& title, int image)
    : m_image(image), m_tie(this, title, [this] { return Frame(); }) {
    setWindowTitle(title);
}

TSQLToolForm::~TSQLToolForm() = default;

QAction* TSQLToolForm::MakeAction(QObject* parent, const char* name, const QString& caption, int image) {
    return toolkit::MakeToolAction(parent, name, caption, QString(), image);
}

void TSQLToolForm::BuildToolBar(const QList<QAction*>& actions) {
    tolCmd = toolkit::MakeCommandBar(this, actions);
}

QWidget* TSQLToolForm::AddConnectionPanel() {
    const toolkit::TConnectionPanel name = toolkit::MakeConnectionPanel(tolCmd);
    pnlName = name.panel;
    cmbDBName = name.combo;
    connect(cmbDBName, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { platform::Guard([this, index] { cmbDBNameChange(index); }); });
    return controls::BarRow(this, tolCmd, {pnlName});
}

TfrmObject* TSQLToolForm::Connection() const {
    return qobject_cast<TfrmObject*>(OwnerForm());
}

bool TSQLToolForm::Offers(const TqzDBForm* form) const {
    return form != nullptr;
}

void TSQLToolForm::AfterCreate() {
    CreateTaskButton();
    SetTaskImage(m_image);
}

void TSQLToolForm::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    toolkit::WidenToolButtons(tolCmd, true);
}

bool TSQLToolForm::CloseQuery() {
    const bool close = TqzForm::CloseQuery();
    if (close)
        app::DefaultStatus();
    return close;
}

void TSQLToolForm::FillConnectionCombo(bool closeWhenGone) {
    m_tie.Refill(
        cmbDBName, closeWhenGone,
        [this](int index) { platform::Guard([this, index] { cmbDBNameChange(index); }); },
        [this](const TqzDBForm* form) { return Offers(form); });
}

void TSQLToolForm::DBChange() {
    FillConnectionCombo(true);
}

void TSQLToolForm::SelectConnection(TqzDBForm* cw) {
    if (OwnerForm() == cw)
        return;
    const int index = cmbDBName->findData(ComboDBFormData(cw));
    if (index < 0)
        return;
    cmbDBName->setCurrentIndex(index);
    platform::Guard([this, index] { cmbDBNameChange(index); });
}

void TSQLToolForm::cmbDBNameChange(int index) {
    if (m_tie.SwitchTo(cmbDBName, index))
        ConnectionChanged();
}

}  // namespace qzo::tuning
