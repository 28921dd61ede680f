#include "shell/schema_dialog.h"

#include "app/message_boxes.h"
#include "app/qz_registry.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::shell {

namespace mb = qzo::platform::mb;

namespace {
QString schemaKey(const QString& database) {
    return kQzRegKey + QStringLiteral("\\OBJECTTREE\\") + database;
}
}  // namespace

TfrmProject::TfrmProject(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmProject"));
    setWindowTitle(tr("表示ユーザー設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    lblUserList = new QLabel(tr("表示するユーザー"), this);
    lblUserList->setObjectName(QStringLiteral("lblUserList"));
    chkUserList = new QListWidget(this);
    chkUserList->setObjectName(QStringLiteral("chkUserList"));
    chkUserList->setSortingEnabled(true);
    layout->addWidget(lblUserList);
    layout->addWidget(chkUserList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    resize(280, 360);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

QStringList TfrmProject::CheckedUsers() const {
    QStringList users;
    for (int i = 0; i < chkUserList->count(); ++i)
        if (chkUserList->item(i)->checkState() == Qt::Checked)
            users << chkUserList->item(i)->text();
    return users;
}

void TfrmProject::btnOkClick() {
    if (CheckedUsers().isEmpty()) {
        ShowMessageBox(tr("所属するユーザーを最低一つは選択して下さい。"), mb::ICONWARNING);
        chkUserList->setFocus();
        return;
    }
    accept();
}

QStringList TfrmProject::StoredSchemas(const QString& database) {
    TqzRegistry& reg = qzRegistry();
    reg.CloseKey();
    QStringList lines;
    if (reg.OpenKey(schemaKey(database), false)) {
        // Lines end in CR LF as written here; a bare CR or LF ends one as well.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
        lines = reg.GetString(QStringLiteral("Schema"), QString()).split(lineEnd, Qt::SkipEmptyParts);
        reg.CloseKey();
    }
    return lines;
}

bool TfrmProject::ShowWindow(QWidget* AOwner, const QString& database, const QStringList& users) {
    QPointer<TfrmProject> dialog = new TfrmProject(AOwner);
    for (const QString& user : users) {
        auto* item = new QListWidgetItem(user, dialog->chkUserList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    const QStringList stored = StoredSchemas(database);
    // Exact, case-sensitive match: a stored "scott" does not tick "SCOTT".
    for (int i = 0; i < dialog->chkUserList->count(); ++i)
        if (stored.contains(dialog->chkUserList->item(i)->text(), Qt::CaseSensitive))
            dialog->chkUserList->item(i)->setCheckState(Qt::Checked);

    const bool ok = qzo::platform::execModal(dialog) == QDialog::Accepted;
    QStringList chosen;
    if (dialog) {
        chosen = dialog->CheckedUsers();
        delete dialog.data();
    }
    if (!ok)
        return false;

    QString text;
    for (const QString& user : chosen)
        text += user + QStringLiteral("\r\n");
    TqzRegistry& reg = qzRegistry();
    reg.CloseKey();
    if (!reg.OpenKey(schemaKey(database), true))
        throw qzo::platform::ERegistryException(
            QStringLiteral("Failed to open key %1").arg(schemaKey(database)));
    reg.WriteString(QStringLiteral("Schema"), text);
    reg.CloseKey();
    return true;
}

}  // namespace qzo::shell
