#pragma once
// The materialized-view editor (object-type code 61): refresh settings and the
// defining query on the definition page, the CREATE statement on the source
// page, storage, privileges, cross references and in-memory settings. Changes
// the server can alter become ALTER statements; the others drop the object and
// create it again, after the user has agreed, with its privileges given back
// (the frame's drop-first path: the view as loaded is made again after a
// refused create).

#include "editors/common/data_page.h"
#include "editors/common/object_editor.h"
#include "editors/mview/mview_source.h"
#include "editors/storage/inmemory_frame.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QLabel;
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfraCross;
class TfraGrant;
class TfraInMemory;
class TfraStorage;

class TfrmMView : public TfrmObjectEditor, public IInMemoryHost {
    Q_OBJECT
public:
    // What the in-memory frame reads of the window.
    QString InMemorySchema() const override;
    QString InMemoryObjectName() const override;
    const TfraStorage* InMemoryStorage() const override { return fraStorage; }

    static const TObjectEditorKind& MViewKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    static TfrmMView* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                           int openMode, int defTopRecord);
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream);

    TfrmMView(const QString& schema, const QString& objectName, int openMode, int defTopRecord,
              bool scriptMode = false);
    ~TfrmMView() override;

    void SetQueryTexts();
    void LoadDefinition();
    bool NeedsRebuild() const;
    void MakeCreateSource(QStringList& lines, bool withInMemory = true);
    void MakeAlterSource(QStringList& lines);
    void CheckQuery();
    void actMVRefreshExecute();
    bool actMVRefreshUpdate() const;
    bool actDeleteUpdate() const override;
    void OnDefinitionChange();

    QString FQuerySave;

    // Components, by their program names.
    QWidget* tabDefine = nullptr;
    QWidget* pnlRefresh = nullptr;
    qzo::controls::TqzComboBox* cmbType = nullptr;
    qzo::controls::TqzCheckBox* chkUpdate = nullptr;
    qzo::controls::TqzRadioButton* rdoCommit = nullptr;
    qzo::controls::TqzRadioButton* rdoDemand = nullptr;
    qzo::controls::TqzRadioButton* rdoStatement = nullptr;
    qzo::controls::TqzCheckBox* chkQueryComputation = nullptr;
    qzo::controls::TqzStrEdit* txtStartDate = nullptr;
    qzo::controls::TqzStrEdit* txtNextDate = nullptr;
    qzo::sql::TfraMemo* fraQueryMemo = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraSourceMemo = nullptr;
    QWidget* tabData = nullptr;
    TDataPage* dataPage = nullptr;
    QWidget* tabStorage = nullptr;
    TfraStorage* fraStorage = nullptr;
    QWidget* tabGrant = nullptr;
    TfraGrant* fraGrant = nullptr;
    QWidget* tabCross = nullptr;
    TfraCross* fraCross = nullptr;
    QWidget* tabInMemory = nullptr;
    TfraInMemory* fraInMemory = nullptr;
    QAction* actMVRefresh = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryMView;

protected:
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override;
    void LoadPage() override;
    void CheckCompile() override;
    void BuildStatements(QStringList& list) override;
    void AfterNames() override;
    void AfterCompile() override;
    QStringList LoadedSource() override;
    bool ObjectExists() override;
    controls::TqzMemo* CodeAssistMemo() const override;
    void UpdateActions() override;

private:
    void BuildPages();
    TMViewRefresh Refresh() const;
    void ShowInMemory();

    int m_defTopRecord = 0;
    // The loaded view is never refreshed (its method and mode are NEVER).
    bool m_neverRefresh = false;
};

}  // namespace qzo::editors
