#include "plsql/depth_list.h"

#include "platform/application.h"

#include <QCoreApplication>

namespace qzo::plsql {

namespace {
[[noreturn]] void indexError(int index) {
    throw qzo::platform::Exception(
        QCoreApplication::translate("qzo::plsql::TDepthList", "リストのインデックスが範囲を超えています (%1)")
            .arg(index));
}
}  // namespace

int TDepthList::Add(int nameSpace, const QString& schema, const QString& objectName) {
    const int index = m_count;
    Insert(index, nameSpace, schema, objectName);
    return index;
}

void TDepthList::Insert(int index, int nameSpace, const QString& schema, const QString& objectName) {
    if (m_count == m_capacity) {
        const int delta = m_capacity > 64 ? m_capacity / 4 : (m_capacity > 8 ? 16 : 4);
        SetCapacity(m_capacity + delta);
    }
    for (int i = m_count; i > index; --i)
        m_list[size_t(i)] = std::move(m_list[size_t(i - 1)]);
    m_list[size_t(index)] = TDepthItem{nameSpace, schema, objectName};
    ++m_count;
}

void TDepthList::Delete(int index) {
    if (index < 0 || index >= m_count)
        indexError(index);
    for (int i = index; i < m_count - 1; ++i)
        m_list[size_t(i)] = std::move(m_list[size_t(i + 1)]);
    m_list[size_t(m_count - 1)] = TDepthItem{};
    --m_count;
}

void TDepthList::Clear() {
    if (m_count == 0)
        return;
    m_list.clear();
    m_count = 0;
    m_capacity = 0;
}

void TDepthList::SetCapacity(int capacity) {
    m_list.resize(size_t(std::max(capacity, 0)));
    m_capacity = std::max(capacity, 0);
    m_count = std::min(m_count, m_capacity);
}

const TDepthItem& TDepthList::at(int index) const {
    if (index < 0 || index >= m_count)
        indexError(index);
    return m_list[size_t(index)];
}

TDepthItem& TDepthList::at(int index) {
    if (index < 0 || index >= m_count)
        indexError(index);
    return m_list[size_t(index)];
}

}  // namespace qzo::plsql
