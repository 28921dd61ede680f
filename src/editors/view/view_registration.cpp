/*
 * Connects the view editor to the catalog. A window kind for otView carries the callbacks that
 * open an editor and write a script, and two services produce the Excel reports; each forwards to
 * a static function of TfrmView. The plan page takes another way: its drawing code is handed to
 * TfrmView as a callback, so that the explain frame is used here and not in the editor's header.
 */
#include "editors/view/view_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/services.h"
#include "editors/common/editor_kit.h"
#include "editors/view/view_editor.h"
#include "sql/explain_frame.h"

#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::editors {

void RegisterViewEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmView;
    // The view's plan page: the plan frame below the condition panel, showing the
    // plan of the data page's SELECT.
    TfrmView::SetPlanShower([](TfrmView*, QWidget* page, const QString& sql) {
        // The frame is built at the first call for a page and found again by its object name
        // later, so a repeated plan reuses it instead of stacking a second one.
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
        // A request for a new object passes an empty name, whatever objectName it carries.
        return TfrmView::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode,
                              r.defTopRecord);
    };
    view.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        // The inner lambda captures cw and r by reference, so it may run only while this call
        // lasts.
        return qzo::editors::ScriptInMemory([&](QIODevice* stream) {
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
}

}  // namespace qzo::editors
