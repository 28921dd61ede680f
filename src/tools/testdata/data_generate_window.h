#pragma once
// The test-data generator window: loads a table's columns and keys, lets the
// user choose a rule per column (the rule editor in its lower half) and one of
// three modes, checks the rules and runs the generation, the update or a test
// into a temporary copy whose rows it shows. Modal, for one connection window.

#include "tools/testdata/data_gen_rules.h"
#include "tools/testdata/data_gen_sql.h"
#include "tools/testdata/row_generator.h"

#include "app/base_form.h"

#include <QStringList>

#include <memory>

class QDateEdit;
class QGroupBox;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzListView;
class TqzNumEdit;
class TqzRadioButton;
class TqzStrEdit;
class TqzStringGrid;
}  // namespace qzo::controls

namespace qzo::editors {
class TDropDownCombo;
}

namespace qzo::grid {
class TfraData;
}

namespace qzo::tools {

class TfrmDataGenerate : public app::TqzForm {
    Q_OBJECT
public:
    // Creates, loads and shows the window modally for the connection window and
    // the object; returns after it has closed.
    static void ShowWindow(connection::TfrmObject* owner, const QString& schema, const QString& name);

    explicit TfrmDataGenerate(QWidget* parent = nullptr);
    ~TfrmDataGenerate() override;

    QString LayoutKey() const override { return QStringLiteral("DATAGENERATE"); }
    bool IsMdiChild() const override { return false; }
    void LoadLayout() override;
    void SaveLayout() override;

    // Opening.
    void LoadColumns();
    void LoadTemplateNames();
    void FormShow();
    void FormActivate();

    // Mode and parent table.
    void rdoNormalClick();
    void cmbMasterSchemaDropDown();
    void cmbMasterTableDropDown();
    void cmbMasterTableSelect();
    void InputCheck();

    // Buttons.
    void btnExecClick();
    void btnTestClick();
    void btnReloadClick();
    void btnExitClick();

    // Rule editor.
    void lstColumnSelectItem(QTreeWidgetItem* item, bool selected);
    void cmbSetTypeSelect();
    void ShowColumnRule();
    void StoreColumnRule();
    void RuleControlChange();
    void txtNullChange();
    void txtStrDigitChange();
    void grdInSetEditText(int row);
    void cmbLinkOwnerDropDown();
    void cmbLinkTableDropDown();
    void cmbLinkColumnDropDown();

    // Settings file.
    void SaveSettings();
    void LoadSettings();

    // Runs.
    void GenerateRows();
    void GenerateDetailRows();
    void UpdateRows();
    void TestGenerate();

    // The model the rules, the statements and the runs read.
    TDataGenRules& Rules() { return m_rules; }
    TDataGenerator& Generator() { return *m_gen; }
    bool IsSJIS() const { return m_rules.IsSJIS; }
    // The list items in display order, as statements name the columns.
    QList<TListColumn> ListColumns() const;
    static int ItemIndex(const QTreeWidgetItem* item);

    // Components, by their program names.
    QToolBar* tolCmd = nullptr;
    QToolButton* btnExec = nullptr;
    QToolButton* btnTest = nullptr;
    QToolButton* btnExit = nullptr;
    QWidget* pnlColor = nullptr;
    controls::TqzComboBox* cmbSchema = nullptr;
    controls::TqzStrEdit* txtName = nullptr;
    QTabWidget* pagGenerate = nullptr;
    QWidget* tabOption = nullptr;
    QWidget* tabLog = nullptr;
    controls::TqzRadioButton* rdoNormal = nullptr;
    controls::TqzRadioButton* rdoMaster = nullptr;
    controls::TqzRadioButton* rdoUpdate = nullptr;
    QLabel* lblCount = nullptr;
    controls::TqzNumEdit* txtCount = nullptr;
    QLabel* lblMasterTable = nullptr;
    editors::TDropDownCombo* cmbMasterSchema = nullptr;
    editors::TDropDownCombo* cmbMasterTable = nullptr;
    QLabel* lblCountFrom = nullptr;
    QLabel* lblCountTilde = nullptr;
    controls::TqzNumEdit* txtCountFrom = nullptr;
    controls::TqzNumEdit* txtCountTo = nullptr;
    controls::TqzMemo* txtWhere = nullptr;
    controls::TqzListView* lstColumn = nullptr;
    QLabel* lblSetType = nullptr;
    controls::TqzComboBox* cmbSetType = nullptr;
    QLabel* lblNull = nullptr;
    controls::TqzNumEdit* txtNull = nullptr;
    QSpinBox* updNull = nullptr;
    QStackedWidget* pagSetType = nullptr;
    QWidget* tabNone = nullptr;
    QWidget* tabNumber = nullptr;
    QWidget* tabVariable = nullptr;
    QWidget* tabMasterColumn = nullptr;
    QWidget* tabStr = nullptr;
    QWidget* tabDate = nullptr;
    QWidget* tabTemplate = nullptr;
    QWidget* tabIn = nullptr;
    QWidget* tabLinkColumn = nullptr;
    controls::TqzNumEdit* txtNumFrom = nullptr;
    controls::TqzNumEdit* txtNumTo = nullptr;
    QLabel* lblMarume = nullptr;
    controls::TqzNumEdit* txtMarume = nullptr;
    controls::TqzCheckBox* chkZeros = nullptr;
    controls::TqzCheckBox* chkPrefix = nullptr;
    controls::TqzStrEdit* txtPrefix = nullptr;
    controls::TqzMemo* txtVariable = nullptr;
    controls::TqzComboBox* cmbColumn = nullptr;
    controls::TqzComboBox* cmbStrType = nullptr;
    QLabel* lblStrDigit = nullptr;
    controls::TqzNumEdit* txtStrDigit = nullptr;
    controls::TqzCheckBox* chkStrFull = nullptr;
    controls::TqzComboBox* cmbDateType = nullptr;
    QDateEdit* dtpDateFrom = nullptr;
    QDateEdit* dtpDateTo = nullptr;
    controls::TqzComboBox* cmbTemplate1 = nullptr;
    controls::TqzStrEdit* txtTemplateSep = nullptr;
    controls::TqzComboBox* cmbTemplate2 = nullptr;
    controls::TqzStringGrid* grdIn = nullptr;
    editors::TDropDownCombo* cmbLinkOwner = nullptr;
    editors::TDropDownCombo* cmbLinkTable = nullptr;
    editors::TDropDownCombo* cmbLinkColumn = nullptr;
    controls::TqzMemo* txtLog = nullptr;
    grid::TfraData* fraData = nullptr;
    controls::TqzNumEdit* txtRecord = nullptr;
    QToolButton* btnReload = nullptr;
    QStatusBar* stsDatagen = nullptr;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void BuildComponents();
    QWidget* BuildModePanel();
    QWidget* BuildRuleEditor();
    QWidget* BuildLogPage();
    connection::TfrmObject* Owner() const;
    TGenerateMode Mode() const;
    void SyncModel();
    QStringList ColumnNames(const QString& schema, const QString& table);
    TColParams* SelectedRule();
    QTreeWidgetItem* SelectedItem() const;
    void SetItemTexts(QTreeWidgetItem* item, const QString& kind, const QString& param);
    void CountChange(controls::TqzNumEdit* box);
    bool ProbeFixedValue(const QStringList& lines);
    void ShowProblem(const TInputProblem& problem);
    // The user's session holds uncommitted work: the runs commit, roll back and
    // run DDL on it, so they refuse to start.
    bool RefuseOpenTransaction();
    void AddLog(const QString& line);
    void AddLogLines(const QString& message);
    // A run the user stopped: what it wrote since its last COMMIT is rolled back
    // and the log says so, ending with the run's closing line.
    void EndCancelledRun(const QString& closingLine);
    // In a run's catch block: true for the user's own cancel, a stop; any other
    // failure is rolled back, logged and thrown on.
    bool StoppedElseRethrow();
    // A failed execution that lost the session: nothing more can be sent, and
    // the server has rolled back what followed the last COMMIT.
    bool SessionGone(const std::exception& e) const;
    // Ends a run whose session was lost: the log says the run broke off after
    // the count lines of what was committed; the connection window tells the
    // loss itself, once.
    void EndLostRun(const QString& closingLine);
    // The test run's steps between the CREATE of its work table and its DROP.
    void FillWorkTable(const QString& tmp, const QStringList& create, int n);
    // Drops a test run's work table; one that cannot go (a lost session, Esc
    // during the DROP) is named to the user and kept for the next test.
    void DropWorkTable(const QString& tmp);
    // The work tables earlier tests on this connection could not drop.
    void DropLeftWorkTables();
    void LogCount(qint64 count, qint64 startMs);
    void ExecSQL(const QString& sql);
    bool AskContinue(const QString& text, bool& ignore);
    // The parent query of the parent-dependent runs, set up, not opened.
    db::Query& PrepareMasterQuery();
    // The runs' shared INSERT batch cycle; rowSource fills the rows.
    // rowSource calls its step with -1 where Esc is polled and with a row
    // number for each row; a false step ends the rows.
    void RunInsertBatches(const std::function<void(const std::function<bool(int)>&)>& rowSource);

    TDataGenRules m_rules;
    std::unique_ptr<TDataGenerator> m_gen;
    bool FChanging = false;
    bool m_shown = false;
    bool m_activated = false;
    // The session's open transaction is only the probe's savepoint.
    bool m_onlyProbeSavepoint = false;
};

}  // namespace qzo::tools
