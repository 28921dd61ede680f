#pragma once
// The SQL*Loader window "ロード": the unload page writes chosen tables into data
// and control files itself; the load page fills in a SQL*Loader run ("LOAD.PRM")
// that goes through the shared tool-run procedure; the log page shows the tool's
// output or its log file.

#include "transfer/tool_run_window.h"

class QCheckBox;

namespace qzo::app {
class Catalog;
}

namespace qzo::controls {
class TqzNumEdit;
}

namespace qzo::transfer {

class TfraSelect;
struct TLoaderRun;

inline constexpr int kLoaderImage = 9;

class TfrmLoader : public TfrmToolRun {
    Q_OBJECT
public:
    // Opens the window for a connection window with the tables to preselect
    // (OWNER.NAME lines, CR LF separated; empty for none). Ends with the silent
    // abort when a window for that connection is open (brought up).
    static TfrmLoader* ShowWindow(app::TqzDBForm* owner, const QString& items);
    static QString CaptionOf(const app::TqzDBForm* connection);

    TfrmLoader(app::TqzDBForm* connection, const QString& items);
    ~TfrmLoader() override;

    void btnExecClick();
    void pagLoaderChange();
    void txtControlFileExit();
    void btnLoadFileClick();
    void btnDataFileClick();
    void btnExpFileClick();
    // Empties both lists and lists every table the user can see.
    void LoadTableList();
    // The load page as the controls hold it.
    TLoaderRun RunValues() const;
    // A log file that cannot be read leaves the page as it is, without a word.
    void LoadLogFile(bool quiet) override;

    QString LayoutKey() const override { return QStringLiteral("LOADER"); }

    // Components, by their program names.
    QWidget* tabUnload = nullptr;
    QWidget* tabLoad = nullptr;
    qzo::controls::TqzStrEdit* txtSaveDir = nullptr;
    QPushButton* btnExpFile = nullptr;
    QCheckBox* chkCtlFile = nullptr;
    QCheckBox* chkDataFile = nullptr;
    TfraSelect* pnlSelect2 = nullptr;
    qzo::controls::TqzStrEdit* txtControlFile = nullptr;
    QPushButton* btnLoadFile = nullptr;
    qzo::controls::TqzStrEdit* txtDataFile = nullptr;
    QPushButton* btnDataFile = nullptr;
    qzo::controls::TqzStrEdit* txtBadFile = nullptr;
    qzo::controls::TqzStrEdit* txtDiscardFile = nullptr;
    qzo::controls::TqzNumEdit* txtSkip = nullptr;
    qzo::controls::TqzNumEdit* txtDiscard = nullptr;
    qzo::controls::TqzNumEdit* txtLoad = nullptr;
    qzo::controls::TqzNumEdit* txtErrors = nullptr;
    qzo::controls::TqzNumEdit* txtRows = nullptr;
    qzo::controls::TqzNumEdit* txtBindSize = nullptr;
    QCheckBox* chkDirect = nullptr;

protected:
    QString CaptionFor(const app::TqzDBForm* connection) const override { return CaptionOf(connection); }
    void AfterCreate() override;
    void OwnerChanged() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildUnloadPage();
    void BuildLoadPage();
    void Preselect(const QString& items);
    bool CheckLoad();
    void StoreLoadOptions();
    void Unload();
    // An open-file dialog for a file field; the chosen path replaces the field.
    bool ChooseFile(qzo::controls::TqzStrEdit* field, const QString& title, const QString& filter,
                    const char* name);

    QString m_items;
};

// The SQL*Loader window's hand-off (SvcShowLoader) and the main window's
// "ロード(&O)".
void RegisterLoader(qzo::app::Catalog& catalog);

}  // namespace qzo::transfer
