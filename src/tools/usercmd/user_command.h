#pragma once
// A user command as "USERCMD/<name>.cmd" holds it, and the editor's list of them.
// Reading and writing are free functions over this plain record, so the editor
// only moves values between it and its controls.

#include "app/qzdoc.h"
#include "app/user_documents.h"

#include <QList>
#include <QString>

namespace qzo::tools {

inline const QString kUserCmdElement = QStringLiteral("USERCMD");

struct TUserCommand {
    int seq = 0;
    QString name;
    int shortCut = 0;  // key code + 0x2000 Shift + 0x4000 Ctrl + 0x8000 Alt
    bool dialog = false;
    bool sqlWindow = false;
    bool error = false;
    QString sql;

    bool operator==(const TUserCommand&) const = default;
};

// The commands folder below the data folder, and a command's file in it.
QString UserCommandFolder(const QString& dataDir);
QString UserCommandFile(const QString& folder, const QString& name);

// The editor's list: every command file with its number, in the menus' order. A
// file that cannot be read or is refused (no version among them) is listed
// with the number 0.
QList<app::TUserCommandEntry> ListUserCommands(const QString& folder);

// Reads the first USERCMD of a command file; the name is the file's. Throws
// EQzDocFormat or EQzDocVersion.
TUserCommand ReadUserCommand(const QString& path, const QString& name);

// The USERCMD payload with its attributes in the file's order.
app::TQzDocElement BuildUserCommandDocument(const TUserCommand& command);

// What keeps a command from being saved ("" when nothing does): a blank name, a
// name that is no file name, a blank SQL text. field is 0 for the name, 1 for
// the SQL text.
QString CheckUserCommand(const TUserCommand& command, int* field);

}  // namespace qzo::tools
