#include "tools/compare/compare_registration.h"

#include "app/catalog.h"
#include "connection/object_window.h"
#include "tools/compare/comp_window.h"

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tools {

void RegisterCompare() {
    using namespace qzo::app;
    Catalog& c = catalog();
    TCommand comp = c.Command(QStringLiteral("actViewComp"));
    comp.helpTopic = 50600;
    comp.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    comp.run = [](TqzDBForm* cw) {
        if (auto* form = qobject_cast<TfrmObject*>(cw))
            qzo::tools::TfrmComp::Create(form);
    };
    c.AddCommand(std::move(comp));
}

}  // namespace qzo::tools
