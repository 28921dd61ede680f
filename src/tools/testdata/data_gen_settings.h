#pragma once
// The generator's settings per table: one QZDOC document "DATAGEN/<table>.prm"
// below the data folder with the mode, the counts, the parent table, the update
// condition and every column's rule. Building and reading the document are
// plain functions; the window writes and reads the file.

#include "tools/testdata/col_params.h"

#include "app/qzdoc.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qzo::tools {

// The window-level values of the document.
struct TDataGenSettings {
    int Mode = 0;  // 0 normal, 1 parent-dependent, 2 update
    int Count = 0;
    QString MastOwner;
    QString MastTable;
    int CountFrom = 0;
    int CountTo = 0;
    QStringList UpdWhere;
};

// The file of a table: its name made a plain file name, so a quoted table name
// with "/" or ".." stays inside the folder.
QString DataGenSettingsPath(const QString& tableName);

// The DATAGEN element with its seven attributes and one "COL" + position child
// per column with the 21 rule attributes.
app::TQzDocElement DataGenSettingsElement(const TDataGenSettings& settings,
                                          const std::vector<TColParams>& columns);

// Reads an accepted document's root (version checked by the caller) into the
// settings and the rules of the columns it names (exact names; version 1 files
// name their elements after the columns). A column without an element keeps its
// rule; hasWindow tells whether a DATAGEN element was there.
void ReadDataGenSettings(const app::TQzDocElement& root, TDataGenSettings& settings, bool& hasWindow,
                         std::vector<TColParams>& columns);

}  // namespace qzo::tools
