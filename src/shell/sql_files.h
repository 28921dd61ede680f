#pragma once
// The files named on the command line (`qzo a.sql b.sql`, the desktop's "open
// with", a second start handing them over): each opens in an SQL window of its
// own, without a connection yet, whatever connection window is in front: the
// user chooses one in the window's combo, and a run before that reaches no
// server. A file that cannot be read is named in a message and opens no window.

#include <QString>
#include <QStringList>

class QWidget;
namespace qzo::sql {
class TfrmSQL;
}

namespace qzo::shell {

// Opens them, in the order given.
void OpenSqlFiles(const QStringList& files);

// A new SQL window that works for no connection, whatever connection window is
// in front (a file's, a recovered text's whose connection is not logged on): its
// combo offers the connections, and nothing runs before the user chooses one.
qzo::sql::TfrmSQL* OpenSqlWithoutConnection();

// Files a second start handed over: they open, and the main window comes up in
// front to show them, out of its minimised state too (raised while minimised it
// stays an icon and the user sees nothing happen), maximised again when it was.
// The window system may still decline to move the focus to it.
void TakeHandedOverFiles(QWidget* mainWindow, const QStringList& files);

// The files among the start's arguments as absolute paths (a second start may
// run in another folder than the copy that opens them).
QStringList AbsoluteFiles(const QStringList& files, const QString& workingFolder);

}  // namespace qzo::shell
