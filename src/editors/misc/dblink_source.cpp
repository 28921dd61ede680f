#include "editors/misc/dblink_source.h"

#include "app/text_services.h"

#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::editors {

namespace {

const QString kCurrentUser = QStringLiteral("CURRENT_USER");

QString AsciiUpper(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

// A double-quoted text of blanks only, at the start of text.
bool StartsWithQuotedBlanks(const QString& text) {
    if (!text.startsWith(u'"'))
        return false;
    const qsizetype close = text.indexOf(u'"', 1);
    return close > 0 && text.mid(1, close - 1).trimmed().isEmpty();
}

}  // namespace

QString DBLinkLoadQuery(bool dbaMode) {
    return QStringLiteral("SELECT USERNAME, HOST FROM ") +
           (dbaMode ? QStringLiteral("DBA_DB_LINKS") : QStringLiteral("ALL_DB_LINKS")) +
           QStringLiteral(" WHERE OWNER = :OWNER AND DB_LINK = :NAME");
}

QString DBLinkDomainQuery() {
    return QStringLiteral("SELECT VALUE FROM V$PARAMETER WHERE NAME = 'db_domain'");
}

QString DBLinkTestQuery(const QString& name) {
    return QStringLiteral("SELECT COUNT(*) FROM DUAL@") + DBLinkName(name);
}

QString DBLinkName(const QString& name) {
    const QStringList parts = name.split(u'.');
    for (const QString& part : parts)
        if (part.isEmpty() || QuoteName(part) != part)
            return QuoteName(name);
    return name;
}

QString DBLinkPasswordLiteral(const QString& password) {
    return u'"' + password + u'"';
}

QStringList DBLinkCreateSource(const TDBLinkDefinition& d) {
    QStringList out{(d.isPublic ? QStringLiteral("CREATE PUBLIC DATABASE LINK ")
                                : QStringLiteral("CREATE DATABASE LINK ")) +
                    DBLinkName(d.name)};
    if (!d.user.isEmpty()) {
        // CURRENT_USER is the keyword, not a user of that name: never quoted.
        const bool current = d.user.trimmed() == kCurrentUser;
        out << QStringLiteral("CONNECT TO ") + (current ? kCurrentUser : QuoteName(d.user));
        if (!current)
            out << QStringLiteral("IDENTIFIED BY ") + DBLinkPasswordLiteral(d.password);
    }
    if (!d.connectString.isEmpty())
        out << QStringLiteral("USING ") + QuoteStr(d.connectString);
    out << QStringLiteral("/");
    return out;
}

QString DBLinkDropStatement(const QString& schema, const QString& name) {
    return (schema == QLatin1String("PUBLIC") ? QStringLiteral("DROP PUBLIC DATABASE LINK ")
                                              : QStringLiteral("DROP DATABASE LINK ")) +
           DBLinkName(name);
}

bool DBLinkSourceLacksPassword(const QStringList& lines) {
    // The keywords as the server reads them: in any case, split by any blanks
    // or lines, the password after them on the same line or the next.
    static const QRegularExpression identifiedBy(QStringLiteral("\\bIDENTIFIED\\s+BY\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QString text = lines.join(u'\n');
    for (auto it = identifiedBy.globalMatch(text); it.hasNext();) {
        const QString rest = text.mid(it.next().capturedEnd()).trimmed();
        // Nothing, or the loaded text's placeholder, which run would make the
        // link with ten blanks for its password.
        if (rest.isEmpty() || rest.startsWith(u'/') || rest.startsWith(u';') || StartsWithQuotedBlanks(rest))
            return true;
    }
    return false;
}

TDBLinkCompletedName CompleteDBLinkName(const QString& name, const QString& domain) {
    TDBLinkCompletedName out;
    out.lowerCase = name.trimmed() != AsciiUpper(name.trimmed());
    out.name = out.lowerCase ? AsciiUpper(name) : name;
    if (!domain.isEmpty())
        out.name += u'.' + domain;
    return out;
}

}  // namespace qzo::editors
