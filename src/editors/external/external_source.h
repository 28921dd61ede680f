#pragma once
// The settings of an external table (or of the external partitions of a hybrid
// partitioned table) and the clause texts made of them. The frames only gather
// values from their controls; every text comes from the functions here.

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::editors {

// The mode of an external-table frame: the external-table page of the storage
// frame, or the hybrid-partitioning dialogs.
enum class TActionType { eEXTERNAL, eHYBRIDPARTITION };

struct GTEXPTLocationInf {
    QString sDir;       // directory object, empty for the default directory
    QString sLocation;  // file name (location specifier)
    bool operator==(const GTEXPTLocationInf&) const = default;
};

struct GTEXPTInf {
    bool bUsed = false;
    QString sDefDir;
    bool bUnlimited = false;
    QString sLimit;
    QString sDriverType;
    QString sDriverTypeSave;
    bool bUsedCLOB = false;
    QString sParam;
    QList<GTEXPTLocationInf> wLocationInf;
    QString sPJCol;  // "ALL", "REFERENCED" or empty
};

struct GTEXPTObjInf {
    bool bChanged = false;
    bool bCreate = false;
    GTEXPTInf tEXPTInf;
};

// The access drivers offered: an empty entry, the three of every release, and
// ORACLE_HDFS and ORACLE_HIVE above DBVerEx 17999999.
QStringList DriverTypeItems(int dbVerEx);

// The index of the first location with a directory but no file name, or -1.
int IncompleteLocation(const QList<GTEXPTLocationInf>& locations);

// The location clause line, or "" when no location is given. Locations whose
// directory and file name are both blank are left out. External mode: 4 blanks,
// "LOCATION(" ... ")"; hybrid mode: 8 blanks, "EXTERNAL ", the default directory
// when given, then the LOCATION list.
QString LocationClause(TActionType mode, const QString& defDir, const QList<GTEXPTLocationInf>& locations);

// What an external-table frame shows.
struct TExternalValues {
    TActionType mode = TActionType::eEXTERNAL;
    QString driverType;
    QString defDir;
    QString param;
    bool usedClob = false;
    bool unlimited = false;
    QString limit;
    QString locationLine;  // LocationClause of the location frame (external mode)
};

// Which of them differ from what was loaded.
struct TExternalChanges {
    bool defDir = false;
    bool param = false;     // the parameter text or its USING CLOB box
    bool location = false;  // external mode only
    bool limit = false;     // the UNLIMITED box or the number
    bool Any() const { return defDir || param || location || limit; }
};

// The ORGANIZATION EXTERNAL (or EXTERNAL PARTITION ATTRIBUTES) clause of a
// CREATE statement; no "/" line.
QStringList ExternalCreateClause(const TExternalValues& v);

// The ALTER TABLE statement of the changed attributes followed by "/", or
// nothing when nothing changed.
QStringList ExternalAlterSource(const QString& schema, const QString& objName, const TExternalValues& v,
                                const TExternalChanges& changes);

// The PROJECT COLUMN statement, one line without a terminator (the caller ends
// the statement), or "" when none is due: a non-empty mode that changed, or, when
// forced, any mode other than empty and "ALL".
QString ProjectColumnStatement(const QString& schema, const QString& objName, const QString& pjCol,
                               bool changed, bool forced);

// Whether the table has to be dropped and created again: the driver changed, or
// the access parameters were emptied.
bool ExternalIsDropCreate(bool driverChanged, bool paramChanged, const QString& param);
// Whether the changes of an external table take away what an ALTER TABLE can
// only replace: the default directory, or every location (v.locationLine is
// the location frame's clause). The table is then made again without it.
bool ExternalAlterCannotEmpty(const TExternalValues& v, const TExternalChanges& changes);

}  // namespace qzo::editors
