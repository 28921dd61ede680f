#pragma once
// The database-link editor's dictionary texts and statements, as pure functions
// of its values.

#include <QString>
#include <QStringList>

namespace qzo::editors {

// What a loaded link's CREATE text holds for its password: the server never
// gives a link's password back, so ten blanks stand for it.
inline const QString kDBLinkPasswordPlaceholder = QStringLiteral("          ");

// USERNAME and HOST of the link :NAME owned by :OWNER.
QString DBLinkLoadQuery(bool dbaMode);
// The database's domain, completing the name of a link made without one.
QString DBLinkDomainQuery();
// The query that tries the link.
QString DBLinkTestQuery(const QString& name);

// A link's name as it goes into SQL. Link names hold dots (name.domain) and are
// never quoted by the server's rules: a name whose dot-separated parts each stand
// unquoted is written bare, any other name goes through QuoteName.
QString DBLinkName(const QString& name);
// A password as IDENTIFIED BY takes it: always in double quotes, so its case is
// kept. Oracle passwords cannot hold a double quote; the window refuses one
// before anything is built.
QString DBLinkPasswordLiteral(const QString& password);

struct TDBLinkDefinition {
    bool isPublic = false;
    QString name;
    QString user;  // the remote user, "CURRENT_USER", or empty for no CONNECT TO
    QString password;
    QString connectString;  // USING; empty for none
};
// CREATE [PUBLIC] DATABASE LINK with CONNECT TO (and IDENTIFIED BY for a named
// user) and USING, one clause a line, then "/".
QStringList DBLinkCreateSource(const TDBLinkDefinition& d);
// DROP [PUBLIC] DATABASE LINK: the schema text "PUBLIC" decides.
QString DBLinkDropStatement(const QString& schema, const QString& name);

// True when the link's source text has IDENTIFIED BY (in any case and
// spacing) without a password after it: nothing before the text's end or its
// "/" or ";", or the quoted placeholder (a double-quoted text of blanks).
bool DBLinkSourceLacksPassword(const QStringList& lines);

// The name of a link after its create: the name in upper case (letters a to z)
// and ".domain" when the database has a domain. lowerCase tells whether the name
// had lower-case letters.
struct TDBLinkCompletedName {
    QString name;
    bool lowerCase = false;
};
TDBLinkCompletedName CompleteDBLinkName(const QString& name, const QString& domain);

}  // namespace qzo::editors
