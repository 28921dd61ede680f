#pragma once
// What the recovery benches share: the editors' main-window stand-in, whose
// connection combo holds the connection window of SCOTT on ORCL (bench_fixture.h), and an
// SQL window and a new procedure's source editor to type into.

#include "bench_fixture.h"
#include "editors/main_stub.h"

#include "app/base_form.h"
#include "app/object_types.h"
#include "app/options.h"
#include "controls/memo.h"
#include "editors/source/source_editor.h"
#include "platform/application.h"
#include "platform/registry.h"
#include "sql/editor_frame.h"
#include "sql/sql_window.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>

namespace qzo::bench {

// The two windows the benches type into, for one connection.
struct TRecoveryWindows {
    explicit TRecoveryWindows(MainStub& host, TBenchConnection& cw) {
        cw.DBVer = 190000;
        cw.DBVerEx = 19030000;
        host.main.resize(1000, 700);
        host.area.setParent(&host.main);
        host.area.resize(1000, 700);
        host.combo.addItem(cw.ConnectionText(), app::ComboDBFormData(&cw));
        host.combo.setCurrentIndex(0);
        sql = qzo::sql::TfrmSQL::Open(&cw);
        source = qzo::editors::TfrmSource::Open(&cw, QStringLiteral("SCOTT"), QString(), app::otProcedure,
                                                app::omSource);
        host.main.show();
    }
    controls::TqzMemo* SqlEditor() const { return sql->fraMemo->txtSQL; }
    controls::TqzMemo* SourceEditor() const { return source->fraMemo->txtSQL; }

    qzo::sql::TfrmSQL* sql = nullptr;
    qzo::editors::TfrmSource* source = nullptr;
};

}  // namespace qzo::bench
