#include "grid/db_grid_h.h"

namespace qzo::grid {

bool TqzDBGridH::HAllFieldsSelected = false;

TqzDBGridH::TqzDBGridH(QWidget* parent) : TqzDBGridV(parent, true) {
    m_allFields = &HAllFieldsSelected;
}

int TqzDBGridH::GetColWidth(int gridColumn) const {
    if (gridColumn < TitleOffset())
        return verticalHeader()->width();
    return columnWidth(gridColumn - TitleOffset());
}

}  // namespace qzo::grid
