#include "app/program_values.h"

QString G_sOracleHome;
QString G_sExcelFilter;
QString G_sExcelMacroFilter;
