#include "controls/bind_grid.h"

#include "app/status_text.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "platform/application.h"

#include <algorithm>

#include <QCoreApplication>

namespace qzo::controls {

bool FillBindNames(TqzStringGrid& grid, db::Query& query) {
    const int count = query.ParamCount();
    bool changed = false;
    if (grid.RowCount() != count + 1) {
        grid.setRowCount(count + 1);
        changed = true;
    }
    grid.setCells(0, 0, QCoreApplication::translate("qzo::controls::BindGrid", "バインド変数名"));
    grid.setCells(1, 0, QCoreApplication::translate("qzo::controls::BindGrid", "値"));
    for (int r = 1; r <= count; ++r) {
        const QString name = query.Params(r - 1).Name();
        if (grid.Cells(0, r) != name) {
            grid.setCells(1, r, QString());
            changed = true;
        }
        grid.setCells(0, r, name);
    }
    return changed;
}

void AskForBindValues() {
    app::SetStatus(
        QCoreApplication::translate("qzo::controls::BindGrid", "バインド変数値を入力して下さい。"));
    platform::Abort();
}

int BindSize(const QString& value) {
    return std::max(int(value.size()) + 1, 255);
}

}  // namespace qzo::controls
