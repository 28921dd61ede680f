#pragma once
// The report-definition editor: one tab per definition file of "xlsdef", one
// definition shown at a time in the same fields and three item grids, written
// back through the definition record's free functions. Modal, made for the main
// window; when it closes the main window rebuilds its report menus.

#include "tools/reports/report_definition.h"

#include <QDialog>

class QAction;
class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QTabBar;
class QToolBar;
class QToolButton;

namespace qzo::controls {
class TqzComboBox;
class TqzNumEdit;
class TqzStrEdit;
class TqzStringGrid;
}  // namespace qzo::controls

namespace qzo::tools {

class TfrmXLSSetup : public QDialog {
    Q_OBJECT
public:
    // Opens the editor modally for the main window; afterwards, also after an
    // error, the main window rebuilds its report menus.
    static void ShowWindow();

    explicit TfrmXLSSetup(QWidget* owner = nullptr);

    // Sets up the kind list and the grids, reads the layout and fills the tabs;
    // what fails here keeps the dialog from opening.
    void Prepare();
    void RefreshDefinitionList();
    void LoadDefinition();
    void CheckDefinition();
    void SaveDefinition();

    bool Changed() const { return FChanged; }
    // The definition as the controls hold it.
    TReportDefinition Definition() const;
    QString Folder() const;
    controls::TqzStringGrid* Grid(TReportArea area) const { return m_grids[area]; }

    void LoadLayout();
    void SaveLayout();

    QToolBar* tolCmd = nullptr;
    QAction* actOk = nullptr;
    QAction* actAdd = nullptr;
    QAction* actDelete = nullptr;
    QAction* actRefresh = nullptr;
    QAction* actExit = nullptr;
    QTabBar* tabReport = nullptr;
    controls::TqzStrEdit* txtName = nullptr;
    controls::TqzStrEdit* txtXlsFile = nullptr;
    QToolButton* btnXLSFile = nullptr;
    controls::TqzNumEdit* txtBodyTop = nullptr;
    controls::TqzNumEdit* txtBodyCount = nullptr;
    controls::TqzComboBox* cmbDataType = nullptr;
    QGroupBox* rdoOutputType = nullptr;
    QButtonGroup* m_outputGroup = nullptr;
    controls::TqzStringGrid* grdHeaderCol = nullptr;
    controls::TqzStringGrid* grdBodyCol1 = nullptr;
    controls::TqzStringGrid* grdBodyCol2 = nullptr;

    void done(int result) override;

private:
    struct RowActions {
        QAction* add = nullptr;
        QAction* del = nullptr;
        QAction* up = nullptr;
        QAction* down = nullptr;
    };

    QWidget* makeGridGroup(TReportArea area, const QString& title, const char* prefix, int itemWidth);
    void setChanged(bool on);
    void updateActions();
    void resetGrid(controls::TqzStringGrid* grid);
    void cmbDataTypeChange();
    void tabReportChange(int index);
    void selectTab(int index);
    void stepTab(int step);  // previous or next tab
    void fillTabs();         // one tab per definition file
    void rowAction(TReportArea area, int what);
    void gridSetEditText(controls::TqzStringGrid* grid, int row, const QString& value);
    void btnXLSFileClick();
    void actOkExecute();
    void actAddExecute();
    void actDeleteExecute();
    void actRefreshExecute();
    QStringList tabNames(bool withoutSelected) const;
    app::TqzRepData kind() const;
    void focusFault(const TReportFault& fault);

    controls::TqzStringGrid* m_grids[kReportAreaCount] = {};
    RowActions m_rowActions[kReportAreaCount];
    bool FChanged = false;
    bool m_loading = false;      // fields filled by the program: no change
    bool m_switchGuard = false;  // tabs changed by the program: no switch
    int m_shownTab = -1;
};

}  // namespace qzo::tools
