#pragma once
// The recycle bin window "ごみ箱": the dropped tables and their dependent objects
// of the login user (or of every user with the DBA role); restores tables,
// purges tables and indexes, empties the recycle bin.

#include "admin/admin_frame.h"

class QAction;
class QMenu;

namespace qzo::admin {

class TfrmDustBox : public TfrmAdminBase {
    Q_OBJECT
public:
    explicit TfrmDustBox(app::TqzDBForm* connection);

    void Reload() override;
    void actFlashBackExecute();
    void actPurgeExecute();
    void actAllPurgeExecute();
    void UpdateActions();

    // The object-type code of a row (-1 for types without one).
    static int RowCode(const QTreeWidgetItem* item);

    qzo::controls::TqzListView* lstDustBox = nullptr;
    QMenu* popDustBox = nullptr;
    QAction* actFlashBack = nullptr;
    QAction* actPurge = nullptr;
    QAction* actAllPurge = nullptr;

private:
    bool DbaMode() const;
    // The first selected row's code, -1 without a selection.
    int FirstSelectedCode() const;
    // After a restore or purge walk: the list read again, and `done` told
    // unless Esc stopped the walk before its last row.
    void ReloadAndTell(const QString& done);
};

}  // namespace qzo::admin
