/*
 * Carries external partition settings between the data dictionary, an editing dialog and the
 * generated SQL. The application and the external table editor each have their own record types
 * with matching fields, so the converters here translate at every crossing. The loaders fill the
 * application's record from a borrowed query, and ShowWindow hands it to the location frame and
 * copies the edited directory and locations back on OK. Script generation shows no dialog for
 * editing, but it still creates one to read the directory list, which decides whether the default
 * directory is used.
 */
#include "editors/storage/external_partition_dialog.h"

#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "editors/external/location_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::editors {

// Copies field by field because the two record types are distinct, and so are their location
// entries. A field added to both types must be added here and in FromExternalInf, or it is
// silently lost on the way through.
GTEXPTInf ToExternalInf(const qzo::app::GTEXPTInf& inf) {
    GTEXPTInf out;
    out.bUsed = inf.bUsed;
    out.sDefDir = inf.sDefDir;
    out.bUnlimited = inf.bUnlimited;
    out.sLimit = inf.sLimit;
    out.sDriverType = inf.sDriverType;
    out.sDriverTypeSave = inf.sDriverTypeSave;
    out.bUsedCLOB = inf.bUsedCLOB;
    out.sParam = inf.sParam;
    for (const qzo::app::GTEXPTLocationInf& l : inf.wLocationInf)
        out.wLocationInf.append(GTEXPTLocationInf{l.sDir, l.sLocation});
    out.sPJCol = inf.sPJCol;
    return out;
}

qzo::app::GTEXPTInf FromExternalInf(const GTEXPTInf& inf) {
    qzo::app::GTEXPTInf out;
    out.bUsed = inf.bUsed;
    out.sDefDir = inf.sDefDir;
    out.bUnlimited = inf.bUnlimited;
    out.sLimit = inf.sLimit;
    out.sDriverType = inf.sDriverType;
    out.sDriverTypeSave = inf.sDriverTypeSave;
    out.bUsedCLOB = inf.bUsedCLOB;
    out.sParam = inf.sParam;
    for (const GTEXPTLocationInf& l : inf.wLocationInf)
        out.wLocationInf.append(qzo::app::GTEXPTLocationInf{l.sDir, l.sLocation});
    out.sPJCol = inf.sPJCol;
    return out;
}

// A default directory missing from dirList is passed on as empty. For example, DIR_A with a list
// holding just DIR_B reaches LocationClause as an empty name. The match is case-sensitive.
QStringList ExternalPartitionLines(const qzo::app::GTEXPTInf& inf, const QStringList& dirList) {
    const QString defDir = dirList.contains(inf.sDefDir) ? inf.sDefDir : QString();
    const QString line =
        LocationClause(TActionType::eHYBRIDPARTITION, defDir, ToExternalInf(inf).wLocationInf);
    // An empty clause becomes an empty list rather than a list with one empty string, so the
    // caller's script gains no blank line.
    return line.isEmpty() ? QStringList() : QStringList{line};
}

// Replaces the whole record, bCreate included, unlike prcInitBCTObjInf, which keeps that flag.
void prcInitEXPTObjInf(qzo::app::GTEXPTObjInf& inf) {
    inf = qzo::app::GTEXPTObjInf();
}

void prcInitEXPTObjInf(GTEXPTObjInf& inf) {
    inf = GTEXPTObjInf();
}

// The outer flags are filled by position. bChanged and bCreate are both bool, so their order here
// has to follow the struct.
GTEXPTObjInf ToExternalObjInf(const qzo::app::GTEXPTObjInf& inf) {
    return GTEXPTObjInf{inf.bChanged, inf.bCreate, ToExternalInf(inf.tEXPTInf)};
}

qzo::app::GTEXPTObjInf FromExternalObjInf(const GTEXPTObjInf& inf) {
    return qzo::app::GTEXPTObjInf{inf.bChanged, inf.bCreate, FromExternalInf(inf.tEXPTInf)};
}

// The left join returns one row per location and repeats the table's own columns on each. A table
// without locations still gives one row, so its other settings are loaded.
QString ExternalTableLoadSQL() {
    return QStringLiteral(
        "SELECT T.TYPE_OWNER, T.TYPE_NAME, T.DEFAULT_DIRECTORY_OWNER, T.DEFAULT_DIRECTORY_NAME, "
        "T.REJECT_LIMIT, "
        "T.ACCESS_TYPE, T.ACCESS_PARAMETERS, T.PROPERTY, L.LOCATION, L.DIRECTORY_OWNER, L.DIRECTORY_NAME "
        "FROM "
        "ALL_EXTERNAL_TABLES T LEFT JOIN ALL_EXTERNAL_LOCATIONS L ON T.OWNER = L.OWNER AND T.TABLE_NAME = "
        "L.TABLE_NAME WHERE T.OWNER = :OWNER AND T.TABLE_NAME = :NAME");
}

// Returns the same column names as ExternalTableLoadSQL, with empty literals for the property and
// the locations. The shared reader can then work on either result.
QString HybridTableLoadSQL() {
    return QStringLiteral(
        "SELECT T.TYPE_OWNER, T.TYPE_NAME, T.DEFAULT_DIRECTORY_OWNER, T.DEFAULT_DIRECTORY_NAME, "
        "T.REJECT_LIMIT, "
        "T.ACCESS_TYPE, T.ACCESS_PARAMETERS, '' AS PROPERTY, '' AS LOCATION, '' AS DIRECTORY_OWNER, '' AS "
        "DIRECTORY_NAME FROM ALL_EXTERNAL_TABLES T LEFT JOIN ALL_EXTERNAL_LOCATIONS L ON T.OWNER = L.OWNER "
        "AND "
        "T.TABLE_NAME = L.TABLE_NAME WHERE T.OWNER = :OWNER AND T.TABLE_NAME = :NAME");
}

namespace {

// The locations flag tells which of the two statements was passed, and so whether the property and
// location columns carry data.
void LoadExternalRows(qzo::db::Query& query, const QString& sql, const QString& schema, const QString& name,
                      qzo::app::GTEXPTObjInf& inf, bool locations) {
    const QString saved = query.SQL();
    // Inside the guard, sql is the saved text and hides the parameter of the same name. Restoring
    // swallows its own errors so that a failure of the load itself can still reach the caller.
    const auto restore = qScopeGuard([&q = query, sql = saved] {
        try {
            q.Close();
            q.SetSQL(sql);
        } catch (...) {
        }
    });
    // Resetting first means that a table with no row, or a statement that fails on opening, leaves
    // defaults instead of the settings of a table loaded earlier.
    prcInitEXPTObjInf(inf);
    query.Close();
    query.SetSQL(sql);
    query.ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
    query.ParamByName(QStringLiteral("NAME")).SetAsString(name);
    qzo::platform::WaitCursor wait;
    // Each row assigns the table-level fields again with the same values, while locations
    // accumulate. Three locations give three rows and three entries in wLocationInf, but one set
    // of the other settings.
    for (query.Open(); !query.Eof(); query.Next()) {
        qzo::app::GTEXPTInf& e = inf.tEXPTInf;
        inf.bChanged = false;
        e.bUsed = true;
        e.sDefDir = query.FieldByName(QStringLiteral("DEFAULT_DIRECTORY_NAME")).AsString();
        const QString limit = query.FieldByName(QStringLiteral("REJECT_LIMIT")).AsString();
        // UNLIMITED, in any letter case, sets the flag and leaves sLimit at its reset value.
        // Anything else, such as "0" or "10", is kept as text.
        if (limit.toUpper() == QLatin1String("UNLIMITED")) {
            e.bUnlimited = true;
        } else {
            e.bUnlimited = false;
            e.sLimit = limit;
        }
        e.sDriverType = query.FieldByName(QStringLiteral("TYPE_NAME")).AsString();
        e.sDriverTypeSave = e.sDriverType;
        e.bUsedCLOB = false;
        e.sParam = query.FieldByName(QStringLiteral("ACCESS_PARAMETERS")).AsString();
        if (locations) {
            e.sPJCol = query.FieldByName(QStringLiteral("PROPERTY")).AsString();
            e.wLocationInf.append(
                qzo::app::GTEXPTLocationInf{query.FieldByName(QStringLiteral("DIRECTORY_NAME")).AsString(),
                                            query.FieldByName(QStringLiteral("LOCATION")).AsString()});
        } else {
            e.sPJCol.clear();
        }
    }
}

}  // namespace

void prcLoadExternal(qzo::db::Query& query, const QString& schema, const QString& name,
                     qzo::app::GTEXPTObjInf& inf) {
    LoadExternalRows(query, ExternalTableLoadSQL(), schema, name, inf, true);
}

void prcLoadHybrid(qzo::db::Query& query, const QString& schema, const QString& name,
                   qzo::app::GTEXPTObjInf& inf) {
    LoadExternalRows(query, HybridTableLoadSQL(), schema, name, inf, false);
}

TfrmExternalPartition::TfrmExternalPartition()
    : TStorageDialog(tr("外部パーティションの設定"), QSize(584, 161), QStringLiteral("EXTERNALPARTITION"),
                     10200) {
    setObjectName(QStringLiteral("frmExternalPartition"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    fraLocation = new TfraLocation(this);
    layout->addWidget(fraLocation, 1);
    layout->addWidget(MakeButtonRow(btnOk, btnCancel));
    qryDir = std::make_unique<TqzFormQuery>(this);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

TfrmExternalPartition::~TfrmExternalPartition() = default;

void TfrmExternalPartition::btnOkClick() {
    CloseWith(QDialog::Accepted);
}

void TfrmExternalPartition::btnCancelClick() {
    CloseWith(QDialog::Rejected);
}

// Clears the list before the query fills it, so a repeated read starts from nothing.
void TfrmExternalPartition::prcReadDirList() {
    qzo::platform::WaitCursor wait;
    L_sDirList.clear();
    GetDirectoryList(*qryDir, true, L_sDirList);
}

bool TfrmExternalPartition::ShowWindow(TqzForm* owner, const QString& schema, const QString& objName,
                                       qzo::app::GTEXPTInf& exInf) {
    TfrmExternalPartition* dialog = nullptr;
    std::unique_ptr<QDialog> box = Create(owner, dialog);
    dialog->FOwnerForm = owner;
    if (owner)
        dialog->SetObjType(owner->ObjType());
    // The directory list is read and given to the frame before ShowData, so the names are there
    // when the record's default directory is shown.
    dialog->prcReadDirList();
    dialog->fraLocation->SetDirList(dialog->L_sDirList);
    dialog->fraLocation->prcCreate();
    dialog->fraLocation->ShowData(schema, objName, ToExternalInf(exInf));
    if (!dialog->RunModal())
        return false;
    const TfraLocation* frame = dialog->fraLocation;
    // Reached on OK alone, so Cancel leaves exInf untouched. From here on just bUsed, sDefDir and
    // wLocationInf are written; the limit, driver type, parameters and sPJCol keep the caller's
    // values.
    exInf.wLocationInf.clear();
    // A default directory alone is enough to count as used, and so are more than two grid rows
    // without one. Otherwise both the directory and the locations end up empty.
    exInf.bUsed = !frame->cmbDefDir->Text().trimmed().isEmpty() || frame->grdLocation->RowCount() > 2;
    if (exInf.bUsed) {
        for (const qzo::editors::GTEXPTLocationInf& l : frame->Locations())
            exInf.wLocationInf.append(qzo::app::GTEXPTLocationInf{l.sDir, l.sLocation});
        exInf.sDefDir = frame->cmbDefDir->Text();
    } else {
        exInf.sDefDir.clear();
    }
    return true;
}

// Creates the dialog for the query it owns and never runs it. The list is copied into the return
// value before box destroys the dialog.
QStringList TfrmExternalPartition::ReadDirList(TqzForm* owner) {
    TfrmExternalPartition* dialog = nullptr;
    std::unique_ptr<QDialog> box = Create(owner, dialog);
    dialog->prcReadDirList();
    return dialog->L_sDirList;
}

void TfrmExternalPartition::ScriptLines(const qzo::app::GTEXPTInf& exInf, const QStringList& dirList,
                                        QStringList& source) {
    // The check comes before anything is appended, so an incomplete location adds no lines to
    // source. A negative result means that none was found.
    const int bad = IncompleteLocation(ToExternalInf(exInf).wLocationInf);
    if (bad >= 0) {
        // A directory alone names no file; the server would get ''.
        ShowMessageBox(tr("場所指定子を入力して下さい。"),
                       qzo::platform::mb::OK | qzo::platform::mb::ICONWARNING);
        qzo::platform::Abort();
    }
    source << ExternalPartitionLines(exInf, dirList);
}

// The clause names no table, so schema and objName go unused. Each call queries the directory list
// again; a caller that already holds the list can use ScriptLines directly.
void TfrmExternalPartition::GetScript(TqzForm* owner, const QString& schema, const QString& objName,
                                      const qzo::app::GTEXPTInf& exInf, QStringList& source) {
    Q_UNUSED(schema);
    Q_UNUSED(objName);
    ScriptLines(exInf, ReadDirList(owner), source);
}

}  // namespace qzo::editors
