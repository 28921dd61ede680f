#pragma once
// Shared pieces of the scheduler window tests: result columns by name and the
// captions of a list.

#include "controls/list_view.h"
#include "support/scripted_server.h"

#include <QStringList>

#include <vector>

namespace qzo::scheduler::test {

inline std::vector<qzo::db::ColumnInfo> Columns(const QStringList& names) {
    std::vector<qzo::db::ColumnInfo> c;
    for (const QString& n : names)
        c.push_back({n, qzo::db::FieldType::Varchar2});
    return c;
}

inline QStringList Headers(const qzo::controls::TqzListView* list) {
    QStringList h;
    for (int i = 0; i < list->headerItem()->columnCount(); ++i)
        h << list->headerItem()->text(i);
    return h;
}

}  // namespace qzo::scheduler::test
