#pragma once
// The blockchain clause of a table ("ブロックチェーン・テーブルの設定"): the
// retention of the table and of its rows and the row hashing. OK hands back the
// settings and either the CREATE clause lines (the table is created or created
// again) or the ALTER lines of the changed retention periods.
//
// Also here: the settings record, its reset and the loader of an existing
// blockchain table's settings, which the storage frame runs on its query.

#include "editors/storage/storage_dialog.h"

#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;
namespace qzo::controls {
class TqzCheckBox;
class TqzComboBox;
class TqzNumEdit;
}  // namespace qzo::controls
namespace qzo::db {
class Query;
}

namespace qzo::editors {

struct BCTInf {
    bool bChanged = false;
    bool bCreate = false;
    bool bUsed = false;
    QString sTableInactive;  // days of NO DROP UNTIL; empty: NO DROP without a period
    QString sRowRetent;      // days of NO DELETE UNTIL; empty: NO DELETE without a period
    bool bLocked = false;
    QString sHashAlg = QStringLiteral("SHA2_512");
    QString sVersion = QStringLiteral("v1");
};

// What the dialog shows, as the clause builders take it.
struct TBlockChainValues {
    QString drop;  // days, blank for none
    QString del;   // days, blank for none
    bool locked = false;
    QString hashAlg;
    QString version;
    bool operator==(const TBlockChainValues&) const = default;
};

// NO DROP, NO DELETE and HASHING USING lines of a CREATE.
QStringList BlockChainCreateLines(const TBlockChainValues& v);
// The CREATE clause lines of a record: the dialog offers one hash algorithm and
// one version, so those are always SHA2_512 and v1.
QStringList BlockChainScriptLines(const BCTInf& inf);
// ALTER TABLE and the NO DROP and NO DELETE lines that changed against the
// baseline; nothing when neither the days nor LOCKED changed. No "/" line.
QStringList BlockChainAlterLines(const QString& schema, const QString& objName, const TBlockChainValues& now,
                                 const TBlockChainValues& baseline);

// The form the lines of an OK take, and the record's bCreate after it.
enum class TScriptForm { None, Create, Alter };
struct TOkDecision {
    TScriptForm form = TScriptForm::None;
    bool bCreate = false;
};
// Ticked: a new table or a box switched on now gives the CREATE form, otherwise
// ALTER. Unticked: switched off now gives the (unused) CREATE form and bCreate;
// otherwise nothing and bCreate as it was.
TOkDecision BlockChainOkDecision(bool ticked, bool boxChanged, bool newTable, bool previousCreate);

// The storage kinds a blockchain table can have.
bool BlockChainStorageAllowed(const QString& storageTypeCaption);

// bChanged, bUsed, bLocked False, the days empty, SHA2_512 and v1; bCreate kept.
void prcInitBCTObjInf(BCTInf& inf);

QString BlockChainLoadSQL();
// Reads an existing blockchain table's settings on the query (SCHEMA and NAME
// bound as wide strings); no row leaves the record as it was. The query's text
// is put back afterwards, also when the statement fails (the error passes on).
void prcLoadBlockChain(qzo::db::Query& query, const QString& schema, const QString& name, BCTInf& inf);

class TfrmBlockChain : public TStorageDialog {
    Q_OBJECT
public:
    TfrmBlockChain();

    // True on OK: bct and sSQL are then replaced; on Cancel neither changes.
    static bool ShowWindow(app::TqzForm* owner, const QString& schema, const QString& objName, BCTInf& bct,
                           QStringList& sSQL);
    // sSQL := the CREATE clause lines of the record.
    static void GetScript(app::TqzForm* owner, const QString& schema, const QString& objName,
                          const BCTInf& bct, QStringList& sSQL);

    void prcCreate();
    void ShowData();
    void prcSetEnabled(bool on);
    void GetSourceCreate(QStringList& source) const;
    void GetSourceAlter(QStringList& source, const QString& schema, const QString& objName) const;
    void btnOkClick();
    void btnCancelClick();
    void chkBlockChainUsedClick();
    // Write-only settings record; nothing reads it back.
    void SetSettingInf(const BCTInf& inf) { L_wValueInf = inf; }

    qzo::editors::TBlockChainValues Values() const;
    qzo::editors::TBlockChainValues Baseline() const;

    qzo::controls::TqzCheckBox* chkBlockChainUsed = nullptr;
    QGroupBox* gboxBlockChain = nullptr;
    QLabel* lblNoDrop = nullptr;
    QLabel* lbluntil1 = nullptr;
    qzo::controls::TqzNumEdit* txtBlockChainDrop = nullptr;
    QLabel* lblDaysIdle = nullptr;
    QLabel* lblNoDelete = nullptr;
    QLabel* Label1 = nullptr;
    qzo::controls::TqzNumEdit* txtBlockChainDelete = nullptr;
    QLabel* lblDaysAftIns = nullptr;
    qzo::controls::TqzCheckBox* chkLocked = nullptr;
    QLabel* lblHashUse = nullptr;
    qzo::controls::TqzComboBox* cmbHashUse = nullptr;
    QLabel* Label2 = nullptr;
    qzo::controls::TqzComboBox* cmbHashVer = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    app::TqzForm* FOwnerForm = nullptr;
    BCTInf FBCTObjInf;

private:
    bool HostIsNew() const;
    QString HostStorageCaption() const;

    bool L_bBCTEdit = false;
    BCTInf L_wValueInf;
};

}  // namespace qzo::editors
