#pragma once
// What the export and import windows of the classic tools add to the tool-run
// window: the buffer and record length fields, the log switch with its file
// and browse button, and the checks of logon, log file and tool. These tools take
// no free option lines and print no help of their own.

#include "transfer/tool_run_window.h"

namespace qzo::controls {
class TqzNumEdit;
}

namespace qzo::transfer {

class TfrmClassicRun : public TfrmToolRun {
    Q_OBJECT
public:
    ~TfrmClassicRun() override;

    // The log file field is enabled exactly while the switch is on; off empties it.
    void chkLogClick();
    void btnLogFileClick();

    qzo::controls::TqzNumEdit* txtBufSize = nullptr;
    qzo::controls::TqzNumEdit* txtRecSize = nullptr;
    QPushButton* btnLogFile = nullptr;

protected:
    TfrmClassicRun(TTransferTool tool, app::TqzDBForm* connection);

    // The option page with the tool, NLS_LANG and the two length fields; the
    // window adds its groups from row 3 on.
    QGridLayout* BeginClassicPage(int designWidth, int designHeight);
    // The logon and background row, the log row, and the page into its box.
    void FinishClassicPage(QGridLayout* grid, int row);
    // The length fields from stored values (0: empty).
    void LoadSizes(int bufSize, int recSize);
    // The logon, the log file (whose folder must be there: the tool would write
    // a bare name into its own folder) and the tool.
    bool CheckLogonLogAndTool();
};

// A save dialog for a file field: preset to the field's file and folder, asking
// before it overwrites; the chosen name with the extension appended unless it
// has a known one. Empty when cancelled.
QString ChooseSaveFile(QWidget* parent, const QString& title, const QStringList& filters,
                       const QString& extension, const QString& field);

// The check message of a file field whose folder is not there.
QString MissingFolderMessage(const QString& folder);

}  // namespace qzo::transfer
