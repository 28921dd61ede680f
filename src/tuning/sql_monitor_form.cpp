#include "tuning/sql_monitor_form.h"

#include "connection/object_window.h"
#include "platform/application.h"

#include <QToolBar>
#include <QToolButton>

namespace qzo::tuning {

TSQLToolForm::TSQLToolForm(const QString& title, int image)
    : m_image(image), m_tie(this, title, [this] { return Frame(); }) {
    setWindowTitle(title);
}

TSQLToolForm::~TSQLToolForm() = default;

QAction* TSQLToolForm::MakeAction(QObject* parent, const char* name, const QString& caption, int image) {
    return MakeToolAction(parent, name, caption, QString(), image);
}

void TSQLToolForm::BuildToolBar(const QList<QAction*>& actions) {
    tolCmd = MakeCommandBar(this, actions);
}

void TSQLToolForm::AddConnectionPanel() {
    const TConnectionPanel name = MakeConnectionPanel(tolCmd);
    pnlName = name.panel;
    cmbDBName = name.combo;
    tolCmd->addWidget(pnlName);
    connect(cmbDBName, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { Guard([this, index] { cmbDBNameChange(index); }); });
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
    WidenToolButtons(tolCmd, true);
}

bool TSQLToolForm::CloseQuery() {
    const bool close = TqzForm::CloseQuery();
    if (close)
        if (TqzMainServices* main = qzMain())
            main->SetDefMessage();
    return close;
}

void TSQLToolForm::FillConnectionCombo(bool closeWhenGone) {
    TqzDBForm* current = OwnerForm();
    cmbDBName->clear();
    int selected = -1;
    if (TqzMainServices* main = qzMain(); main && main->DBCombo()) {
        QComboBox* source = main->DBCombo();
        for (int i = 0; i < source->count(); ++i) {
            TqzDBForm* form = ComboDBForm(source, i);
            if (!Offers(form))
                continue;
            cmbDBName->addItem(source->itemText(i), source->itemData(i));
            if (current && form->MYSID == current->MYSID)
                selected = cmbDBName->count() - 1;
        }
    }
    m_tie.Refilled(cmbDBName, selected, closeWhenGone,
                   [this](int index) { Guard([this, index] { cmbDBNameChange(index); }); });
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
    Guard([this, index] { cmbDBNameChange(index); });
}

void TSQLToolForm::cmbDBNameChange(int index) {
    if (m_tie.SwitchTo(cmbDBName, index))
        ConnectionChanged();
}

}  // namespace qzo::tuning
