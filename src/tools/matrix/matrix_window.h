#pragma once
// The object matrix "マトリックス表": for the objects selected in its connection
// window's list, which objects reference them, which they reference, or which
// columns the selected tables, views, clusters and indexes have, as a cross
// table; written to a workbook from a template or copied to the clipboard.
// Several may be open at once; each goes with its connection window and reads
// the selection again on every refresh.

#include "tools/matrix/matrix_model.h"
#include "tools/matrix/matrix_sql.h"
#include "tools/output/grid_tool_window.h"

#include <memory>

class QMenu;
class QTabWidget;
class QTreeWidgetItem;

namespace qzo::controls {
class TqzStringGrid;
}

namespace qzo::tools {

class TfrmMatrix : public TfrmGridToolWindow {
    Q_OBJECT
public:
    // Opens a new window for the connection window; the first refresh's error
    // reaches the caller, and the window is gone then.
    static TfrmMatrix* ShowWindow(app::TqzDBForm* owner);

    TfrmMatrix();
    ~TfrmMatrix() override;

    void Reload() override;
    QString LayoutKey() const override { return QStringLiteral("MATRIX"); }

    TMatrixView ActiveView() const;
    void pagMatrixChange();
    void actExcelExecute() override;
    void actCopyExecute() override;

    // The table as the last refresh built it.
    const TMatrixTable& Table() const { return m_table; }

    QTabWidget* pagMatrix = nullptr;
    QWidget* tabObject2 = nullptr;
    QWidget* tabObject1 = nullptr;
    QWidget* tabField = nullptr;
    qzo::controls::TqzStringGrid* grdMatrix = nullptr;
    QMenu* mnuObject = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryObject;
    std::unique_ptr<app::TqzFormQuery> qryIndex;
    std::unique_ptr<app::TqzFormQuery> qryTable;
    std::unique_ptr<app::TqzFormQuery> qryLenSem;
    bool L_bAccessDbaTable = false;

protected:
    void AfterCreate() override;

private:
    QList<QTreeWidgetItem*> SelectedItems() const;
    bool L_fncAccessDbaTable();
    // Each walks the selected objects into the builder; false when the user
    // stopped the walk with Esc before its end.
    bool ReloadObjects(TMatrixBuilder& builder, TMatrixView view);
    bool ReloadColumns(TMatrixBuilder& builder, const QString& lengthSemantics);
    void ShowTable();

    TMatrixTable m_table;
};

}  // namespace qzo::tools
