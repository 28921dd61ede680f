#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace qzo::platform {

namespace {
DialogResponder* g_responder = nullptr;

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int id;
};

QList<ButtonSpec> buttonsFor(unsigned flags) {
    switch (flags & 0x7) {
    case mb::OKCANCEL: return {{QMessageBox::Ok, mb::IDOK}, {QMessageBox::Cancel, mb::IDCANCEL}};
    case mb::ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, mb::IDABORT}, {QMessageBox::Retry, mb::IDRETRY}, {QMessageBox::Ignore, mb::IDIGNORE}};
    case mb::YESNOCANCEL:
        return {{QMessageBox::Yes, mb::IDYES}, {QMessageBox::No, mb::IDNO}, {QMessageBox::Cancel, mb::IDCANCEL}};
    case mb::YESNO: return {{QMessageBox::Yes, mb::IDYES}, {QMessageBox::No, mb::IDNO}};
    case mb::RETRYCANCEL: return {{QMessageBox::Retry, mb::IDRETRY}, {QMessageBox::Cancel, mb::IDCANCEL}};
    default: return {{QMessageBox::Ok, mb::IDOK}};
    }
}

QMessageBox::Icon iconFor(unsigned flags) {
    switch (flags & 0xF0) {
    case mb::ICONERROR: return QMessageBox::Critical;
    case mb::ICONQUESTION: return QMessageBox::Question;
    case mb::ICONWARNING: return QMessageBox::Warning;
    case mb::ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}
}  // namespace

void setDialogResponder(DialogResponder* responder) { g_responder = responder; }

DialogResponder* dialogResponder() { return g_responder; }

int showMessage(MessageRequest& request) {
    while (request.checkStates.size() < request.checks.size())
        request.checkStates << false;
    if (g_responder)
        return g_responder->answerMessage(request);

    QMessageBox box(iconFor(request.flags), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const QList<ButtonSpec> specs = buttonsFor(request.flags);
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < specs.size(); ++i) {
        QAbstractButton* b = box.addButton(specs[i].button);
        if (i < request.buttonCaptions.size())
            b->setText(request.buttonCaptions[i]);
        buttons << b;
    }
    const int def = int((request.flags >> 8) & 0x3);
    if (def < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[def]));
    QList<QCheckBox*> checks;
    for (int i = 0; i < request.checks.size(); ++i) {
        auto* cb = new QCheckBox(request.checks[i], &box);
        cb->setObjectName(QStringLiteral("Check%1").arg(i));
        cb->setChecked(request.checkStates[i]);
        checks << cb;
    }
    if (checks.size() == 1)
        box.setCheckBox(checks.first());
    box.exec();
    int result = specs.last().id;  // closing the box counts as its last (cancel-like) button
    for (int i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            result = specs[i].id;
    for (int i = 0; i < checks.size(); ++i)
        request.checkStates[i] = checks[i]->isChecked();
    return result;
}

int execModal(QDialog* dialog) {
    if (g_responder)
        return g_responder->answerDialog(dialog);
    return dialog->exec();
}

}  // namespace qzo::platform
