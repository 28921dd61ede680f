#include "tuning/sql_monitor_form.h"

#include "connection/object_window.h"
#include "platform/application.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

namespace qzo::tuning {

TSQLToolForm::TSQLToolForm(const QString& title, int image) : m_title(title), m_image(image) {
    setWindowTitle(title);
}

TSQLToolForm::~TSQLToolForm() {
    if (m_ownerGone)
        disconnect(m_ownerGone);
}

QAction* TSQLToolForm::MakeAction(QObject* parent, const char* name, const QString& caption, int image) {
    auto* a = new QAction(caption, parent);
    a->setObjectName(QString::fromLatin1(name));
    if (image >= 0)
        a->setIcon(MainImage(image));
    return a;
}

void TSQLToolForm::BuildToolBar(const QList<QAction*>& actions) {
    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* a : actions) {
        if (!a) {
            tolCmd->addSeparator();
            continue;
        }
        tolCmd->addAction(a);
        if (QWidget* w = tolCmd->widgetForAction(a))
            w->setObjectName(QStringLiteral("btn") + a->objectName().mid(3));
    }
}

void TSQLToolForm::AddConnectionPanel() {
    tolCmd->addSeparator();
    pnlName = new QWidget(tolCmd);
    pnlName->setObjectName(QStringLiteral("pnlName"));
    auto* nameLayout = new QHBoxLayout(pnlName);
    nameLayout->setContentsMargins(2, 0, 2, 0);
    nameLayout->addWidget(new QLabel(QStringLiteral("　データベース"), pnlName));
    cmbDBName = new TqzDBComboBox(pnlName);
    cmbDBName->setObjectName(QStringLiteral("cmbDBName"));
    cmbDBName->setMinimumWidth(200);
    nameLayout->addWidget(cmbDBName);
    tolCmd->addWidget(pnlName);
    connect(cmbDBName, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { Guard([this, index] { cmbDBNameChange(index); }); });
}

void TSQLToolForm::Guard(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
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
    for (QToolButton* b : tolCmd->findChildren<QToolButton*>())
        if (b->defaultAction())
            b->setMinimumWidth(78);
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
    if (selected < 0) {
        if (closeWhenGone) {
            Frame()->close();
        } else if (current) {
            WatchConnection(current);
            setWindowTitle(m_title + QStringLiteral(" - ") + current->ConnectionText());
        }
        return;
    }
    cmbDBName->setCurrentIndex(selected);
    if (!closeWhenGone)
        Guard([this, selected] { cmbDBNameChange(selected); });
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

void TSQLToolForm::WatchConnection(TqzDBForm* form) {
    if (m_ownerGone)
        disconnect(m_ownerGone);
    // The window cannot work without its connection window: it goes with it.
    m_ownerGone = connect(form, &QObject::destroyed, this, [this] {
        m_ownerGone = {};
        delete Frame();
    });
}

void TSQLToolForm::cmbDBNameChange(int index) {
    TqzDBForm* form = ComboDBForm(cmbDBName, index);
    if (!form)
        return;
    SetOwnerForm(form);
    ChangeOwnerSession();
    WatchConnection(form);
    const QString caption = m_title + QStringLiteral(" - ") + form->ConnectionText();
    setWindowTitle(caption);
    if (Frame() != this)
        Frame()->setWindowTitle(caption);
    SetTaskCaption(form->ConnectionText());
    ConnectionChanged();
}

}  // namespace qzo::tuning
