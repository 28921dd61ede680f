#pragma once
// The script-name table editor: the modal window in which the user chooses, per
// database, the table that maps objects to script file names (OWNER,
// OBJECT_NAME, OBJECT_TYPE, SCRIPT_NAME), has it created when it is missing,
// fills it with a first set of rows and edits its rows in a result frame.
//
// A table reached through a public synonym is resolved to the table behind it:
// the window shows that table and the setting names it, so every reader of the
// setting (script output, source backups) queries a real table.

#include "app/base_form.h"

#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::app {
class TqzFormQuery;
}

namespace qzo::controls {
class TqzComboBox;
}

namespace qzo::grid {

class TfraData;

struct TNameTableRef {
    QString schema;
    QString name;
};

// The setting's value "schema.name" split at the first point outside double
// quotes, each part unquoted; without a point the whole value is the name.
TNameTableRef SplitNameTableRef(const QString& ref);

// Whether a table exists; binds :OWNER and :OBJECT_NAME.
extern const QString kNameTableExistsSQL;

// The rows of the table: SELECT OWNER, OBJECT_NAME, OBJECT_TYPE, SCRIPT_NAME
// FROM the quoted schema.name.
QString NameTableSelect(const QString& schema, const QString& name);

// The table behind a public synonym: on DBA_SYNONYMS with the DBA role, else
// ALL_SYNONYMS. Below 12.1 the owner and name are bound (:AOWNER, :ANAME; *bind
// set true), from 12.1 on they are written as literals (*bind false).
QString NameTableSynonymQuery(bool dbaMode, int dbVer, const QString& schema, const QString& name,
                              bool* bind);

// The four-column table the editor creates.
QString NameTableCreate(const QString& schema, const QString& name);

// The initial fill: one row per object (partitions left out) of every schema
// (allObjects) or of the login user, with the object name and ".SQL" as script
// name. One PL/SQL block; it commits nothing.
QStringList NameTableFillBlock(bool allObjects, const QString& loginUser, const QString& schema,
                               const QString& name);

// The name-table setting with the database's entry set to ref (replacing an
// entry of the same database, letter case ignored, or appended).
QStringList SetNameTableSetting(const QStringList& setting, const QString& database, const QString& ref);

class TfrmNameTable : public app::TqzForm {
    Q_OBJECT
public:
    // Shows the editor modally for the connection window.
    static void ShowWindow(connection::TfrmObject* owner);

    explicit TfrmNameTable(QWidget* parent = nullptr);
    ~TfrmNameTable() override;

    void Reload() override;
    void DBChange() override;
    void LoadLayout() override;
    void SaveLayout() override;
    QString LayoutKey() const override { return QStringLiteral("NAMETABLE"); }
    bool IsMdiChild() const override { return false; }

    void FormShow();
    bool FormCloseQuery();
    void btnCommitClick();
    void btnExitClick();
    void mnuInstDataClick();
    void cmbDBNameSelect();
    void cmbSchemaChange();
    void cmbSchemaDropDown();
    void cmbNameDropDown();

    // Components, by their program names.
    TfraData* fraData = nullptr;
    QToolBar* tolCmd = nullptr;
    QToolButton* btnCommit = nullptr;
    QToolButton* btnExit = nullptr;
    QWidget* Panel1 = nullptr;
    app::TqzDBComboBox* cmbDBName = nullptr;
    QWidget* pnlName = nullptr;
    QLabel* lblOwner = nullptr;
    QLabel* lblName = nullptr;
    qzo::controls::TqzComboBox* cmbSchema = nullptr;
    qzo::controls::TqzComboBox* cmbName = nullptr;
    QMenu* popDataGenerate = nullptr;
    QAction* mnuInstData = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryTblChk;
    std::unique_ptr<app::TqzFormQuery> qrySynonym;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BuildComponents();
    connection::TfrmObject* Owner() const;
    // The table a schema and name stand for: the table behind the public
    // synonym for PUBLIC (empty parts when there is none), else themselves.
    TNameTableRef Resolve(const QString& schema, const QString& name);
    bool TableExists(const TNameTableRef& table);
    void FillDBNames();
    void SetBoxes(const QString& schema, const QString& name);

    TNameTableRef m_shown;
    bool m_shownOnce = false;
};

}  // namespace qzo::grid
