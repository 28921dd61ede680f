#pragma once
// The selected records of a data grid (its SelectedRows) and the block
// selection around them, without any widget.
//
// TBookmarkList keeps the selected records as bookmarks in the data set's order
// and follows the link when records are stored or removed, so an entry keeps
// naming the same record. TGridSelection adds the selected range of data
// columns (ColStart..ColEnd, in either order) or whole records, and the
// keyboard range selection of records from an anchor.

#include "grid/grid_data_link.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace qzo::grid {

class TBookmarkList {
public:
    explicit TBookmarkList(TGridDataLink* link);
    TBookmarkList(const TBookmarkList&) = delete;
    TBookmarkList& operator=(const TBookmarkList&) = delete;

    int Count() const { return int(m_list.size()); }
    const std::vector<int>& Items() const { return m_list; }

    // The current record's membership. Throws EInvalidGridOperation while the
    // link is closed.
    bool CurrentRowSelected();
    void SetCurrentRowSelected(bool value);
    void Clear();
    // Selects the records 0..count-1.
    void SelectAll(int count);
    // Whether the bookmark is selected; index gets its position or where it belongs.
    bool Find(int bookmark, int& index);
    int IndexOf(int bookmark);
    // Deletes every selected record from the data set, last first. Asks nothing.
    void Delete();
    // Drops the entries of records the data set no longer has; true when any.
    bool Refresh();
    void LinkActive(bool active);

    // Repaint of one row (the grid row of a record) or of everything.
    std::function<void(int record)> OnRowChanged;
    std::function<void()> OnChanged;

private:
    int currentBookmark() const;
    void invalidateCache() {
        m_cacheBookmark = -1;
        m_cacheIndex = -1;
    }
    void recordStored(int record);
    void recordRemoved(int record);
    void changed() {
        if (OnChanged)
            OnChanged();
    }

    TGridDataLink* m_link;
    std::vector<int> m_list;
    int m_cacheBookmark = -1;
    int m_cacheIndex = -1;
    bool m_cacheFind = false;
    bool m_linkActive = false;
};

// The selected block: records of the bookmark list times a range of data
// columns, or whole records.
class TGridSelection {
public:
    TGridSelection(TBookmarkList* rows, TGridDataLink* link) : m_rows(rows), m_link(link) {}

    int ColStart = 0;
    int ColEnd = 0;
    bool AllFields = false;

    // Whether a data column lies in the selected range.
    bool ColumnSelected(int dataColumn) const;
    // The selected data columns in order, clamped to 0..columnCount-1.
    std::vector<int> SelectedColumns(int columnCount) const;

    // Keyboard range selection of records: call before the link moves by
    // direction (+1 or -1). With extend, the first step anchors at the current
    // record and selects it; a step back towards the anchor deselects the record
    // left; answers whether the record reached must be selected after the move.
    bool BeginStep(bool extend, int direction);
    void EndSelecting() { m_selecting = false; }
    void ClearRows();  // clears the selected records and ends a range selection

private:
    TBookmarkList* m_rows;
    TGridDataLink* m_link;
    bool m_selecting = false;
    int m_anchor = -1;
};

}  // namespace qzo::grid
