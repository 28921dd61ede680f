#pragma once
// The external settings of one partition of a hybrid partitioned table
// ("外部パーティションの設定"): its default directory and locations. GetScript
// gives the partition's EXTERNAL clause line without showing anything.
//
// Also here: the records' reset and the loaders of an external table's and of a
// hybrid table's external attributes, which the storage frame runs on its query.

#include "app/system_info.h"
#include "editors/external/external_source.h"
#include "editors/storage/storage_dialog.h"

#include <QStringList>

class QPushButton;
namespace qzo::app {
class TqzFormQuery;
}
namespace qzo::db {
class Query;
}

namespace qzo::editors {

class TfraLocation;

// The two record families hold the same fields: the storage frame keeps the
// program-wide records, the external-table frames their own.
GTEXPTInf ToExternalInf(const qzo::app::GTEXPTInf& inf);
qzo::app::GTEXPTInf FromExternalInf(const GTEXPTInf& inf);

// The EXTERNAL clause line of a partition, or nothing without a location. The
// default directory is written only when it is one of the directories offered
// (dirList, first entry empty).
QStringList ExternalPartitionLines(const qzo::app::GTEXPTInf& inf, const QStringList& dirList);

// Every flag False, every text empty, no locations.
void prcInitEXPTObjInf(qzo::app::GTEXPTObjInf& inf);
void prcInitEXPTObjInf(GTEXPTObjInf& inf);
// The same conversion for the wrapped records.
GTEXPTObjInf ToExternalObjInf(const qzo::app::GTEXPTObjInf& inf);
qzo::app::GTEXPTObjInf FromExternalObjInf(const GTEXPTObjInf& inf);

// The statements of the loaders (each sent as one line).
QString ExternalTableLoadSQL();
QString HybridTableLoadSQL();
// Reads the external attributes of an external table (one location per row) or
// the table-level attributes of a hybrid partitioned table (no locations) on the
// query, binding OWNER and NAME as wide strings. The query's text is put back
// afterwards, also when the statement fails (the error passes on).
void prcLoadExternal(qzo::db::Query& query, const QString& schema, const QString& name,
                     qzo::app::GTEXPTObjInf& inf);
void prcLoadHybrid(qzo::db::Query& query, const QString& schema, const QString& name,
                   qzo::app::GTEXPTObjInf& inf);

class TfrmExternalPartition : public TStorageDialog {
    Q_OBJECT
public:
    TfrmExternalPartition();
    ~TfrmExternalPartition() override;

    // True on OK: exInf then holds the default directory and the locations shown
    // (bUsed when either is given); on Cancel it is left as it was. The other
    // fields are never touched.
    static bool ShowWindow(app::TqzForm* owner, const QString& schema, const QString& objName,
                           qzo::app::GTEXPTInf& exInf);
    // Appends the partition's EXTERNAL clause line (at most one) to source. A
    // location with a directory but no file name is refused with a warning and
    // the silent abort.
    static void GetScript(app::TqzForm* owner, const QString& schema, const QString& objName,
                          const qzo::app::GTEXPTInf& exInf, QStringList& source);
    // GetScript in two halves, so that a caller writing many partitions reads
    // the directory list once: the list (leading empty entry), and the line of
    // one partition against it (with the same warning).
    static QStringList ReadDirList(app::TqzForm* owner);
    static void ScriptLines(const qzo::app::GTEXPTInf& exInf, const QStringList& dirList,
                            QStringList& source);

    void btnOkClick();
    void btnCancelClick();
    // The directory objects, with a leading empty entry (database errors pass on).
    void prcReadDirList();

    TfraLocation* fraLocation = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    app::TqzForm* FOwnerForm = nullptr;
    QStringList L_sDirList;

private:
    std::unique_ptr<app::TqzFormQuery> qryDir;
};

}  // namespace qzo::editors
