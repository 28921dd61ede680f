#pragma once
// The storage and partitioning frame of the table, index, constraint, cluster,
// materialized-view-log and materialized-view editors (named "fraStorage" on
// them). The host fills the plain storage values it reads itself; the frame loads
// the rest, keeps a baseline, validates, tells whether the object must be
// re-created and produces the DDL clauses.
//
// Protocol: the host calls Init first, fills its values, calls ShowDefine for
// an existing object and then Save for the baseline; on compile Check, IsCreate
// where it can rebuild, then GetSourceCreate or the GetSourceAlter family.
//
// The partition and cluster pages are frames of their own (TfraStoragePartition,
// TfraStorageCluster) and the external page is the external-table frame
// TfraExternal; the frame builds each when it is first needed. The frame's own
// code stands in one file per concern: the core and set-up here in
// storage_frame.cpp, the controls in storage_layout.cpp, loading in
// storage_load.cpp, the storage type and its pages in storage_kind.cpp, the
// hybrid, blockchain and external settings in storage_hybrid.cpp, baseline and
// checks in storage_check.cpp and the DDL in storage_ddl.cpp; what they and the
// pages share is in storage_frame_parts.h. The statements and clause builders
// themselves are pure functions in storage_sql.h and storage_source.h.

#include "app/system_info.h"
#include "editors/external/external_source.h"
#include "editors/storage/blockchain_dialog.h"
#include "editors/storage/storage_cluster_page.h"
#include "editors/storage/storage_page_host.h"
#include "editors/storage/storage_partition_page.h"
#include "editors/storage/storage_source.h"
#include "editors/storage/storage_sql.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;
namespace qzo::app {
class TqzForm;
}
namespace qzo::app {
class TqzFormQuery;
}
namespace qzo::db {
class Query;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzNumEdit;
class TqzRadioButton;
class TqzStrEdit;
class TqzStringGrid;
}  // namespace qzo::controls

namespace qzo::editors {

class TfraExternal;
class TfraStorage;
namespace storage_parts {
struct SegmentControls;
struct LoadedRow;
}  // namespace storage_parts

// The frame's pages that are built when first needed: most objects never show
// them, and they cost more to build than the rest of the frame. Overflow is the
// default page's overflow group, which only an index-organized table shows.
enum class TStorageLazyPage { Partition, Cluster, External, Overflow };

// Such a page, or a control of it. Reading it builds its page first, so whoever
// reads or writes it sees it as a page built with the frame would hold it; the
// frame's own readers ask built() to pass over a page not built yet.
template <class W> class TPageControl {
public:
    TPageControl(TfraStorage* frame, TStorageLazyPage page) : m_frame(frame), m_page(page) {}
    TPageControl(const TPageControl&) = delete;
    TPageControl& operator=(const TPageControl&) = delete;
    W* get() const;
    operator W*() const { return get(); }
    W* operator->() const { return get(); }
    // Null while the page is not built.
    W* built() const { return m_control; }
    void set(W* control) { m_control = control; }

private:
    TfraStorage* m_frame;
    TStorageLazyPage m_page;
    W* m_control = nullptr;
};

// The widgets of a page built after its window (or of any part of it) that
// Tab stops at, in the order they were made (a combo box's list is a window of
// its own, no stop): what a late-built page places in the window's tab order.
QList<QWidget*> TabStops(QWidget* page);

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

class TfraStorage : public QWidget, public IStoragePageHost {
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
    // The cluster the host read for its object into cmbCluster; none into a
    // cluster page not built yet builds none.
    void SetClusterName(const QString& name);
    // Takes the current state of all controls as the baseline.
    void Save();
    // Validates; on the first problem a warning box and the silent abort.
    void Check();
    // True when the edited storage cannot be applied by ALTER.
    bool IsCreate() const;

    void GetSourceCreate(QStringList& source);
    // Set by a host while it writes the CREATE that makes its object (anew or
    // again): a partitioned, index-organized, clustered, temporary, external or
    // blockchain object keeps its clauses whatever the display option says, as
    // without them it would be made as a plain heap object.
    bool MakesObject = false;
    void GetSourceAlterN(QStringList& source);
    void GetSourceAlterP(QStringList& source);
    void GetSourceAlterE(QStringList& source);
    void GetSourceAlterEPJCol(QStringList& source);
    void GetSourceAlterM(QStringList& source, bool moveOnline);

    TStorageType ActiveStorageType() const override;
    bool IsHybrid() const override { return L_bHybrid; }
    bool IsBlockChain() const { return L_bBlockChain; }
    bool IsChangeHybrid() const;
    // The partitioning a table was loaded with when the frame cannot write it
    // (it shows REFERENCE and SYSTEM partitioning as range) and the storage
    // type is still as loaded; empty otherwise.
    QString UnwritablePartitioning() const;
    // The page shown under the storage type (tabDefault, tabPartition, tabCluster,
    // tabTemporary or tabExternal).
    QWidget* ActivePage() const;
    // Forgets the external-table and hybrid settings (the user discarded the
    // pending changes).
    void InitObjInf();

    // ---- what the pages read of the frame
    app::TqzForm* PageOwner() const override { return FOwner; }
    int ObjType() const override { return FObjType; }
    QString Schema() const override { return FSchema; }
    QString ObjectName() const override { return FObjectName; }
    int DBVer() const override;
    int DBVerEx() const override;
    bool StorageTypeAsSaved() const override;
    std::pair<QString, QString> KeyColumnTable() const override;
    void OpenBound(app::TqzFormQuery* query, const QStringList& values, bool wide = false) override;
    void SetModified() override;
    void OnChange() override;

    // ---- interaction
    void cmbStorageTypeChange(QObject* sender);
    void MakeStorageType(TMakeStorageType makeType);
    void prcClearPartition();
    void cmbTBSDropDown(qzo::controls::TqzComboBox* combo);
    void chkOverFlowClick();
    void pagStorageResize();
    void btnHybridClick();
    void btnBlockChainClick();

    // The clause lines of one external partition. By default the external
    // partition dialog's lines, with the directory list read once per run.
    std::function<void(const qzo::editors::GTEXPTInf& inf, QStringList& lines)> ExternalPartitionScript;

    QString TableName;
    TStorageType BaseMode = TStorageType::ptNormal;
    bool isIOT = false;
    // The compression clause of a loaded table whose compression is other than
    // basic (as "ROW STORE COMPRESS ADVANCED"), written for the ticked
    // compression box; empty: "COMPRESS". Set by the host with each load.
    QString compressClause;
    bool L_bBlockChain = false;

    // The hybrid and blockchain clause lines handed back by their dialogs.
    QStringList L_sSQLHybrid;
    QStringList L_sSQLBlockChain;
    qzo::editors::GTEXPTObjInf L_wEXPTObjInf;
    qzo::editors::GTEXPTObjInf L_wHYPTObjInf;
    // The blockchain settings of the table.
    BCTInf L_wBCTObjInf;

    // ---- controls
    QWidget* pnlStorageType = nullptr;
    qzo::controls::TqzComboBox* cmbStorageType = nullptr;
    qzo::controls::TqzCheckBox* chkCache = nullptr;
    qzo::controls::TqzCheckBox* chkLogging = nullptr;
    qzo::controls::TqzCheckBox* chkRowMovement = nullptr;
    qzo::controls::TqzCheckBox* chkCompress = nullptr;
    QToolButton* btnHybrid = nullptr;
    QToolButton* btnBlockChain = nullptr;

    QTabWidget* pagStorage = nullptr;
    QWidget* tabDefault = nullptr;
    QWidget* tabPartition = nullptr;
    QWidget* tabCluster = nullptr;
    QWidget* tabTemporary = nullptr;
    QWidget* tabExternal = nullptr;

    // The labels hidden with their controls; every other label is found by its
    // object name.
    QLabel* lblPctUsed = nullptr;
    QLabel* lblPctUsed2 = nullptr;
    QLabel* lblList = nullptr;
    QLabel* lblListG = nullptr;
    QLabel* lblBufPool = nullptr;
    QLabel* lblPctThreshold = nullptr;
    QLabel* lblPctThreshold2 = nullptr;

    qzo::controls::TqzComboBox* cmbTBS = nullptr;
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
    qzo::controls::TqzCheckBox* chkMapping = nullptr;
    qzo::controls::TqzCheckBox* chkOverFlow = nullptr;
    qzo::controls::TqzNumEdit* txtPctThreshold = nullptr;

    // The overflow group.
    TPageControl<QGroupBox> grpOverFlow{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzComboBox> cmbIOTTBS{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzNumEdit> txtIOTInit{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzComboBox> cmbIOTInit{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzNumEdit> txtIOTNext{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzComboBox> cmbIOTNext{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzNumEdit> txtIOTMin{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzNumEdit> txtIOTMax{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzNumEdit> txtIOTPctInc{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzNumEdit> txtIOTList{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzNumEdit> txtIOTListG{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzComboBox> cmbIOTBufPool{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzNumEdit> txtIOTPctFree{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzNumEdit> txtIOTPctUsed{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzNumEdit> txtIOTTrnInit{this, TStorageLazyPage::Overflow};
    TPageControl<qzo::controls::TqzNumEdit> txtIOTTrnMax{this, TStorageLazyPage::Overflow};

    // The partition, cluster and external pages. The pages' controls that the
    // editors fill and read as the frame's own (the partition keys, the cluster)
    // and the partition grid build them as well when read.
    TPageControl<TfraStoragePartition> fraPartition{this, TStorageLazyPage::Partition};
    TPageControl<qzo::controls::TqzStrEdit> txtPartItem{this, TStorageLazyPage::Partition};
    TPageControl<qzo::controls::TqzStringGrid> grdPartition{this, TStorageLazyPage::Partition};
    TPageControl<TfraStorageCluster> fraCluster{this, TStorageLazyPage::Cluster};
    TPageControl<qzo::controls::TqzComboBox> cmbCluster{this, TStorageLazyPage::Cluster};
    TPageControl<TfraExternal> fraExternal{this, TStorageLazyPage::External};

    // The temporary page.
    QGroupBox* grpOnCommit = nullptr;
    qzo::controls::TqzRadioButton* rdoSession = nullptr;
    qzo::controls::TqzRadioButton* rdoTransaction = nullptr;

signals:
    // Any change of a storage control.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    app::TqzForm* FOwner = nullptr;
    int FObjType = -1;
    QString FSchema;
    QString FObjectName;
    bool FNewObj = true;
    bool L_bExternal = false;
    bool L_bHybrid = false;
    bool L_bEventPass = false;

private:
    // ---- core (storage_frame.cpp)
    bool IsIndexHost() const;
    void SetQueryTexts();
    void BindConnection(app::TqzFormQuery* query);
    // The partitioning kind of a table (index and constraint hosts).
    TStorageType fncGetTablePartType(const QString& owner, const QString& table);

    // ---- the controls, page by page (storage_layout.cpp)
    template <class W> friend class TPageControl;
    // Builds a page not built yet: its controls, their wiring, the baseline
    // taken meanwhile and the edits held for it.
    void BuildLazyPage(TStorageLazyPage page);
    bool IsBuilt(TStorageLazyPage page) const { return m_built[int(page)]; }
    // An edit of a page not built yet, made when it is built.
    void WhenBuilt(TStorageLazyPage page, std::function<void()> edit);
    void BuildControls();
    void BuildTypePanel();
    void BuildPages();
    void BuildDefaultPage();
    // The mapping, overflow and threshold controls; the overflow group below
    // them is BuildOverflowSegment's, when first needed.
    void BuildOverflowGroup(QGridLayout* def);
    void BuildOverflowSegment();
    void BuildTemporaryPage();
    void ConnectControls();
    // The frame's own block of segment values, or the overflow group's.
    qzo::editors::storage_parts::SegmentControls Segment(bool iot) const;

    // ---- loading (storage_load.cpp)
    // The quoted key columns of the query opened with values, as the text of
    // the partition keys (sub false) or the subpartition keys (none, without a
    // round trip, when not `read`). No keys into a page not built yet are held
    // for it, so an object without partitions builds no page.
    void ReadKeyColumns(app::TqzFormQuery* query, bool sub, const QStringList& values, bool read = true);
    // Rows put into the partition (sub false) or subpartition grid; no rows
    // into a page not built yet are held for it.
    void PutPartitionRows(bool sub, const QVector<storage_parts::LoadedRow>& rows, int extCol, int imCol,
                          bool loaded, int minRows);
    // The parts of ShowDefine: the partitioning (or external table) with the
    // partition grids; the kinds a segment tells (cluster, index-organized,
    // temporary); the held external, hybrid and blockchain settings of the kind.
    TStorageType LoadPartitioning();
    TStorageType LoadSegmentKind(TStorageType kind);
    void LoadHeldSettings(TStorageType kind);
    // The partition and subpartition rows; none, without a round trip, when not `read`.
    void LoadPartitionRows(bool read);
    void LoadSubPartitionRows(bool read);
    void LoadIndexOrganized();
    void prcReadPartInMemory(const QString& partition, const QString& subPartition, app::GTIMPTInf& inf);
    void prcReadPartExternal(const QString& partition, qzo::editors::GTEXPTInf& inf);

    // ---- hybrid, blockchain and external settings (storage_hybrid.cpp)
    void prcLoadExternal();
    void prcLoadHybrid();
    void prcLoadBlockChain();
    // Hybrid partitioning and a blockchain table exclude each other: the
    // blockchain button is off while hybrid partitioning is on.
    void UpdateBlockChainButton();
    // After the hybrid or blockchain dialog: the type list of the table that the
    // held settings ask for, the excluded settings dropped; the list it chose.
    TMakeStorageType SettleTableType();
    // Default of ExternalPartitionScript.
    void DefaultExternalPartitionScript(const qzo::editors::GTEXPTInf& inf, QStringList& lines);

    // ---- storage type and pages (storage_kind.cpp)
    // The page of a storage kind, with the controls that kind shows there.
    void ShowKindPage(TStorageType kind);

    // ---- baseline and checks (storage_check.cpp)
    // The baseline of a lazy page's controls.
    void SavePage(TStorageLazyPage page);

    // ---- DDL (storage_ddl.cpp)
    // Steps the host into show mode during a table compile; false when the
    // storage clauses are not to be written at all.
    bool OutputGate();
    qzo::editors::TStorageModel Model() const;

    static constexpr int kLazyParts = 4;
    bool m_built[kLazyParts] = {};
    bool m_building[kLazyParts] = {};
    // Save() ran before a page was built: the page takes its baseline when built.
    bool m_saveTaken = false;
    std::vector<std::function<void()>> m_heldEdits[kLazyParts];
    bool m_externalPrepared = false;

    QString m_loadedPartitioning;
    // The loaded table's interval and the kind it was loaded as.
    QString m_interval;
    TStorageType m_intervalKind = TStorageType::ptNormal;
    app::TqzFormQuery* qryPartHeader = nullptr;
    app::TqzFormQuery* qryPartition = nullptr;
    app::TqzFormQuery* qrySubPartition = nullptr;
    app::TqzFormQuery* qryExternalHybrid = nullptr;
    app::TqzFormQuery* qryPartItem = nullptr;
    app::TqzFormQuery* qrySubPartItem = nullptr;
    app::TqzFormQuery* qryIdxPart = nullptr;
    app::TqzFormQuery* qryIOTOverFlowTBS = nullptr;
    app::TqzFormQuery* qryIOTType = nullptr;
    app::TqzFormQuery* qryBlockChain = nullptr;
    app::TqzFormQuery* qryInMemory = nullptr;
    app::TqzFormQuery* qryExec = nullptr;
    // The directory objects, read at most once per generator run.
    std::optional<QStringList> m_runDirList;
};

template <class W> W* TPageControl<W>::get() const {
    if (!m_control) [[unlikely]]
        m_frame->BuildLazyPage(m_page);
    // A page's builder reads only the controls it has made.
    Q_ASSERT(m_control);
    return m_control;
}

}  // namespace qzo::editors
