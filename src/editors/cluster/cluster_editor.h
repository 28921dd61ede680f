#pragma once
// The cluster editor (object-type code 59): the cluster key columns in a grid,
// indexed or hash cluster, SIZE, CACHE and the physical storage, the CREATE text
// and the tables stored in the cluster. SIZE and the storage attributes the
// server can alter become ALTER CLUSTER; every other change drops the cluster and
// creates it again.

#include "editors/cluster/cluster_source.h"
#include "editors/common/object_editor.h"
#include "editors/storage/storage_frame.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QLabel;
class QToolBar;
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzListView;
class TqzNumEdit;
class TqzRadioButton;
class TqzStrEdit;
class TqzStringGrid;
}  // namespace qzo::controls
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfrmCluster : public TfrmObjectEditor, public IStorageHost {
    Q_OBJECT
public:
    static const TObjectEditorKind& ClusterKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the cluster or makes one; an empty name makes
    // a new cluster.
    static TfrmCluster* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                             int openMode);
    // Writes the CREATE CLUSTER script into stream; nothing for a missing cluster.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);

    TfrmCluster(const QString& schema, const QString& objectName, int openMode, bool scriptMode = false);
    ~TfrmCluster() override;

    // What the storage frame reads of its host: the cluster itself.
    QString StorageBaseTableOwner() const override { return SchemaText(); }
    QString StorageBaseTableName() const override { return NameText(); }

    void SetQueryTexts();
    void LoadDefinition();
    void LoadTableList();
    bool NeedsRebuild() const;
    void MakeCreateSource(QStringList& lines);
    void MakeAlterSource(QStringList& lines);
    void MakeDropSource(QStringList& lines) const;
    TClusterValues Values() const;
    void actDeleteExecute() override;

    void rdoHashClick();
    void grdColumnGetPickListitems(int col, int row, QStringList& items);
    void grdColumnSelectCell(int col, int row);
    void grdColumnSetEditText(int col, int row, const QString& value);
    void btnInsClick();
    void btnDelClick();
    bool actColUpUpdate() const;
    void actColUpExecute();
    bool actColDownUpdate() const;
    void actColDownExecute();
    void FormResize();

    void LoadLayout() override;
    void SaveLayout() override;

    // Components, by their program names (the frame's are in TfrmObjectEditor).
    QWidget* tabDefine = nullptr;
    QToolBar* tolField = nullptr;
    QAction* btnIns = nullptr;
    QAction* btnDel = nullptr;
    QAction* actColUp = nullptr;
    QAction* actColDown = nullptr;
    qzo::controls::TqzStringGrid* grdColumn = nullptr;
    QLabel* lblType = nullptr;
    qzo::controls::TqzRadioButton* rdoIndex = nullptr;
    qzo::controls::TqzRadioButton* rdoHash = nullptr;
    QLabel* lblHashKey = nullptr;
    qzo::controls::TqzNumEdit* txtHashKey = nullptr;
    QLabel* lblHashis = nullptr;
    qzo::controls::TqzStrEdit* txtHashis = nullptr;
    QLabel* lblClusterSize = nullptr;
    qzo::controls::TqzNumEdit* txtSize = nullptr;
    qzo::controls::TqzComboBox* cmbSize = nullptr;
    qzo::controls::TqzCheckBox* chkCache = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QWidget* tabStorage = nullptr;
    TfraStorage* fraStorage = nullptr;
    QWidget* tabTable = nullptr;
    qzo::controls::TqzListView* lstTable = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryCluster;
    std::unique_ptr<app::TqzFormQuery> qryHash;
    std::unique_ptr<app::TqzFormQuery> qryColumn;
    std::unique_ptr<app::TqzFormQuery> qryTable;
    std::unique_ptr<app::TqzFormQuery> qryLenSem;

protected:
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource, tabTable}; }
    void LoadPage() override;
    void CheckCompile() override;
    void BuildStatements(QStringList& list) override;
    void AfterNames() override;
    QString DropStatement() const override;
    controls::TqzMemo* CodeAssistMemo() const override;
    void UpdateActions() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPages();
    void Bind(app::TqzFormQuery* query, bool withOwner);
    void CheckColumns();
    void ClearGrid();
};

}  // namespace qzo::editors
