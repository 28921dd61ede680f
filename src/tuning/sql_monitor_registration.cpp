#include "tuning/sql_monitor_registration.h"

#include "app/catalog.h"
#include "tuning/sql_crud.h"
#include "tuning/sql_monitor.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::tuning {

void RegisterSQLMonitorTools() {
    using namespace qzo::app;
    using qzo::tuning::TfrmSQLCRUD;
    using qzo::tuning::TfrmSQLMonitor;

    TWindowKind monitor;
    monitor.name = QStringLiteral("TfrmSQLMonitor");
    monitor.caption = QCoreApplication::translate("qzo::tuning::TfrmSQLMonitor", "リアルタイムSQLモニタ");
    monitor.open = [](TqzDBForm* cw, const TOpenRequest&) -> QWidget* { return TfrmSQLMonitor::Open(cw); };
    catalog().AddWindowKind(std::move(monitor));

    // Real-time monitoring came with server 19: other connections cannot use it.
    TCommand open = catalog().Command(QStringLiteral("actViewSQLMonitor"));
    open.enabled = [](TqzDBForm* cw) { return qzo::tuning::SQLMonitorSupports(cw); };
    open.run = [](TqzDBForm* cw) { TfrmSQLMonitor::Open(cw); };
    catalog().AddCommand(std::move(open));

    TWindowKind matrix;
    matrix.name = QStringLiteral("TfrmSQLCRUD");
    matrix.caption = QCoreApplication::translate("qzo::tuning::TfrmSQLCRUD", "テーブルアクセス表");
    matrix.open = [](TqzDBForm* cw, const TOpenRequest&) -> QWidget* { return TfrmSQLCRUD::Open(cw); };
    catalog().AddWindowKind(std::move(matrix));

    TCommand crud = catalog().Command(QStringLiteral("actViewSQLCRUD"));
    crud.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    crud.run = [](TqzDBForm* cw) { TfrmSQLCRUD::Open(cw); };
    catalog().AddCommand(std::move(crud));
}

}  // namespace qzo::tuning
