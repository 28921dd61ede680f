#pragma once
// The shell's catalog for tests; the connection window stand-in it opens windows for
// is FakeDBForm (support/stand_ins.h).

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/db_form.h"
#include "app/services.h"
#include "shell/main_window.h"
#include "support/stand_ins.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>

// The catalog as main.cpp fills it for the shell, with a stand-in connection
// subsystem whose services do nothing (a test provides the ones it watches) and
// pages that open nowhere; restored when the test ends.
struct ShellCatalogKeep {
    qzo::app::CatalogSnapshot keepCatalog;
};
struct ShellCatalog : ShellCatalogKeep {
    ShellCatalog() {
        using namespace qzo::app;
        RegisterPlanned();
        qzo::shell::RegisterShell();
        Catalog& c = catalog();
        c.Provide<SvcOpenUrl>([](const QUrl&) { return false; });
        c.Provide<SvcLogon>([](const qzo::app::TLogonRequest&) {});
        c.Provide<SvcExecProc>([](qzo::app::TqzDBForm*, const QString&, const QString&, int) {});
        c.Provide<SvcUserCommandClick>([](qzo::app::TqzDBForm*, QAction*) {});
        c.Provide<SvcReportClick>([](qzo::app::TqzDBForm*, QAction*) {});
        c.Provide<SvcSetCommandList>([](qzo::app::TqzDBForm*) {});
        c.Provide<SvcSetReportList>([](qzo::app::TqzDBForm*) {});
        c.Provide<SvcSetShortCut>([](qzo::app::TqzDBForm*) {});
        c.Provide<SvcSetOptionKeepAlive>([](qzo::app::TqzDBForm*) {});
        c.Provide<SvcApplyOptions>([](qzo::app::TqzDBForm*, bool) {});
    }
};
