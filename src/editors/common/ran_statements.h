#pragma once
// What a compile that failed midway already did on the server. Each DDL
// statement commits on its own, so the statements that ran before the refused
// one stay done: the window's next compile leaves them out instead of sending
// them again, and the user is told which ran and which were refused.

#include "app/ddl_services.h"

#include <QString>
#include <QStringList>

namespace qzo::editors {

// The statements of a statement list (each followed by a "/" line) less those
// in ran, each entry of ran taking away one equal statement. The list comes
// back as it was when nothing is left out.
QStringList WithoutRanStatements(const QStringList& lines, const QStringList& ran);

// Where a compile's statements stand in its run script: the page's statements
// from pageFirst on, pageTexts being their texts as the list gave them (empty
// when the script holds them in another cut, as one block), then the appended
// statements from appendedFirst on.
struct TScriptLayout {
    int pageFirst = 0;
    QStringList pageTexts;
    int appendedFirst = 0;
    QStringList appendedTexts;
};

// The texts (as the compile's lists gave them) of the statements of script
// that the run said the server took.
QStringList RanStatementTexts(const qzo::app::TDDLScript& script, const TScriptLayout& layout);

// The notice after a run that failed midway, by the statements' shown texts
// (each on one line): empty when nothing ran, or when the run did not tell what
// became of a statement.
QString PartialRunNotice(const qzo::app::TDDLScript& script);

}  // namespace qzo::editors
