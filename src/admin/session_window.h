#pragma once
// The session monitor "セッション情報": the sessions of the owner's database, and
// for the selected one its statistics, open cursors and objects in use; ends a
// session, cancels its SQL and switches SQL trace for it.

#include "admin/admin_frame.h"
#include "admin/list_note.h"
#include "admin/session_sql.h"

#include <optional>

class QAction;
class QMenu;
class QSplitter;
class QTabWidget;

namespace qzo::admin {

// Ends a session from a monitor window: asks first; on a managed Amazon RDS
// connection through RDSADMIN (a failure ends with the silent abort, no reload);
// elsewhere by ALTER SYSTEM KILL SESSION, and when the login user may not, on
// the trace connection AS SYSDBA after asking. A session the server could only
// mark for kill (ORA-00031) is told as marked, which it is. The window reloads
// afterwards.
void KillSession(TfrmAdminBase* window, const TSessionKey& key);

// A tool-bar check button of a monitor window, with its hint and picture.
QAction* MakeCheckButton(QObject* parent, const char* name, const QString& hint, int image, bool down);

class TfrmSession : public TfrmAdminBase {
    Q_OBJECT
public:
    explicit TfrmSession(app::TqzDBForm* connection);

    void Reload() override;
    void LoadLayout() override;
    void SaveLayout() override;

    void pagSessionChange();
    void btnSysClick();
    void btnUserClick(QAction* clicked);
    void mnuOpenClick();
    void actKillExecute();
    void actSQLCancelExecute();
    void actTraceOnExecute();
    void actTraceOffExecute();
    // Opens the selected session's trace file in the trace window.
    void actTraceViewExecute();
    void UpdateActions();

    // The selected session's key; nothing without a selection or with a row
    // whose id or serial number is not a whole number.
    std::optional<TSessionKey> SelectedSession() const;

    qzo::controls::TqzListView* lstSession = nullptr;
    qzo::controls::TqzListView* lstStat = nullptr;
    qzo::controls::TqzListView* lstCursor = nullptr;
    qzo::controls::TqzListView* lstAccess = nullptr;
    QSplitter* splitter = nullptr;
    QTabWidget* pagSession = nullptr;
    QWidget* tabStat = nullptr;
    QWidget* tabCursor = nullptr;
    QWidget* tabAccess = nullptr;
    QMenu* popSession = nullptr;
    QMenu* popAccess = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* actKill = nullptr;
    QAction* actSQLCancel = nullptr;
    QAction* actTraceOn = nullptr;
    QAction* actTraceOff = nullptr;
    QAction* actTraceView = nullptr;
    QAction* btnUser = nullptr;
    QAction* btnBG = nullptr;
    QAction* btnLock = nullptr;
    QAction* btnSys = nullptr;
    QAction* btnPublic = nullptr;

protected:
    void PrepareConnection() override;
    qzo::controls::TqzListView* OutputList() const override;
    QString OutputPrefix() const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int DbVer() const;
    QString SelectedSid() const;
    void LoadPage();
    void LoadStatistics();
    void LoadCursors();
    void LoadAccess();
    void Trace(bool on);
    TListNote* NoteOf(const QWidget* page) const;

    // What a detail page shows when it is empty for no answer of the server:
    // no session selected, or its read did not finish.
    TListNote *m_statNote = nullptr, *m_cursorNote = nullptr, *m_accessNote = nullptr;
    bool m_listFocused = true;  // the outputs write the session list, else the page's
};

}  // namespace qzo::admin
