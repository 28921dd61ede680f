#pragma once
// The table and column browser "表・列": a small window beside the SQL editors
// that lists the tables, views, materialized views and synonyms of one owner and
// the columns of the selected ones, and puts names and statement skeletons on
// the clipboard. One per connection window; closing only hides it.

#include "db/query.h"

#include <QStringList>
#include <QWidget>

class QAction;
class QListWidget;
class QMenu;
class QSplitter;
class QToolButton;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::controls {
class TqzComboBox;
class TqzListView;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::tools {

class TfrmField : public QWidget {
    Q_OBJECT
public:
    // Shows the connection window's browser (made on first use) and looks the
    // table up: in the schema named, else among the public synonyms, else the
    // login user's list is shown.
    static TfrmField* ShowWindow(connection::TfrmObject* owner, const QString& tableSchema,
                                 const QString& tableName);
    ~TfrmField() override;

    void LoadTableList();
    void LoadColumns();
    // A kind button was clicked: one always stays down.
    void chkButtonClick(QToolButton* clicked);
    void lstColumnClick();
    void mnuCopyClick();
    void mnuCopySelectClick();
    void mnuCopyInsertClick();
    void mnuCopyUpdateClick();

    QToolButton* btnTable = nullptr;
    QToolButton* btnView = nullptr;
    QToolButton* btnMview = nullptr;
    QToolButton* btnSynonym = nullptr;
    qzo::controls::TqzComboBox* cmbOwner = nullptr;
    qzo::controls::TqzStrEdit* txtFindTable = nullptr;
    qzo::controls::TqzStrEdit* txtFindColumn = nullptr;
    QListWidget* lstTable = nullptr;
    qzo::controls::TqzListView* lstColumn = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuCopySelect = nullptr;
    QAction* mnuCopyInsert = nullptr;
    QAction* mnuCopyUpdate = nullptr;
    QAction* btnExit = nullptr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    explicit TfrmField(connection::TfrmObject* owner);
    void LoadLayout();
    void SaveLayout();
    void SelectOwner(const QString& owner);
    bool SelectTable(const QString& name);
    QStringList SelectedTables() const;
    // The alias question for each selected table; false on Cancel.
    bool AskAliases(QStringList& aliases) const;
    QString LoginUser() const;
    QString Prefix() const;
    void Copy(const QString& text);
    // INSERT or UPDATE of the one selected table with the selected columns.
    void CopySkeleton(QString (*build)(const QString&, const QString&, const QStringList&));

    connection::TfrmObject* m_owner;
    QSplitter* m_split = nullptr;
    qzo::db::Query qryTable, qryColumn, qrySynonym, qryIndex, qryLenSem;
};

}  // namespace qzo::tools
