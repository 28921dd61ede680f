/*
 * Defines three program-wide strings, which start empty until code assigns them.
 */
#include "app/program_values.h"

namespace qzo::app {

QString G_sOracleHome;
QString G_sExcelFilter;
QString G_sExcelMacroFilter;

}  // namespace qzo::app
