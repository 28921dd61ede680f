#pragma once

// The one way the program shows a message box or runs a modal dialog. Tests install
// a responder that answers in order and records what was shown.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace qzo::platform {

// Flags and results in the layout of the Windows message box.
namespace mb {
constexpr unsigned OK = 0x0, OKCANCEL = 0x1, ABORTRETRYIGNORE = 0x2, YESNOCANCEL = 0x3, YESNO = 0x4,
                   RETRYCANCEL = 0x5;
constexpr unsigned ICONERROR = 0x10, ICONQUESTION = 0x20, ICONWARNING = 0x30, ICONINFORMATION = 0x40;
constexpr unsigned DEFBUTTON2 = 0x100, DEFBUTTON3 = 0x200, DEFBUTTON4 = 0x300;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
}  // namespace mb

struct MessageRequest {
    QString caption;
    QString text;
    unsigned flags = 0;
    QStringList checks;          // check-box captions shown below the text
    QList<bool> checkStates;     // in: initial states; out: final states
    QStringList buttonCaptions;  // replaces the buttons' captions in order
};

class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    // Answers a message box with a button id; may change request.checkStates.
    virtual int answerMessage(MessageRequest& request) = 0;
    // Answers a modal dialog instead of running it; may fill its controls first.
    // Returns the dialog's result code.
    virtual int answerDialog(QDialog* dialog) = 0;
};

void setDialogResponder(DialogResponder* responder);
DialogResponder* dialogResponder();

// Shows a message box (or lets the responder answer it) and returns the button id.
// The buttons stand in the order of their group whatever the desktop's own button
// layout; the default-button flag picks the one Enter presses (the first when the
// group has fewer buttons); Esc and the close button give Cancel when the box has
// one, OK when OK is its only button, and do nothing otherwise. An empty caption
// is the application's display name. The text is shown as plain text.
int showMessage(MessageRequest& request);

// Runs a modal dialog (or lets the responder answer it) and returns its result.
int execModal(QDialog* dialog);

// The program's save dialog (a QFileDialog named objectName, run through
// execModal so a test answers it): title, starting in folder (the current one
// when empty), offering filters, with proposal selected (a bare name or a path).
// The chosen file, empty when cancelled; the filter it was chosen under goes to
// selectedFilter when given.
QString AskSaveFile(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters,
                    const QString& proposal, const QString& objectName, QString* selectedFilter = nullptr);

// The program's open dialog, made and run as the save dialog is: one existing
// file, proposal (a bare name or a path) selected when given. The chosen file,
// empty when cancelled.
QString AskOpenFile(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters,
                    const QString& proposal, const QString& objectName);
// The same for one or more existing files, in the dialog's order. A non-empty
// selectedFilter is offered first; the filter they were chosen under goes back
// to it.
QStringList AskOpenFiles(QWidget* parent, const QString& title, const QString& folder,
                         const QStringList& filters, const QString& objectName,
                         QString* selectedFilter = nullptr);
// The program's folder dialog (folders only), starting in folder. The chosen
// folder, empty when cancelled.
QString AskFolder(QWidget* parent, const QString& title, const QString& folder, const QString& objectName);

}  // namespace qzo::platform
