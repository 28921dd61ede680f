#include "editors/source/source_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/services.h"
#include "app/startup.h"
#include "editors/common/editor_kit.h"
#include "editors/sample/sample_viewer.h"
#include "editors/source/source_editor.h"

#include <QCoreApplication>
#include <QIODevice>

using namespace qzo::app;

namespace qzo::editors {

void RegisterSourceEditors() {
    // The Data Pump windows' tool help shows in the sample viewer.
    qzo::app::catalog().Provide<qzo::app::SvcShowToolHelp>(
        [](QWidget* window, bool exportWindow, const QStringList& lines) {
            qzo::editors::TfrmSample::ShowToolHelp(window, exportWindow, lines);
        });

    using namespace qzo::app;
    using qzo::editors::TfrmSource;
    TWindowKind source;
    source.name = QStringLiteral("TfrmSource");
    source.objectTypes = {otJavaSource,  otProcedure, otFunction, otPackage,
                          otPackageBody, otType,      otTypeBody};
    source.caption = QCoreApplication::translate("qzo::editors::SourceRegistration", "ソース");
    source.helpTopic = 10800;
    source.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmSource::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.objectType,
                                r.openMode);
    };
    source.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory([&](QIODevice* stream) {
            TfrmSource::GetScript(cw, r.schema, r.objectName, r.objectType, stream);
        });
    };
    catalog().AddWindowKind(std::move(source));
}

}  // namespace qzo::editors
