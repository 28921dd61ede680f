#pragma once
// TfrmStatsPack, "STATSPACK": the front-end to the STATSPACK package of the
// logged-on user. It lists the user's snapshots, takes a new one at a chosen
// level, runs the report script between two snapshots through SQL*Plus and
// shows the report, and removes chosen snapshots or all of them through the
// purge and truncate scripts. The report's section titles are marked in the
// memo, and a click on one shows what the section tells.
//
// One window per connection window; it works only for a user that owns both the
// package and its snapshot table.

#include "app/base_form.h"
#include "tuning/statspack_run.h"
#include "tuning/tool_window_support.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TqzListView;
}

namespace qzo::tuning {

struct TStatsPackInput;

class TfrmStatsPack : public app::TqzForm {
    Q_OBJECT
public:
    // Opens the window for the connection window. A window with the same caption
    // comes to the front instead, and the call ends with the silent abort, as it
    // does when the user does not own STATSPACK or the snapshots cannot be read.
    static TfrmStatsPack* ShowWindow(app::TqzDBForm* owner);

    explicit TfrmStatsPack(app::TqzDBForm* owner);
    ~TfrmStatsPack() override;

    QString LayoutKey() const override { return QStringLiteral("STATSPACK"); }
    // Width and Height, and the list's column widths as COL1 to COL3.
    void LoadLayout() override;
    void SaveLayout() override;
    // The connection list changed: the combo follows it; without the window's
    // connection window the window closes.
    void DBChange() override;

    bool IsStatsPackUser();
    // Refills the snapshot list; errors reach the caller.
    void LoadSnapshots();
    void SetDefaultFiles();
    // One SQL*Plus run of a script with its answer lines. With a memo, the
    // report file SQL*Plus wrote replaces the memo's text, and a run that left
    // none fails. What the run printed is kept in m_lastRun.
    bool RunBatch(const QString& script, const TStatsPackInput& input, const QString& reportFile,
                  controls::TqzMemo* memo);
    // Tells the user of a failed run: text, then what SQL*Plus said about it.
    void ShowRunFailure(const QString& text, unsigned flags);

    void cmbDBNameChange(int index);
    void FormResize();
    void btnStatsPackClick();
    void btnReportFileClick();
    void btnPurgeClick();
    void btnTruncateClick();
    void actExecExecute();
    void actViewExecute();
    void actPurgeExecute();
    void actTruncateExecute();
    void UpdateActions();
    // The report viewer: the title under the caret and its description as the hint.
    void txtLogClick();
    QString Hint() const { return FHint; }

    // The section table of the report viewer.
    QStringList ValueList;
    QStringList DescList;
    // SQL*Plus, found at opening.
    QString FSQLPlus;
    bool FIsCreate = false;
    int FIndex = -1;

    // Components, by their program names.
    QToolBar* tolCmd = nullptr;
    QAction* actExec = nullptr;
    QAction* actView = nullptr;
    QAction* actDelete = nullptr;
    QAction* actExit = nullptr;
    QAction* actPurge = nullptr;
    QAction* actTruncate = nullptr;
    QComboBox* cmbDBName = nullptr;
    QSplitter* pnlMain = nullptr;
    QWidget* pnlTop = nullptr;
    QGroupBox* grpSnapshot = nullptr;
    qzo::controls::TqzListView* lstSnapshot = nullptr;
    QGroupBox* grpReport = nullptr;
    QLineEdit* txtStatsPack = nullptr;
    QToolButton* btnStatsPack = nullptr;
    QLineEdit* txtReportFile = nullptr;
    QToolButton* btnReportFile = nullptr;
    QGroupBox* grpDelete = nullptr;
    QLineEdit* txtPurge = nullptr;
    QToolButton* btnPurge = nullptr;
    QLineEdit* txtTruncate = nullptr;
    QToolButton* btnTruncate = nullptr;
    QMenu* popStatspack = nullptr;
    QAction* mnuPurge = nullptr;
    QAction* mnuTruncate = nullptr;
    controls::TqzMemo* txtLog = nullptr;
    std::unique_ptr<app::TqzFormQuery> qrySQL;

protected:
    void AfterCreate() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildComponents();
    void PrepareViewer();
    void ApplyEntry(app::TqzDBForm* form);
    void ReturnToEntry(int index);
    bool TryLoadSnapshots();
    // The checks of a script path before a run; each failure ends with the
    // silent abort after its message.
    void CheckScript(QLineEdit* edit, const QStringList& expectedNames, const QString& question);
    void PickScript(QLineEdit* edit, const char* name, const QString& title);
    QStringList SelectedIds() const;

    QPointer<app::TqzDBForm> m_opening;
    TStatsPackRunResult m_lastRun;   // the last SQL*Plus run
    QList<QLabel*> m_captionLabels;  // of the four path edits, in their groups' rows
    int m_editLeft = 0;              // where the path edits begin: after the widest caption
    toolkit::TConnectionTie m_tie;
    QString FHint;
};

}  // namespace qzo::tuning
