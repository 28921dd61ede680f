#pragma once
// The tablespace editor (object-type code 69): the kind, data files and storage
// settings on the definition page, the CREATE statement on the source page, the
// segments and the free extents it holds, and its in-memory defaults. Changes
// the server can alter become ALTER statements; the others take the tablespace
// offline, drop it and create it again, which is refused while it holds segments.

#include "editors/common/object_editor.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/tablespace/tablespace_source.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QLabel;
namespace qzo::controls {
class TqzListView;
class TqzNumEdit;
class TqzStringGrid;
}  // namespace qzo::controls
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfraInMemory;

class TfrmTBS : public TfrmObjectEditor, public IInMemoryHost {
    Q_OBJECT
public:
    // What the in-memory frame reads of the window: a tablespace has no schema.
    QString InMemorySchema() const override { return {}; }
    QString InMemoryObjectName() const override;
    static const TObjectEditorKind& TBSKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& objectName);
    static TfrmTBS* Open(app::TqzDBForm* owner, const QString& objectName, int openMode);
    static void GetScript(app::TqzDBForm* owner, const QString& objectName, QIODevice* stream);

    TfrmTBS(const QString& objectName, int openMode, bool scriptMode = false);
    ~TfrmTBS() override;

    void SetQueryTexts();
    void LoadDefinition();
    void LoadContents();
    void LoadFreeSpace();
    bool NeedsRebuild() const;
    void MakeCreateSource(QStringList& lines);
    void MakeAlterSource(QStringList& lines);
    void MakeDropSource(QStringList& lines) const;
    void cmbTypeChange();
    void cmbExtManagementChange();
    void popOpenClick();
    void popDelClick();
    void actCoalesceExecute();
    bool actCoalesceUpdate() const;
    void actTBSDeleteExecute();
    bool actDeleteUpdate() const override;
    bool IsRds() const;

    void ChangedIsNew() override;
    void LoadLayout() override;
    void SaveLayout() override;

    bool L_bFirst = true;

    // Components, by their program names.
    QWidget* tabDefine = nullptr;
    qzo::controls::TqzStringGrid* grdFile = nullptr;
    QWidget* pnlStorage = nullptr;
    QLabel* lblType = nullptr;
    qzo::controls::TqzComboBox* cmbType = nullptr;
    qzo::controls::TqzCheckBox* chkOnline = nullptr;
    qzo::controls::TqzCheckBox* chkLogging = nullptr;
    qzo::controls::TqzCheckBox* chkReadOnly = nullptr;
    qzo::controls::TqzNumEdit* txtInit = nullptr;
    qzo::controls::TqzComboBox* cmbInit = nullptr;
    qzo::controls::TqzNumEdit* txtNext = nullptr;
    qzo::controls::TqzComboBox* cmbNext = nullptr;
    qzo::controls::TqzNumEdit* txtPctInc = nullptr;
    qzo::controls::TqzNumEdit* txtMin = nullptr;
    qzo::controls::TqzNumEdit* txtMax = nullptr;
    QLabel* lblMinimum = nullptr;
    qzo::controls::TqzNumEdit* txtMinimum = nullptr;
    qzo::controls::TqzComboBox* cmbMinimum = nullptr;
    QLabel* lblBlockSize = nullptr;
    qzo::controls::TqzNumEdit* txtBlockSize = nullptr;
    qzo::controls::TqzComboBox* cmbBlockSize = nullptr;
    QLabel* lblExtManagement = nullptr;
    qzo::controls::TqzComboBox* cmbExtManagement = nullptr;
    QLabel* lblLocalSize = nullptr;
    qzo::controls::TqzNumEdit* txtLocalSize = nullptr;
    qzo::controls::TqzComboBox* cmbLocalSize = nullptr;
    QLabel* lblSegManagement = nullptr;
    qzo::controls::TqzComboBox* cmbSegManagement = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QWidget* tabContents = nullptr;
    qzo::controls::TqzListView* lstObject = nullptr;
    QMenu* mnuContents = nullptr;
    QAction* popOpen = nullptr;
    QAction* popDel = nullptr;
    QWidget* tabFreeSpace = nullptr;
    qzo::controls::TqzListView* lstFreeSpace = nullptr;
    QWidget* tabInMemory = nullptr;
    TfraInMemory* fraInMemory = nullptr;
    QAction* actCoalesce = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryTBS;
    std::unique_ptr<app::TqzFormQuery> qryFile;
    std::unique_ptr<app::TqzFormQuery> qryContents;
    std::unique_ptr<app::TqzFormQuery> qryFreeSpace;

protected:
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabDefine; }
    QList<QWidget*> PagesHiddenWhileNew() const override;
    void LoadPage() override;
    void CheckCompile() override;
    void BuildStatements(QStringList& list) override;
    void AfterNames() override;
    void AfterCompile() override;
    bool AfterFailedRun() override;
    // A rebuild (or the create after one) makes the tablespace anew.
    bool KeepsRanStatements() const override { return !m_rebuilding && !m_dropped; }
    controls::TqzMemo* CodeAssistMemo() const override;
    void UpdateActions() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildPages();
    void BuildStoragePanel();
    void ShowInMemory();
    void TakeBaselines();
    void UpdateReadOnlyEnabled();
    void grdFileSelectCell(int col, int row);
    void grdFileSetEditText(int col, int row, const QString& value);
    QList<TTablespaceFile> GridFiles(int from, int to) const;
    TTablespaceFile GridFile(int row) const;
    // The row count of the grid's snapshot (FSaveRowCount).
    int SaveRowCount() const;
    void CheckNumberCells();
    void CheckNoSegments();
    // The COUNT(*) of a dictionary query that binds the tablespace's :NAME.
    qint64 CountByName(const char* sql);
    // Fills a list from a query: one item per row, stopped by Esc.
    void LoadList(qzo::controls::TqzListView* list, app::TqzFormQuery* query, bool contents);

    int m_loadedKind = -1;         // the kind read from the dictionary
    bool m_loadedBigfile = false;  // made again as such, also after a failed rebuild
    bool m_rebuilding = false;     // the compile's statements drop the tablespace first
    // A rebuild dropped the tablespace and its CREATE failed: the next compile
    // only creates it.
    bool m_dropped = false;
};

}  // namespace qzo::editors
