#pragma once
// The constraint editor (object-type code 66): a primary, unique or foreign key or
// a check constraint of one table, with the storage of a key's index. An edit of
// an existing constraint drops it and adds it again; the statements run through
// the DDL pipeline.
//
// Opened by the catalog for code 66 (Open); GetScript builds it hidden and writes
// the ADD CONSTRAINT statement; GetStorageScript gives a table script the storage
// lines of a key's USING INDEX clause.

#include "editors/common/object_editor.h"
#include "editors/storage/storage_frame.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QIODevice;
class QLabel;
class QMenu;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;
namespace qzo::app {
class TqzFormQuery;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzListBox;
class TqzStrEdit;
class TqzStringGrid;
}  // namespace qzo::controls
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfrmConst : public qzo::editors::TfrmObjectEditor, public IStorageHost {
    Q_OBJECT
public:
    // "CONSTRAINT - " schema "." name " @ " database.
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the constraint or makes one; an empty name
    // makes a new constraint on tableName. A missing constraint is told and gives
    // none (the silent abort); other errors of the loading reach the caller.
    static TfrmConst* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                           const QString& tableName = QString());
    // Writes the ADD CONSTRAINT statement into stream: UTF-16 LE for a memory
    // buffer, else in the text-file encoding of the options. A missing constraint
    // ends with the silent abort and writes nothing.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);
    // Appends to s the storage lines of a primary or unique key's USING INDEX
    // clause, indented by eight blanks, in the source mode of tableEditor (whose
    // connection window it works for); nothing for other constraints. A missing
    // constraint ends with the silent abort.
    static void GetStorageScript(app::TqzForm* tableEditor, const QString& schema, const QString& objectName,
                                 QStringList& s);

    enum class TMode { window, script, storage };
    TfrmConst(const QString& schema, const QString& objectName, const QString& tableName,
              TMode mode = TMode::window, app::TSourceMode sourceMode = app::TSourceMode::smShow);
    ~TfrmConst() override;

    void ChangedIsNew() override;

    // IStorageHost
    QString StorageBaseTableOwner() const override;
    QString StorageBaseTableName() const override;

    void SetQueryTexts();
    void LoadDefinition();
    void LoadTableColumns();
    void LoadKeyColumns();
    void MakeCreateSource(QStringList& lines);
    void MakeDropSource(QStringList& lines) const;
    int ConstType() const;
    int DeleteRule() const;
    void SetDeleteRule(int index);

    void cmbConstTypeChange();
    void cmbTableNameExit();
    void RefBoxExit();
    void btnInsAllClick();
    void btnInsClick();
    void btnDelClick();
    void btnDelAllClick();
    void btnTFindClick();

    // Components, by their program names (the frame's are in TfrmObjectEditor).
    QWidget* tabDefine = nullptr;
    QWidget* tabStorage = nullptr;
    TfraStorage* fraStorage = nullptr;
    QWidget* pnlDefine = nullptr;
    qzo::controls::TqzCheckBox* chkEnabled = nullptr;
    QWidget* pnlObj = nullptr;
    qzo::controls::TqzComboBox* cmbTableName = nullptr;
    qzo::controls::TqzComboBox* cmbConstType = nullptr;
    QStackedWidget* pagType = nullptr;
    QWidget* tabPrimary = nullptr;
    QWidget* tabUnique = nullptr;
    QWidget* tabForeign = nullptr;
    QWidget* tabCheck = nullptr;
    QWidget* pnlIndexTop = nullptr;
    QWidget* pnlIndex = nullptr;
    qzo::controls::TqzListBox* lstIdxCol = nullptr;
    qzo::controls::TqzListBox* lstTabCol = nullptr;
    QToolButton* btnInsAll = nullptr;
    QToolButton* btnIns = nullptr;
    QToolButton* btnDel = nullptr;
    QToolButton* btnDelAll = nullptr;
    qzo::controls::TqzStrEdit* txtTFind = nullptr;
    QToolButton* btnTFind = nullptr;
    qzo::controls::TqzComboBox* cmbRefSchema = nullptr;
    qzo::controls::TqzComboBox* cmbRefTable = nullptr;
    qzo::controls::TqzComboBox* cmbRefIndex = nullptr;
    QGroupBox* rdoDeleteAction = nullptr;
    qzo::controls::TqzStringGrid* grdForeign = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryConst;
    std::unique_ptr<app::TqzFormQuery> qryIndex;
    std::unique_ptr<app::TqzFormQuery> qryIdxCol;
    std::unique_ptr<app::TqzFormQuery> qryTabCol;

    // The ADD CONSTRAINT statement of the definition as last loaded.
    const QStringList& LoadedSource() const { return m_loadedSource; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

    // TfrmObjectEditor
    QWidget* FirstPage(int) const override { return tabDefine; }
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {}; }
    void LoadPage() override { LoadDefinition(); }
    void CheckInputs() override;
    void BuildStatements(QStringList& list) override;
    void AfterNames() override;
    void AfterIsNew() override;
    bool AfterFailedRun() override;
    // An existing constraint is dropped and added again, and put back as
    // loaded after a failure.
    bool KeepsRanStatements() const override { return IsNew(); }
    QString DropStatement() const override;

private:
    void BuildComponents();
    QWidget* BuildDefinePage();
    void OnChange();
    void ShowTypePage(int type);
    void OpenConstRow();
    void FillUsers(qzo::controls::TqzComboBox* box);
    void FillTables(qzo::controls::TqzComboBox* box, const QString& schema);
    void FillRefIndexes();
    bool ConstraintExists();
    int DBVer() const;

    QString FTableName;
    QString m_boundTabName;   // table last bound to qryTabCol
    QString m_gridRefSchema;  // the referenced key grdForeign was filled for
    QString m_gridRefIndex;
    QStringList m_loadedSource;
    QList<QRadioButton*> m_deleteRules;
    TMode m_mode = TMode::window;
    app::TSourceMode m_sourceMode = app::TSourceMode::smShow;
    bool m_loading = false;
    // The loaded constraint's deferral and validation, which the window shows
    // no control for: a re-creation keeps them.
    bool m_deferrable = false, m_initiallyDeferred = false, m_noValidate = false;
};

}  // namespace qzo::editors
