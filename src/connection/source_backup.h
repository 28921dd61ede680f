#pragma once
// Copies of an object's DDL kept before and after an editor changes it: one file
// per save below <folder>/<schema>/<TYPE>/, optionally numbered and headed by a
// dated line. The naming rules are pure functions; TSourceBackup writes.
//
// Every name part (schema, type, object, a script name from the name table) goes
// through SanitizeFileName, so no part can climb out of the chosen folder, and a
// numbered backup never replaces an earlier one.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qzo::connection {

class TfrmObject;

}  // namespace qzo::connection

namespace qzo::connection {

struct TBackupSettings {
    bool enabled = false;
    bool dialog = false;
    bool renum = false;
    bool head = false;
    QString dir;
    int renumMax = 100;
};

// The option group of the backup before (after == false) or after a change.
TBackupSettings BackupSettings(bool after);

// baseDir/<schema>/<typeName>, each part made a safe file name; an empty type
// name leaves the schema folder. The result always lies inside baseDir.
QString BackupFolder(const QString& baseDir, const QString& schema, const QString& typeName);

// The first running number from 1 on that no file base_NNN.sql (any letter case)
// in folder uses. Counting past the highest number of the options rather than
// reusing one keeps every earlier backup.
int NextBackupNumber(const QString& folder, const QString& baseName);

// folder/base.sql, or folder/base_NNN.sql (at least three digits) with numbering.
QString BackupFilePath(const QString& folder, const QString& baseName, bool renum, int number);

// "-- <date time> 変更前ソース" (or 変更後ソース) followed by CR LF.
QString BackupHeaderLine(const QDateTime& at, bool after);

// The value of the name-table setting for a database ("db=schema.table"); empty
// when there is none. Database names compare without letter case.
QString NameTableFor(const QStringList& nameTable, const QString& database);

// The script-name lookup on a table written as schema.table (or table): the
// reference is quoted part by part. Binds :OWNER, :OBJECT_NAME, :OBJECT_TYPE.
QString ScriptNameQuery(const QString& tableRef);

// A name chosen in the save dialog: without a known extension it gets ".txt"
// when the text filter (index 1) was chosen and ".sql" otherwise.
QString DialogFileName(const QString& chosen, int filterIndex);

class TSourceBackup {
public:
    explicit TSourceBackup(TfrmObject* form) : m_form(form) {}
    // Saves the object's current DDL when the options ask for it. Returns the file
    // written, or empty when nothing was (switched off, dialog cancelled). Errors
    // making the folder or writing the file, and server errors of the name-table
    // lookup, are thrown.
    QString Save(bool after, const QString& schema, const QString& objectName, int objectType,
                 const QDateTime& at = QDateTime::currentDateTime());

private:
    QString ScriptName(const QString& schema, const QString& objectName, const QString& typeName);
    QString AskFileName(const QString& proposed);

    TfrmObject* m_form;
};

}  // namespace qzo::connection
