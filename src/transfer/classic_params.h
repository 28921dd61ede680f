#pragma once
// The parameter files of the classic export and import tools (exp, imp) and the
// file names their windows hand over, built from plain values so that tests
// compare them line by line.

#include "transfer/datapump_params.h"
#include "transfer/impdp_params.h"

#include <QString>
#include <QStringList>

namespace qzo::transfer {

struct TExpRun {
    int mode = -1;  // TExpdpMode
    QString file;   // as typed
    bool log = true;
    QString logFile;  // as typed
    QString bufSize;  // the number fields' texts
    QString recSize;
    bool compress = true;
    bool grants = true;
    bool indexes = true;
    bool rows = true;
    bool constraints = true;
    int incType = 0;
    bool record = true;
    bool consistent = false;
    int statistics = 0;
    QList<TListEntry> entries;
    bool useLowerName = false;
};

struct TImpRun {
    int mode = imTables;  // TImpdpMode
    QString file;         // as typed
    bool log = true;
    QString logFile;
    QString bufSize;
    QString recSize;
    bool grants = true;
    bool indexes = true;
    bool rows = true;
    bool constraints = true;
    int incType = 0;
    QString indexFile;  // as typed
    bool ignore = false;
    bool commit = false;
    bool destroy = false;
    QStringList userEntries;  // mapping entries as the list shows them
    QStringList tables;
    bool useLowerName = false;
};

// A file field for FILE= and LOG=: the folder made absolute (GetShortPath) with
// its separator, then the file part as typed; the bare file part without a folder.
QString ClassicFileArgument(const QString& field);
// The folder part of a file field that names a folder which is not there; empty
// when the field has no folder part or its folder exists.
// documentsFolder: the user's documents folder, the default place of the
// dump and log files; it may not exist yet and is made on this first use
// (reported missing only when it cannot be made).
QString MissingFolder(const QString& field, const QString& documentsFolder = QString());
// A number field's value: 0 when empty or not a whole number.
int ClassicNumber(const QString& text);

// The window's lines of EXP.PRM.
QStringList ExpParameterLines(const TExpRun& run);
// One list line of an export entry in a mode.
QString ExpListEntry(int mode, const TListEntry& entry, bool useLowerName);

// The window's lines of Imp.PRM.
QStringList ImpParameterLines(const TImpRun& run);

// A name chosen in a save dialog: kept when its extension is a known one, else
// with the dialog's extension (".DMP", ".LOG", ".sql") appended.
QString SaveDialogName(const QString& chosen, const QString& extension);

}  // namespace qzo::transfer
