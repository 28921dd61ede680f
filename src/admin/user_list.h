#pragma once
// The user list "ユーザー情報": the users, profiles and roles of the owner's
// database on three pages sharing one list; opens their editors, creates and
// drops them, expires passwords, locks and unlocks accounts, hands users to the
// export windows and writes their scripts.

#include "admin/admin_frame.h"

class QAction;
class QTabWidget;

namespace qzo::admin {

class TfrmUserList : public TfrmAdminBase {
    Q_OBJECT
public:
    explicit TfrmUserList(app::TqzDBForm* connection);

    void Reload() override;
    void pagUsrListChange();
    void actNewExecute();
    void actOpenExecute();
    void actDeleteExecute();
    void actExpireExecute();
    void actLockExecute();
    void actUnlockExecute();
    void actExportExecute();
    void actExportdpExecute();
    void actScriptExecute();
    void UpdateActions();

    // The object-type code of the page in view: 3 users, 67 profiles, 68 roles.
    int PageCode() const;
    // The picture a row shows (2, 123, 3, 67 or 68).
    static int RowImage(const QTreeWidgetItem* item);

    QTabWidget* pagUsrList = nullptr;
    QWidget* tabUser = nullptr;
    QWidget* tabProfile = nullptr;
    QWidget* tabRole = nullptr;
    qzo::controls::TqzListView* lstObject = nullptr;
    QAction* actNew = nullptr;
    QAction* actOpen = nullptr;
    QAction* actScript = nullptr;
    QAction* actDelete = nullptr;
    QAction* actExpire = nullptr;
    QAction* actLock = nullptr;
    QAction* actUnlock = nullptr;
    QAction* actExport = nullptr;
    QAction* actExportdp = nullptr;

protected:
    qzo::controls::TqzListView* OutputList() const override { return lstObject; }
    QString OutputPrefix() const override;
    QAction* OpenAction() const override { return actOpen; }
    QAction* DeleteAction() const override { return actDelete; }

private:
    int DbVer() const;
    void SetRowImage(QTreeWidgetItem* item, int image);
    void Account(const QString& question, int action);
    void Export(bool dataPump);
};

}  // namespace qzo::admin
