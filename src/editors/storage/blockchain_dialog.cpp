/*
 * Turns blockchain table settings into SQL clause lines, reads them from the data dictionary and
 * edits them in a modal dialog. ShowWindow copies the caller's record into the controls, and
 * ShowData saves those values as the baseline that later tells a changed control from an untouched
 * one. On OK, BlockChainOkDecision picks the CREATE or ALTER form, and the line builders work from
 * Values() and, for ALTER, from Baseline() too. The builders are free functions on plain values,
 * so GetScript can produce the CREATE lines from a record without opening a dialog. L_bBCTEdit
 * silences the check box handler while code, rather than the user, changes the box.
 */
#include "editors/storage/blockchain_dialog.h"

#include "app/message_boxes.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "db/query.h"
#include "editors/storage/storage_frame.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

namespace {

// Blank or whitespace-only days give the bare clause. "16" gives NO DROP UNTIL 16 DAYS IDLE.
QString DropLine(const TBlockChainValues& v) {
    return IsBlankText(v.drop)
               ? QStringLiteral("NO DROP")
               : QStringLiteral("NO DROP UNTIL ") + v.drop.trimmed() + QStringLiteral(" DAYS IDLE");
}

// LOCKED is added whether or not a period is given: days "31" with locked set give NO DELETE UNTIL
// 31 DAYS AFTER INSERT LOCKED, and blank days give NO DELETE LOCKED.
QString DeleteLine(const TBlockChainValues& v) {
    QString line = IsBlankText(v.del) ? QStringLiteral("NO DELETE")
                                      : QStringLiteral("NO DELETE UNTIL ") + v.del.trimmed() +
                                            QStringLiteral(" DAYS AFTER INSERT");
    if (v.locked)
        line += QStringLiteral(" LOCKED");
    return line;
}

}  // namespace

QStringList BlockChainCreateLines(const TBlockChainValues& v) {
    return {DropLine(v), DeleteLine(v),
            QStringLiteral("HASHING USING \"") + v.hashAlg + QStringLiteral("\" VERSION ") +
                QuoteName(v.version)};
}

// The braces fill TBlockChainValues by position, drop first and del second. Both are strings, so
// swapping table inactivity and row retention would still compile and exchange the two periods.
QStringList BlockChainScriptLines(const BCTInf& inf) {
    return BlockChainCreateLines(
        {inf.sTableInactive, inf.sRowRetent, inf.bLocked, QStringLiteral("SHA2_512"), QStringLiteral("v1")});
}

// Periods are compared as text, so "16" and "016" count as different. With drop going from "16" to
// "31" and the row settings untouched, the result is two lines: the ALTER TABLE line and NO DROP
// UNTIL 31 DAYS IDLE. A change in hash algorithm or version alone yields nothing.
QStringList BlockChainAlterLines(const QString& schema, const QString& objName, const TBlockChainValues& now,
                                 const TBlockChainValues& baseline) {
    const bool drop = now.drop != baseline.drop;
    // LOCKED is part of the NO DELETE clause, so toggling it alone writes that whole clause again,
    // with its unchanged days.
    const bool del = now.del != baseline.del || now.locked != baseline.locked;
    if (!drop && !del)
        return {};
    QStringList lines{QStringLiteral("ALTER TABLE ") + QuoteName(schema) + QLatin1Char('.') +
                      QuoteName(objName)};
    if (drop)
        lines << DropLine(now);
    if (del)
        lines << DeleteLine(now);
    return lines;
}

// A ticked new table gets the CREATE form on every OK, even when the box was already ticked on
// opening. An existing table whose box stays ticked gives {Alter, false}. A box left unticked
// gives {None, previousCreate}, so an earlier pending create survives a visit that changes
// nothing.
TOkDecision BlockChainOkDecision(bool ticked, bool boxChanged, bool newTable, bool previousCreate) {
    if (ticked) {
        if (newTable || boxChanged)
            return {TScriptForm::Create, true};
        return {TScriptForm::Alter, false};
    }
    if (boxChanged)
        return {TScriptForm::Create, true};
    return {TScriptForm::None, previousCreate};
}

// The comparison is on the displayed caption, not the enum, because the caller passes the text of
// the storage combo box. Both sides must therefore come from the same StorageTypeCaption wording.
bool BlockChainStorageAllowed(const QString& caption) {
    return caption == StorageTypeCaption(TStorageType::ptNormal) ||
           caption == StorageTypeCaption(TStorageType::ptRange) ||
           caption == StorageTypeCaption(TStorageType::ptList) ||
           caption == StorageTypeCaption(TStorageType::ptHash);
}

void prcInitBCTObjInf(BCTInf& inf) {
    inf.bChanged = false;
    inf.bUsed = false;
    inf.bLocked = false;
    inf.sTableInactive.clear();
    inf.sRowRetent.clear();
    inf.sHashAlg = QStringLiteral("SHA2_512");
    inf.sVersion = QStringLiteral("v1");
}

QString BlockChainLoadSQL() {
    return QStringLiteral("SELECT T.ROW_RETENTION, T.ROW_RETENTION_LOCKED, T.TABLE_INACTIVITY_RETENTION, "
                          "T.HASH_ALGORITHM FROM ALL_BLOCKCHAIN_TABLES T WHERE T.SCHEMA_NAME = :SCHEMA AND "
                          "T.TABLE_NAME = :NAME");
}

// The caller's query is borrowed: its old text is captured by value before SetSQL replaces it, and
// the guard puts it back on every way out, including the early return for no row. The version
// isn't selected, so sVersion keeps what the record held before.
void prcLoadBlockChain(qzo::db::Query& query, const QString& schema, const QString& name, BCTInf& inf) {
    const auto restore = qScopeGuard([&q = query, sql = query.SQL()] {
        // The guard may run while an exception from Open is already unwinding, and a second one
        // leaving its destructor would end the program. Errors during the restore are therefore
        // swallowed, and the first error is the one the caller sees.
        try {
            q.Close();
            q.SetSQL(sql);
        } catch (...) {
        }
    });
    qzo::platform::WaitCursor wait;
    query.Close();
    query.SetSQL(BlockChainLoadSQL());
    query.ParamByName(QStringLiteral("SCHEMA")).SetAsString(schema);
    query.ParamByName(QStringLiteral("NAME")).SetAsString(name);
    query.Open();
    if (query.Eof())
        return;
    // Reached when a row was found: the table exists as a blockchain table, so no create is
    // pending and nothing counts as edited yet.
    inf.bCreate = false;
    inf.bChanged = false;
    inf.bUsed = true;
    inf.sRowRetent = query.FieldByName(QStringLiteral("ROW_RETENTION")).AsString();
    inf.bLocked =
        query.FieldByName(QStringLiteral("ROW_RETENTION_LOCKED")).AsString() == QLatin1String("YES");
    inf.sTableInactive = query.FieldByName(QStringLiteral("TABLE_INACTIVITY_RETENTION")).AsString();
    inf.sHashAlg = query.FieldByName(QStringLiteral("HASH_ALGORITHM")).AsString();
}

namespace {

// Accepts up to nine digits, so 999999999 is the largest entry. An empty field passes too, because
// blank stands for a clause without a period. The validator is a child of the edit and is deleted
// with it.
TqzNumEdit* DaysEdit(QWidget* parent, const char* name) {
    auto* edit = new TqzNumEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(9);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edit));
    return edit;
}

// Stores the label in the member passed by reference and also returns it, so that creation can sit
// inside the addWidget call.
QLabel* MakeLabel(QWidget* parent, QLabel*& label, const char* name, const QString& text) {
    label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void FillSingle(TqzComboBox* combo, const QString& item) {
    combo->clear();
    combo->addItem(item);
    combo->setCurrentIndex(0);
    // Saving makes the single item the baseline as well, so filling the list doesn't register as a
    // change by the user.
    combo->Save();
}

// A text missing from the list leaves the current selection alone. The list holds one algorithm,
// SHA2_512, so any other text keeps that one selected.
void SelectText(TqzComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

}  // namespace

TfrmBlockChain::TfrmBlockChain()
    : TStorageDialog(tr("ブロックチェーン・テーブルの設定"), QSize(439, 191),
                     QStringLiteral("BLOCKCHAINTABLE"), 10200) {
    setObjectName(QStringLiteral("frmBlockChain"));
    auto* layout = new QVBoxLayout(this);
    chkBlockChainUsed = new TqzCheckBox(tr("ブロックチェーン・テーブルを使用する"), this);
    chkBlockChainUsed->setObjectName(QStringLiteral("chkBlockChainUsed"));
    layout->addWidget(chkBlockChainUsed);

    gboxBlockChain = new QGroupBox(this);
    gboxBlockChain->setObjectName(QStringLiteral("gboxBlockChain"));
    auto* grid = new QGridLayout(gboxBlockChain);
    QGroupBox* g = gboxBlockChain;
    grid->addWidget(MakeLabel(g, lblNoDrop, "lblNoDrop", tr("テーブル削除 ： NO DROP")), 0, 0);
    grid->addWidget(MakeLabel(g, lbluntil1, "lbluntil1", QStringLiteral("UNTIL")), 0, 1);
    grid->addWidget(txtBlockChainDrop = DaysEdit(g, "txtBlockChainDrop"), 0, 2);
    grid->addWidget(MakeLabel(g, lblDaysIdle, "lblDaysIdle", QStringLiteral("DAYS IDLE")), 0, 3);
    grid->addWidget(MakeLabel(g, lblNoDelete, "lblNoDelete", tr("行削除 ： NO DELETE")), 1, 0);
    grid->addWidget(MakeLabel(g, Label1, "Label1", QStringLiteral("UNTIL")), 1, 1);
    grid->addWidget(txtBlockChainDelete = DaysEdit(g, "txtBlockChainDelete"), 1, 2);
    grid->addWidget(MakeLabel(g, lblDaysAftIns, "lblDaysAftIns", QStringLiteral("DAYS AFTER INSERT")), 1, 3);
    chkLocked = new TqzCheckBox(QStringLiteral("LOCKED"), g);
    chkLocked->setObjectName(QStringLiteral("chkLocked"));
    grid->addWidget(chkLocked, 1, 4);
    grid->addWidget(MakeLabel(g, lblHashUse, "lblHashUse", QStringLiteral("HASHING USING")), 2, 0);
    cmbHashUse = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, g);
    cmbHashUse->setObjectName(QStringLiteral("cmbHashUse"));
    cmbHashUse->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    grid->addWidget(cmbHashUse, 2, 1, 1, 2);
    grid->addWidget(MakeLabel(g, Label2, "Label2", QStringLiteral("VERSION")), 2, 3);
    cmbHashVer = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, g);
    cmbHashVer->setObjectName(QStringLiteral("cmbHashVer"));
    grid->addWidget(cmbHashVer, 2, 4);
    layout->addWidget(gboxBlockChain, 1);
    layout->addWidget(MakeButtonRow(btnOk, btnCancel));
    FillSingle(cmbHashUse, QStringLiteral("SHA2_512"));
    FillSingle(cmbHashVer, QStringLiteral("v1"));

    // toggled also fires when code changes the tick, unlike clicked. That is why ShowWindow and
    // the handler itself raise L_bBCTEdit around their own setChecked calls.
    connect(chkBlockChainUsed, &QCheckBox::toggled, this, [this] { chkBlockChainUsedClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

// Without an owner form the table counts as existing, which makes the storage check in
// chkBlockChainUsedClick apply.
bool TfrmBlockChain::HostIsNew() const {
    return FOwnerForm && FOwnerForm->IsNew();
}

// Looks the storage frame up by object name among the owner's children, so renaming that object
// would break the lookup without a compile error. A missing owner, frame or combo box gives an
// empty caption.
QString TfrmBlockChain::HostStorageCaption() const {
    const TfraStorage* storage =
        FOwnerForm ? FOwnerForm->findChild<TfraStorage*>(QStringLiteral("fraStorage")) : nullptr;
    return storage && storage->cmbStorageType ? storage->cmbStorageType->Text() : QString();
}

void TfrmBlockChain::prcCreate() {
    txtBlockChainDrop->clear();
    txtBlockChainDelete->clear();
    chkLocked->setChecked(false);
    FillSingle(cmbHashUse, QStringLiteral("SHA2_512"));
    FillSingle(cmbHashVer, QStringLiteral("v1"));
}

void TfrmBlockChain::ShowData() {
    chkBlockChainUsed->setChecked(FBCTObjInf.bUsed);
    txtBlockChainDrop->setText(FBCTObjInf.sTableInactive);
    txtBlockChainDelete->setText(FBCTObjInf.sRowRetent);
    chkLocked->setChecked(FBCTObjInf.bLocked);
    SelectText(cmbHashUse, FBCTObjInf.sHashAlg);
    // The saves come after all the values are set: IsChanged() and Baseline() compare against this
    // moment, so saving earlier would make loaded values look like edits.
    chkBlockChainUsed->Save();
    txtBlockChainDrop->Save();
    txtBlockChainDelete->Save();
    chkLocked->Save();
    cmbHashUse->Save();
}

void TfrmBlockChain::prcSetEnabled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{txtBlockChainDrop, txtBlockChainDelete, chkLocked,
                                                      cmbHashUse, cmbHashVer})
        w->setEnabled(on);
}

// Values() and Baseline() fill the struct by position and must keep the same order as its members,
// or BlockChainAlterLines would compare unrelated fields.
TBlockChainValues TfrmBlockChain::Values() const {
    return {txtBlockChainDrop->text(), txtBlockChainDelete->text(), chkLocked->isChecked(),
            cmbHashUse->Text(), cmbHashVer->Text()};
}

TBlockChainValues TfrmBlockChain::Baseline() const {
    return {txtBlockChainDrop->SaveValue(), txtBlockChainDelete->SaveValue(),
            chkLocked->SaveValue() == Qt::Checked, cmbHashUse->SaveValue(), cmbHashVer->SaveValue()};
}

void TfrmBlockChain::GetSourceCreate(QStringList& source) const {
    source << BlockChainCreateLines(Values());
}

void TfrmBlockChain::GetSourceAlter(QStringList& source, const QString& schema,
                                    const QString& objName) const {
    source << BlockChainAlterLines(schema, objName, Values(), Baseline());
}

void TfrmBlockChain::btnOkClick() {
    // A blank period leads to a plain NO DROP, so the user has to confirm it. Any answer but Yes
    // keeps the dialog open with its entries.
    if (IsBlankText(txtBlockChainDrop->text()) && chkBlockChainUsed->isChecked()) {
        const int answer = ShowMessageBox(tr("テーブルのDROPに対する制約がnullです.\n"
                                             "作成後テーブルのDROPができなくなります."),
                                          mb::YESNO | mb::ICONQUESTION);
        if (answer != mb::IDYES)
            return;
    }
    CloseWith(QDialog::Accepted);
}

void TfrmBlockChain::btnCancelClick() {
    CloseWith(QDialog::Rejected);
}

void TfrmBlockChain::chkBlockChainUsedClick() {
    if (L_bBCTEdit)
        return;
    // A new table skips the storage check. For an existing one, ticking the box is undone when its
    // storage kind isn't among the allowed ones.
    if (chkBlockChainUsed->isChecked() && !HostIsNew() && !BlockChainStorageAllowed(HostStorageCaption())) {
        // setChecked(false) emits toggled at once and re-enters this handler. The flag makes that
        // inner call return immediately, and it is lowered again below, before the fields are
        // disabled.
        L_bBCTEdit = true;
        chkBlockChainUsed->setChecked(false);
        ShowMessageBox(tr("ブロックチェーン・テーブルが使用できない格納方法が選択されている為、"
                          "チェックの変更はできません。"),
                       mb::OK | mb::ICONWARNING);
    }
    L_bBCTEdit = false;
    prcSetEnabled(chkBlockChainUsed->isChecked());
}

bool TfrmBlockChain::ShowWindow(TqzForm* owner, const QString& schema, const QString& objName, BCTInf& bct,
                                QStringList& sSQL) {
    TfrmBlockChain* dialog = nullptr;
    std::unique_ptr<QDialog> box = Create(owner, dialog);
    dialog->FOwnerForm = owner;
    if (owner)
        dialog->SetObjType(owner->ObjType());
    dialog->FBCTObjInf = bct;
    // Raised before ShowData so that loading a ticked record doesn't run the storage check or its
    // warning.
    dialog->L_bBCTEdit = true;
    dialog->SetIcon(45);
    dialog->ShowData();
    // An unticked box starts with default fields, whatever the record held. The cleared days
    // differ from the saved baseline, but that does no harm: ALTER needs a box that was ticked on
    // opening.
    if (!dialog->chkBlockChainUsed->isChecked())
        dialog->prcCreate();
    dialog->prcSetEnabled(dialog->chkBlockChainUsed->isChecked());
    dialog->L_bBCTEdit = false;
    if (!dialog->RunModal())
        return false;

    const bool ticked = dialog->chkBlockChainUsed->isChecked();
    // The decision reads bct.bCreate as it was before this dialog, so it has to be made before
    // that field is overwritten below.
    const TOkDecision decision = BlockChainOkDecision(ticked, dialog->chkBlockChainUsed->IsChanged(),
                                                      dialog->HostIsNew(), bct.bCreate);
    QStringList lines;
    // Set on every OK, even when no control was changed.
    bct.bChanged = true;
    bct.bUsed = ticked;
    if (ticked) {
        bct.sTableInactive = dialog->txtBlockChainDrop->text();
        bct.sRowRetent = dialog->txtBlockChainDelete->text();
        bct.bLocked = dialog->chkLocked->isChecked();
        bct.sHashAlg = dialog->cmbHashUse->Text();
        bct.sVersion = dialog->cmbHashVer->Text();
    } else {
        // Switching off clears the lock but leaves both periods in the record as they were.
        bct.bLocked = false;
        bct.sHashAlg = dialog->cmbHashUse->Text();
        bct.sVersion = dialog->cmbHashVer->Text();
    }
    if (decision.form == TScriptForm::Create)
        dialog->GetSourceCreate(lines);
    else if (decision.form == TScriptForm::Alter)
        dialog->GetSourceAlter(lines, schema, objName);
    bct.bCreate = decision.bCreate;
    // Replaces the caller's list even when it is empty, so lines from an earlier OK don't linger
    // after a decision of None.
    sSQL = lines;
    return true;
}

void TfrmBlockChain::GetScript(TqzForm*, const QString&, const QString&, const BCTInf& bct,
                               QStringList& sSQL) {
    sSQL = BlockChainScriptLines(bct);
}

}  // namespace qzo::editors
