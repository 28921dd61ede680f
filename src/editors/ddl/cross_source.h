#pragma once
// The cross-reference page's statements and filter rules, without widgets.

#include <QList>
#include <QSet>
#include <QString>

namespace qzo::editors {

// The probe that tells whether the session may read the SYS dictionary tables.
// It selects a constant: the table's rows hold password hashes.
QString CrossSysProbeSQL();
// The dependency rows from the SYS tables, in the columns of ALL_DEPENDENCIES.
QString CrossSysSource();
// Objects the object references (binds :OWNER, :NAME, :TYPE).
QString CrossReferencedSQL(bool sysSource);
// Objects that reference the object (binds :OWNER, :TABLE_NAME, :TYPE).
QString CrossReferencingSQL(bool sysSource);
// Whether a package has a body (binds :OWNER, :NAME).
QString CrossPackageBodySQL();

// A filter button of the tool bar: its name, hint and the kinds it governs.
struct TCrossFilter {
    QString name;
    QString hint;  // the source text; shown through the translation
    int image;
    QList<int> kinds;
};
const QList<TCrossFilter>& CrossFilters();
// Whether rows of a kind are shown while the given filter buttons are down (on).
// Kinds no button governs are always shown.
bool CrossKindVisible(int kind, const QSet<QString>& buttonsDown);

}  // namespace qzo::editors
