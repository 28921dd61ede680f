#include "app/utility_options.h"

#include <QFontDatabase>

bool UtilityUseLowerName() { return false; }

bool UtilityNullLine() { return false; }

QString UtilityDataFontName() { return QStringLiteral("ＭＳ ゴシック"); }

int UtilityDataFontSize() { return 10; }

int UtilityDataColWidthH() { return 20; }

QFont UtilityEditorFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

bool UtilityIsWindowsVistaOrLater() { return true; }
