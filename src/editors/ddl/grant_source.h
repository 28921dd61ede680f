#pragma once
// The privilege page's pure parts: the privilege columns of an object kind, the
// check states a selection shows, the marks a click leaves, and the GRANT and
// REVOKE statements of the changed marks.

#include <QList>
#include <QString>
#include <QStringList>

#include <Qt>

namespace qzo::editors {

struct TGrantPrivilege {
    QString name;     // column caption: matches the dictionary and goes into the statements
    QString caption;  // check-list item
};

// The privilege columns of an object-type code (none for kinds without object privileges).
QList<TGrantPrivilege> GrantPrivileges(int objType);

// A mark: "" not granted, "*" granted, "G" granted with the grant option.
struct TGrantRow {
    QString grantee;
    QStringList current;  // one mark per privilege
    QStringList loaded;
};

// The two boxes of one check-list item for the selected rows: unchecked when
// no row holds it, grayed when some do, checked when all do.
struct TGrantCheck {
    Qt::CheckState left = Qt::Unchecked;   // privilege held
    Qt::CheckState right = Qt::Unchecked;  // held with the grant option
};
QList<TGrantCheck> GrantChecks(const QList<QStringList>& selectedMarks, int privilegeCount);

// The mark a click leaves: an unchecked left box clears it, a checked one makes
// it "*", a grayed one keeps it; a checked right box then makes it "G".
QString ApplyGrantCheck(const QString& mark, const TGrantCheck& check);

// The object of a GRANT's or REVOKE's ON clause for a dictionary object type
// (DBA_TAB_PRIVS.TYPE): the keyword and the bare name for a directory, user or
// edition; the keywords and schema "." name for a Java source or resource, a
// mining model or an SQL translation profile; schema "." name for any other.
// Each part quoted where needed.
QString OnObjectText(const QString& type, const QString& schema, const QString& objName);
// The same for an object-type code.
QString GrantObjectText(int objType, const QString& schema, const QString& objName);

// The statements of every changed mark, row by row and privilege by privilege,
// each followed by a line "/".
QStringList GrantSource(const QString& objectText, const QList<TGrantPrivilege>& privileges,
                        const QList<TGrantRow>& rows);
// The rows once the server took the statements ran (texts as GrantSource
// writes them) of a run that failed midway: each changed mark's statements
// that ran move its loaded mark, in their order, to what they left on the
// server. *taken receives the statements so taken in, each entry of ran taken
// once.
QList<TGrantRow> GrantRowsAfterRun(const QString& objectText, const QList<TGrantPrivilege>& privileges,
                                   QList<TGrantRow> rows, const QStringList& ran, QStringList* taken);

}  // namespace qzo::editors
