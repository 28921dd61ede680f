#pragma once
// The redo-log statements of the database information window's log-file page,
// from the values of its dialog and menu, and the checks of those values.

#include <QString>

namespace qzo::admin {

enum class TRedoLogMode { AddGroup = 1, AddMember = 2 };

// The dialog's values as typed.
struct TRedoLogInput {
    TRedoLogMode mode = TRedoLogMode::AddGroup;
    bool cloud = false;  // a managed Amazon RDS connection: RDSADMIN, the size only
    QString group;
    QString thread;
    QString fileName;
    QString size;
    QString unit = QStringLiteral("KB");  // "TB", "GB", "MB", "KB", "B"
    bool reuse = false;
};

// What refuses the values, in the order the dialog checks them; None when
// they may run.
enum class TRedoLogCheck { None, NoFileName, NoSize, BadGroup, BadThread, BadSize };
TRedoLogCheck CheckRedoLogInput(const TRedoLogInput& input);
QString RedoLogCheckMessage(TRedoLogCheck check);

// The statement that adds the group or the member (the input has passed its checks).
QString AddLogFileStatement(const TRedoLogInput& input);
QString DropLogGroupStatement(bool cloud, qint64 group);
QString DropLogMemberStatement(const QString& member);
QString SwitchLogFileStatement(bool cloud);

// The group number of a tree node's text: 1 when it is not a whole number.
qint64 RedoGroupNumber(const QString& text);

}  // namespace qzo::admin
