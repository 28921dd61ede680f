/*
 * Keeps a form's load, store and check steps as one ordered list of closures and ties the checks
 * to a dialog's OK button. The order of adding is the order of running, so it also decides which
 * failing field is reported first. The closures refer to controls and records they do not own,
 * which must outlive the bindings' use.
 */
#include "controls/form_kit.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/services.h"
#include "platform/dialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

using namespace qzo::app;

namespace qzo::controls {

void TFormBindings::Add(std::function<void()> load, std::function<void()> store, Check check,
                        QWidget* control) {
    m_bindings.push_back({std::move(load), std::move(store), std::move(check), control});
}

void TFormBindings::AddCheck(QWidget* control, Check check, unsigned flags) {
    // Empty load and store functions make this a check-only entry; Load and Store skip it.
    m_bindings.push_back({{}, {}, std::move(check), control, flags});
}

void TFormBindings::AddRange(TqzNumEdit* edit, int min, int max, const QString& message) {
    // Both limits are allowed: with 1..10, the values 1 and 10 pass, while 0 and 11 give the
    // message.
    AddCheck(edit, [edit, min, max, message] {
        const int value = edit->ValueInt();
        return value >= min && value <= max ? QString() : message;
    });
}

void TFormBindings::Load() {
    m_loading = true;
    // The flag must drop even when a loader throws; otherwise Loading() would stay true and change
    // handlers would go on ignoring the user's edits.
    try {
        for (const Binding& b : m_bindings)
            if (b.load)
                b.load();
    } catch (...) {
        m_loading = false;
        throw;
    }
    m_loading = false;
}

bool TFormBindings::Validate(QTabWidget* pages) const {
    for (const Binding& b : m_bindings) {
        if (!b.check)
            continue;
        const QString message = b.check();
        if (message.isEmpty())
            continue;
        if (pages && b.control)
            for (int i = 0; i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(b.control)) {
                    // The page is switched before the message appears, so the user sees the field
                    // in question behind the box. Scrolling works only when the page widget itself
                    // is the scroll area.
                    pages->setCurrentIndex(i);
                    if (auto* area = qobject_cast<QScrollArea*>(pages->widget(i)))
                        area->ensureWidgetVisible(b.control);
                    break;
                }
        ShowMessageBox(message, b.flags);
        // Focus is set after the box has closed. The QPointer is null if the control has been
        // destroyed, and the step is then skipped.
        if (b.control)
            b.control->setFocus();
        return false;
    }
    return true;
}

void TFormBindings::Store() const {
    for (const Binding& b : m_bindings)
        if (b.store)
            b.store();
}

TDialogButtonRow::TDialogButtonRow(QDialog* dialog, int helpTopic)
    : QWidget(dialog), m_dialog(dialog), m_helpTopic(helpTopic) {
    setObjectName(QStringLiteral("pnlButtons"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    row->addWidget(btnOk);
    row->addWidget(btnCancel);
    if (helpTopic != 0) {
        btnHelp = new QPushButton(tr("ヘルプ"), this);
        btnHelp->setObjectName(QStringLiteral("btnHelp"));
        row->addWidget(btnHelp);
        connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelp(); });
        // Watching the dialog lets F1 work for key presses that reach it, not just for those in
        // this row.
        dialog->installEventFilter(this);
    }
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (!OnOk || OnOk())
            m_dialog->accept();
    });
    connect(btnCancel, &QPushButton::clicked, m_dialog, &QDialog::reject);
}

TDialogButtonRow::TDialogButtonRow(QDialog* dialog, int helpTopic, const TFormBindings& form,
                                   QTabWidget* pages)
    : TDialogButtonRow(dialog, helpTopic) {
    // This only validates; storing is left to the window once the dialog is accepted. The form is
    // captured by reference, so it must outlive this row.
    OnOk = [&form, pages] { return form.Validate(pages); };
}

void TDialogButtonRow::ShowHelp() const {
    if (m_helpTopic != 0)
        qzo::app::catalog().Get<qzo::app::SvcShowHelp>()(m_helpTopic);
}

bool TDialogButtonRow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_dialog && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            ShowHelp();
            // Returning true stops the dialog from handling F1 as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace qzo::controls
