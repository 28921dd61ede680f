#pragma once
// The partition page of the storage frame: the key columns and the grids of
// partitions and subpartitions, which of their cells take input, typing,
// renaming, rows added and removed, the pick lists, the dialogs behind the
// ellipsis cells, the page's checks, its baseline and what the clause builders
// read of it. The frame builds it when the page is first needed.

#include "editors/storage/storage_page_host.h"
#include "editors/storage/storage_source.h"

#include <QVector>
#include <QWidget>

#include <functional>

class QSplitter;
class QToolButton;
namespace qzo::controls {
class TqzStrEdit;
class TqzStringGrid;
enum class TqzGridEditStyle;
}  // namespace qzo::controls

namespace qzo::editors {

class TfraStoragePartition : public QWidget {
    Q_OBJECT
public:
    TfraStoragePartition(IStoragePageHost& host, QWidget* parent);

    // Whether a data cell of a grid takes input (the inactive-cell rules).
    bool IsActiveCell(const qzo::controls::TqzStringGrid* grid, int col, int row) const;
    void UpdateCellEditing(qzo::controls::TqzStringGrid* grid);
    // The kind about to be shown: list or range headers, every control enabled,
    // the subpartition side closed.
    void ResetForKind();
    // After the kind's page was chosen: the subpartition bound's header and the
    // cells drawn again.
    void KindShown(TStorageType kind);
    // The side of the subpartitions, with the bar between the two grids.
    void OpenSubPartitionSide();
    bool SubPartitionSideOpen() const { return m_subSideOpen; }
    // The key edits and grids emptied, and their row settings.
    void Clear();
    // The header layouts give each key edit the width the buttons leave.
    void RelayoutHeaders();

    void btnPartInsClick(QObject* sender);
    void btnPartDelClick(QObject* sender);
    void btnFieldClick(QObject* sender);
    void grdEditButtonClick(qzo::controls::TqzStringGrid* sender);
    void grdPartitionSetEditText(qzo::controls::TqzStringGrid* sender, int col, int row,
                                 const QString& value);
    // A partition renamed in the grid takes its subpartition rows with it.
    void CarryPartitionRename(const QString& oldName, const QString& newName);
    void grdGetPickListItems(qzo::controls::TqzStringGrid* sender, int col, int row, QStringList& items);

    // Some partition is external, or one's external setting changed.
    bool HasExternalPartitions() const;
    bool ExternalPartitionsChanged() const;
    // The partitions are no longer external: each such row is marked changed
    // with empty settings.
    void ClearExternalPartitions();

    void Save();
    // The page's checks for a kind; on the first problem a warning box and the
    // silent abort.
    void Check(TStorageType kind);
    // True when the keys or rows changed so that the object must be re-created.
    bool NeedsRecreate() const;
    // The keys and rows as the clause builders read them.
    void ReadInto(TStorageModel& m) const;

    // The dialogs behind the grid's ellipsis cells; each answers true on OK and
    // then holds the new settings. By default they are the external-partition
    // and in-memory partition dialogs on the editor window.
    std::function<bool(qzo::editors::GTEXPTInf& inf)> OnExternalPartitionDialog;
    std::function<bool(const QString& ptName, const QString& subPtName, app::GTIMPTInf& inf)>
        OnInMemoryDialog;

    QSplitter* splPartition = nullptr;
    QWidget* pnlPartition = nullptr;
    QWidget* pnlPartitionHeader = nullptr;
    qzo::controls::TqzStrEdit* txtPartItem = nullptr;
    QToolButton* btnField = nullptr;
    QToolButton* btnPartIns = nullptr;
    QToolButton* btnPartDel = nullptr;
    qzo::controls::TqzStringGrid* grdPartition = nullptr;
    QWidget* pnlSubPartition = nullptr;
    QWidget* pnlSubPartitionHeader = nullptr;
    qzo::controls::TqzStrEdit* txtSubPartItem = nullptr;
    QToolButton* btnSubField = nullptr;
    QToolButton* btnSubPartIns = nullptr;
    QToolButton* btnSubPartDel = nullptr;
    qzo::controls::TqzStringGrid* grdSubPartition = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupGrid(qzo::controls::TqzStringGrid* grid, const QStringList& headers, const QList<int>& widths,
                   const QList<std::pair<int, qzo::controls::TqzGridEditStyle>>& styles);
    // Only the bar between the two sides is switched; the panes stay usable.
    void SetSplitterEnabled(bool on);
    void SetCellAfterDialog(qzo::controls::TqzStringGrid* grid, int col, int row, const QString& text);
    qzo::editors::TPartGridRows GridRows(const qzo::controls::TqzStringGrid* grid) const;

    IStoragePageHost& m_host;
    bool m_subSideOpen = false;
    QVector<int> m_savedLoadPos;
    QVector<int> m_savedSubLoadPos;
};

}  // namespace qzo::editors
