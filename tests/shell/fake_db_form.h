#pragma once
// A connection window for tests: fixed user, database, version and object counts.

#include "app/base_form.h"
#include "app/db_form.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>

class FakeDBForm : public TqzDBForm {
    Q_OBJECT
public:
    FakeDBForm(const QString& user, const QString& database) : m_user(user), m_database(database) {
        setWindowTitle(ConnectionText());
    }
    qzo::db::Connection* dbsMain() const override { return nullptr; }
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

    int items = 0;
    int selected = 0;
    TObjectViewStyle style = TObjectViewStyle::vsReport;
    QStringList executed;
    QList<int> newKinds;

private:
    QString m_user, m_database;
};
