/*
 * Shows the monitor's filter as a modal form and turns the user's input back into a filter value.
 * The static entry point builds the dialog on the stack, and the constructor fills the controls
 * from the given filter before connecting any signals. After OK, ChosenFilter reads the same
 * controls in the opposite direction. The filter passed in is never modified, so a cancelled
 * dialog leaves no trace.
 */
#include "tuning/sql_monitor_dlg.h"

#include "platform/dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qzo::tuning {

// Returns the filter unchanged on cancel, so the result can be used without asking how the dialog
// ended. After OK the result is built from the controls alone: a user in the old filter who is
// absent from users is not carried over.
TSQLMonitorFilter TfrmSQLMonitorDlg::ShowWindow(QWidget* monitor, const TSQLMonitorFilter& filter,
                                                const QStringList& users, const QString& loginUser) {
    TfrmSQLMonitorDlg dialog(monitor, filter, users, loginUser);
    if (qzo::platform::execModal(&dialog) != QDialog::Accepted)
        return filter;
    return dialog.ChosenFilter();
}

TfrmSQLMonitorDlg::TfrmSQLMonitorDlg(QWidget* parent, const TSQLMonitorFilter& filter,
                                     const QStringList& users, const QString& loginUser)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmSQLMonitorDlg"));
    setWindowTitle(tr("フィルタ"));
    auto* layout = new QVBoxLayout(this);

    grpPlan = new QGroupBox(tr(" 実行計画情報を元にフィルタ "), this);
    grpPlan->setObjectName(QStringLiteral("grpPlan"));
    auto* plan = new QVBoxLayout(grpPlan);
    chkTop10 = new QCheckBox(tr("COST/BYTEの多いTOP10を表示"), grpPlan);
    chkTop10->setObjectName(QStringLiteral("chkTop10"));
    // Both radio buttons have grpPlan as parent, which makes them mutually exclusive without a
    // button group.
    rdoTop10Cost = new QRadioButton(QStringLiteral("COST"), grpPlan);
    rdoTop10Cost->setObjectName(QStringLiteral("rdoTop10Cost"));
    rdoTop10Byte = new QRadioButton(QStringLiteral("BYTE"), grpPlan);
    rdoTop10Byte->setObjectName(QStringLiteral("rdoTop10Byte"));
    auto* top = new QHBoxLayout;
    top->addWidget(chkTop10);
    top->addWidget(rdoTop10Cost);
    top->addWidget(rdoTop10Byte);
    top->addStretch(1);
    plan->addLayout(top);
    chkAccessFull = new QCheckBox(tr("実行計画に「TABLE ACCESS FULL」が含まれるもののみ表示"), grpPlan);
    chkAccessFull->setObjectName(QStringLiteral("chkAccessFull"));
    plan->addWidget(chkAccessFull);
    layout->addWidget(grpPlan);

    grpList = new QGroupBox(tr(" SQL一覧を元にフィルタ "), this);
    grpList->setObjectName(QStringLiteral("grpList"));
    auto* list = new QVBoxLayout(grpList);
    auto* elapsed = new QHBoxLayout;
    chkElapsed = new QCheckBox(tr("実行時間が"), grpList);
    chkElapsed->setObjectName(QStringLiteral("chkElapsed"));
    txtElapsed = new QLineEdit(QStringLiteral("1"), grpList);
    txtElapsed->setObjectName(QStringLiteral("txtElapsed"));
    txtElapsed->setMaxLength(9);
    // Nine digits at most, so the largest entry, 999999999, still fits an int in ChosenFilter. An
    // empty field is also accepted and reads as 0, the same value as an unticked box.
    txtElapsed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), txtElapsed));
    txtElapsed->setAlignment(Qt::AlignRight);
    txtElapsed->setMaximumWidth(90);
    elapsed->addWidget(chkElapsed);
    elapsed->addWidget(txtElapsed);
    elapsed->addWidget(new QLabel(tr("秒以上のもののみ表示"), grpList));
    elapsed->addStretch(1);
    list->addLayout(elapsed);
    list->addWidget(new QLabel(tr("ユーザー検索(他ユーザーの参照はSELECT_CATALOG_ROLEが必要)"), grpList));
    chkUsers = new QListWidget(grpList);
    chkUsers->setObjectName(QStringLiteral("chkUsers"));
    list->addWidget(chkUsers, 1);
    list->addWidget(new QLabel(tr("SQLキーワード検索(複数のキーワードは改行区切りで入力)"), grpList));
    txtSearchWords = new QPlainTextEdit(grpList);
    txtSearchWords->setObjectName(QStringLiteral("txtSearchWords"));
    list->addWidget(txtSearchWords, 1);
    layout->addWidget(grpList, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter in the seconds field accepts the dialog; in the keyword box it inserts the line break
    // that separates keywords.
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // The controls from the filter.
    chkElapsed->setChecked(filter.ElapsedTime > 0);
    // For 0 the field keeps its initial "1", so ticking the box starts from one second.
    if (filter.ElapsedTime > 0)
        txtElapsed->setText(QString::number(filter.ElapsedTime));
    for (const QString& user : users) {
        auto* item = new QListWidgetItem(user, chkUsers);
        const bool login = user == loginUser;
        // The login user is ticked whatever the filter says. With users A, B, C, login user B and
        // a filter holding only C, B and C start ticked.
        item->setCheckState(login || filter.SearchUsers.contains(user) ? Qt::Checked : Qt::Unchecked);
        // Locks the login user's row against unticking. The check state survives, so ChosenFilter
        // still collects that name.
        if (login)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    }
    txtSearchWords->setPlainText(filter.SearchWords.join(u'\n'));
    chkTop10->setChecked(filter.Top10 != TSfTop10Type::rtNone);
    rdoTop10Byte->setChecked(filter.Top10 == TSfTop10Type::rtByte);
    // COST is also selected for rtNone, so one radio button is already chosen when the user ticks
    // the TOP10 box.
    rdoTop10Cost->setChecked(filter.Top10 != TSfTop10Type::rtByte);
    chkAccessFull->setChecked(filter.AccessFull);
    // Needed here because the signals are connected only below, and toggled would not fire for a
    // box whose state did not change.
    UpdateEnabled();

    connect(chkElapsed, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    connect(chkTop10, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Only greys the dependent controls; their contents stay, and return to use when the box is ticked
// again.
void TfrmSQLMonitorDlg::UpdateEnabled() {
    txtElapsed->setEnabled(chkElapsed->isChecked());
    rdoTop10Cost->setEnabled(chkTop10->isChecked());
    rdoTop10Byte->setEnabled(chkTop10->isChecked());
}

// Each tick box decides whether its dependent value counts: with "30" in the seconds field but the
// box unticked, ElapsedTime is 0.
TSQLMonitorFilter TfrmSQLMonitorDlg::ChosenFilter() const {
    TSQLMonitorFilter f;
    f.ElapsedTime = chkElapsed->isChecked() ? txtElapsed->text().toInt() : 0;
    for (int i = 0; i < chkUsers->count(); ++i)
        if (chkUsers->item(i)->checkState() == Qt::Checked)
            f.SearchUsers << chkUsers->item(i)->text();
    const QString words = txtSearchWords->toPlainText();
    // Splitting an empty text would give a list with one empty keyword; the test keeps the list
    // empty instead.
    if (!words.isEmpty())
        f.SearchWords = words.split(u'\n');
    f.Top10 = !chkTop10->isChecked()      ? TSfTop10Type::rtNone
              : rdoTop10Byte->isChecked() ? TSfTop10Type::rtByte
                                          : TSfTop10Type::rtCost;
    f.AccessFull = chkAccessFull->isChecked();
    return f;
}

}  // namespace qzo::tuning
