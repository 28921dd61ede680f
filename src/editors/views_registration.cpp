#include "editors/views_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/services.h"
#include "editors/common/editor_kit.h"
#include "editors/mview/mview_editor.h"
#include "editors/tablespace/tablespace_editor.h"
#include "editors/trigger/trigger_editor.h"
#include "editors/view/view_editor.h"
#include "sql/explain_frame.h"

#include <QBuffer>
#include <QVBoxLayout>

using namespace qzo::editors;

void RegisterViewEditors() {
    using namespace qzo::app;
    // The view's plan page: the plan frame below the condition panel, showing the
    // plan of the data page's SELECT.
    TfrmView::SetPlanShower([](TfrmView*, QWidget* page, const QString& sql) {
        auto* frame = page->findChild<qzo::sql::TfraExplan*>(QStringLiteral("fraExplan"));
        if (!frame) {
            frame = new qzo::sql::TfraExplan(page);
            frame->setObjectName(QStringLiteral("fraExplan"));
            if (auto* layout = qobject_cast<QVBoxLayout*>(page->layout()))
                layout->addWidget(frame, 1);
        }
        frame->SetSQL(sql);
        frame->ShowData();
    });

    TWindowKind view;
    view.name = QStringLiteral("TfrmView");
    view.objectTypes = {otView};
    view.caption = GetObjectTypeName(otView);
    view.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmView::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode,
                              r.defTopRecord);
    };
    view.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptInMemory([&](QIODevice* stream) {
            TfrmView::GetScript(cw, r.schema, r.objectName, stream, r.newSchema, r.newObjectName);
        });
    };
    catalog().AddWindowKind(std::move(view));
    catalog().Provide<SvcViewExcelFile>(
        [](TqzDBForm* cw, const QString& reportName, const QString& schema, const QString& objectName,
           const QString& folder,
           const QString& ext) { TfrmView::GetExcelFile(cw, reportName, schema, objectName, folder, ext); });
    catalog().Provide<SvcViewExcelSheet>([](TqzDBForm* cw, const QString& reportName, const QString& schema,
                                            const QString& objectName,
                                            qzo::platform::excel::Worksheet& sheet) {
        TfrmView::GetExcelSheet(cw, reportName, schema, objectName, sheet);
    });

    TWindowKind trigger;
    trigger.name = QStringLiteral("TfrmTrigger");
    trigger.objectTypes = {otTrigger};
    trigger.caption = GetObjectTypeName(otTrigger);
    trigger.helpTopic = 11200;
    trigger.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmTrigger::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode,
                                 r.tableName);
    };
    trigger.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptInMemory(
            [&](QIODevice* stream) { TfrmTrigger::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(trigger));

    TWindowKind mview;
    mview.name = QStringLiteral("TfrmMView");
    mview.objectTypes = {otMaterializedView};
    mview.caption = GetObjectTypeName(otMaterializedView);
    mview.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmMView::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode,
                               r.defTopRecord);
    };
    mview.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptInMemory(
            [&](QIODevice* stream) { TfrmMView::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(mview));

    TWindowKind tbs;
    tbs.name = QStringLiteral("TfrmTBS");
    tbs.objectTypes = {otTablespace};
    tbs.caption = GetObjectTypeName(otTablespace);
    tbs.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmTBS::Open(cw, r.newObject ? QString() : r.objectName, r.openMode);
    };
    tbs.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptInMemory([&](QIODevice* stream) { TfrmTBS::GetScript(cw, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(tbs));
}
