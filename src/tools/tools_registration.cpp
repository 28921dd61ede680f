#include "tools/tools_registration.h"

#include "tools/batch/batch_registration.h"
#include "tools/browser/browser_registration.h"
#include "tools/compare/compare_registration.h"
#include "tools/matrix/matrix_registration.h"
#include "tools/objtools/objtools_registration.h"
#include "tools/settings_tools_registration.h"
#include "tools/templates/templates_registration.h"

#include "tools/testdata/data_generate_window.h"

#include "app/catalog.h"
#include "connection/object_window.h"

#include <QCoreApplication>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tools {

void RegisterTools() {
    using namespace qzo::app;
    RegisterObjectTools();
    RegisterSettingsTools();
    RegisterMatrixAndCommentTools();
    RegisterToolsBatch();
    RegisterToolsTemplates();
    RegisterBrowser();
    RegisterCompare();

    TWindowKind generator;
    generator.name = QStringLiteral("TfrmDataGenerate");
    generator.caption = QCoreApplication::translate("qzo::tools::Registration", "データ生成ツール");
    generator.helpTopic = 21200;
    // Modal: it has closed when the opener returns, so there is no window to hand back.
    generator.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        if (auto* owner = qobject_cast<TfrmObject*>(cw))
            qzo::tools::TfrmDataGenerate::ShowWindow(owner, r.schema, r.objectName);
        return nullptr;
    };
    catalog().AddWindowKind(std::move(generator));
}

}  // namespace qzo::tools
