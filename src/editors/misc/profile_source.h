#pragma once
// The profile editor's dictionary text, limits and statements, as pure
// functions of the limit texts.

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qzo::editors {

// RESOURCE_NAME and LIMIT of every limit of the profile :NAME.
QString ProfileLoadQuery();

// The limits a server knows, in the order the statements write them: the
// resource limits, the password limits from 8.0 on (lock time before life
// time), the rollover time from 21 on.
QStringList ProfileLimitOrder(int dbVer);

// The box text of a loaded limit: a rollover time read as ".5" shows "0.5", a
// private SGA in bytes shows in kilobytes (1048576 shows 1024, 1000 shows
// 0.9765625), a verify function listed as UNLIMITED shows NULL.
QString ProfileLoadedLimit(const QString& resource, const QString& limit);

// What is wrong with a box's text for its limit: "" when it can be written (an
// empty box too), else the message naming the limit.
QString ProfileLimitError(const QString& resource, const QString& text);

// One limit line: the resource name, a blank and the text; an empty text is
// DEFAULT. A private SGA that is a whole number of kilobytes gets "K"; one that
// is not is written as its byte count (kilobytes times 1024, rounded), so it
// reads back unchanged. A verify function that is neither NULL nor DEFAULT is a
// name (QuoteName).
QString ProfileLimitLine(const QString& resource, const QString& text);

// CREATE PROFILE name LIMIT, one line for each limit of the server with a text,
// "/". limits: resource name -> box text.
// others: limits the server holds that have no box (a release's newer
// resource, INACTIVE_ACCOUNT_TIME), by RESOURCE_NAME with the dictionary's
// LIMIT; each a whole or decimal number or UNLIMITED is written after the
// others, so that a profile made again keeps it.
QStringList ProfileCreateSource(const QString& name, const QMap<QString, QString>& limits, int dbVer,
                                const QMap<QString, QString>& others = {});
// ALTER PROFILE name LIMIT with a line for each changed limit of the server,
// "/"; nothing without a change.
QStringList ProfileAlterSource(const QString& name, const QMap<QString, QString>& limits,
                               const QSet<QString>& changed, int dbVer);
QString ProfileDropStatement(const QString& name, bool cascade);

}  // namespace qzo::editors
