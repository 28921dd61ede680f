#include "tools/objtools/objtools_registration.h"

#include "app/catalog.h"
#include "app/services.h"
#include "connection/object_window.h"
#include "platform/application.h"
#include "tools/objtools/analyze_dialog.h"
#include "tools/objtools/grant_window.h"

#include <QCoreApplication>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tools {

void RegisterObjectTools() {
    using namespace qzo::app;
    Catalog& c = catalog();
    TWindowKind grant;
    grant.name = QStringLiteral("TfrmGrant");
    grant.caption = QCoreApplication::translate("qzo::tools::Registration", "権限");
    grant.helpTopic = 20800;
    grant.open = [](TqzDBForm* cw, const TOpenRequest&) -> QWidget* {
        auto* window = qobject_cast<TfrmObject*>(cw);
        return window ? qzo::tools::TfrmGrant::Open(window) : nullptr;
    };
    c.AddWindowKind(std::move(grant));

    // A modal dialog: it opens without a selection and leaves no window behind.
    TWindowKind analyze;
    analyze.name = QStringLiteral("TfrmAnalyze");
    analyze.caption = QCoreApplication::translate("qzo::tools::Registration", "統計情報");
    analyze.helpTopic = 20900;
    analyze.open = [](TqzDBForm* cw, const TOpenRequest&) -> QWidget* {
        if (auto* window = qobject_cast<TfrmObject*>(cw))
            qzo::tools::TfrmAnalyze::ShowWindow(window);
        return nullptr;
    };
    c.AddWindowKind(std::move(analyze));

    c.Provide<SvcGrepDialog>([](QString& word, int& mode, bool& charCase) {
        return qzo::tools::ShowGrepDialog(word, mode, charCase);
    });
}

}  // namespace qzo::tools
