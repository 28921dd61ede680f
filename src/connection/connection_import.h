#pragma once
// Import of the connections saved by earlier installed versions and editions of
// the program: TfrmConnection lists every entry of their saved lists and copies
// the ones the user selects into the current saved list. Only versions whose
// installation is registered with the system are looked at; their settings are
// only read.

#include "connection/connection_list.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QAction;

namespace qzo::controls {
class TqzListView;
}

namespace qzo::connection {

// One row of the table of earlier versions: the settings key name of a version
// below the maker's key, and the name of its key below the uninstall keys.
struct TGuidRow {
    QString Version;
    QString GUID;
};
const QList<TGuidRow>& EarlierVersionTable();

// The number in a version key name ("QZO18R" gives 18); fallback when none.
int VersionNumberOf(const QString& keyName, int fallback);
// This program's own version number (from its settings key name), 24.
int CurrentVersionNumber();

// Where a version keeps its list (below the current user).
QString EarlierListKey(const TGuidRow& row);

// An entry of an earlier version's list.
struct TEarlierEntry {
    QString Version;  // the row's key name
    TSavedConnection values;
};

// Every entry of every installed earlier version, in the table's order and
// within a version in the settings' order. An entry that cannot be read is
// left out; the scan goes on.
QList<TEarlierEntry> ScanEarlierVersions();

// Copies the selected entries into the saved list: an entry whose user name and
// database (both exactly) are already in the saved list as the settings file
// holds it (read under the file's lock: another running instance may have saved
// it since current was read), or were imported before it, is skipped; the
// others get the first key name neither in the order list nor among the
// existing keys, and are appended to current and to the order ("Sort").
// Returns the new key names; nothing when the settings could not be written
// (said in a box naming the file).
std::optional<QStringList> ImportSelected(QList<TSavedConnection>& current,
                                          const QList<TEarlierEntry>& selected);

class TfrmConnection : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConnection(QWidget* owner = nullptr);

    // Lists the earlier versions' entries and imports the selected ones into the
    // saved list. True when entries were imported, false when the user closed the
    // dialog; the silent abort (after a message) when nothing can be imported.
    static bool ShowWindow(QList<TSavedConnection>& AList, QWidget* owner = nullptr);

    controls::TqzListView* List() const { return lstUserID; }
    QAction* ImportAction() const { return actImport; }

    void LoadLayout();
    void SaveLayout();
    // Fills the list with the scanned entries; false when there are none.
    bool Fill(const QList<TEarlierEntry>& entries);
    QList<TEarlierEntry> SelectedEntries() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void updateActions();
    void fitLastColumn();

    controls::TqzListView* lstUserID = nullptr;
    QAction* actImport = nullptr;
    QAction* actExit = nullptr;
    QList<TEarlierEntry> m_entries;
};

}  // namespace qzo::connection
