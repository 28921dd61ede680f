#pragma once
// The index editor (object-type code 46): a table, cluster or function index with
// its flags, key columns or key expressions, visibility and storage. Edits become
// an ALTER INDEX when only storage or visibility changed, else DROP INDEX and
// CREATE INDEX; they run through the DDL pipeline.
//
// Opened by the catalog for code 46 (Open); GetScript builds it hidden and writes
// the index's CREATE INDEX statement.

#include "app/options.h"
#include "editors/common/object_editor.h"
#include "editors/storage/storage_frame.h"

#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QIODevice;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolButton;
namespace qzo::app {
class TqzFormQuery;
}
namespace qzo::controls {
class TqzMemo;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzListBox;
class TqzStrEdit;
}  // namespace qzo::controls
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfrmIndex : public qzo::editors::TfrmObjectEditor, public IStorageHost {
    Q_OBJECT
public:
    // "INDEX - " schema "." name " @ " database.
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the index or makes one; an empty name makes a
    // new index, on tableName when one is given. A missing index is told and
    // gives none (the silent abort); other errors of the loading reach the caller.
    static TfrmIndex* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                           app::TOpenMode openMode = app::omDefine, const QString& tableName = QString());
    // Writes the index's CREATE INDEX statement into stream: UTF-16 LE for a memory
    // buffer, else in the text-file encoding of the options. A missing index ends
    // with the silent abort and writes nothing.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);

    TfrmIndex(const QString& schema, const QString& objectName, app::TOpenMode openMode,
              const QString& tableName, bool scriptMode = false);
    ~TfrmIndex() override;

    // IStorageHost
    QString StorageBaseTableOwner() const override;
    QString StorageBaseTableName() const override;

    void SetQueryTexts();
    void LoadDefinition();
    void LoadTableColumns();
    int GetIndexKind() const;
    void MakeCreateSource(QStringList& lines);
    bool NeedsRebuild() const;
    void MakeAlterSource(QStringList& lines);
    void MakeDropSource(QStringList& lines) const;
    // The key expressions' editor lines, without line-end characters.
    QStringList ExpressionLines() const;

    void cmbIndexTypeSelect(bool byUser);
    void cmbTableNameExit();
    void cmbTableOwnerExit();
    void btnInsClick();
    void btnDelClick();
    void btnTFindClick();
    void actPrintExecute();
    void actSaveExecute();
    void PrintScript();
    bool actOutputUpdate() const;

    // Components, by their program names (the frame's are in TfrmObjectEditor).
    QWidget* tabDefine = nullptr;
    QWidget* tabSource = nullptr;
    QWidget* tabStorage = nullptr;
    qzo::sql::TfraMemo* fraSourceMemo = nullptr;
    TfraStorage* fraStorage = nullptr;
    qzo::controls::TqzComboBox* cmbIndexType = nullptr;
    qzo::controls::TqzCheckBox* chkUnique = nullptr;
    qzo::controls::TqzCheckBox* chkBitmap = nullptr;
    qzo::controls::TqzCheckBox* chkReverse = nullptr;
    qzo::controls::TqzCheckBox* chkVisibility = nullptr;
    qzo::controls::TqzComboBox* cmbTableOwner = nullptr;
    qzo::controls::TqzComboBox* cmbTableName = nullptr;
    QLabel* lblTableName = nullptr;
    QStackedWidget* pagIndexType = nullptr;
    QWidget* tabNormal = nullptr;
    QWidget* tabCluster = nullptr;
    QWidget* tabFunc = nullptr;
    qzo::controls::TqzListBox* lstIdxCol = nullptr;
    qzo::controls::TqzListBox* lstTabCol = nullptr;
    QToolButton* btnIns = nullptr;
    QToolButton* btnDel = nullptr;
    qzo::controls::TqzStrEdit* txtTFind = nullptr;
    QToolButton* btnTFind = nullptr;
    qzo::sql::TfraMemo* fraFuncMemo = nullptr;
    QAction* actOutput = nullptr;
    QAction* actPrint = nullptr;
    QAction* actSave = nullptr;
    QMenu* popOutput = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryIndex;
    std::unique_ptr<app::TqzFormQuery> qryTabCol;
    std::unique_ptr<app::TqzFormQuery> qryIdxCol;
    std::unique_ptr<app::TqzFormQuery> qryIdxExp;

    // The CREATE INDEX statement of the definition as last loaded (existing index).
    const QStringList& LoadedSource() const { return m_loadedSource; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

    // TfrmObjectEditor
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource}; }
    void LoadPage() override;
    void CheckCompile() override;
    void BuildStatements(QStringList& list) override;
    void AfterNames() override;
    bool AfterFailedRun() override;
    // A compile that drops the index puts it back as loaded after a failure.
    bool KeepsRanStatements() const override { return !m_dropped; }
    controls::TqzMemo* CodeAssistMemo() const override;
    void UpdateActions() override;

private:
    void BuildComponents();
    QWidget* BuildDefinePage();
    void OnChange();
    void BindOwnerName(qzo::db::Query* q, const QString& owner, const QString& name);
    void ApplyKind();
    void FillUsers(qzo::controls::TqzComboBox* box);
    void FillTables();
    bool IndexExists();
    // Whether the index as named in the boxes is a bitmap join index, which
    // the window cannot write.
    bool IsJoinIndex();
    int DBVer() const;

    QString FTableName;
    QString FlstIdxColSave;
    QString FtxtFuncSave;
    QString m_boundTabOwner;  // owner and table last bound to qryTabCol
    QString m_boundTabName;
    QStringList m_loadedSource;
    bool m_loading = false;
    // The loaded domain index's indextype and parameters, which the window
    // shows no control for.
    QString m_indexTypeOwner, m_indexTypeName, m_parameters;
    // The compression and partial-indexing clauses of the loaded index.
    QStringList m_compression;
    bool m_dropped = false;  // the compile's statements drop the index first
};

}  // namespace qzo::editors
