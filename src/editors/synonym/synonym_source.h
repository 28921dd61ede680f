#pragma once
// The synonym editor's dictionary texts and statements, as pure functions of
// its values.

#include <QString>
#include <QStringList>

namespace qzo::editors {

// The target types offered (TYPE from server 8.0 on).
QStringList SynonymTypeItems(int dbVer);
// The synonym's target. From 12.1 on the owner and name stand in the text as
// literals; before, they are bound to :AOWNER and :ANAME.
QString SynonymLoadQuery(bool dbaMode, int dbVer, const QString& schema, const QString& name);
enum TSynonymCol { sycTableOwner, sycTableName, sycDBLink, sycCount };
// The type of the target :AOWNER.:ANAME.
QString SynonymTargetTypeQuery();

struct TSynonymCreate {
    bool isPublic = false;
    // OR REPLACE: an existing synonym changes in place; a new one never
    // replaces one that happens to have its name.
    bool replace = false;
    QString prefix;  // the synonym's schema prefix ("HR." or empty)
    QString name;
    QString targetPrefix;  // the target owner's prefix
    QString target;
    QString dbLink;  // empty for a local target; a dotted name stands as it is
};
// CREATE [OR REPLACE] [PUBLIC] SYNONYM as one two-line statement, then "/".
QStringList SynonymCreateSource(const TSynonymCreate& s);
// DROP [PUBLIC] SYNONYM: the schema text "PUBLIC" decides.
QString SynonymDropStatement(const QString& schema, const QString& name);

}  // namespace qzo::editors
