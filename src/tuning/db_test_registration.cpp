#include "tuning/db_test_registration.h"

#include "app/catalog.h"
#include "tuning/db_test.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::tuning {

void RegisterDBTest() {
    using namespace qzo::app;
    using qzo::tuning::TfrmDBTest;

    // One load test per connection window: opening it again brings it up.
    TWindowKind kind;
    kind.name = QStringLiteral("TfrmDBTest");
    kind.caption = QCoreApplication::translate("qzo::tuning::TfrmDBTest", "DB負荷テスト");
    kind.open = [](TqzDBForm* cw, const TOpenRequest&) -> QWidget* { return TfrmDBTest::Open(cw); };
    catalog().AddWindowKind(std::move(kind));

    TCommand open = catalog().Command(QStringLiteral("actToolDBTest"));
    open.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    open.run = [](TqzDBForm* cw) {
        if (cw)
            TfrmDBTest::Open(cw);
    };
    catalog().AddCommand(std::move(open));
}

}  // namespace qzo::tuning
