#include "grid/bookmark_list.h"

#include <QCoreApplication>

namespace qzo::grid {

TBookmarkList::TBookmarkList(TGridDataLink* link) : m_link(link) {
    QObject::connect(link, &TGridDataLink::recordStored, link, [this](int r) { recordStored(r); });
    QObject::connect(link, &TGridDataLink::recordRemoved, link, [this](int r) { recordRemoved(r); });
    m_linkActive = link->Active();
}

int TBookmarkList::currentBookmark() const {
    if (!m_linkActive || !m_link->Active())
        throw EInvalidGridOperation(QCoreApplication::translate(
            "qzo::grid::TBookmarkList", "データセットは閉じているため, この操作は実行できません"));
    return m_link->CurrentBookmark();
}

bool TBookmarkList::Find(int bookmark, int& index) {
    if (bookmark == m_cacheBookmark && m_cacheIndex >= 0) {
        index = m_cacheIndex;
        return m_cacheFind;
    }
    int low = 0, high = Count() - 1;
    bool found = false;
    while (high >= low) {
        const int mid = (low + high) / 2;
        if (m_list[size_t(mid)] < bookmark) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (m_list[size_t(mid)] == bookmark) {
                found = true;
                low = mid;
            }
        }
    }
    index = low;
    m_cacheBookmark = bookmark;
    m_cacheIndex = low;
    m_cacheFind = found;
    return found;
}

int TBookmarkList::IndexOf(int bookmark) {
    int index = -1;
    return Find(bookmark, index) ? index : -1;
}

bool TBookmarkList::CurrentRowSelected() {
    const int bm = currentBookmark();
    int index = 0;
    return bm >= 0 && Find(bm, index);
}

void TBookmarkList::SetCurrentRowSelected(bool value) {
    const int bm = currentBookmark();
    if (bm < 0)
        return;
    int index = 0;
    if (Find(bm, index) == value)
        return;
    if (value)
        m_list.insert(m_list.begin() + index, bm);
    else
        m_list.erase(m_list.begin() + index);
    invalidateCache();
    if (OnRowChanged)
        OnRowChanged(bm);
}

void TBookmarkList::Clear() {
    if (m_list.empty())
        return;
    m_list.clear();
    invalidateCache();
    changed();
}

void TBookmarkList::SelectAll(int count) {
    currentBookmark();
    m_list.resize(size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i)
        m_list[size_t(i)] = i;
    invalidateCache();
    changed();
}

void TBookmarkList::Delete() {
    currentBookmark();
    m_link->DisableControls();
    try {
        while (!m_list.empty()) {
            const int bm = m_list.back();
            if (!m_link->GotoBookmark(bm)) {
                m_list.pop_back();
                continue;
            }
            m_link->Delete();  // the entry goes with the record (recordRemoved)
        }
    } catch (...) {
        invalidateCache();
        m_link->EnableControls();
        throw;
    }
    invalidateCache();
    m_link->EnableControls();
    changed();
}

bool TBookmarkList::Refresh() {
    currentBookmark();
    m_link->CheckBrowseMode();
    bool removed = false;
    for (int i = Count() - 1; i >= 0; --i)
        if (!m_link->BookmarkValid(m_list[size_t(i)])) {
            m_list.erase(m_list.begin() + i);
            removed = true;
        }
    invalidateCache();
    if (removed)
        changed();
    return removed;
}

void TBookmarkList::LinkActive(bool active) {
    Clear();
    m_linkActive = active;
}

void TBookmarkList::recordStored(int record) {
    for (int& bm : m_list)
        if (bm >= record)
            ++bm;
    invalidateCache();
}

void TBookmarkList::recordRemoved(int record) {
    auto it = std::lower_bound(m_list.begin(), m_list.end(), record);
    if (it != m_list.end() && *it == record)
        it = m_list.erase(it);
    for (; it != m_list.end(); ++it)
        --*it;
    invalidateCache();
}

// ---- TGridSelection -----------------------------------------------------------

bool TGridSelection::ColumnSelected(int dataColumn) const {
    if (AllFields)
        return true;
    return dataColumn >= std::min(ColStart, ColEnd) && dataColumn <= std::max(ColStart, ColEnd);
}

std::vector<int> TGridSelection::SelectedColumns(int columnCount) const {
    std::vector<int> out;
    int from = AllFields ? 0 : std::max(0, std::min(ColStart, ColEnd));
    int to = AllFields ? columnCount - 1 : std::min(columnCount - 1, std::max(ColStart, ColEnd));
    for (int c = from; c <= to; ++c)
        out.push_back(c);
    return out;
}

bool TGridSelection::BeginStep(bool extend, int direction) {
    if (!extend) {
        ClearRows();
        return false;
    }
    const int current = m_link->CurrentBookmark();
    if (!m_selecting) {
        m_anchor = current;
        m_rows->SetCurrentRowSelected(true);
        m_selecting = true;
        return true;
    }
    // a step back towards the anchor gives up the record it leaves
    const int cmp = current < m_anchor ? -1 : (current > m_anchor ? 1 : 0);
    if (cmp == -direction) {
        m_rows->SetCurrentRowSelected(false);
        return false;
    }
    return true;
}

void TGridSelection::ClearRows() {
    m_rows->Clear();
    m_selecting = false;
    m_anchor = -1;
}

}  // namespace qzo::grid
