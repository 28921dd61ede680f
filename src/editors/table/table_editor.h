#pragma once
// The table editor (object-type code 45): one window per table and connection
// window with the pages definition (comment, column grid, constraint tree),
// source (the CREATE text), data, storage, privileges, cross references and
// In-Memory. Every page change reads the table afresh from the dictionary and
// takes the baselines against which later edits are measured.
//
// Opened by the catalog for code 45 (Open); GetScript builds it hidden and
// writes the table's CREATE text.

#include "editors/common/object_editor.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/table/table_alter.h"
#include "editors/table/table_ddl.h"
#include "editors/table/table_sql.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QIODevice;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
namespace qzo::app {
class TqzFormQuery;
}
namespace qzo::editors::table {
struct TIndexRef;
struct TIndexSegments;
}  // namespace qzo::editors::table
namespace qzo::controls {
class TqzComboBox;
class TqzStrEdit;
class TqzStringGrid;
class TqzTreeView;
class TqzTreeNode;
}  // namespace qzo::controls
namespace qzo::grid {
class TfraData;
}
namespace qzo::sql {
class TfraMemo;
}
namespace qzo::platform::excel {
class Worksheet;
}
namespace qzo::editors::table {
struct TTableReportDef;
struct TTableReportData;
}  // namespace qzo::editors::table

namespace qzo::editors {

class TfraCross;
class TfraGrant;
class TfraInMemory;
class TfraStorage;

class TfrmTable : public qzo::editors::TfrmObjectEditor, public IInMemoryHost {
    Q_OBJECT
public:
    // What the in-memory frame reads of the window.
    QString InMemorySchema() const override;
    QString InMemoryObjectName() const override;
    const qzo::controls::TqzStringGrid* InMemoryColumnGrid() const override { return grdColumn; }
    const TfraStorage* InMemoryStorage() const override { return fraStorage; }

    // "TABLE - " schema "." name " @ " database.
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the table or makes one; an empty name edits a
    // new table. A table that cannot be read is told and gives no window.
    static TfrmTable* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                           int openMode = 0, int defTopRecord = 0);
    // Writes the table's CREATE text into stream (UTF-16 LE for a memory buffer,
    // else in the text-file encoding of the options), as a copy under
    // newSchema.newObjectName when both are given (with its key when index is
    // set); then, by the script options, its rows as INSERT statements and its
    // indexes. Nothing for a table that cannot be read.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream, const QString& newSchema = QString(),
                          const QString& newObjectName = QString(), bool index = false);

    // The definition report of a table (a hidden editor loads it): a workbook
    // of its own in path, named after the table with excelExt and made unique,
    // or written onto a sheet the caller holds. Errors reach the caller.
    static void GetExcelFile(app::TqzDBForm* owner, const QString& repName, const QString& schema,
                             const QString& objectName, const QString& path, const QString& excelExt);
    static void GetExcelSheet(app::TqzDBForm* owner, const QString& repName, const QString& schema,
                              const QString& objectName, qzo::platform::excel::Worksheet& sheet);

    TfrmTable(const QString& schema, const QString& objectName, int openMode, int defTopRecord,
              bool scriptMode = false);
    ~TfrmTable() override;

    void ChangedIsNew() override;
    // A compile with the table editors' compiling mark set meanwhile.
    void Compile() override;
    void LoadLayout() override;
    void SaveLayout() override;
    bool CloseQuery() override;

    void SetQueryTexts();
    void LoadDefinition();
    // Reads the constraints, indexes and triggers into ConstTree() and shows
    // them in the tree (a script's hidden editor has no tree).
    void ShowConstraints();
    // The constraint tree as read: the groups CONSTRAINT, INDEX and TRIGGER with
    // their nodes in tree order. What the CREATE text, the script's indexes, a
    // rebuild's dependents and the report read; the tree shows it.
    struct TConstGroup {
        qzo::editors::table::TTreeNodeInfo top;
        QVector<qzo::editors::table::TTreeNodeInfo> items;
    };
    const QVector<TConstGroup>& ConstTree() const { return m_constTree; }
    void MakeCreateSource(QStringList& lines);
    // The named rows of the column grid and the tree's nodes in tree order.
    QVector<qzo::editors::table::TCreateColumn> GridColumns() const;
    QVector<qzo::editors::table::TTreeNodeInfo> TreeNodes() const;
    // The grid rows 1 .. RowCount-1 with their baseline cells.
    QVector<qzo::editors::table::TGridRow> GridRows() const;
    bool NeedsRebuild() const;
    // The first problem of the column grid: told, its cell selected, silent abort.
    void CheckColumnRows();
    void MakeAlterSource(QStringList& lines);
    void MakeDropSource(QStringList& lines, bool cascade);
    // The copied identity columns whose typed START WITH lies beyond the
    // copied keys (read from the table before it is copied); the others that
    // have one go to m_plan.startsMet.
    QStringList IdentityStartsKept(const QVector<table::TGridRow>& rows);
    // The key of the table's column (as it stands) that a generator of the
    // identity clause starting at start would hand out again; empty for none.
    // A rebuild that makes a dropped table again reads the keys from its copy.
    QString IdentityKeyMet(const QString& column, const QString& start, const QString& clause);

    // Grid and page handlers.
    void grdColumnSelectCell(int col, int row, bool& canSelect);
    void grdColumnSetEditText(int col, int row, const QString& value);
    void grdColumnGetPickListitems(int col, int row, QStringList& items);
    void grdColumnEditButtonClick();
    void btnColInsertClick();
    void btnColDeleteClick();
    void actColUpExecute();
    bool actColUpUpdate() const;
    void actColDownExecute();
    bool actColDownUpdate() const;
    void btnFindClick();
    void FormActivate();
    // The data page.
    QString MakeDataSelect();
    void BindDataParams(qzo::db::Query& query);
    void OpenData();
    void btnExecSQLClick();
    // The constraint menu and the table drop.
    void popConstPopup();
    void mnuConstOpenClick();
    void mnuConstNewClick();
    void mnuConstRun(int which);  // 0 drop, 1 enable, 2 disable
    void actDeleteExecute() override;
    bool actDeleteUpdate() const override;
    // A new table can always be compiled: answered No on leaving a page, its
    // typed columns are still there to create.
    bool actCompileUpdate() const override;
    bool actMoveUpdate() const;
    bool actSaveUpdate() const;
    void actSaveExecute();
    void actDataGenerateExecute();
    void actPrintExecute();
    // The print procedure: the CREATE text under the title schema.name.
    void PrintCreateText();
    void actMoveExecute();
    // Reads what each index node of a move's rebuild is rebuilt by.
    QHash<QString, qzo::editors::table::TIndexSegments>
    ReadIndexSegments(const QVector<qzo::editors::table::TIndexRef>& nodes);
    void btnGrdWhereClearClick();
    // The report items of the object menu and the output menu: one per report
    // definition of the table kind.
    void SetReportList();
    void ReportClick(QAction* item);
    // Writes the report into fileName; false (told) when the workbook could not
    // be written.
    bool SaveExcelReport(const QString& reportName, const QString& fileName);
    void FillExcelSheet(const QString& reportName, qzo::platform::excel::Worksheet& sheet);
    void FormResize();
    void Onchange();

    // The window's own fields.
    QStringList FShowFld;
    QStringList FPrimary;
    bool FNested = false;
    QStringList FDataType;
    QString FTypeSchema, FTypeName;
    QString CopySchema, CopyTable;
    bool CopyIndex = false;
    bool IsClipboardCopy = false;
    QString PKCol;
    bool FFirstActivated = false;
    // The constraint panel's stored height (-1: none), placed as the
    // splitter takes its sizes until the user moves the split (m_splitPlaced).
    int m_constHeight = -1;
    bool m_splitPlaced = false;
    void PlaceSplit();
    bool FCanOpenData = false;
    QVector<int> L_wBeforeColWidths;

    // Components, by their program names (the frame's are in TfrmObjectEditor).
    // A script's hidden editor has no tolGrid, txtFind, lstConst, popConst (nor
    // its items), fraMemo, data page controls, fraGrant or fraCross; any editor
    // makes fraCross when its page first loads (or a report reads it).
    QWidget* tabDefine = nullptr;
    qzo::controls::TqzStrEdit* txtComment = nullptr;
    QToolBar* tolGrid = nullptr;
    QAction* btnColInsert = nullptr;
    QAction* btnColDelete = nullptr;
    QAction* actColUp = nullptr;
    QAction* actColDown = nullptr;
    qzo::controls::TqzStrEdit* txtFind = nullptr;
    QAction* btnFind = nullptr;
    QSplitter* spl1 = nullptr;
    qzo::controls::TqzStringGrid* grdColumn = nullptr;
    QWidget* pnlConst = nullptr;
    qzo::controls::TqzTreeView* lstConst = nullptr;
    QMenu* popConst = nullptr;
    QAction* mnuConstOpen = nullptr;
    QAction* mnuConstDelete = nullptr;
    QAction* mnuConstNew = nullptr;
    QAction* mnuConstEnable = nullptr;
    QAction* mnuConstDisable = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QWidget* tabData = nullptr;
    qzo::grid::TfraData* fraData = nullptr;
    qzo::controls::TqzStringGrid* grdWhere = nullptr;
    qzo::controls::TqzStringGrid* grdParam = nullptr;
    qzo::controls::TqzComboBox* cmbWhere = nullptr;
    qzo::controls::TqzStrEdit* txtRecord = nullptr;
    QWidget* tabStorage = nullptr;
    TfraStorage* fraStorage = nullptr;
    QWidget* tabGrant = nullptr;
    TfraGrant* fraGrant = nullptr;
    QWidget* tabCross = nullptr;
    TfraCross* fraCross = nullptr;
    QWidget* tabInMemory = nullptr;
    TfraInMemory* fraInMemory = nullptr;
    QAction* btnExecSQL = nullptr;
    QAction* btnGrdWhereClear = nullptr;
    QAction* btnWhere = nullptr;
    QAction* btnField = nullptr;
    QAction* btnExec = nullptr;
    QAction* actMove = nullptr;
    QAction* actDataGenerate = nullptr;
    QAction* actOutput = nullptr;
    QAction* actPrint = nullptr;
    QAction* actSave = nullptr;
    QMenu* popOutput = nullptr;

    std::unique_ptr<app::TqzFormQuery> qryTable, qryColumn, qryConst1, qryConst2, qryConst3, qryNested,
        qryConstRef, qryLobStrage, qryLenSem, qryTmpTblNm, qryWork;

    // The image index of a tree node (its kind).
    static int NodeImage(const qzo::controls::TqzTreeNode* node);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    // TfrmObjectEditor
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource, tabData, tabGrant, tabCross}; }
    void LoadPage() override;
    void CheckCompile() override;
    void BuildStatements(QStringList& list) override;
    bool ConfirmStatements(const QStringList& list) override;
    void FillScript(qzo::app::TDDLScript& script, const QStringList& lines) override;
    void DiscardEdits() override;
    void AfterNames() override;
    void AfterIsNew() override;
    bool AfterFailedRun() override;
    // A rebuild drops the table and makes it again: none of its statements stays done.
    bool KeepsRanStatements() const override { return !m_plan.rebuildRun; }
    void AfterCompile() override;
    controls::TqzMemo* CodeAssistMemo() const override;
    void UpdateActions() override;

private:
    void BuildComponents();
    void BuildDefinePage();
    void BuildDataPage();
    // The cross-reference frame on its page, when it is not there yet.
    void BuildCrossFrame();
    void BuildConstMenu();
    // Tells the user that the rebuild's backup copy is still there.
    void ShowBackupLeft(const QString& copy);
    int DBVer() const;
    int DBVerEx() const;
    bool DBAMode() const;
    void BindOwnerName(qzo::db::Query& q);
    QString ReadLong(qzo::db::Query& q, int field, bool trim = false) const;
    // Runs a statement about the table (owner and name bound by position when it
    // has parameters) on the work query and hands each row to `row`; the query
    // is closed however this ends.
    void ReadRows(const QString& sql, const std::function<void(qzo::db::Query&)>& row);
    // The column lists of a statement that gives, for the table's owner and
    // name, rows of `keyFields` key fields and a column name, in order: the
    // columns by key, the key's fields joined by NUL.
    QHash<QString, QStringList> ColumnLists(const QString& sql, int keyFields);
    // The DDL a rebuild re-creates: indexes, triggers and referencing foreign
    // keys, then the privileges; stops the compile when one cannot be written.
    QStringList CaptureDependents(bool* cascade);
    QString DependentScript(int objectType, const QString& owner, const QString& name);
    // The report as SaveExcelReport writes it; every failure is thrown.
    void WriteExcelReport(const QString& reportName, const QString& fileName);
    qzo::editors::table::TTableReportData ReportData(const qzo::editors::table::TTableReportDef& def);
    // The rows as INSERT statements into the script or the data file.
    void WriteRows(QIODevice* stream, bool memory, const QString& newObjectName);
    qzo::controls::TqzTreeNode* AddNode(qzo::controls::TqzTreeNode* parent, const QString& text, int image,
                                        const QStringList& subItems);
    // The tree made afresh from ConstTree(), expanded and its names never cut.
    void ShowConstTree();

    int m_defTopRecord = 0;
    // A script's hidden editor: the CREATE text, kept here instead of the source page.
    QString m_scriptText;
    QVector<TConstGroup> m_constTree;
    bool m_shown = false;
    bool m_switching = false;  // the program, not the user, changes the controls
    bool m_settingCell = false;
    bool m_rebuildClauses = false;    // a rebuild's CREATE carries LOB and nested-table clauses
    bool m_copyBackIdentity = false;  // the rows follow the CREATE: identity columns take them BY DEFAULT
    // What the compile's statements hold: a rebuild (backup copy, drop, create,
    // dependents) and the questions it needs before it runs.
    struct TCompilePlan {
        bool rebuildRun = false;
        bool backup = false;
        bool hasLong = false;
        bool keepsNoRows = false;
        QString copy;           // the backup copy's name
        QString copyStatement;  // the statement that makes it
        // The table's DROP and the first statement after it: a refused one
        // ends the run, so nothing is copied into a table that was not made
        // again, nor into the one that could not be dropped.
        QString dropStatement, createStatement;
        // The identity columns whose typed START WITH meets the keys (copied
        // ones in a rebuild), each "column START WITH n (key)": their
        // generator goes on after the keys instead, which the user is asked
        // to accept.
        QStringList startsMet;
        // The table's invisible columns, quoted: the editor does not show
        // them, and neither the copy (SELECT *) nor the new CREATE has them.
        QStringList invisible;
        // What the rebuild makes again after its CREATE: the table's columns
        // as the copy holds them (for the copy-back) and the dependents'
        // statements (indexes, triggers, referencing keys, grants).
        QVector<qzo::editors::table::TCurrentColumn> current;
        QStringList dependents;
        // The rebuild takes up one whose CREATE was refused after the DROP ran.
        bool resumed = false;
    } m_plan;
    // A rebuild whose CREATE the server refused after the table was dropped:
    // the table is gone, its rows wait in the copy (none without a backup) and
    // what stood on it was not made again. The next compile of the table's
    // CREATE takes it up from there instead of copying and dropping a table
    // that is no longer there.
    struct TDroppedTable {
        QString copy;
        bool hasLong = false;
        QVector<qzo::editors::table::TCurrentColumn> current;
        QStringList dependents;
    };
    std::optional<TDroppedTable> m_dropped;
    // Whether the table named (by default the one in the boxes) stands in the
    // table's schema on the server.
    bool TableExists(const QString& name = QString());
    int m_selCol = 1, m_selRow = 1;
};

}  // namespace qzo::editors
