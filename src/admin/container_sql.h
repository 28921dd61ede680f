#pragma once
// The queries and statements of the container database window, and the texts
// it shows for the values it reads, from plain values. The window only reads the
// server and puts these texts on its tree and lists.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qzo::admin {

// Kinds of tree nodes and list rows: their picture in the main image list.
enum TContainerKind : int {
    ckNone = -1,
    ckDataFile = 71,
    ckContainer = 126,
    ckPdbOpen = 127,
    ckPdbClosed = 128,
    ckPdbMigrate = 132,
};

// How the pluggable database is to be opened: the mode is empty when the dialog
// opens a closed one, the current mode when it changes the mode of an open one.
struct TPdbOpenOption {
    QString sOpenMode;  // "READ WRITE", "READ ONLY", "UPGRADE"
    bool bRestricted = false;
};

// The manifest a pluggable database is unplugged into, and whether it is
// dropped right after (its data files kept).
struct TUnPlugOption {
    QString sOutPutXML;
    bool bDropPdb = false;
};

// --- Reads ------------------------------------------------------------------------

QString PdbTreeQuery();
enum TPdbTreeCol { ptcName, ptcOpenMode, ptcCount };
// The tree's kind of an OPEN_MODE, compared upper-cased.
int PdbTreeKind(const QString& openMode);
// The container list's kind of an OPEN_MODE, compared as it stands.
int PdbListKind(const QString& openMode);
// The container list: 7 columns below 12.2.0.1, 13 from it.
QString ContainerListQuery(int dbVerEx);
int ContainerListColumnCount(int dbVerEx);
// One pluggable database by :DB_NAME.
QString PdbDetailQuery(int dbVerEx);
// Data and temp files of every pluggable database (all) or of :DB_NAME.
QString DataFilesQuery(bool all);
// The current mode of :DB_NAME, read before the mode dialog.
QString PdbModeQuery();
enum TPdbModeCol { pmcOpenMode, pmcRestricted, pmcCount };

// Whether a release has the columns of 12.1.0.2 and of 12.2.0.1.
bool HasPdb121Columns(int dbVerEx);
bool HasPdb122Columns(int dbVerEx);

// --- Texts ------------------------------------------------------------------------

// TOTAL_SIZE in GB with two decimals ("###0.00 GB"); "-------" when the pluggable
// database is not open and the number is "0.00" (a closed one reports no size).
QString TotalSizeText(const QString& totalSize, bool notOpen);
// A GUID's bytes as upper-case hexadecimal without separators.
QString GuidText(const QByteArray& guid);

// --- Statements -------------------------------------------------------------------

// ALTER PLUGGABLE DATABASE name OPEN mode [RESTRICTED] [FORCE]; the fragments are
// joined as they stand, so without RESTRICTED the text keeps its blank.
QString OpenPdbStatement(const QString& name, const TPdbOpenOption& option, bool force);
QString ClosePdbStatement(const QString& name, bool immediate);
// UNPLUG INTO the manifest, then the DROP that keeps the data files when asked.
QStringList UnplugPdbStatements(const QString& name, const TUnPlugOption& option);
QString DropPdbStatement(const QString& name, bool includingDatafiles);
// What decides how a PDB can be dropped: its STATUS and the container of the
// PDB it is a snapshot copy of (empty or 0 for none), bound by :DB_NAME.
QString PdbDropStateQuery(int dbVerEx);
enum TPdbDropStateCol { pdcStatus, pdcSnapshotParent, pdcCount };
// Only an unplugged PDB that is no snapshot copy may keep its data files: a
// plugged-in one is refused anything but INCLUDING DATAFILES (ORA-65179), and
// so is a snapshot copy.
bool PdbMayKeepDatafiles(const QString& status, const QString& snapshotParentConId);

}  // namespace qzo::admin
