#pragma once
// Where an administration window keeps its own layout values (column sizes,
// list heights, counts): beside its size, below the program's settings key.
// Earlier versions kept them under a "GUI" key at the root of the user's
// settings; those are read until the window first saves its layout here, and
// then removed.

#include <QString>

#include <functional>

namespace qzo::app {
class TqzRegistry;
}

namespace qzo::admin {

// The window's own layout key below the program's key.
QString OwnLayoutKey(const QString& layoutKey);
// Where earlier versions kept it.
QString OldLayoutKey(const QString& layoutKey);

// Opens the key to read the window's values from: its own when it holds probe
// (a value the window always writes), else the earlier place. False when
// neither is there; the caller closes the key.
bool OpenLayoutForRead(app::TqzRegistry& reg, const QString& layoutKey, const QString& probe);

// Writes the values into the window's own key (made when missing); once they
// are written the earlier place goes, and its "GUI" key with it when empty.
void SaveOwnLayout(app::TqzRegistry& reg, const QString& layoutKey,
                   const std::function<void(app::TqzRegistry&)>& write);

}  // namespace qzo::admin
