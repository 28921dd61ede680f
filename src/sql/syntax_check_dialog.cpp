#include "sql/syntax_check_dialog.h"

#include "app/base_form.h"
#include "controls/memo.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::sql {

namespace {

TqzMemo* ReadOnlyMemo(QWidget* parent, const char* name) {
    auto* memo = new TqzMemo(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->SetReadOnly(true);
    memo->setWrapMode(QsciScintilla::WrapNone);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return memo;
}

}  // namespace

TfrmSyntaxCheck::TfrmSyntaxCheck(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmSyntaxCheck"));
    setWindowTitle(tr("構文エラーチェック結果"));
    resize(723, 493);
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);
    if (TqzMainServices* main = qzMain())
        setWindowIcon(main->Image(10));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto* top = new QVBoxLayout(pnlTop);
    pnlDescription = new QWidget(pnlTop);
    pnlDescription->setObjectName(QStringLiteral("pnlDescription"));
    pnlDescription->setFixedHeight(184);
    auto* desc = new QVBoxLayout(pnlDescription);
    desc->setContentsMargins(0, 0, 0, 0);
    txtDescription = ReadOnlyMemo(pnlDescription, "txtDescription");
    QFont fixed(QStringLiteral("FixedSys"));
    fixed.setPixelSize(19);
    txtDescription->setFont(fixed);
    desc->addWidget(txtDescription);
    top->addWidget(pnlDescription);
    lblSQL = new QLabel(tr("修正案"), pnlTop);
    lblSQL->setObjectName(QStringLiteral("lblSQL"));
    top->addWidget(lblSQL);
    pnlSQL = new QWidget(pnlTop);
    pnlSQL->setObjectName(QStringLiteral("pnlSQL"));
    auto* sqlLayout = new QVBoxLayout(pnlSQL);
    sqlLayout->setContentsMargins(0, 0, 0, 0);
    txtSQL = ReadOnlyMemo(pnlSQL, "txtSQL");
    txtSQL->setMarginWidth(0, 0);
    txtSQL->setMarginWidth(1, 0);
    sqlLayout->addWidget(txtSQL);
    top->addWidget(pnlSQL, 1);
    outer->addWidget(pnlTop, 1);

    pnlButton = new QWidget(this);
    pnlButton->setObjectName(QStringLiteral("pnlButton"));
    pnlButton->setFixedHeight(54);
    auto* buttonRow = new QHBoxLayout(pnlButton);
    pnlButtons = new QWidget(pnlButton);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    auto* buttons = new QHBoxLayout(pnlButtons);
    lblConfirm = new QLabel(tr("修正案のSQLを適用しますか？"), pnlButtons);
    lblConfirm->setObjectName(QStringLiteral("lblConfirm"));
    btnOk = new QPushButton(tr("はい"), pnlButtons);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("いいえ"), pnlButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(lblConfirm);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttonRow->addStretch(1);
    buttonRow->addWidget(pnlButtons);
    buttonRow->addStretch(1);
    outer->addWidget(pnlButton);

    connect(btnOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void TfrmSyntaxCheck::SetContent(const QString& description, const QString& sql) {
    txtDescription->SetText(description);
    txtDescription->setMarginWidth(0, 0);
    txtDescription->setMarginWidth(1, 0);
    txtSQL->SetText(sql);
    if (!sql.isEmpty())
        return;
    // Nothing to apply: a plain message with one close button.
    lblSQL->hide();
    pnlSQL->hide();
    lblConfirm->hide();
    btnCancel->hide();
    pnlDescription->setMinimumHeight(0);
    pnlDescription->setMaximumHeight(QWIDGETSIZE_MAX);
    static_cast<QBoxLayout*>(pnlTop->layout())->setStretchFactor(pnlDescription, 1);
    pnlButton->setFixedHeight(40);
    txtDescription->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    btnOk->setText(tr("閉じる"));
    resize(400, 300);
}

void TfrmSyntaxCheck::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    btnOk->setFocus();
}

int TfrmSyntaxCheck::ShowWindow(QWidget* owner, const QString& description, const QString& sql) {
    TfrmSyntaxCheck dialog(owner);
    dialog.SetContent(description, sql);
    const int result = qzo::platform::execModal(&dialog);
    return result == QDialog::Accepted ? 1 : 2;
}

}  // namespace qzo::sql
