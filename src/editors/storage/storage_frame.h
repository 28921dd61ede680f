#pragma once
// The storage and partitioning frame of the table, index, constraint, cluster,
// materialized-view-log and materialized-view editors (named "fraStorage" on
// them). The host fills the plain storage values it reads itself; the frame loads
// the rest, keeps a baseline, validates, tells whether the object must be
// re-created and produces the DDL clauses.
//
// The public surface below is what the editors rely on; the frame's own pages,
// grids and dialogs fill in behind it.

#include "app/system_info.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class TqzForm;
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzNumEdit;
class TqzRadioButton;
class TqzStrEdit;
}  // namespace qzo::controls

// The storage kind; each value's caption is an item of cmbStorageType.
enum class TStorageType {
    ptNormal,
    ptRange,
    ptList,
    ptHash,
    ptRangeRange,
    ptRangeList,
    ptRangeHash,
    ptListRange,
    ptListList,
    ptListHash,
    ptLocal,
    ptCluster,
    ptTemp,
    ptIndexOrganized,
    ptExternal
};

QString StorageTypeCaption(TStorageType type);

// What the frame reads of an index or constraint window: the table the index is
// built on (cmbTableOwner/cmbTableName, or cmbSchema/cmbTableName).
class IStorageHost {
public:
    virtual ~IStorageHost() = default;
    virtual QString StorageBaseTableOwner() const = 0;
    virtual QString StorageBaseTableName() const = 0;
};

// Set while the table editor compiles: the clause builders then switch their
// owner to the on-screen source mode first.
extern bool TableCompiling;

class TfraStorage : public QWidget {
    Q_OBJECT
public:
    explicit TfraStorage(QWidget* parent = nullptr);
    ~TfraStorage() override;

    // Prepares the frame for one object; the first call sets the frame up for the
    // host's object kind and the server version.
    void Init(const QString& schema, const QString& objectName, bool newObject);
    // Loads the rest of the object's storage and partitioning definition after the
    // host has filled the common controls.
    void ShowDefine();
    // Local partitioning of an index or constraint: the base table's partition
    // keys and partitions into the grids.
    void ShowLocalPartInit();
    // Takes the current state of all controls as the baseline.
    void Save();
    // Validates; on the first problem a warning box and the silent abort.
    void Check();
    // True when the edited storage cannot be applied by ALTER.
    bool IsCreate() const;

    void GetSourceCreate(QStringList& source);
    void GetSourceAlterN(QStringList& source);
    void GetSourceAlterP(QStringList& source);
    void GetSourceAlterE(QStringList& source);
    void GetSourceAlterEPJCol(QStringList& source);
    void GetSourceAlterM(QStringList& source, bool moveOnline);

    TStorageType ActiveStorageType() const;
    bool IsHybrid() const { return L_bHybrid; }
    bool IsBlockChain() const { return L_bBlockChain; }
    bool IsChangeHybrid() const;
    // The sub-page shown under the storage type: "cluster", "temporary",
    // "external" or empty for the default and partition pages.
    QWidget* ActivePage() const;
    void InitObjInf();

    int ObjType() const { return FObjType; }
    QString Schema() const { return FSchema; }
    QString ObjectName() const { return FObjectName; }
    bool NewObj() const { return FNewObj; }

    QString TableName;
    TStorageType BaseMode = TStorageType::ptNormal;
    bool isIOT = false;
    bool L_bBlockChain = false;

    qzo::controls::TqzComboBox* cmbStorageType = nullptr;
    qzo::controls::TqzComboBox* cmbTBS = nullptr;
    qzo::controls::TqzComboBox* cmbCluster = nullptr;
    qzo::controls::TqzNumEdit* txtPctFree = nullptr;
    qzo::controls::TqzNumEdit* txtPctUsed = nullptr;
    qzo::controls::TqzNumEdit* txtTrnInit = nullptr;
    qzo::controls::TqzNumEdit* txtTrnMax = nullptr;
    qzo::controls::TqzNumEdit* txtInit = nullptr;
    qzo::controls::TqzComboBox* cmbInit = nullptr;
    qzo::controls::TqzNumEdit* txtNext = nullptr;
    qzo::controls::TqzComboBox* cmbNext = nullptr;
    qzo::controls::TqzNumEdit* txtMin = nullptr;
    qzo::controls::TqzNumEdit* txtMax = nullptr;
    qzo::controls::TqzNumEdit* txtPctInc = nullptr;
    qzo::controls::TqzNumEdit* txtList = nullptr;
    qzo::controls::TqzNumEdit* txtListG = nullptr;
    qzo::controls::TqzComboBox* cmbBufPool = nullptr;
    qzo::controls::TqzCheckBox* chkLogging = nullptr;
    qzo::controls::TqzCheckBox* chkCache = nullptr;
    qzo::controls::TqzCheckBox* chkRowMovement = nullptr;
    qzo::controls::TqzCheckBox* chkCompress = nullptr;
    qzo::controls::TqzRadioButton* rdoSession = nullptr;
    qzo::controls::TqzRadioButton* rdoTransaction = nullptr;
    qzo::controls::TqzStrEdit* txtPartItem = nullptr;

signals:
    // Any change of a storage control.
    void Changed();

protected:
    TqzForm* FOwner = nullptr;
    int FObjType = -1;
    QString FSchema;
    QString FObjectName;
    bool FNewObj = false;
    bool L_bExternal = false;
    bool L_bHybrid = false;
};
