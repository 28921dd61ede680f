#pragma once
// The Data Pump import window: the whole dump, chosen users with a schema
// mapping, or chosen tables from a dump file of a server directory object, with
// log, parallelism, object-kind, existing-table, data-file and error options, or
// only the dump's DDL into an SQL file, run through impdp.

#include "transfer/dump_contents.h"
#include "transfer/impdp_params.h"
#include "transfer/import_window.h"

class QComboBox;

namespace qzo::transfer {

inline constexpr int kImpdpHelpTopic = 42500;
inline constexpr int kImpdpImage = 125;

class TfrmImpdp : public TImportWindow<TfrmToolRun> {
    Q_OBJECT
public:
    // Opens the window for a connection window. Ends with the silent abort when a
    // window for that connection is open (brought up).
    static TfrmImpdp* ShowWindow(app::TqzDBForm* owner);
    static QString CaptionOf(const app::TqzDBForm* connection);

    explicit TfrmImpdp(app::TqzDBForm* connection);
    ~TfrmImpdp() override;

    void btnExecClick();
    void rdoModeClick();
    void chkIgnoreClick();
    void chkInfoClick();
    void chkLogClick();
    void txtImpdpFileChange();
    void btnImpdpFileClick();
    void lstUserClick();
    void btnAddUserClick();
    void cmbToUserChange();
    void btnAddTableClick();
    void pagImpdpChange();
    void GetImpdpDirectoryObject(QStringList& list);

    // "一覧": the pick list of what the dump holds, read first (after asking)
    // unless this dump was listed already.
    void btnListClick();
    // The question before a listing; true on Yes.
    bool AskForListing();
    // Runs the tool in its SQL-file mode and reads the owners and tables of the
    // SQL file it writes (from the server folder, or through the cloud file
    // package). Ends with the silent abort after telling what stopped it.
    void ReadData();
    // ImpdpFilePath from the dump directory object; errors leave it as it was.
    void GetImportFilePath();
    const TDumpListing& Listing() const { return m_listing; }
    // The server folder and dump file of the last listing read to its end (empty
    // after one that failed or was stopped).
    QString FImpdpBack;
    // The run as the controls hold it.
    TImpdpRun RunValues() const;

    QString LayoutKey() const override { return QStringLiteral("IMP_DP"); }

    // The server folder of the dump directory object.
    QString ImpdpFilePath;

    // Components, by their program names.
    qzo::controls::TqzStrEdit* txtImpdpFile = nullptr;
    QPushButton* btnImpdpFile = nullptr;
    QComboBox* cmbImpdpDirObj = nullptr;
    QCheckBox* chkDestroy = nullptr;
    QComboBox* cmbImpdpLogDirObj = nullptr;
    QCheckBox* chkIgnore = nullptr;
    TRadioGroup* rdoIgnore = nullptr;
    QCheckBox* chkInfo = nullptr;
    QComboBox* cmbImpdpInfoDirObj = nullptr;
    qzo::controls::TqzStrEdit* txtIndexFile = nullptr;
    QCheckBox* chkSkipError = nullptr;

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

    TDumpListing m_listing;
};

}  // namespace qzo::transfer
