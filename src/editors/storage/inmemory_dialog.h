#pragma once
// The In-Memory settings of one partition or subpartition ("IM列ストアの設定"):
// the in-memory frame in its partition mode. OK hands back the settings and the
// clause text the partition's DDL carries.

#include "app/system_info.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/storage/storage_dialog.h"

class QPushButton;

namespace qzo::editors {

class TfrmInmemory : public TStorageDialog, public IInMemoryHost {
    Q_OBJECT
public:
    TfrmInmemory();

    // True when the user pressed OK: imInf then holds the settings shown, with
    // the clause text in sSQL (each line ended by CR LF); on Cancel it is left
    // as it was. callObjType is the opening editor's object-type code (45 table,
    // 61 materialized view).
    static bool ShowWindow(app::TqzForm* owner, int callObjType, const QString& schema,
                           const QString& objName, const QString& ptName, const QString& subPtName,
                           bool newObj, app::GTIMPTInf& imInf);

    void btnOkClick();
    void btnCancelClick();

    // A new table's names come from the editor that opened the dialog.
    QString InMemorySchema() const override;
    QString InMemoryObjectName() const override;

    TfraInMemory* fraInMemory = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    app::TqzForm* FOwnerForm = nullptr;

private:
    const IInMemoryHost* OwnerHost() const;
};

}  // namespace qzo::editors
