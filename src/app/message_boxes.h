#pragma once
// Every question, warning, error and completion message, and the small prompts for
// one value or one choice from a list. Flags and results are laid out as the
// Windows message box lays them out (qzo::platform::mb). All dialogs run through
// the dialog seam, so tests answer them.
//
// Components of the dialogs, found by object name:
// - ShowMessageDlgCheck: the text label "Message", the icon "Image", the check boxes
//   "Check0", "Check1", ..., and the buttons "Yes", "No", "OK", "Cancel", "Abort",
//   "Retry", "Ignore", created (and so walked and relabelled) in the order the
//   Windows message box shows them: OK | OK Cancel | Abort Retry Ignore |
//   Yes No Cancel | Yes No | Retry Cancel. The
//   dialog's dynamic property "MessageKind" holds the MessageKind as an int.
// - InputQueryEx: the label "Prompt", the edit "Edit", the check boxes "Check0", ...,
//   and the buttons "OK" and "Cancel".
// - InputComboQuery: the label "Prompt", the drop-down list "Combo", "OK", "Cancel".

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QLineEdit;
class QWidget;

namespace qzo::app {

// The caption of every message: the application title.
QString ApplicationTitle();

// Lets pending events be handled, then shows the application message box.
int ShowMessageBox(const QString& text, unsigned flags);

// Whether the file may be written: it does not exist, or the user answered Yes
// to replacing it (No is the default button).
bool ConfirmReplaceFile(const QString& path);

// The file a save dialog's choice names: ext added when the name has no
// extension the program knows. The dialog asked about the name as typed; the
// file of the completed name is another one, and is asked about here. Empty
// when the user keeps that file.
QString CompletedSaveName(const QString& chosen, const QString& ext);

// Formats text with %s, %d, %u, %x, %f, %e, %g, %n and %% (with optional
// "index:", "-", width and ".precision", as the run-time library's format routine
// reads them) and shows it.
int ShowMessageBoxFmt(const QString& format, const QVariantList& args, unsigned flags);
QString FormatMessageText(const QString& format, const QVariantList& args);

// One check box of a message dialog: its caption and the caller's Boolean, which
// gives the initial state and receives the final state.
struct MessageCheck {
    QString caption;
    bool* value = nullptr;
};

enum class MessageKind { Information, Confirmation, Warning, Error };

// The dialog kind and the buttons (as modal results, in creation order) of flags.
MessageKind MessageKindOf(unsigned flags);
QList<int> MessageButtonsOf(unsigned flags);

// A message dialog with one check box per entry below the text. Returns the button
// pressed (1..7; any other result comes back as 8). The check states are written
// back whatever was pressed. captions relabel the buttons in their order.
int ShowMessageDlgCheck(const QString& text, unsigned flags, const QList<MessageCheck>& checks,
                        const QStringList& captions = {});

// A prompt for one value with optional check boxes. True and the edited value (and
// the check states) on OK; on any other close value and checks are left alone.
// A numeric prompt takes up to 9 digits, with a leading minus when allowMinus.
bool InputQueryEx(const QString& caption, const QString& prompt, QString& value,
                  const QList<MessageCheck>& checks = {}, bool numeric = false, bool allowMinus = false);

// The number edit of numeric prompts comes from the catalog's SvcNumericEdit (the
// input controls sit above this library); without it a plain edit that takes
// digits, and a leading minus when allowed, stands in.

// A prompt for one entry of items, positioned on index. The chosen index on OK
// (-1 when none), -1 on any other close.
int InputComboQuery(const QString& caption, const QString& prompt, int index, const QStringList& items);

// Dialog units of a font: the mean width of the 52 letters A-Z and a-z, and the
// text height.
QSize GetAverageCharSize(const QFont& font);

// a * b / c rounded to the nearest integer (halves away from zero), as the dialogs
// scale their dialog units.
int MulDiv(int a, int b, int c);

}  // namespace qzo::app
