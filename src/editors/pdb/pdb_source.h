#pragma once
// The pluggable database window's dictionary texts and statements, as pure
// functions of its values.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qzo::editors {

// What the window does, fixed when it opens.
enum class TPdbProcMode { ppNomal = 0, ppClone = 1, ppPlugin = 2, ppProxy = 3 };

extern const char* const kPdbCreateDirQuery;
extern const char* const kPdbSourceListQuery;
extern const char* const kPdbDbLinkQuery;
// From 12.2: whether the CDB clones an open READ WRITE PDB (local undo and
// ARCHIVELOG mode), one row LOCAL_UNDO, LOG_MODE; and the sources it then offers.
extern const char* const kPdbHotCloneQuery;
extern const char* const kPdbOpenSourceListQuery;
// The data and temp files of one pluggable database (:PDB_NAME).
extern const char* const kPdbFilesQuery;
// What the preview, the source page and the log show in place of the
// administrator's password.
extern const char* const kPdbPasswordMask;

using TPdbPathPair = QPair<QString, QString>;

struct TPdbValues {
    TPdbProcMode mode = TPdbProcMode::ppNomal;
    QString name;
    // from the seed
    QString adminUser;
    QString password;  // written as it stands between double quotes
    QString defaultTablespace;
    // clone
    QString sourcePdb;
    QString dbLink;  // empty: none; written as listed
    // plug-in
    QString xmlFile;
    bool sourceFileNameConvert = false;
    QList<TPdbPathPair> pathPairs;  // the complete pairs only
    // proxy
    QString refDbName;
    QString proxyDbLink;
    QString port;
    // storage
    bool limitTotal = false;
    QString totalSize;
    QString totalUnit;  // "TB", "GB", "MB", "KB", "B"
    bool limitTemp = false;
    QString tempSize;
    QString tempUnit;
    bool fileNameConvert = false;
    QList<TPdbPathPair> files;
    int indent = 2;
};

// The CREATE PLUGGABLE DATABASE statement as lines, without a closing "/". With
// maskPassword the password literal holds kPdbPasswordMask.
QStringList PdbCreateSource(const TPdbValues& v, bool maskPassword);
// The text the server gets for a shown statement: the masked password literal
// after IDENTIFIED BY becomes the password; other texts stay as they are.
QString PdbRunText(const QString& shown, const QString& password);
// What the preview, its saved file and the log show of a statement: a password
// typed after IDENTIFIED BY, quoted or not, stands as the masked literal.
QString PdbShownText(const QString& statement);
QString PdbOpenStatement(const QString& name);
QString PdbCreateDirStatement(const QString& folder);
// The proposed new name of a data file: "_CLONE" before the extension of the
// file name (after the last "\", "/" or ":"); a name without one stays.
QString PdbCloneFileName(const QString& path);

}  // namespace qzo::editors
