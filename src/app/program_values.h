#pragma once
// Program-wide values the main window sets at start and the tool windows read.

#include <QString>

namespace qzo::app {

// The Oracle home in use: the option OracleHome as it was when the options were
// loaded. The tool windows build the paths of the Oracle command-line tools from it.
extern QString G_sOracleHome;

// File-dialog filters of the Excel output.
extern QString G_sExcelFilter;       // the save filter of the chosen workbook format
extern QString G_sExcelMacroFilter;  // macro-enabled workbooks

}  // namespace qzo::app
