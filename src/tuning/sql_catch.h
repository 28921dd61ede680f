#pragma once
// SQL catch ("SQLキャッチ"): the sessions of one database, the SQL trace switch
// for them, and the statements of the trace files written since a chosen time
// with what each cost, as totals or, from two executions on, per execution.
// From a statement: its plan in a new SQL window, the index adviser, or the
// clipboard; the whole list to a workbook or the clipboard.

#include "app/base_form.h"
#include "toolkit/connection_tie.h"
#include "tuning/tool_window_support.h"
#include "tuning/trace_reader.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QMenu;
class QSplitter;
class QTimeEdit;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
namespace qzo::connection {
class TfrmObject;
}

namespace qzo::controls {
class TqzListView;
}

namespace qzo::tuning {

// The texts of one result row: SID, COUNT, CPU, ELAPSED, DISK, QUERY, CURRENT,
// ROWS and SQL. Totals for a statement run at most once, per execution from
// two runs on.
QStringList TraceResultRow(const TTraceItem& item);

// The column of the result list under x: the widths added up from the left
// edge, both edges of a column inside it, the first match winning; -1 beyond
// the last column.
int TraceHintColumn(const QList<int>& widths, int x);
// The hint of a result column ("short|long").
QString TraceColumnHint(int column);

// The ".trc" files of a folder in name order.
QStringList TraceFilesOf(const QString& folder);

// The trace folder stored for a database (with its trailing "/"), and the
// list with that entry replaced or added.
QString StoredTraceFolder(const QString& database);
void StoreTraceFolder(const QString& database, const QString& folder);

class TfrmSQLCatch : public app::TqzForm, public TTraceCommands {
    Q_OBJECT
public:
    // What an empty result says: no statement newer than the date was found.
    static QString NothingNewerMessage(const QDateTime& from);
    // The window of the connection window; an open one of the same caption is
    // brought up instead (and the creation ends with the silent abort).
    static TfrmSQLCatch* Open(app::TqzDBForm* connection);

    explicit TfrmSQLCatch(app::TqzDBForm* connection);
    ~TfrmSQLCatch() override;

    QString LayoutKey() const override { return QStringLiteral("SQLCATCH"); }
    void LoadLayout() override;
    void SaveLayout() override;
    // A display run: the session list, then the statements of the trace files.
    void Reload() override;
    // The connection list changed: refilled; the window closes when its
    // connection window is gone.
    void DBChange() override;

    void cmbDBNameChange();
    void LoadSessionList();
    void ShowTraceResult();
    void btnUserClick(QAction* clicked);
    void rdoTraceModeClick();

    void actStartTraceExecute();
    void actEndTraceExecute();
    void actSelectFolderExecute();
    void actExplanExecute();
    void actIndexAdviserExecute();
    void actSQLCopyExecute();
    void actExcelExecute();
    void actCopyExecute();
    void lstTraceMouseMove(int x);

    // The trace file a session item stands for (its hidden seventh sub-item).
    static QString SessionTraceFile(const QTreeWidgetItem* item);
    // The picture of a session item: 104 once its trace file was read, else -1.
    static int SessionImage(const QTreeWidgetItem* item);
    int TraceMode() const;
    void SetTraceMode(int mode);

    // Polled before each file, each result row and each copied row (tests
    // replace it); IsEscapePressed by default.
    std::function<bool()> EscapePoll;

    QToolBar* tolCmd = nullptr;
    QAction* actIndexAdviser = nullptr;
    QToolButton* btnOutput = nullptr;
    QMenu* popTrace = nullptr;
    QMenu* mnuObject = nullptr;
    QWidget* pnlName = nullptr;
    app::TqzDBComboBox* cmbDBName = nullptr;
    QWidget* pnlSession = nullptr;
    QSplitter* spl1 = nullptr;
    QGroupBox* rdoTraceMode = nullptr;
    QCheckBox* chkSummary = nullptr;
    controls::TqzListView* lstSession = nullptr;
    QToolBar* tolSession = nullptr;
    QAction* btnUser = nullptr;
    QAction* btnBG = nullptr;
    QToolBar* tolTrace = nullptr;
    controls::TqzListView* lstTrace = nullptr;

protected:
    void AfterCreate() override;
    void showEvent(QShowEvent* e) override;
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildComponents();
    connection::TfrmObject* Connection() const;
    void UpdateCaption();
    void UpdateActions();
    QString SelectedSQL() const;
    bool Escape() const;
    // The folder browser; empty when cancelled.
    QString BrowseFolder(const QString& start);

    QButtonGroup* m_modeGroup = nullptr;
    QPointer<app::TqzDBForm> m_connection;
    // The window outlives its connection window and closes on the next change
    // of the connection list.
    toolkit::TConnectionTie m_tie;
    bool m_shown = false;
};

}  // namespace qzo::tuning
