#pragma once
// What the classic and the Data Pump export windows share on their select page:
// the export modes, the selection panel refilled for the chosen mode, the
// opening in the mode asked for, and the checks and entries of the selection.

#include "transfer/classic_window.h"
#include "transfer/datapump_params.h"
#include "transfer/tool_run_window.h"

namespace qzo::transfer {

class TfraSelect;

template <class Base> class TExportWindow : public Base {
public:
    // The selection panel lists what the chosen mode exports.
    void rdoModeClick();

    // Components, by their program names.
    TfraSelect* pnlSelect2 = nullptr;

protected:
    TExportWindow(TTransferTool tool, app::TqzDBForm* connection, int mode, const QString& items)
        : Base(tool, connection), m_mode(mode), m_items(items) {}

    // The select page with the export modes; the window adds its file row.
    QVBoxLayout* BeginExportPage();
    // The selection panel below the file row.
    void FinishExportPage(QVBoxLayout* page);
    // The connection chosen in the combo becomes the owner, then the mode asked
    // for is chosen and its objects listed.
    void OpenInMode();

    // The mode is chosen; false after telling.
    bool CheckMode();
    // Something is chosen for a mode other than the whole database; false after
    // telling, with the focus on the field given.
    bool CheckChosen(QWidget* focus);
    // The chosen entries, owner and name.
    QList<TListEntry> ChosenEntries() const;

    int m_mode;
    QString m_items;
};

extern template class TExportWindow<TfrmClassicRun>;
extern template class TExportWindow<TfrmToolRun>;

}  // namespace qzo::transfer
