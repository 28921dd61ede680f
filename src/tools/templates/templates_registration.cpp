#include "tools/templates/templates_registration.h"

#include "app/catalog.h"
#include "app/db_form.h"
#include "controls/memo.h"
#include "tools/templates/template_window.h"

#include <QApplication>

#include <QCoreApplication>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tools {

void RegisterToolsTemplates() {
    using namespace qzo::app;
    Catalog& c = catalog();
    // The command keeps the caption, shortcut, picture and places of its planned entry.
    TCommand view;
    if (const TCommand* planned = c.FindCommand(QStringLiteral("actViewTemplate")))
        view = *planned;
    view.name = QStringLiteral("actViewTemplate");
    if (view.caption.isEmpty())
        view.caption = QCoreApplication::translate("qzo::tools::Registration", "SQLテンプレート");
    view.enabled = [](TqzDBForm*) { return true; };
    view.run = [](TqzDBForm* cw) {
        // The search starts from the text selected in the editor that has the focus,
        // in the templates of the connection's server release.
        const auto* memo = qobject_cast<const TqzMemo*>(QApplication::focusWidget());
        qzo::tools::TfrmTemplate::ShowWindow(memo ? memo->SelText() : QString(), cw ? cw->DBVer : 0);
    };
    c.AddCommand(std::move(view));
}

}  // namespace qzo::tools
