#include "tools/batch/batch_registration.h"

#include "app/catalog.h"
#include "tools/batch/exec_script.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::tools {

void RegisterToolsBatch() {
    using namespace qzo::app;
    Catalog& c = catalog();
    // The command keeps the caption, picture and places of its planned entry.
    TCommand view;
    if (const TCommand* planned = c.FindCommand(QStringLiteral("actViewScript")))
        view = *planned;
    view.name = QStringLiteral("actViewScript");
    if (view.caption.isEmpty())
        view.caption = QCoreApplication::translate("qzo::tools::Registration", "スクリプト実行");
    view.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    view.run = [](TqzDBForm* cw) {
        if (cw)
            qzo::tools::TfrmExecScript::ShowWindow(cw);
    };
    c.AddCommand(std::move(view));
}

}  // namespace qzo::tools
