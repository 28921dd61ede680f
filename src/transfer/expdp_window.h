#pragma once
// The Data Pump export window: the whole database, chosen users, tables or
// tablespaces into a dump file of a server directory object, with log,
// compression, parallelism and object-kind options, run through expdp.

#include "transfer/datapump_params.h"
#include "transfer/export_window.h"

class QComboBox;

namespace qzo::transfer {

inline constexpr int kExpdpHelpTopic = 42400;
inline constexpr int kExpdpImage = 124;

class TfrmExpdp : public TExportWindow<TfrmToolRun> {
    Q_OBJECT
public:
    // Opens the window for a connection window in a mode with the entries to
    // preselect (CR LF separated users, or OWNER.NAME lines for tables). Ends
    // with the silent abort when a window for that connection is open (brought up).
    static TfrmExpdp* ShowWindow(app::TqzDBForm* owner, int mode, const QString& items);
    static QString CaptionOf(const app::TqzDBForm* connection);

    TfrmExpdp(app::TqzDBForm* connection, int mode, const QString& items);
    ~TfrmExpdp() override;

    void btnExecClick();
    void chkLogClick();
    void pagExpdpChange();
    void GetExpdpDirectoryObject(QStringList& list);
    // The run as the controls hold it.
    TExpdpRun RunValues() const;

    QString LayoutKey() const override { return QStringLiteral("EXPORT_DP"); }

    // The server folder of the dump directory, set by the existence check.
    QString ImpdpFilePath;

    // Components, by their program names.
    QComboBox* cmbExpdpDirObj = nullptr;
    qzo::controls::TqzStrEdit* txtExpdpFile = nullptr;
    QCheckBox* chkReuseDump = nullptr;
    QComboBox* cmbExpdpLogDirObj = nullptr;
    QComboBox* cmbCompTarget = nullptr;
    QComboBox* cmbCompLevel = nullptr;

protected:
    QString CaptionFor(const app::TqzDBForm* connection) const override { return CaptionOf(connection); }
    void AfterCreate() override;
    void OwnerChanged() override;

private:
    void BuildSelectPage();
    void BuildOptionPage();
    void Preselect(const QString& items);
    bool Check();
    // True when the dump file is there and may not be overwritten (told).
    bool DumpExists();
    void StoreOptions();
};

}  // namespace qzo::transfer
