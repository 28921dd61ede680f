#pragma once
// Binds the host's grid of column settings to the builder's model: the grid
// shows the model's rows, and every edit goes into the model, which rewrites
// the statement and may add the next empty row.

#include "sql/builder/sql_designer.h"

#include <QObject>

namespace qzo::controls {
class TqzStringGrid;
}

namespace qzo::sql {

class TqzSQLDesignerGrid : public QObject {
    Q_OBJECT
public:
    TqzSQLDesignerGrid(TqzSQLDesigner* model, qzo::controls::TqzStringGrid* grid);

    // Shows the model's rows and captions in the grid and takes its baseline.
    void Refresh();

private:
    TqzSQLDesigner* m_model;
    qzo::controls::TqzStringGrid* m_grid;
    bool m_refreshing = false;
};

}  // namespace qzo::sql
