#pragma once
// The file watcher editor (object-type code 166): creates, changes and drops a
// scheduler file watcher (directory and file name, credential, optional
// destination, minimum file size, steady-state period, enabled state, comment).

#include "scheduler/scheduler_editor.h"

class QLabel;
class QToolButton;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzNumEdit;
class TqzStrEdit;
}  // namespace qzo::controls

namespace qzo::scheduler {

class TfrmJobFileWatcher : public TfrmSchedulerEditor {
    Q_OBJECT
public:
    static TfrmJobFileWatcher* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName);

    TfrmJobFileWatcher(const QString& schema, const QString& objectName);

    // Fill the pickers afresh (run when their lists open).
    void cmbCreSchemaDropDown();
    void cmbCreObjectDropDown();
    void cmbDesSchemaDropDown();
    void cmbDesObjectDropDown();
    // The folder dialog; the chosen folder replaces the path.
    void btnDirPathClick();
    void chkFilePeriodClick();

    qzo::controls::TqzStrEdit* txtDirPath = nullptr;
    QToolButton* btnDirPath = nullptr;
    qzo::controls::TqzStrEdit* txtFile = nullptr;
    qzo::editors::TDropDownCombo* cmbCreSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbCreObject = nullptr;
    qzo::editors::TDropDownCombo* cmbDesSchema = nullptr;
    qzo::editors::TDropDownCombo* cmbDesObject = nullptr;
    qzo::controls::TqzNumEdit* txtFileMinSize = nullptr;
    qzo::controls::TqzComboBox* cmbFileMinSize = nullptr;
    qzo::controls::TqzCheckBox* chkFilePeriod = nullptr;
    qzo::controls::TqzStrEdit* txtFilePeriodValue = nullptr;
    QLabel* lblFilePeriodNull = nullptr;
    qzo::controls::TqzCheckBox* chkEnabled = nullptr;
    qzo::controls::TqzStrEdit* txtComment = nullptr;

protected:
    void ClearDefinition() override;
    void LoadColumns(app::TqzFormQuery& query) override;
    void CheckCompile() override;
    int MakeCreateSource(TJobStructure& s) const override;
    int MakeAlterSource(TJobStructure& s) const override;
    void FillDropTarget(TJobStructure& s) const override;

private:
    TFileWatcherInf ValuesOf(bool baseline) const;
    void ShowPeriod();
};

// The byte count of a minimum-size text in a unit ("TB" .. "KB", "B"); -1 when
// the text is no whole number of 0 or more or the count leaves the 64-bit range.
qint64 FileMinSizeBytes(const QString& text, const QString& unit);

}  // namespace qzo::scheduler
