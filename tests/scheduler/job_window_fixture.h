#pragma once
// Shared pieces of the scheduler window tests: result columns by name, the
// captions of a list and the fields of the running chains.

#include "controls/list_view.h"
#include "support/scripted_server.h"

#include <QHeaderView>
#include <QStringList>
#include <QTest>

#include <vector>

namespace qzo::scheduler::test {

inline std::vector<qzo::db::ColumnInfo> Columns(const QStringList& names) {
    std::vector<qzo::db::ColumnInfo> c;
    for (const QString& n : names)
        c.push_back({n, qzo::db::FieldType::Varchar2});
    return c;
}

// The fields of the running chains' query, in its order.
inline const QStringList kRunningFields = {"OWNER",
                                           "JOB_NAME",
                                           "JOB_SUBNAME",
                                           "CHAIN_OWNER",
                                           "CHAIN_NAME",
                                           "STEP_NAME",
                                           "STEP_JOB_SUBNAME",
                                           "STATE",
                                           "ERROR_CODE",
                                           "START_DATE",
                                           "END_DATE",
                                           "DURATION",
                                           "PAUSE",
                                           "PAUSE_BEFORE",
                                           "SKIP",
                                           "RESTART_ON_RECOVERY",
                                           "RESTART_ON_FAILURE"};

inline QStringList Headers(const qzo::controls::TqzListView* list) {
    QStringList h;
    for (int i = 0; i < list->headerItem()->columnCount(); ++i)
        h << list->headerItem()->text(i);
    return h;
}

// A click on a column's header, as the user sorts by it; the window must be shown.
inline void ClickHeader(qzo::controls::TqzListView* list, int column) {
    list->resize(1600, 200);  // every column in view
    QHeaderView* header = list->header();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// The texts of one column, top to bottom.
inline QStringList ColumnTexts(const qzo::controls::TqzListView* list, int column) {
    QStringList texts;
    for (int i = 0; i < list->ItemCount(); ++i)
        texts << list->Items(i)->text(column);
    return texts;
}

}  // namespace qzo::scheduler::test
