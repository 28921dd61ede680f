#pragma once
// The lock monitor "ロック情報": the locks held and requested in the owner's
// database with their sessions, blocking and waiting locks in red; ends a
// session; on request the dead-lock history read from the database's alert
// logs, whose trace files open in the trace window.

#include "admin/admin_frame.h"
#include "admin/session_sql.h"

#include <optional>

class QSplitter;

namespace qzo::admin {

class TfrmLock : public TfrmAdminBase {
    Q_OBJECT
public:
    explicit TfrmLock(app::TqzDBForm* connection);

    void Reload() override;

    void btnUserClick(QAction* clicked);
    void btnDeadLockClick();
    // Reads the dead-locks of every alert log of the database's folder (asking
    // for the folder when it does not exist; Cancel ends with the silent abort).
    void ShowDeadLockData();
    void actSelectFolderExecute();
    void actTraceViewExecute();
    void actKillExecute();
    void UpdateActions();

    // The selected lock's session; nothing without a selection.
    std::optional<TSessionKey> SelectedSession() const;

    // Kept with every row of the lock list: V$LOCK.BLOCK and V$SESSION.SERIAL#.
    static constexpr int kBlockRole = Qt::UserRole + 1;
    static constexpr int kSerialRole = Qt::UserRole + 2;

    QAction* actKill = nullptr;
    QAction* btnUser = nullptr;
    QAction* btnBG = nullptr;
    QAction* btnDeadLock = nullptr;
    QAction* actTraceView = nullptr;
    QAction* actSelectFolder = nullptr;
    QAction* actExcelDeadLock = nullptr;
    QAction* actClipboardDeadLock = nullptr;
    QWidget* pnlLock = nullptr;
    QWidget* pnlDeadLock = nullptr;
    QSplitter* splLock = nullptr;
    qzo::controls::TqzListView* lstLock = nullptr;
    qzo::controls::TqzListView* lstDeadLock = nullptr;

protected:
    qzo::controls::TqzListView* OutputList() const override;
    QString OutputPrefix() const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void OutputDeadLocks(void (TfrmAdminBase::*output)());

    bool m_outputDeadLocks = false;  // the outputs write the dead-lock list
};

}  // namespace qzo::admin
