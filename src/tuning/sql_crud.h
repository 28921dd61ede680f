#pragma once
// TfrmSQLCRUD, "テーブルアクセス表": which traced statements create, read, update
// or delete which tables of one schema. The distinct statements of the trace
// files written since a chosen time (optionally with their literals blanked) are
// explained one by one into the plan table, inside the adviser's savepoint that
// is rolled back after each, and their plans read: one row per table and
// statement with its marks in C, R, U and D. Statements are only explained,
// never run.

#include "platform/oracle_charset.h"
#include "tuning/normalize_sql.h"
#include "tuning/sql_crud_plan.h"
#include "tuning/sql_monitor_form.h"
#include "tuning/tool_window_support.h"

#include <QDateTime>
#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QDateEdit;
class QListWidget;
class QMenu;
class QSplitter;
class QTimeEdit;
class QToolBar;
class QToolButton;
namespace qzo::connection {
class TfrmObject;
}

namespace qzo::controls {
class TqzComboBox;
class TqzListView;
}  // namespace qzo::controls

namespace qzo::tuning {

class TfrmSQLCRUD : public TSQLToolForm, public TTraceCommands {
    Q_OBJECT
public:
    // How one file went: why it could not be read (empty when it was), and
    // whether it read as a trace at all.
    struct TCollectResult {
        TCollectResult(QString why = QString(), bool trace = true)
            : error(std::move(why)), traceLike(trace) {}
        QString error;
        bool traceLike = true;
    };
    // The statements of one trace file, taken from the time bound on, each
    // passed through normalize, added to the run's set.
    using TCollectFile =
        std::function<TCollectResult(const QString& file, const QDateTime& from,
                                     const std::function<void(QString&)>& normalize, TStatementSet& into)>;

    // The matrix for the connection window (the current one when null); the
    // open one of that caption when there is one.
    static TfrmSQLCRUD* Open(app::TqzDBForm* connection);

    TfrmSQLCRUD();
    ~TfrmSQLCRUD() override;

    QString LayoutKey() const override { return QStringLiteral("SQLCRUD"); }
    void Reload() override;
    void cmbOwnerSelect();

    // One display run.
    void BuildAccessMatrix();
    // The statement blanked of its literals when chkPerseSQL is ticked.
    void NormalizeSQL(QString& statement) const;
    // The time bound of a run: the date of dtpFromDate with the time of dtpFromTime.
    QDateTime FromTime() const;

    void actStartTraceExecute();
    void actEndTraceExecute();
    void actSelectFolderExecute();
    void actExplanExecute();
    void actSQLCopyExecute();
    void actExcelExecute();
    void actCopyExecute();

    // How a trace file is read; the trace reader unless a test gives its own.
    TCollectFile CollectFile;
    // The database character set of the run, for the trace reader.
    std::optional<qzo::platform::OracleCharset> m_databaseCharset;

    // Components, by their program names.
    QToolButton* btnOutput = nullptr;
    QWidget* pnlSessionListTop = nullptr;
    QCheckBox* chkPerseSQL = nullptr;
    QSplitter* spl1 = nullptr;
    QWidget* pnlTableList = nullptr;
    qzo::controls::TqzComboBox* cmbOwner = nullptr;
    QListWidget* lstTable = nullptr;
    qzo::controls::TqzListView* lstCRUD = nullptr;
    QMenu* mnuObject = nullptr;
    QMenu* popTrace = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryPlan;

protected:
    void AfterCreate() override;
    void ConnectionChanged() override;

private:
    void BuildComponents();
    void UpdateActions();
    // The selected row's statement; empty without a selected row.
    QString SelectedStatement() const;
    void AddRow(const TCrudRow& row);
};

// The folder picker "トレースファイル格納フォルダの選択" opened on start; the
// chosen folder with its trailing "/", or empty when the user cancelled.
QString AskTraceFolder(QWidget* parent, const QString& start);
// The trace files of a folder (*.trc) last written at or after from, by name.
QStringList TraceFilesSince(const QString& folder, const QDateTime& from);

}  // namespace qzo::tuning
