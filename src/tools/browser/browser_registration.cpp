#include "tools/browser/browser_registration.h"

#include "app/catalog.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "tools/browser/field_window.h"

#include <QApplication>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tools {

namespace {

// The table the user points at: the selected text of the SQL editor in front
// ("SCHEMA.TABLE" or a table of the login user), or the selected row of an
// object list.
void pointedTable(TfrmObject* form, QString& schema, QString& table) {
    QWidget* focused = QApplication::focusWidget();
    if (auto* memo = qobject_cast<TqzMemo*>(focused)) {
        const QString text = memo->SelText().toUpper();
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            schema = text.left(dot);
            table = text.mid(dot + 1);
        } else {
            schema = form->dbsMain()->Params().Values(QStringLiteral("User_Name"));
            table = text;
        }
    } else if (auto* list = qobject_cast<qzo::controls::TqzListView*>(focused)) {
        const QList<QTreeWidgetItem*> selected = list->selectedItems();
        if (!selected.isEmpty() && selected.first()->columnCount() > 1) {
            schema = selected.first()->text(1);
            table = selected.first()->text(0);
        }
    }
}

}  // namespace

void RegisterBrowser() {
    using namespace qzo::app;
    Catalog& c = catalog();
    TCommand field = c.Command(QStringLiteral("actViewField"));
    field.helpTopic = 30300;
    field.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    field.run = [](TqzDBForm* cw) {
        auto* form = qobject_cast<TfrmObject*>(cw);
        if (!form)
            return;
        QString schema, table;
        pointedTable(form, schema, table);
        qzo::tools::TfrmField::ShowWindow(form, schema, table);
    };
    c.AddCommand(std::move(field));
}

}  // namespace qzo::tools
