#pragma once
// The dialog "表示ユーザー設定": which schemas the object navigator and the editor
// frame's palette list in their user-list mode. The choice is kept per database
// name in the registry (OBJECTTREE\<database>, value Schema) and written at once.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace qzo::shell {

class TfrmProject : public QDialog {
    Q_OBJECT
public:
    // Shows the users (the caller's user list including "PUBLIC") with the stored
    // choice of database ticked. True when confirmed with OK and the new list was
    // written; false leaves the registry unchanged.
    static bool ShowWindow(QWidget* AOwner, const QString& database, const QStringList& users);

    // The stored schema list of a database (empty when none is stored).
    static QStringList StoredSchemas(const QString& database);

    explicit TfrmProject(QWidget* owner = nullptr);

    QLabel* lblUserList = nullptr;
    QListWidget* chkUserList = nullptr;  // one check box per user, sorted
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    // The ticked entries in list order.
    QStringList CheckedUsers() const;

private:
    void btnOkClick();
};

}  // namespace qzo::shell
