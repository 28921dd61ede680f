#pragma once
// The import window: the whole export file, chosen users mapped onto target
// users, or chosen tables, with buffer, object-kind, incremental, definitions
// file and error options, run through the classic imp tool. Its pick list reads
// the users and tables straight out of the export file.

#include "transfer/classic_params.h"
#include "transfer/classic_window.h"
#include "transfer/exp_contents.h"
#include "transfer/import_window.h"

namespace qzo::transfer {

inline constexpr int kImpHelpTopic = 41500;
inline constexpr int kImpImage = 8;

class TfrmImp : public TImportWindow<TfrmClassicRun> {
    Q_OBJECT
public:
    // Opens the window for a connection window. Ends with the silent abort when a
    // window for that connection is open (brought up).
    static TfrmImp* ShowWindow(app::TqzDBForm* owner);
    static QString CaptionOf(const app::TqzDBForm* connection);

    explicit TfrmImp(app::TqzDBForm* connection);
    ~TfrmImp() override;

    void btnExecClick();
    void rdoModeClick();
    void txtImpFileChange();
    void btnImpFileClick();
    void lstUserClick();
    void btnAddUserClick();
    void cmbToUserChange();
    void btnAddTableClick();
    void btnIndexFileClick();

    // "一覧": scans the export file unless this name was scanned last, then shows
    // the pick list.
    void btnListClick();
    // Scans the file named in the export file field into the user and table
    // lists. A file that cannot be opened throws, naming it, and the previous
    // scan stays.
    void ReadData();
    const QStringList& UserList() const { return m_scan.users; }
    const QStringList& TableList() const { return m_scan.tables; }
    // The export file field's text at the end of the last scan that read the
    // whole file (empty after one that failed or was stopped).
    QString FImpBack;

    // The run as the controls hold it.
    TImpRun RunValues() const;

    QString LayoutKey() const override { return QStringLiteral("IMP"); }

    // Components, by their program names.
    qzo::controls::TqzStrEdit* txtImpFile = nullptr;
    QPushButton* btnImpFile = nullptr;
    TRadioGroup* rdoIncType = nullptr;
    qzo::controls::TqzStrEdit* txtIndexFile = nullptr;
    QPushButton* btnIndexFile = nullptr;
    QCheckBox* chkIgnore = nullptr;
    QCheckBox* chkCommit = nullptr;
    QCheckBox* chkDestroy = nullptr;

protected:
    QString CaptionFor(const app::TqzDBForm* connection) const override { return CaptionOf(connection); }
    void AfterCreate() override;
    void OwnerChanged() override;
    QString DefinitionsFile() const override;

private:
    void BuildSelectPage();
    void BuildOptionPage();
    bool Check();
    void StoreOptions();

    TExpFileScan m_scan;
};

}  // namespace qzo::transfer
