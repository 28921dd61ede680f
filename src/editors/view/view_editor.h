#pragma once
// The view editor (object-type code 47): the view's columns and comments on the
// definition page, its CREATE statement on the source page (where a new view
// is written), its privileges and its cross references. Opened by the catalog
// for code 47 (Open); GetScript builds it hidden and writes the view's DDL,
// optionally for a copy under another schema and name.

#include "editors/common/data_page.h"
#include "editors/common/object_editor.h"
#include "editors/view/view_source.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;
namespace qzo::platform::excel {
class Worksheet;
}
class QLabel;
class QToolBar;
class QToolButton;
class QSplitter;
namespace qzo::controls {
class TqzStringGrid;
class TqzNumEdit;
}  // namespace qzo::controls
namespace qzo::grid {
class TfraData;
}
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfraCross;
class TfraGrant;

class TfrmView : public TfrmObjectEditor {
    Q_OBJECT
public:
    static const TObjectEditorKind& ViewKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName);
    // Brings up the open window of the view or makes one.
    static TfrmView* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          int openMode, int defTopRecord);
    // Writes the view's DDL into stream (for the copy newSchema.newObjectName
    // when both are given). A view not there ends with the silent abort.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream, const QString& newSchema = QString(),
                          const QString& newObjectName = QString());

    // The definition report reportName of the view, hidden: into a workbook of its
    // own in folder (the name box's text and ext, made unique), or onto sheet.
    static void GetExcelFile(app::TqzDBForm* owner, const QString& reportName, const QString& schema,
                             const QString& objectName, const QString& folder, const QString& ext);
    static void GetExcelSheet(app::TqzDBForm* owner, const QString& reportName, const QString& schema,
                              const QString& objectName, qzo::platform::excel::Worksheet& sheet);

    TfrmView(const QString& schema, const QString& objectName, int openMode, int defTopRecord,
             bool scriptMode = false);
    ~TfrmView() override;

    void SetQueryTexts();
    void LoadDefinition();
    void MakeSource(QStringList& lines);
    void FitNameColumn();
    // The exit handler of the schema and name boxes of a new view.
    void txtNameExit(QWidget* box);
    void FormResize();
    void grdColumnEditButtonClick();
    void btnFindClick();

    // --- data and plan pages
    // The condition grid follows the column grid row for row, keeping each
    // column's conditions by name.
    void RebuildConditionGrid();
    // The SELECT of the data and plan pages; a bad row count is told and ends
    // with the silent abort.
    QString MakeDataSelect();
    void LoadDataPage();
    // The plan page: the conditions panel on top and the plan of the data
    // page's SELECT below. The plan frame is wired in by ShowPlan.
    void LoadPlanPage();
    // What the plan page does with its statement; set where the plan frame is built.
    static void SetPlanShower(std::function<void(TfrmView* view, QWidget* page, const QString& sql)> shower);
    bool CloseQuery() override;

    // --- print, file save, output
    bool actOutputUpdate() const;
    void actPrintExecute();
    void PrintProc();
    // Saves the CREATE script to path (".sql" added to a name without a known
    // extension); false with a message when it could not be written.
    bool SaveScript(QString path);
    void actSaveExecute();

    // --- definition reports
    // The view reports of the main window's report menu, in "VIEW(&O)" and in
    // the output pop-up, last name first.
    void SetReportList();
    void ReportClick(QAction* item);
    // Writes the report into fileName from the definition's template; a
    // workbook that cannot be written is told and ends with the silent abort.
    // Returns the notices of the save (texts that had to be cut).
    QStringList WriteExcelFile(const QString& reportName, const QString& fileName);
    void WriteExcelSheet(const QString& reportName, qzo::platform::excel::Worksheet& sheet);

    QString CopySchema;
    QString CopyView;
    bool FFirstActivated = false;
    QList<int> L_wBeforeColWidths;

    // Components, by their program names.
    QWidget* tabDefine = nullptr;
    QWidget* pnlFieldTop = nullptr;
    QLabel* lblComment = nullptr;
    qzo::controls::TqzStrEdit* txtComment = nullptr;
    QWidget* pnlFind = nullptr;
    qzo::controls::TqzStrEdit* txtFind = nullptr;
    QToolButton* btnFind = nullptr;
    qzo::controls::TqzStringGrid* grdColumn = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QWidget* tabData = nullptr;
    TDataPage* dataPage = nullptr;  // the data page's controls
    QWidget* pnlWhere = nullptr;
    qzo::controls::TqzComboBox* cmbWhere = nullptr;
    qzo::controls::TqzNumEdit* txtRecord = nullptr;
    qzo::controls::TqzStringGrid* grdWhere = nullptr;
    qzo::grid::TfraData* fraData = nullptr;
    QWidget* tabExplan = nullptr;
    QWidget* tabGrant = nullptr;
    TfraGrant* fraGrant = nullptr;
    QWidget* tabCross = nullptr;
    TfraCross* fraCross = nullptr;
    QAction* actDataGenerate = nullptr;
    QAction* actOutput = nullptr;
    QAction* actPrint = nullptr;
    QAction* actSave = nullptr;
    QMenu* popOutput = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryView;
    std::unique_ptr<app::TqzFormQuery> qryComment;
    std::unique_ptr<app::TqzFormQuery> qryColumn;
    std::unique_ptr<app::TqzFormQuery> qryLenSem;

    bool actDeleteUpdate() const override;

protected:
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return m_reportMode ? tabDefine : tabSource; }
    void AfterCreate() override;
    QList<QWidget*> PagesHiddenWhileNew() const override;
    void LoadPage() override;
    void BuildStatements(QStringList& list) override;
    void AfterNames() override;
    void AfterCompile() override;
    QStringList AppendedScripts() override;
    controls::TqzMemo* CodeAssistMemo() const override;
    void UpdateActions() override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void Activate() override;

private:
    void BuildPages();
    TViewSource SourceInput() const;

    void BuildDataPage();

    int m_defTopRecord = 0;
    QString m_planSQL;
    bool m_reportMode = false;  // built hidden for a definition report
};

}  // namespace qzo::editors
