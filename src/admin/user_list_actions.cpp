#include "admin/user_list_actions.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_actions.h"
#include "connection/object_actions_sql.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "connection/source_backup.h"
#include "controls/list_view.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

#include <exception>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::admin {

namespace mb = platform::mb;
using controls::TqzListView;

namespace {

// A data-file row writes its tablespace's script.
constexpr int kDataFile = 71;

int selectedCount(const TqzListView* list) {
    return int(list->selectedItems().size());
}

QTreeWidgetItem* nextSelected(const TqzListView* list, int after) {
    for (int i = after + 1; i < list->ItemCount(); ++i)
        if (list->Items(i)->isSelected())
            return list->Items(i);
    return nullptr;
}

}  // namespace

QAction* ListAction(QWidget* window, const char* name, const QString& caption, int image, const QString& hint,
                    std::function<void()> run) {
    auto* a = new QAction(caption, window);
    a->setObjectName(QString::fromLatin1(name));
    if (image >= 0)
        a->setIcon(MainImage(image));
    a->setToolTip(hint);
    QObject::connect(a, &QAction::triggered, window, std::move(run));
    return a;
}

void FillListToolBar(QToolBar* bar, QAction* actNew, QAction* actOpen, QToolButton* btnOutput,
                     QAction* actDelete, QAction* actRefresh, QAction* actExit) {
    const auto button = [bar](QAction* a, const char* name) {
        bar->addAction(a);
        if (QWidget* w = bar->widgetForAction(a))
            w->setObjectName(QString::fromLatin1(name));
    };
    button(actNew, "btnNew");
    button(actOpen, "btnOpen");
    bar->addWidget(btnOutput);
    button(actDelete, "btnDelete");
    button(actRefresh, "btnRefresh");
    button(actExit, "btnExit");
    bar->addSeparator();
}

TDropEnd DropSelected(TqzListView* list, bool ignoreErrors,
                      const std::function<void(QTreeWidgetItem*)>& drop) {
    QPointer<TqzListView> alive(list);
    auto back = qScopeGuard([] { app::DefaultStatus(); });
    int count = selectedCount(list);
    while (count > 0) {
        int number = 0;
        std::exception_ptr lastFailure;
        QTreeWidgetItem* item = nextSelected(list, -1);
        while (item && !IsEscapePressed()) {
            list->scrollToItem(item);
            app::SetStatus(connection::NavigatorLoopMessage(++number, count));
            QTreeWidgetItem* next = nextSelected(list, list->indexOfTopLevelItem(item));
            try {
                drop(item);
            } catch (const db::DbError& e) {
                // Esc ends the run, whatever errors it passes over.
                if (!alive || count <= 1 || !ignoreErrors || platform::isUserCancel(e))
                    throw;
                lastFailure = std::current_exception();
                item = next;  // stays selected for the next pass
                continue;
            }
            if (!alive)
                return TDropEnd::Done;
            delete item;
            item = next;
        }
        if (item)
            return TDropEnd::Stopped;  // Esc: what is dropped stays dropped
        // Failed rows get another pass as long as the last one got further.
        const int left = selectedCount(list);
        if (left == count) {
            // No pass will get further: the rows left were not dropped, and the
            // caller must not say they were.
            if (lastFailure)
                std::rethrow_exception(lastFailure);
            break;
        }
        count = left;
    }
    return TDropEnd::Done;
}

connection::TScriptRunOptions ListScriptOptions(const QString& path) {
    const TScriptOption& o = G_ScriptOption;
    connection::TScriptRunOptions options;
    options.oneScript = o.OneScript;
    options.dir = o.Dir && !o.OneScript;
    options.sameName = o.SameName;
    options.grant = o.Grant;
    options.grantMode = o.GrantMode;
    // No schema level: the objects of these lists belong to the database.
    options.userFirst = false;
    options.anyCode = true;
    options.path = path;
    return options;
}

QString SchemaGrantQuery(bool dbaMode, int dbVer) {
    // The object's type is listed from 12.1; a GRANT on a Java source or an
    // edition names it.
    return QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE, TABLE_NAME") +
           (dbVer >= app::release::kOracle12_1 ? QStringLiteral(", TYPE") : QString()) +
           (dbaMode ? QStringLiteral(" FROM DBA_TAB_PRIVS WHERE OWNER = :OWNER")
                    : QStringLiteral(" FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = :OWNER")) +
           QStringLiteral(" ORDER BY 1, 2, 3");
}

QString DirectoryGrantQuery(bool dbaMode) {
    // Directory objects all belong to SYS.
    return QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE") +
           (dbaMode
                ? QStringLiteral(" FROM DBA_TAB_PRIVS WHERE OWNER = 'SYS' AND TABLE_NAME = :NAME")
                : QStringLiteral(" FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = 'SYS' AND TABLE_NAME = :NAME")) +
           QStringLiteral(" ORDER BY 1, 2, 3");
}

QStringList DirectoryGrantLines(const QString& directory, const QList<QStringList>& rows) {
    // A directory is named with its keyword: without it GRANT looks for a table.
    QStringList lines;
    for (const QStringList& row : rows) {
        QString sql = QStringLiteral("GRANT ") + row.value(1).trimmed() + QStringLiteral(" ON DIRECTORY ") +
                      qzo::app::QuoteName(directory) + QStringLiteral(" TO ") +
                      qzo::app::GranteeName(row.value(0));
        if (row.value(2) == QLatin1String("YES"))
            sql += QStringLiteral(" WITH GRANT OPTION");
        lines << sql << QStringLiteral("/");
    }
    return lines;
}

bool WriteListScripts(TfrmObject* owner, TListGrants grants,
                      const std::function<bool(const std::function<void(QTreeWidgetItem*)>&)>& walk,
                      const std::function<TListScript(QTreeWidgetItem*)>& entry) {
    if (!owner)
        return false;
    const auto& catalog = app::catalog();
    if (!catalog.Has<connection::SvcScriptOptionDialog>())
        throw app::ENotBuilt(QStringLiteral("TfrmScriptOption"));
    QString path = G_ScriptOption.Path;
    QString nameTable = connection::NameTableFor(G_ScriptOption.NameTable, owner->DatabaseName());
    if (!catalog.Get<connection::SvcScriptOptionDialog>()(owner, path, nameTable))
        return false;

    const auto script = [owner](const connection::TScriptEntry& e) {
        return owner->ObjectActions()->ScriptText(e.code == kDataFile ? int(otTablespace) : e.code, QString(),
                                                  e.name);
    };
    const auto grantText = [owner, grants](const connection::TScriptEntry& e) {
        QStringList lines;
        if (grants == TListGrants::Schema) {
            QList<connection::TGrantRow> rows;
            const bool typed = owner->DBVer >= app::release::kOracle12_1;
            for (db::Query* q = owner->OpenSQL(SchemaGrantQuery(owner->DBAMODE, owner->DBVer), {e.name});
                 !q->Eof(); q->Next())
                rows << connection::TGrantRow{q->Fields(0).AsString(), q->Fields(1).AsString(),
                                              q->Fields(2).AsString(), q->Fields(3).AsString(),
                                              typed ? q->Fields(4).AsString() : QString()};
            owner->qryExec.Close();
            lines = connection::GrantLines(rows, e.name, G_ScriptOption.Owner, owner->UserName());
        } else {
            QList<QStringList> rows;
            for (db::Query* q = owner->OpenSQL(DirectoryGrantQuery(owner->DBAMODE), {e.name}); !q->Eof();
                 q->Next())
                rows << QStringList{q->Fields(0).AsString(), q->Fields(1).AsString(),
                                    q->Fields(2).AsString()};
            owner->qryExec.Close();
            lines = DirectoryGrantLines(e.name, rows);
        }
        QString text;
        for (const QString& line : lines)
            text += line + QStringLiteral("\r\n");
        return text;
    };
    connection::TScriptOutput output(ListScriptOptions(path), script, grantText);
    platform::WaitCursor wait;
    // Two data files of one tablespace write its script once.
    QSet<QString> written;
    output.Run([&] {
        walk([&](QTreeWidgetItem* item) {
            const TListScript s = entry(item);
            const QString key =
                QString::number(s.code == kDataFile ? int(otTablespace) : s.code) + u'/' + s.name;
            if (written.contains(key))
                return;
            written.insert(key);
            output.Add({QString(), s.name, s.typeName, s.code, s.grants});
        });
    });
    return true;
}

}  // namespace qzo::admin
