#pragma once
// User commands of the object list: reading a ".cmd" file and putting an object's
// list columns into the command text.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace qzo::app {
class TqzDBForm;
}

namespace qzo::connection {

// Opens a new SQL window for a connection window with a text and starts its run;
// provided by the SQL subsystem.
struct SvcRunInSQLWindow {
    static constexpr const char* name = "RunInSQLWindow";
    using Fn = std::function<void(app::TqzDBForm* connection, const QString& sql)>;
};

struct TUserCommand {
    bool dialog = false;     // ask before running
    bool sqlWindow = false;  // run in a new SQL window
    bool error = false;      // ignore errors
    QString sql;
};

// Reads a command document: root QZDOC with QZDOC-VERSION at most 2, the first
// USERCMD child with the Boolean attributes DIALOG, SQLWINDOW and ERROR and the
// text SQL. False (a command that cannot run) for malformed or foreign XML, a
// missing or higher version, or a flag that is missing or no Boolean; command is
// then unchanged. Without a USERCMD child the values stay as given.
bool ParseUserCommand(const QByteArray& xml, TUserCommand& command);

// The file of a command: <dataDir>USERCMD/<name>.cmd.
QString UserCommandPath(const QString& dataDir, const QString& name);

// Replaces, letter case ignored and in one pass over the text, "&NAME" and "&0"
// by columns[0] (the caption), "&OWNER" by columns[1], "&TYPE" by columns[2] and
// "&k" by columns[k] for every column k from 1 on; of several numbers a digit run
// could stand for, the highest that names a column wins ("&12" before "&1").
// Replaced values are never looked at again, so a name holding "&1" stays.
QString ReplacePlaceholders(const QString& sql, const QStringList& columns);

}  // namespace qzo::connection
