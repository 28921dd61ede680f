#pragma once
// Hybrid partitioning of a range or list partitioned table
// ("ハイブリッド・パーティションの設定"): switched on or off, with the table-level
// external attributes edited in an external-table frame. OK hands back the
// settings and either the EXTERNAL PARTITION ATTRIBUTES clause (the table is
// created or created again) or the ALTER statement of the changed attributes.

#include "app/system_info.h"
#include "editors/external/external_source.h"
#include "editors/storage/blockchain_dialog.h"
#include "editors/storage/storage_dialog.h"

#include <QStringList>

class QPushButton;
namespace qzo::controls {
class TqzCheckBox;
}

namespace qzo::editors {

class TfraExternal;

// Ticked: a new table, a driver changed against the dictionary or a box switched
// on now gives the CREATE form, otherwise ALTER. Unticked: nothing, and bCreate
// set when switched off now, else as it was.
TOkDecision HybridOkDecision(bool ticked, bool boxChanged, bool newTable, bool driverChanged,
                             bool previousCreate);

// The storage kinds hybrid partitioning can have.
bool HybridStorageAllowed(const QString& storageTypeCaption);

// The CREATE lines of the record as the dialog would show it: a directory or
// driver that is not offered (dirList, driverItems) is left out, a limit that is
// not unlimited defaults to 0.
QStringList HybridCreateLines(const qzo::app::GTEXPTInf& inf, const QStringList& dirList,
                              const QStringList& driverItems);

class TfrmHybridPartition : public TStorageDialog {
    Q_OBJECT
public:
    TfrmHybridPartition();

    // True on OK: hyObjInf and sSQL are then replaced; on Cancel neither changes.
    // externalPartitions tells whether a partition of the host's grid is
    // external (their settings are cleared when hybrid partitioning goes off).
    static bool ShowWindow(app::TqzForm* owner, const QString& schema, const QString& objName,
                           qzo::app::GTEXPTObjInf& hyObjInf, QStringList& sSQL, bool externalPartitions);
    // sSQL := the CREATE lines of the record.
    static void GetScript(app::TqzForm* owner, const QString& schema, const QString& objName,
                          const qzo::app::GTEXPTObjInf& hyObjInf, QStringList& sSQL);

    void btnOkClick();
    void btnCancelClick();
    void chkHybridUsedClick();

    QWidget* pnlHybridPartition = nullptr;
    qzo::controls::TqzCheckBox* chkHybridUsed = nullptr;
    TfraExternal* fraExternal = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    app::TqzForm* FOwnerForm = nullptr;
    qzo::app::GTEXPTObjInf FHYObjInf;

private:
    void Prepare(app::TqzForm* owner, const QString& schema, const QString& objName,
                 const qzo::app::GTEXPTObjInf& inf);
    bool HostIsNew() const;
    QString HostStorageCaption() const;

    bool L_bEventPass = false;
    bool L_bExternalPartitions = false;
    bool m_prepared = false;
};

}  // namespace qzo::editors
