#pragma once
// The rollback-segment editor's dictionary text and statements, as pure
// functions of its values.

#include <QString>
#include <QStringList>

namespace qzo::editors {

// The segment :NAME with its optimal size (0 without one, or without a
// V$ROLLSTAT row).
QString RBSLoadQuery();

// The suffix of a unit box's item in a size clause: "T", "G", "M", "K"; none for
// "B" or no selection (bytes).
QString RBSUnitSuffix(const QString& unit);

struct TRBSValues {
    bool isPublic = false;
    bool online = false;
    QString tbs;
    QString init, initUnit;  // number as typed, unit item ("MB", "" for none)
    QString next, nextUnit;
    QString min, max;
    QString optimal, optimalUnit;
};

// Which values differ from those loaded.
struct TRBSChanges {
    bool isPublic = false, online = false, tbs = false;
    bool init = false, initUnit = false, next = false, nextUnit = false;
    bool min = false, max = false, optimal = false, optimalUnit = false;
};

// Whether the changes need the segment dropped and made again: the public
// switch, the tablespace, INITIAL (number or unit) and MINEXTENTS cannot be
// altered.
bool RBSChangesNeedRebuild(const TRBSChanges& c);

// CREATE [PUBLIC] ROLLBACK SEGMENT, the TABLESPACE line (with tablespace), the
// STORAGE line (with storage), "/", then the ONLINE statement and "/" for an
// online segment.
QStringList RBSCreateSource(const QString& name, const TRBSValues& v, bool tablespace, bool storage);
// ALTER ROLLBACK SEGMENT with the changed storage (an emptied optimal size is
// OPTIMAL NULL) and "/", then ONLINE or OFFLINE and "/" when that changed;
// nothing without a change.
QStringList RBSAlterSource(const QString& name, const TRBSValues& v, const TRBSChanges& c);
// The segment taken offline and dropped, each statement followed by "/".
QStringList RBSDropSource(const QString& name);
// The delete action's statement.
QString RBSDropStatement(const QString& name);
QString RBSOnlineStatement(const QString& name);
// A row when the segment :NAME is offline.
QString RBSOfflineQuery();
QString RBSShrinkStatement(const QString& name);

}  // namespace qzo::editors
