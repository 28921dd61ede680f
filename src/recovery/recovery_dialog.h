#pragma once
// The dialog the next start shows when a run ended without closing its windows:
// what was recovered (window kind, connection, object or file, time, first line),
// each entry restored or discarded on its own or all at once. Nothing is decided
// for the user: an entry left undecided stays for the next start, and an entry
// that could not be read is named with its reason (it was set aside unread).

#include "recovery/recovery_store.h"

#include <QDialog>
#include <QList>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace qzo::platform {
class WaitCursor;
}

namespace qzo::recovery {

enum class TRecoveryDecision { Undecided, Restore, Discard };

// The texts of a list row.
QString EntryKindText(const TRecoveryWindow& w);
QString EntryObjectText(const TRecoveryWindow& w);  // SCHEMA.NAME, else the file, else "(新規)"
QString EntryTimeText(const QDateTime& written);    // local time
QString EntryFirstLine(const QByteArray& utf8);     // the first line that is not blank, cut at 80

class TfrmRecovery : public QDialog {
    Q_OBJECT
public:
    TfrmRecovery(const QList<TFoundEntry>& found, QWidget* parent = nullptr);
    ~TfrmRecovery() override;

    const QList<TRecoveryDecision>& Decisions() const { return m_decisions; }
    // The user's choice for texts whose connection is not logged on: open them
    // at once in an SQL window without a connection instead of after the logon.
    bool OpenWithoutConnection() const;

    // At the start nothing of the program is on screen after this dialog until
    // the main window is: the keyboard would go to whatever the window system
    // picks, and what the user types next would be lost. With this on, the
    // dialog stays on screen once answered, the program busy (the keys typed
    // wait, clicks are discarded), until HandOver().
    void SetStayUntilHandOver(bool on) { m_stay = on; }
    // Hides the dialog and gives the focus to `next`; the busy state ends once
    // `next` has it, and the keys typed meanwhile go to its focus widget.
    void HandOver(QWidget* next);
    void done(int result) override;

    QLabel* lblMessage = nullptr;
    QTreeWidget* lstEntry = nullptr;
    QPushButton* btnRestore = nullptr;
    QPushButton* btnDiscard = nullptr;
    QPushButton* btnRestoreAll = nullptr;
    QPushButton* btnDiscardAll = nullptr;
    QPushButton* btnClose = nullptr;
    QCheckBox* chkNoConnection = nullptr;

private:
    void Decide(TRecoveryDecision decision);
    void DecideAll(TRecoveryDecision decision);
    void ShowDecision(int row);
    void UpdateButtons();

    void EndBusy();

    QList<TFoundEntry> m_found;
    QList<TRecoveryDecision> m_decisions;
    bool m_stay = false;
    bool m_answered = false;
    std::unique_ptr<platform::WaitCursor> m_busy;
};

}  // namespace qzo::recovery
