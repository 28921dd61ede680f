#pragma once
// The pluggable database window: creates one pluggable database in the
// container of the connection, from the seed, as a clone, plugged in from an XML
// description, or as a proxy, as the mode it was opened with says. It writes one
// CREATE PLUGGABLE DATABASE statement (and the OPEN after it on request), runs it
// with the session's creation folder set for it and put back afterwards, and
// closes after a run without errors. Several may be open at once.

#include "app/base_form.h"
#include "editors/pdb/pdb_source.h"

#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QMenu;
class QTabWidget;
class QToolBar;
namespace qzo::controls {
class TqzMemo;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzNumEdit;
class TqzStrEdit;
class TqzStringGrid;
}  // namespace qzo::controls
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TFillOnDropCombo;

class TfrmPdb : public app::TqzForm {
    Q_OBJECT
public:
    // Makes a window for the connection window; objectName preselects the
    // source of a clone. None when the window refused to open (told already).
    static TfrmPdb* Open(app::TqzDBForm* owner, const QString& objectName, TPdbProcMode mode);

    TfrmPdb(const QString& objectName, TPdbProcMode mode);
    ~TfrmPdb() override;

    void Compile() override;
    QString LayoutKey() const override { return QStringLiteral("PDB"); }

    TPdbProcMode Mode() const { return L_wPdbProcMode; }
    QString BeforeCreateDir() const { return L_wBeforeCreateDir; }

    void LoadCreateDir();
    // DB_CREATE_FILE_DEST as the session has it now.
    QString SessionCreateDir();
    void LoadSourcePdbList(const QString& name);
    void LoadDbLinkList();
    void LoadProxyDbLinkList();
    // The statement from the controls, its password masked.
    void MakeCreateSource(QStringList& lines) const;
    TPdbValues Values() const;
    void ShowSource();
    // True when the input is refused (told, page shown, focus set).
    bool CheckInput();
    void cmbFileConvSelect();
    void actExitExecute();
    void FormResize();

    // Components, by their program names.
    QToolBar* tolCmd = nullptr;
    qzo::controls::TqzStrEdit* txtName = nullptr;
    QWidget* pnlPersonalColor = nullptr;
    QTabWidget* pagPdb = nullptr;
    QWidget* tabNomal = nullptr;
    qzo::controls::TqzStrEdit* txtUser = nullptr;
    qzo::controls::TqzStrEdit* txtPassword1 = nullptr;
    qzo::controls::TqzStrEdit* txtPassword2 = nullptr;
    qzo::controls::TqzStrEdit* txtDefTbsName = nullptr;
    QWidget* tabClone = nullptr;
    qzo::controls::TqzComboBox* cmbSourcePdb = nullptr;
    TFillOnDropCombo* cmbDbLink = nullptr;
    QWidget* tabPlugIn = nullptr;
    qzo::controls::TqzStrEdit* txtXmlFile = nullptr;
    qzo::controls::TqzComboBox* cmbDefChangePath = nullptr;
    qzo::controls::TqzStringGrid* grdDefChangePath = nullptr;
    QWidget* tabProxy = nullptr;
    TFillOnDropCombo* cmbDbLinkProxy = nullptr;
    qzo::controls::TqzStrEdit* txtRefDbName = nullptr;
    qzo::controls::TqzNumEdit* txtPortProxy = nullptr;
    QWidget* tabStorage = nullptr;
    qzo::controls::TqzStrEdit* txtCreateDir = nullptr;
    qzo::controls::TqzCheckBox* chkSizeLimitTotal = nullptr;
    qzo::controls::TqzNumEdit* txtSizeLimitTotal = nullptr;
    qzo::controls::TqzComboBox* cmbSizeLimitTotalUnit = nullptr;
    qzo::controls::TqzCheckBox* chkSizeLimitTemp = nullptr;
    qzo::controls::TqzNumEdit* txtSizeLimitTemp = nullptr;
    qzo::controls::TqzComboBox* cmbSizeLimitTempUnit = nullptr;
    qzo::controls::TqzComboBox* cmbFileConv = nullptr;
    qzo::controls::TqzStringGrid* grdFiles = nullptr;
    QWidget* tabSource = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QAction* actCompile = nullptr;
    QAction* actExit = nullptr;
    QMenu* mnuObject = nullptr;
    std::unique_ptr<app::TqzFormQuery> qrySub;

protected:
    void AfterCreate() override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildForm();
    void pagPdbChanging(int from, int to);
    void pagPdbChange();
    void OnChange();
    void Refuse(const QString& message, QWidget* page, QWidget* focus);
    // Brings up the page (when given) and puts the focus on the control.
    void FocusOn(QWidget* page, QWidget* focus);
    void SetCreateDir(const QString& folder);
    QStringList ReadColumn(const QString& sql);

    TPdbProcMode L_wPdbProcMode;
    QString L_wBeforeCreateDir;
    QString m_objectName;
    bool m_switching = false;
    // The CDB clones open READ WRITE PDBs too (12.2 on, local undo, ARCHIVELOG).
    bool m_hotClone = false;
    bool m_shown = false;
    int m_page = 0;
};

}  // namespace qzo::editors
