#pragma once
// The In-Memory column store settings of a table, materialized view, tablespace
// or partition: loading, clauses for CREATE or ALTER, checks and change tracking,
// the per-column settings and the size estimate of a table in the column store.
//
// The frame works for the nearest TqzForm above it (its host); a host that
// implements IInMemoryHost gives the frame what it reads of the host's own
// controls. Nothing runs below server 12.1.0.2 (DBVerEx 12010002).

#include "app/server_release.h"
#include "app/system_info.h"
#include "editors/storage/inmemory_estimate.h"
#include "editors/storage/inmemory_sql.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
namespace qzo::app {
class TqzForm;
}
namespace qzo::app {
class TqzFormQuery;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzNumEdit;
class TqzStringGrid;
}  // namespace qzo::controls

namespace qzo::editors {

class TfraStorage;

// What the frame reads of its host window.
class IInMemoryHost {
public:
    virtual ~IInMemoryHost() = default;
    // The schema and name boxes: a new object's schema and name.
    virtual QString InMemorySchema() const = 0;
    virtual QString InMemoryObjectName() const = 0;
    // The table editor's column grid (header row, one row per column, the blank
    // input row last; columns 1 name, 2 type, 3 length, 4 NOT NULL mark, 5
    // default, 6 comment). None for other hosts.
    virtual const qzo::controls::TqzStringGrid* InMemoryColumnGrid() const { return nullptr; }
    // The storage frame whose PCTFREE and INITRANS the estimate uses.
    virtual const TfraStorage* InMemoryStorage() const { return nullptr; }
};

class TfraInMemory : public QWidget {
    Q_OBJECT
public:
    explicit TfraInMemory(QWidget* parent = nullptr);
    ~TfraInMemory() override;

    void ShowData(TInMemoryObjectType objectType, const QString& schema, const QString& objName,
                  const QString& ptName, const QString& subPtName, const app::GTIMPTInf& imInf, bool newObj);
    // The In-Memory clauses of a CREATE for a new object, or the ALTER statements
    // for an existing one.
    void GetSource(QStringList& lines);
    // Validates the column grid; a warning and the silent abort on the first problem.
    void Check();
    bool IsChange() const;
    // True takes all controls and the grid as the baseline.
    void Save(bool take = true);
    void SetIsNewObj(bool on);
    void SetIsForce(bool on);
    void SetIsDropCreate(bool on);
    bool SaveFlag() const { return L_bSave; }
    bool IsNewObj() const { return FIsNewObj; }
    bool IsForce() const { return FIsForce; }
    bool IsDropCreate() const { return L_bDropCreate; }
    TInMemoryObjectType ObjType() const { return FObjType; }

    // The dictionary query of a kind of object.
    static QString fncGetInMemorySQL(qzo::editors::TInMemoryQuery kind) {
        return qzo::editors::InMemoryQueryText(kind);
    }
    // The table clause of what the frame shows ("" when nothing is due).
    QString fncGetTableClause() const;

    // The screen rules: which groups are shown and enabled.
    void prcSetScreenCtrl();
    // The status display of a table or materialized view.
    void prcShowInMemoryStatus();
    bool fncCanReadColumnLevel();

    // Grid handlers; rows are the grid's data rows, from 0.
    bool grdColumnSelectCell(int col, int row);
    QStringList grdColumnGetPickListitems(int col, int row) const;
    void grdColumnSelectListItems(int col, int row, int index);
    void grdColumnSetEditText(int col, int row, const QString& value);
    void FrameResize();

    void btnAllSelectClick();
    void btnAllReleaseClick();
    void btnAllCompClick();
    void btnGetRecCntClick();
    void btnImRefreshClick();
    void BtnDebugClick();
    void btnCalcSizeClick();
    void CalcInMemorySize();
    qint64 fncGetBlockSize();
    const qzo::editors::TAryCompInfo& CompInfo() const { return L_wCompInfo; }

    // The grid cell text (data rows from 0) and its baseline.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    bool IsChangedRow(int row) const;
    bool IsGridChanged() const;

    qzo::controls::TqzCheckBox* chkTBLUse = nullptr;
    QGroupBox* grpTable = nullptr;
    QLabel* lblTBLComp = nullptr;
    qzo::controls::TqzComboBox* cmbTBLComp = nullptr;
    QLabel* lblTBLPriority = nullptr;
    qzo::controls::TqzComboBox* cmbTBLPriority = nullptr;
    QLabel* lblTBLDistribute = nullptr;
    qzo::controls::TqzComboBox* cmbTBLDistribute = nullptr;
    QLabel* lblTBLDuplicate = nullptr;
    qzo::controls::TqzComboBox* cmbTBLDuplicate = nullptr;
    QGroupBox* grpSize = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblSize = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblRefSize = nullptr;
    QLabel* Label5 = nullptr;
    qzo::controls::TqzNumEdit* txtRecCnt = nullptr;
    QPushButton* btnGetRecCnt = nullptr;
    QLabel* Label3 = nullptr;
    qzo::controls::TqzNumEdit* txtDataLen = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* btnCalcSize = nullptr;
    QLabel* lblImArea = nullptr;
    QLabel* lblImAreaSize = nullptr;
    QProgressBar* prgImSize = nullptr;
    QPushButton* btnImRefresh = nullptr;
    qzo::controls::TqzCheckBox* chkCOLUse = nullptr;
    QGroupBox* grpColumn = nullptr;
    QLabel* lblAllComp = nullptr;
    qzo::controls::TqzComboBox* cmbAllComp = nullptr;
    QPushButton* btnAllSelect = nullptr;
    QPushButton* btnAllRelease = nullptr;
    QPushButton* btnAllComp = nullptr;
    QWidget* pnlColumn = nullptr;
    // The column grid: one row per table column, in the table grid's row order;
    // column 2 holds the column's compression, columns 0 and 5 hold "1" or
    // nothing (drawn as check boxes). The frame holds the rows itself (Cell,
    // SetCell, RowCount), which is all the clauses, checks and estimate read; the
    // grid that shows them is built when its panel is first shown, or here when
    // asked for, so a frame never shown (a script's hidden editor) builds none.
    QTableWidget* Grid();
    // Null while the grid is not built.
    QTableWidget* BuiltGrid() const { return m_grid; }
    int RowCount() const { return int(m_cells.size()); }
    QLabel* lblGrant = nullptr;
    QPushButton* BtnDebug = nullptr;

signals:
    void Changed();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    bool FIsNewObj = false;
    bool FIsForce = false;

private:
    friend class TInMemoryGridDelegate;
    void BuildComponents();
    app::TqzForm* OwnerEditor() const;
    IInMemoryHost* Host() const;
    int DBVerEx() const;
    bool Active() const { return DBVerEx() >= qzo::app::release::kOracle12_1_0_2Ex; }
    void SetHostModified();
    // The use mark clicked or toggled with the space bar.
    void ToggleUse(int col, int row);
    void OnClick(QObject* sender);
    void OnChange();

    void prcInitTableCombo();
    void prcInitCompList();
    void prcShowColumn();
    void prcLoadColumnLevel();
    void prcLoadEstimateSetting();
    void prcSaveEstimateSetting();
    QStringList prcGetColumnNames();
    void SaveAllBaselines();
    void SaveGrid();
    void SetRowCount(int rows);
    // The grid built on the rows held, with the state set while it was not.
    void BuildGrid();
    // The grid's items made anew from the rows held.
    void FillGrid();
    void SetCurrentCell(int row, int col);
    void SetGridEnabled(bool on);
    void BindByPosition(app::TqzFormQuery& query, const QStringList& values) const;
    qzo::editors::TInMemorySettings Settings() const;
    QList<qzo::editors::TInMemoryColumn> Columns() const;
    static void SelectItem(qzo::controls::TqzComboBox* combo, const QString& text);

    TInMemoryObjectType FObjType = TInMemoryObjectType::NONE;
    QString FSchema;
    QString FObjName;
    QString FPTName;
    QString FSubPTName;
    app::GTIMPTInf FIMInf;
    QStringList L_sColCompLst;
    bool L_bSave = true;
    bool L_bDropCreate = false;
    // During a load, whether the column-level view can be read: asked of the
    // server once for the load, not by each part of it that needs it.
    bool m_loading = false;
    std::optional<bool> m_columnLevelReadable;
    qzo::editors::TAryCompInfo L_wCompInfo;
    QVector<QStringList> m_gridSave;
    // The grid's rows, each of kColumns cells; the grid, once built, shows them.
    QVector<QStringList> m_cells;
    QTableWidget* m_grid = nullptr;
    // What the grid takes when built: its current cell and whether it is enabled.
    int m_currentRow = -1;
    int m_currentCol = -1;
    bool m_gridEnabled = true;
    bool m_settingCell = false;

    std::unique_ptr<app::TqzFormQuery> qryInMemory, qryLenSem, qryGrant, qryImSize, qryImObjSize, qryImCmpChk,
        qrySub;
};

}  // namespace qzo::editors
