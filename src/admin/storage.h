#pragma once
// The storage window "表領域情報": tablespaces with their size, maximum, used
// and free space and a usage bar, rollback segments, data and temporary files
// and directories of the owner's database, each page with columns the user
// chooses. Opens their editors, creates new ones, switches them online and
// offline, shrinks rollback segments, drops them and writes their scripts.

#include "admin/admin_frame.h"
#include "admin/storage_sql.h"

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;

namespace qzo::admin {

class TfrmStorage : public TfrmAdminBase {
    Q_OBJECT
public:
    explicit TfrmStorage(app::TqzDBForm* connection);

    void Reload() override;
    void LoadLayout() override;
    void SaveLayout() override;

    // Keeps the widths of the shown columns of the page in view in its table.
    void pagStorageChanging();
    void pagStorageChange();
    // Shows or hides the column of the chooser item's tag and reads the page again.
    void ColListClick(QAction* item);
    void actNewExecute();
    void actOpenExecute();
    void actOnlineExecute();
    void actOfflineExecute();
    void actShrinkExecute();
    void actDeleteExecute();
    void actScriptExecute();
    void UpdateActions();

    TStoragePage ActivePage() const;
    // The column table of a page (width and visibility as the user left them).
    const QList<TStorageColumn>& Columns(TStoragePage page) const { return m_columns[size_t(page)]; }
    // The tag (column-table index) of a list column.
    int ColumnTag(int column) const;
    // A row's cell of a tag, shown or not.
    static QString Cell(const QTreeWidgetItem* item, int tag);

    QTabWidget* pagStorage = nullptr;
    QWidget* tabTBS = nullptr;
    QWidget* tabRBS = nullptr;
    QWidget* tabFile = nullptr;
    QWidget* tabDir = nullptr;
    qzo::controls::TqzListView* lstObject = nullptr;
    QLabel* lblDB = nullptr;
    QLabel* lblSize = nullptr;
    QComboBox* cmbSize = nullptr;
    QMenu* mnuColList = nullptr;
    QAction* actNew = nullptr;
    QAction* actOpen = nullptr;
    QAction* actScript = nullptr;
    QAction* actOnline = nullptr;
    QAction* actOffline = nullptr;
    QAction* actShrink = nullptr;
    QAction* actDelete = nullptr;

protected:
    void WindowSettings() override;
    void PrepareConnection() override;
    qzo::controls::TqzListView* OutputList() const override { return lstObject; }
    QString OutputPrefix() const override;
    QAction* OpenAction() const override { return actOpen; }
    QAction* DeleteAction() const override { return actDelete; }

private:
    int DbVer() const;
    // Automatic undo management makes rollback segments unusable; says so.
    bool UndoAuto();
    void SwitchOnline(bool online);

    std::array<QList<TStorageColumn>, kStoragePageCount> m_columns;
    TStoragePage m_shownPage = TStoragePage::Tablespace;  // the page the list's columns belong to
    int m_shownUnit = -1;                                 // the size unit of the rows shown
};

}  // namespace qzo::admin
