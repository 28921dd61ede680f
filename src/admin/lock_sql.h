#pragma once
// The lock monitor's pure parts: its statement by the two filter buttons, the
// colour rules of its rows, and the list that collects the dead-locks of the
// alert logs.

#include "app/color_scheme.h"
#include "sqltext/sql_parser.h"

#include <QString>

#include <optional>

namespace qzo::admin {

// The locks held and requested, with the owning session and, for table locks,
// the object and its owner; limited to user or background sessions when only
// one of the two buttons is down.
QString LockListQuery(bool userSessions, bool backgroundSessions);
// The columns of LockListQuery: the object's name and owner only for table locks,
// the modes and the lock type as the list shows them.
enum TLockListCol {
    llcSid,
    llcStatus,
    llcUserName,
    llcOsUser,
    llcProgram,
    llcCommand,
    llcObjectName,
    llcObjectOwner,
    llcLockType,
    llcHeld,
    llcRequested,
    llcTime,
    llcBlock,
    llcSerial,
    llcCount
};

// Columns of the lock list.
enum TLockColumn {
    lcSid = 0,
    lcType = 9,
    lcHeld = 10,
    lcRequested = 11,
    lcBlock = 13,  // the last shown one ("シリアルNo"); the serial number follows it unshown
};

// A lock type or mode as the list query words it, in the interface's language;
// any other value (a type the query passes through, NULL) stays as it is.
QString LockModeText(const QString& value);

// The text colour of a cell of a row that is not selected; nothing means the
// list's own colour. The own session's row is blue; the type is red when the
// lock blocks another session (BLOCK exactly "1"), the held mode red when a
// mode is requested.
std::optional<qzo::app::TSchemeRole> LockCellColour(bool ownSession, int column, const QString& block,
                                                    const QString& requested);

// The dead-locks found in the alert logs: date (the line before the message)
// and trace file, in the order found. An index outside 0..Count-1 raises
// EListError.
class TDeadLockList {
public:
    int Add(const QString& date);
    void Insert(int index, const QString& date);
    void Delete(int index);
    void Clear();
    int IndexOf(const QString& date) const;
    QString GetDate(int index) const;
    QString GetPath(int index) const;
    void SetDate(int index, const QString& value);
    void SetPath(int index, const QString& value);
    int Count() const { return m_items.Count(); }
    int Capacity() const { return m_items.Capacity(); }

private:
    // The same growable array as the parser's (4, then 16, then a quarter):
    // the object name holds the date, the alias the path.
    qzo::sqltext::TqzParseList m_items;
};

}  // namespace qzo::admin
