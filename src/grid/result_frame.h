#pragma once
// The result frame: shows the result of one query in one of two grids (a record
// per row, or a field per row, on the same rows), lets the user sort it by a
// title, switch it to editing, insert, delete and move through records, and edit
// long texts, dates and LOBs of a cell. Its host (the SQL window, the table, view
// and materialized-view editors, ...) gives it a statement; the frame cleans it,
// adds the chosen sort, and opens it on the host's connection.
//
// Edited rows are written by the data set's generated statements with binds;
// every round trip runs under the wait cursor, never while painting.

#include "db/data_set.h"
#include "db/query.h"
#include "grid/db_grid_h.h"
#include "platform/text_file.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QAction;
class QDateTimeEdit;
class QMenu;
class QToolButton;
class QScrollArea;
namespace qzo::app {
class TqzDBForm;
}

namespace qzo::grid {

// The kind of window that embeds the frame; several rules follow it.
enum class THostKind { Other, Table, View, MView, SQL, ConnectionWindow };

class TfraData : public QWidget {
    Q_OBJECT
public:
    // The owner is the host window; its object name (frmTable..., frmView...,
    // frmMView..., frmSQL...) or its class tells the host kind.
    explicit TfraData(QWidget* owner);
    ~TfraData() override;

    // Components.
    db::Query qryData;
    db::Query qryLob;
    db::Query qryTemp;
    TqzDBGridV* grdData1 = nullptr;
    TqzDBGridH* grdData2 = nullptr;
    QWidget* scrButton = nullptr;
    QToolButton* btnUpdate = nullptr;
    QToolButton* btnGridType = nullptr;
    QToolButton* btnComHeader = nullptr;
    QToolButton* btnExcel = nullptr;
    QToolButton* btnCopy = nullptr;
    QToolButton* btnCSV = nullptr;
    QToolButton* btnIns = nullptr;
    QToolButton* btnDel = nullptr;
    QToolButton* btnFirst = nullptr;
    QToolButton* btnPrev = nullptr;
    QToolButton* btnNext = nullptr;
    QToolButton* btnLast = nullptr;
    QDateTimeEdit* dtpInputDate = nullptr;
    QMenu* popRecord = nullptr;
    QAction* mnuIns = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuDel = nullptr;
    QMenu* popColumn = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuSortAscending = nullptr;
    QAction* mnuSortDescending = nullptr;
    QMenu* mnugroup = nullptr;
    QAction* mnuCount = nullptr;
    QAction* mnuSum = nullptr;
    QAction* mnuAverage = nullptr;
    QAction* mnuMax = nullptr;
    QAction* mnuMin = nullptr;

    // The rows shown (null while qryData is closed).
    db::DataSet* DataSet() const { return m_ds.get(); }
    // The connection window the frame works for (may be null).
    app::TqzDBForm* ConnectionWindow() const;
    // The connection of the three queries; by default the connection window's.
    void SetConnection(db::Connection* connection);

    // Set by the host before preparing.
    QString SQL() const { return FSQL; }
    void SetSQL(const QString& sql);
    QString TableName() const { return FTableName; }
    void SetTableName(const QString& name) { FTableName = name; }
    void SetPrimary(const QStringList& names);
    bool GridType() const { return FGridType; }
    void SetGridType(bool recordPerRow);
    QString Sort() const { return FSort; }
    bool Desc() const { return FDesc; }

    // Cleans FSQL into qryData's text with the chosen sort and sets the
    // read-only state; qryData stays closed.
    void Prepare();
    // Opens qryData (with the row limit of the editors' data pages). An error is
    // shown and ends in the silent abort with the query closed; with
    // ReportOpenErrors off it reaches the caller instead, which reports it.
    void Open();
    bool ReportOpenErrors = true;
    // Closes qryData, writing the column widths first where they are kept. A
    // record being edited is posted first (PostPendingEdit); when that fails the
    // result stays open with the record as it was typed, and the error passes on.
    void Close();
    // Posts the record being edited, as moving to another record would: a run, a
    // sort or a close that reads the result again must not drop what was typed.
    // On a lost session there is nothing to post to, and the record is left as it is.
    void PostPendingEdit();
    // Throws away the record being edited and the cell being typed, in both
    // grids: a rollback takes back what the user changed, a value still being
    // typed included.
    void DiscardPendingEdit();
    // Reads the result again, near the record it was on, when it posted a change
    // outside an automatic commit since it was read: after a rollback its rows
    // would otherwise show values the server no longer has.
    void RereadChanged();
    // The changes it posted were committed: a rollback takes none of them back.
    void ForgetCommittedChanges();
    // Whether it posted a change a rollback would take back; marked so again
    // after a read that did not end the transaction holding it.
    bool ChangedUncommitted() const;
    void MarkChangedUncommitted();
    // Closes qryData as Close does, dropping a record being edited: for a window
    // that goes away without a close to ask (its destructor, its connection
    // window gone), and for a caller that posted first.
    void Discard();
    void qryDataAfterOpenClose();
    void qryDataBeforeClose();
    bool Editable() const;

    // Sorting.
    void SortByColumn(int column, const QString& key, bool desc);
    void SortByRow(int row, const QString& key, bool desc);
    void grdData1TitleClick(TColumn* column);
    void grdData2TitleClick(TColumn* row);

    // Buttons and menus.
    void btnGridTypeClick();
    void btnComHeaderClick();
    void btnUpdateClick();
    void btnInsClick();
    void btnDelClick();
    void btnFirstClick();
    void btnPrevClick();
    void btnNextClick();
    void btnLastClick();
    void grdData1EditButtonClick();
    void popColumnPopup();
    void mnuSortAscendingClick();
    void mnuSortDescendingClick();
    // Copy of the whole result, of a column title, and the aggregates of a column.
    void btnCopyClick();
    void mnuEditCopyClick();
    void ShowAggregate(const QString& function);
    // The CSV export.
    void btnCSVClick();
    // The Excel export.
    void btnExcelClick();
    int SelectedColumn = 0;
    int SelectedRow = 0;

signals:
    // qryData has been opened (true) or closed (false).
    void DataOpenChanged(bool open);

public:
    // The cell editors; each acts only on its own field types.
    bool EditLongText(int field);
    bool EditDateValue(int field);
    bool EditLobValue(int field);
    void dtpInputdateChange();
    void dtpInputDateCloseUp();
    QString GetColumnDataType(int field);

    // Painting of the cells (called by the grids after their own painting).
    void DrawCell(TqzDBGridV* grid, QPainter* p, const QRect& r, int dataColumn, TColumn* column,
                  bool highlight);

private:
    void buildUi();
    std::vector<struct ExportField> exportFields();
    // Reads every record, ending on the last one (or the first again).
    void walkAll(bool backToFirst);
    QString selectedTitle();
    QString selectedFieldName();
    void applyReadOnlyState(bool readOnly);
    TqzDBGridV* visibleGrid() const;
    void setEditButtons();
    void setColumnTitles();
    void applyColumnWidths();
    void paintKeyTitles();
    void reopenKeepingParams();
    void sortOn(int field, const QString& key, bool desc);
    void copyParams(db::Query& from, db::Query& to);
    bool rowLimitHost() const;
    int dbVer() const;
    db::Connection* connection() const { return qryData.GetConnection(); }
    // `encoding`: of the text in `bytes`, as the LOB editor gave it
    void writeLobBack(int field, const QByteArray& bytes, const QString& columnType,
                      platform::TextEncoding encoding);

    QWidget* m_owner;
    THostKind m_host = THostKind::Other;
    std::unique_ptr<db::DataSet> m_ds;
    QString FSQL;
    QString FTableName;
    QString FSort;
    bool FDesc = false;
    bool FGridType = false;
    bool FComHeader = false;
    QStringList FPrimary;
    bool m_readOnly = false;
    int m_dateField = -1;
    db::OraDateTime m_dateShown;  // the value the picker opened on
    QString m_baseSql;            // the statement before the row limit
    QString m_wrappedSql;         // the same with the row limit
};

}  // namespace qzo::grid
