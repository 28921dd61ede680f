#pragma once
// The privileges an object holds now, read before it is dropped and re-created,
// and the GRANT statements that give them back afterwards.

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::editors {

// Grantee, privilege (the whole name) and grantable of the object :OWNER.:NAME,
// matched exactly (a "_" in a name is no wildcard); the DBA view in DBA mode.
QString HeldGrantsQuery(bool dbaMode);
enum THeldGrantCol { hgcGrantee, hgcPrivilege, hgcGrantable, hgcCount };

struct THeldGrant {
    QString grantee;
    QString privilege;
    bool grantable = false;
};

// One "GRANT privilege ON schema.name TO grantee[ WITH GRANT OPTION]" and a "/"
// line per grant; PUBLIC is a keyword here and stays bare.
QStringList HeldGrantsSource(const QString& schema, const QString& name, const QList<THeldGrant>& grants);

}  // namespace qzo::editors
