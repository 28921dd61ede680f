#pragma once
// What differs between the administration list windows that share the frame:
// one row per window class, kept as data so a new list window is a row and its
// own pages, columns and queries.

#include <QString>
#include <QStringList>

namespace qzo::admin {

// Which rows the clipboard and Excel outputs write.
enum class TRowsOutput { Selected, All, None };

// How the find box starts a reload: SavedText only when its text changed since
// the last search, Enter on every Enter.
enum class TFindStyle { None, SavedText, Enter };

struct TAdminMember {
    QString className;  // "TfrmDustBox"
    QString title;      // caption start, ending in " - " (the source text; Title() shows it)
    int imageCode = -1;
    QString layoutKey;          // subkey below GUI
    QStringList excelPrefixes;  // Excel file-name prefix of each list, in page order
    TRowsOutput rows = TRowsOutput::None;
    TFindStyle find = TFindStyle::None;
    bool contextMenu = false;      // the list's context menu is the window's first menu
    bool listKeys = false;         // Enter opens, Delete deletes
    bool privilegeMessage = true;  // a server error while reading says the privileges are missing

    // The caption start in the interface's language.
    QString Title() const;
};

// The row of a window class; throws app::ENotRegistered for a class without one.
const TAdminMember& AdminMember(const QString& className);

}  // namespace qzo::admin
