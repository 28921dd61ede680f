#include "sql/builder/join_dialog.h"

#include "app/catalog.h"
#include "app/services.h"
#include "platform/dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qzo::sql {

TfrmSQLBldConnect::TfrmSQLBldConnect(TqzSQLDesigner* designer, TqzSQLBuildConnect* join, QWidget* owner)
    : QDialog(owner), m_designer(designer), FConnect(join) {
    setObjectName(QStringLiteral("frmSQLBldConnect"));
    setWindowTitle(tr("結合"));
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    grpTable1 = new QGroupBox(this);
    named(grpTable1, "grpTable1");
    cmbColumn1 = new QComboBox(grpTable1);
    named(cmbColumn1, "cmbColumn1");
    cmbColumn1->setMaxVisibleItems(20);
    chkLeftFull = new QCheckBox(tr("全行表示"), grpTable1);
    named(chkLeftFull, "chkLeftFull");
    auto* l1 = new QVBoxLayout(grpTable1);
    l1->addWidget(cmbColumn1);
    l1->addWidget(chkLeftFull);

    rdoConnectType = new QGroupBox(tr(" 結合条件 "), this);
    named(rdoConnectType, "rdoConnectType");
    connectTypes = new QButtonGroup(this);
    auto* lr = new QVBoxLayout(rdoConnectType);
    const char* items[] = {QT_TR_NOOP("＝"), QT_TR_NOOP("＞"), ">=", QT_TR_NOOP("＜"), "<=", "!="};
    for (int i = 0; i < 6; ++i) {
        auto* radio = new QRadioButton(tr(items[i]), rdoConnectType);
        radio->setObjectName(QStringLiteral("rdoConnectType%1").arg(i));
        connectTypes->addButton(radio, i);
        lr->addWidget(radio);
    }

    grpTable2 = new QGroupBox(this);
    named(grpTable2, "grpTable2");
    cmbColumn2 = new QComboBox(grpTable2);
    named(cmbColumn2, "cmbColumn2");
    cmbColumn2->setMaxVisibleItems(20);
    chkRightFull = new QCheckBox(tr("全行表示"), grpTable2);
    named(chkRightFull, "chkRightFull");
    auto* l2 = new QVBoxLayout(grpTable2);
    l2->addWidget(cmbColumn2);
    l2->addWidget(chkRightFull);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    named(btnOk, "btnOk");
    btnDelete = new QPushButton(tr("削除"), this);
    named(btnDelete, "btnDelete");
    btnCancel = new QPushButton(tr("キャンセル"), this);
    named(btnCancel, "btnCancel");
    btnHelp = new QPushButton(tr("ヘルプ"), this);
    named(btnHelp, "btnHelp");

    auto* top = new QHBoxLayout;
    top->addWidget(grpTable1);
    top->addWidget(rdoConnectType);
    top->addWidget(grpTable2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnOk, btnDelete, btnCancel, btnHelp})
        buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);

    // one side keeps all rows at most
    connect(chkLeftFull, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkRightFull->setChecked(false);
    });
    connect(chkRightFull, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkLeftFull->setChecked(false);
    });
    connect(btnOk, &QPushButton::clicked, this, &TfrmSQLBldConnect::btnOkClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmSQLBldConnect::btnDeleteClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this,
            [] { qzo::app::catalog().Get<qzo::app::SvcShowHelp>()(kHelpContext); });
    // OK needs a column on both sides, or the condition would lack one
    auto updateOk = [this] {
        btnOk->setEnabled(cmbColumn1->currentIndex() >= 0 && cmbColumn2->currentIndex() >= 0);
    };
    connect(cmbColumn1, &QComboBox::currentIndexChanged, this, updateOk);
    connect(cmbColumn2, &QComboBox::currentIndexChanged, this, updateOk);
    fill();
    updateOk();
}

void TfrmSQLBldConnect::fill() {
    auto fillSide = [](QGroupBox* group, QComboBox* combo, const TqzSQLBuildTable* box,
                       const QString& column) {
        group->setTitle(tr(" %1 の列選択 ").arg(box->TableName));
        for (const TqzSQLBuildColumn& item : box->Items)
            if (item.name != QLatin1String("*"))
                combo->addItem(item.name);
        int index = -1;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) == column) {
                index = i;
                break;
            }
        combo->setCurrentIndex(index);
    };
    fillSide(grpTable1, cmbColumn1, FConnect->FromTable, FConnect->FromColumn);
    fillSide(grpTable2, cmbColumn2, FConnect->ToTable, FConnect->ToColumn);
    connectTypes->button(int(FConnect->ConnectType))->setChecked(true);
    chkLeftFull->setChecked(FConnect->JoinType == TqzSQLBuildJoinType::jtLeftOuter);
    chkRightFull->setChecked(FConnect->JoinType == TqzSQLBuildJoinType::jtRightOuter);
}

void TfrmSQLBldConnect::btnOkClick() {
    if (cmbColumn1->currentIndex() < 0 || cmbColumn2->currentIndex() < 0)
        return;
    apply();
    accept();
}

void TfrmSQLBldConnect::apply() {
    FConnect->FromColumn = cmbColumn1->currentText();
    FConnect->ToColumn = cmbColumn2->currentText();
    FConnect->ConnectType = TqzSQLBuildConnectType(std::max(0, connectTypes->checkedId()));
    FConnect->JoinType = TqzSQLBuildJoinType::jtInner;
    if (chkLeftFull->isChecked())
        FConnect->JoinType = TqzSQLBuildJoinType::jtLeftOuter;
    if (chkRightFull->isChecked())
        FConnect->JoinType = TqzSQLBuildJoinType::jtRightOuter;
}

void TfrmSQLBldConnect::btnDeleteClick() {
    m_designer->RemoveConnect(FConnect);
    FConnect = nullptr;
    accept();
}

bool TfrmSQLBldConnect::ShowWindow(TqzSQLDesigner* designer, TqzSQLBuildConnect* join, QWidget* owner) {
    TfrmSQLBldConnect dialog(designer, join, owner);
    return qzo::platform::execModal(&dialog) == QDialog::Accepted;
}

}  // namespace qzo::sql
