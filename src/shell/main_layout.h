#pragma once
// The rules of the main window's stored layout and status texts, apart from the
// widgets, so they can be checked on their own.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace qzo::shell {

// Tool-bar bounds as stored: four 32-bit little-endian integers left, top, right, bottom.
QByteArray BarRectToBytes(const QRect& rect);
// False (and rect unchanged) for a value that is not 16 bytes long.
bool BarRectFromBytes(const QByteArray& bytes, QRect* rect);

// The stored window position on this machine: when the layout was saved with
// another number of monitors, a top below 0 or beyond the screen height and a left
// below 0 or beyond the screen width become 0; otherwise it stands as stored.
QPoint PlaceStoredWindow(QPoint stored, int storedMonitors, int presentMonitors, const QSize& screen);

// The workspace list's size along its side: at least 1 (below 2 gives 1) and at
// most half the client extent.
int ClampWorkSpaceSize(int stored, int clientExtent);

// Where the docked tool bars show: rows holds the stored places row by row, in
// the order of their tops, a bar without commands as an empty rectangle at its
// place. A row of such bars only closes up, moving the rows below it up; a row
// that fits beside the line above it within width goes up to its right end. A
// line comes no lower than just below the line above it (the first one near the
// top) and no further left than the left edge, so a damaged place stays in sight. The
// result holds one rectangle per bar in the same order, empty for a bar without
// commands.
QList<QRect> FlowBarRows(const QList<QList<QRect>>& rows, int width);

// Status texts of panel 2. The default one is the object list's: its count, or,
// for a list Esc cut short, that only what was read is shown.
QString DefMessageText(int itemCount, int selectedCount, bool cut);
QString LoopMessageText(int nowCount, int maxCount);
// The Esc hint the loop messages (and the windows' own progress texts) end with.
QString EscapeHintText();
QString CommitMessageText(const QString& user, const QString& database);
QString RollbackMessageText(const QString& user, const QString& database);

}  // namespace qzo::shell
