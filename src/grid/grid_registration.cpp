#include "grid/grid_registration.h"

#include "app/catalog.h"
#include "app/services.h"
#include "grid/result_edits.h"

namespace qzo::grid {

void RegisterGrid() {
    app::catalog().Provide<app::SvcRereadLostChanges>(
        [](db::Connection* connection) { RereadChanged(connection); });
}

}  // namespace qzo::grid
