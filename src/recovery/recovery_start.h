#pragma once
// The start's part of recovery: before the logon dialog, the entries that runs
// which ended abnormally left are claimed and offered in the recovery dialog;
// the texts the user chose to restore open once the main window is up, each in
// a window of its kind as soon as its connection is logged on (or at once in an
// SQL window without a connection, when the user chose that). A restore that
// never found its connection is given back at a normal exit, for the next start.

#include "recovery/recovery_dialog.h"
#include "recovery/recovery_store.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
namespace qzo::app {
class TqzDBForm;
}

namespace qzo::recovery {

// A new SQL window that works for no connection; the SQL window's folder
// provides it (the program's composition root).
struct SvcOpenSqlWithoutConnection {
    static constexpr const char* name = "OpenSqlWithoutConnection";
    using Fn = std::function<QWidget*()>;
};

// The connection window of a "user@database" text among the logged-on ones.
app::TqzDBForm* FindConnection(const QString& connection);

class TRecoveryStart : public QObject {
    Q_OBJECT
public:
    // Claims what dead runs left in the process's store and, when there is
    // anything, asks the user. Undecided entries are given back at once;
    // discarded ones removed. beforeQuestion runs before the question shows
    // (the start waits there for its fonts).
    static std::unique_ptr<TRecoveryStart> Ask(const std::function<void()>& beforeQuestion = {});

    ~TRecoveryStart() override;

    // The main window is up: opens what can open now and watches the logons
    // for the rest; the answered dialog hands the keyboard to the main window.
    void Begin();
    // The end of the run: the restores still waiting are given back, and after
    // a normal exit (the main window closed) nothing of the run's own is left.
    void End();

    // Opens every waiting restore whose connection is logged on (all of them
    // without a connection when the user chose that). Returns how many opened.
    int OpenWaiting();
    int Waiting() const { return int(m_waiting.size()); }

    // The status-bar texts.
    static QString WaitingText();
    static QString FailedText(const TRecoveryWindow& w);
    // Said once the restored windows are up when a text's passwords were
    // masked in its copy; `windows` names each ("<kind>  <object>").
    static QString PasswordsMaskedText(const QStringList& windows);

private:
    TRecoveryStart() = default;
    // True when a window took the text.
    bool Open(const TFoundEntry& found, app::TqzDBForm* connection);

    // Answered, on screen until Begin() (see TfrmRecovery::HandOver).
    std::unique_ptr<TfrmRecovery> m_dialog;
    QList<TFoundEntry> m_waiting;
    bool m_withoutConnection = false;
    bool m_watching = false;
};

}  // namespace qzo::recovery
