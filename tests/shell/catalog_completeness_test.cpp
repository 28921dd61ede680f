// Every object-type code and every command of the main window has an owner in
// the catalog: a built entry, or one planned until its window is built.
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/object_types.h"
#include "controls/register_controls.h"
#include "shell/fake_db_form.h"
#include "shell/main_window.h"
#include "support/settings_sandbox.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

using namespace qzo::app;
using namespace qzo::shell;

using qzo::app::catalog;

namespace {

class CatalogCompleteness : public SettingsTest, public ShellCatalog {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        qzo::controls::RegisterControls();
    }
    void TearDown() override {
        m_main.reset();
        SettingsTest::TearDown();
    }
    TfrmMain* make() {
        m_main = std::make_unique<TfrmMain>();
        return m_main.get();
    }
    std::unique_ptr<TfrmMain> m_main;
};

void collect(const QList<QAction*>& actions, QStringList& names) {
    for (QAction* a : actions) {
        if (a->menu())
            collect(a->menu()->actions(), names);
        else if (a->objectName().startsWith(QLatin1String("act")))
            names << a->objectName();
    }
}

}  // namespace

TEST_F(CatalogCompleteness, EveryObjectTypeCodeHasAnEditorKindOrNoneByDesign) {
    const QList<int> none = qzo::app::ObjectTypesWithoutEditor();
    for (const ObjectTypeEntry& e : ObjectTypeTable()) {
        const qzo::app::TWindowKind* kind = catalog().FindWindowKindFor(e.code);
        EXPECT_TRUE(kind || none.contains(e.code))
            << "object type " << e.code << " (" << e.name << ") has no owner";
        EXPECT_FALSE(kind && none.contains(e.code)) << e.code;
    }
    // The editors of the dispatch table, by class.
    EXPECT_EQ(catalog().WindowKindFor(otTablePartition).name, QStringLiteral("TfrmTable"));
    EXPECT_EQ(catalog().WindowKindFor(otIndexPartition).name, QStringLiteral("TfrmIndex"));
    EXPECT_EQ(catalog().WindowKindFor(otLoginUser).name, QStringLiteral("TfrmUser"));
    for (int code : {otJavaSource, otProcedure, otFunction, otPackage, otPackageBody, otType, otTypeBody})
        EXPECT_EQ(catalog().WindowKindFor(code).name, QStringLiteral("TfrmSource")) << code;
    qzo::app::TOpenRequest table;
    table.objectType = otTable;
    EXPECT_THROW(catalog().OpenObject(nullptr, table), qzo::app::ENotBuilt);
}

TEST_F(CatalogCompleteness, EveryCommandOfTheMenusAndBarsIsInTheCatalog) {
    TfrmMain* main = make();
    QStringList names;
    collect(main->menuBar()->actions(), names);
    collect(main->EditorPopup()->actions(), names);
    for (QToolBar* bar : main->findChildren<QToolBar*>())
        collect(bar->actions(), names);
    ASSERT_GT(names.size(), 30);
    for (const QString& name : names)
        EXPECT_TRUE(catalog().FindCommand(name)) << name.toStdString() << " has no owner";

    // The commands whose windows come with later subsystems are planned.
    const QStringList planned = {
        "actViewSQL",          "actViewScript",      "actViewField",        "actViewTemplate",
        "actViewComp",         "actViewSQLCatch",    "actViewSQLMonitor",   "actViewSQLCRUD",
        "actToolIndexAdviser", "actToolDBTest",      "actToolScriptOption", "actToolOptionMigration",
        "actToolCommandSetup", "actToolReportSetup", "actAdminUser",        "actAdminStorage",
        "actAdminSession",     "actAdminLock",       "actAdminJob",         "actAdminDatabase",
        "actAdminCDB",         "actAdminInMemory",   "actAdminPerform",     "actAdminDustBox",
        "actAdminExport",      "actAdminExportdp",   "actAdminImport",      "actAdminImportdp",
        "actAdminLoad",        "actAdminStatsPack",  "actHelpSupport"};
    for (const QString& name : planned) {
        const qzo::app::TCommand* command = catalog().FindCommand(name);
        ASSERT_TRUE(command) << name.toStdString();
        EXPECT_FALSE(command->Built()) << name.toStdString();
        // in its menus, greyed, saying why; on no tool bar
        QAction* action = main->findChild<QAction*>(name);
        ASSERT_TRUE(action) << name.toStdString();
        EXPECT_FALSE(action->isEnabled()) << name.toStdString();
        EXPECT_EQ(action->toolTip(), qzo::app::NotBuiltTip()) << name.toStdString();
        EXPECT_EQ(action->text(), command->caption) << name.toStdString();
        for (QToolBar* bar : main->findChildren<QToolBar*>())
            EXPECT_FALSE(bar->actions().contains(action)) << name.toStdString();
    }
    // the connection's state does not enable them
    auto* cw = FakeDBForm::open(main, QStringLiteral("SCOTT"), QStringLiteral("ORCL"), 1);
    main->prcfObjectFrontShow(cw);
    for (const QString& name : planned)
        EXPECT_FALSE(main->findChild<QAction*>(name)->isEnabled()) << name.toStdString();

    // Every placement names a menu and a tool bar the main window has, so a
    // command that gets built lands where it asks.
    for (const qzo::app::TCommand* command : catalog().Commands()) {
        for (const QString& menu : command->menus) {
            EXPECT_TRUE(main->findChild<QMenu*>(menu))
                << command->name.toStdString() << ": " << menu.toStdString();
        }
        if (!command->toolBar.isEmpty()) {
            EXPECT_TRUE(main->Bar(command->toolBar))
                << command->name.toStdString() << ": " << command->toolBar.toStdString();
        }
    }
}

TEST_F(CatalogCompleteness, ABuiltCommandIsPlacedWhereItAsksAndRunsForTheCurrentConnection) {
    QList<TqzDBForm*> ran;
    qzo::app::TCommand users = catalog().Command(QStringLiteral("actAdminUser"));
    users.run = [&](TqzDBForm* cw) { ran << cw; };
    catalog().AddCommand(users);

    TfrmMain* main = make();
    auto* admin = main->findChild<QMenu*>(QStringLiteral("mnuAdmin"));
    QAction* action = main->findChild<QAction*>(QStringLiteral("actAdminUser"));
    ASSERT_TRUE(action);
    EXPECT_TRUE(admin->actions().contains(action));
    EXPECT_TRUE(admin->menuAction()->isVisible());
    EXPECT_TRUE(main->Bar(QStringLiteral("pnlAdmin"))->actions().contains(action));
    EXPECT_EQ(action->toolTip(), QStringLiteral("ユーザー情報"));
    EXPECT_FALSE(action->icon().isNull());

    FakeDBForm* cw = FakeDBForm::open(main, QStringLiteral("SCOTT"), QStringLiteral("ORCL"), 1);
    action->trigger();
    EXPECT_EQ(ran, QList<TqzDBForm*>{cw});
}
