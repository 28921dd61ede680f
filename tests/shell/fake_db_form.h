#pragma once
// A connection window for tests: fixed user, database, version and object counts.

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/db_form.h"
#include "app/services.h"
#include "shell/main_window.h"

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
        RegisterShell();
        Catalog& c = catalog();
        c.Provide<SvcOpenUrl>([](const QUrl&) { return false; });
        c.Provide<SvcLogon>([](const TLogonRequest&) {});
        c.Provide<SvcExecProc>([](TqzDBForm*, const QString&, const QString&, int) {});
        c.Provide<SvcUserCommandClick>([](TqzDBForm*, QAction*) {});
        c.Provide<SvcReportClick>([](TqzDBForm*, QAction*) {});
        c.Provide<SvcSetCommandList>([](TqzDBForm*) {});
        c.Provide<SvcSetReportList>([](TqzDBForm*) {});
        c.Provide<SvcSetShortCut>([](TqzDBForm*) {});
        c.Provide<SvcSetOptionKeepAlive>([](TqzDBForm*) {});
        c.Provide<SvcApplyOptions>([](TqzDBForm*, bool) {});
    }
};

class FakeDBForm : public TqzDBForm {
    Q_OBJECT
public:
    FakeDBForm(const QString& user, const QString& database) : m_user(user), m_database(database) {
        setWindowTitle(ConnectionText());
    }
    qzo::db::Connection* dbsMain() const override { return connection; }
    QString UserName() const override { return m_user; }
    QString DatabaseName() const override { return m_database; }
    int ObjectCount() const override { return items; }
    int SelectedObjectCount() const override { return selected; }
    void SetObjectViewStyle(TObjectViewStyle s) override { style = s; }
    void ExecuteSQL(const QString& sql) override { executed << sql; }
    void actNewExecute(int objectType) override { newKinds << objectType; }

    // Opens it as a connection window does: MDI child, combo entry, combo change.
    template <class Main>
    static FakeDBForm* open(Main* main, const QString& user, const QString& database, int sid) {
        auto* form = new FakeDBForm(user, database);
        form->MYSID = sid;
        QMdiSubWindow* child = main->MdiArea()->addSubWindow(form);
        child->setAttribute(Qt::WA_DeleteOnClose);
        child->show();
        main->DBCombo()->addItem(form->ConnectionText(), ComboDBFormData(form));
        main->DBCombo()->setCurrentIndex(main->DBCombo()->count() - 1);
        main->cmbDBNameChange();
        return form;
    }

    qzo::db::Connection* connection = nullptr;  // none unless a test gives one
    int items = 0;
    int selected = 0;
    TObjectViewStyle style = TObjectViewStyle::vsReport;
    QStringList executed;
    QList<int> newKinds;

private:
    QString m_user, m_database;
};
