#include "transfer/import_window.h"

#include "app/message_boxes.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "platform/dialogs.h"
#include "transfer/impdp_params.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::transfer {

using controls::TqzStrEdit;

namespace {

QListWidget* pickList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

}  // namespace

template <class Base> QVBoxLayout* TImportWindow<Base>::BeginImportPage() {
    QVBoxLayout* page =
        this->BeginSelectPage(QCoreApplication::translate("qzo::transfer::TImportWindow", " インポート方法 "),
                              {QCoreApplication::translate("qzo::transfer::TImportWindow", "全データベース"),
                               QCoreApplication::translate("qzo::transfer::TImportWindow", "ユーザー指定"),
                               QCoreApplication::translate("qzo::transfer::TImportWindow", "テーブル指定")});
    this->rdoMode->SetItemIndex(imTables);
    return page;
}

template <class Base> QGroupBox* TImportWindow<Base>::MakeUserGroup(bool listOnTop) {
    grpUser = new QGroupBox(QCoreApplication::translate("qzo::transfer::TImportWindow", " 対象ユーザー指定 "),
                            this->tabSelect);
    grpUser->setObjectName(QStringLiteral("grpUser"));
    auto* grid = new QGridLayout(grpUser);
    if (listOnTop)
        lstUser = pickList(grpUser, "lstUser");
    txtFromUser = new TqzStrEdit(grpUser);
    txtFromUser->setObjectName(QStringLiteral("txtFromUser"));
    this->connect(txtFromUser, &QLineEdit::textEdited, txtFromUser, [this](const QString& text) {
        const int at = txtFromUser->cursorPosition();
        txtFromUser->setText(text.toUpper());
        txtFromUser->setCursorPosition(at);
    });
    cmbToUser = Base::ListCombo(grpUser, "cmbToUser");
    btnAddUser = Base::NamedButton(grpUser, "btnAddUser",
                                   QCoreApplication::translate("qzo::transfer::TImportWindow", "追加"));
    btnDelUser = Base::NamedButton(grpUser, "btnDelUser",
                                   QCoreApplication::translate("qzo::transfer::TImportWindow", "取消"));
    if (!listOnTop)
        lstUser = pickList(grpUser, "lstUser");
    // The padded source users line up only in a fixed-pitch font.
    lstUser->setFont(QFont(QStringLiteral("Monospace")));
    const int fields = listOnTop ? 1 : 0;
    if (listOnTop)
        grid->addWidget(lstUser, 0, 0, 1, 5);
    grid->addWidget(txtFromUser, fields, 0);
    grid->addWidget(new QLabel(QStringLiteral("→"), grpUser), fields, 1);
    grid->addWidget(cmbToUser, fields, 2);
    grid->addWidget(btnAddUser, fields, 3);
    grid->addWidget(btnDelUser, fields, 4);
    if (!listOnTop)
        grid->addWidget(lstUser, 1, 0, 1, 5);
    this->connect(btnDelUser, &QPushButton::clicked, this, [this] { btnDelUserClick(); });
    return grpUser;
}

template <class Base> QGroupBox* TImportWindow<Base>::MakeTableGroup(bool listOnTop) {
    grpTable = new QGroupBox(
        QCoreApplication::translate("qzo::transfer::TImportWindow", " 対象テーブル指定 "), this->tabSelect);
    grpTable->setObjectName(QStringLiteral("grpTable"));
    auto* grid = new QGridLayout(grpTable);
    if (listOnTop)
        lstTable = pickList(grpTable, "lstTable");
    txtFromTable = new QPlainTextEdit(grpTable);
    txtFromTable->setObjectName(QStringLiteral("txtFromTable"));
    btnAddTable = Base::NamedButton(grpTable, "btnAddTable",
                                    QCoreApplication::translate("qzo::transfer::TImportWindow", "追加"));
    btnDelTable = Base::NamedButton(grpTable, "btnDelTable",
                                    QCoreApplication::translate("qzo::transfer::TImportWindow", "取消"));
    if (!listOnTop)
        lstTable = pickList(grpTable, "lstTable");
    const int fields = listOnTop ? 1 : 0;
    if (listOnTop)
        grid->addWidget(lstTable, 0, 0, 1, 3);
    grid->addWidget(txtFromTable, fields, 0);
    grid->addWidget(btnAddTable, fields, 1);
    grid->addWidget(btnDelTable, fields, 2);
    if (!listOnTop)
        grid->addWidget(lstTable, 1, 0, 1, 3);
    this->connect(btnDelTable, &QPushButton::clicked, this, [this] { btnDelTableClick(); });
    return grpTable;
}

template <class Base> void TImportWindow<Base>::ShowModeGroups(int mode) {
    ClearLists();
    grpUser->setVisible(mode == imSchemas || mode == imTables);
    grpTable->setVisible(mode == imTables);
    btnList->setEnabled(mode == imSchemas || mode == imTables);
}

template <class Base> void TImportWindow<Base>::ClearLists() {
    lstUser->clear();
    lstTable->clear();
}

template <class Base> void TImportWindow<Base>::FillTargetUsers(bool withPublic) {
    QStringList users;
    if (auto* form = qobject_cast<TfrmObject*>(this->OwnerForm()))
        form->GetUser(users, withPublic);
    cmbToUser->clear();
    cmbToUser->addItems(users);
    cmbToUser->setCurrentIndex(-1);
}

template <class Base> void TImportWindow<Base>::PickMapping(Qt::MatchFlags match) {
    QListWidgetItem* item = lstUser->currentItem();
    if (!item)
        return;
    txtFromUser->setText(MappingFromUser(item->text()));
    cmbToUser->setCurrentIndex(cmbToUser->findText(MappingToUser(item->text()), match));
}

template <class Base> void TImportWindow<Base>::PutMapping(bool addWhenMissing, bool sourceFromEntry) {
    const QString typed = txtFromUser->text().trimmed();
    const QString to = cmbToUser->currentText().trimmed();
    const QString entry = MappingEntry(txtFromUser->text(), to.isEmpty() ? typed : to);
    const QString from = sourceFromEntry ? MappingFromUser(entry) : typed;
    for (int i = 0; i < lstUser->count(); ++i)
        if (MappingFromUser(lstUser->item(i)->text()) == from) {
            lstUser->item(i)->setText(entry);
            lstUser->sortItems();
            return;
        }
    if (addWhenMissing)
        lstUser->addItem(entry);
}

template <class Base>
bool TImportWindow<Base>::Require(const QString& text, const QString& message, QWidget* field) {
    if (!text.isEmpty())
        return true;
    ShowMessageBox(message, platform::mb::OK | platform::mb::ICONWARNING);
    field->setFocus();
    return false;
}

template <class Base> void TImportWindow<Base>::btnDelUserClick() {
    qDeleteAll(lstUser->selectedItems());
}

template <class Base> void TImportWindow<Base>::btnDelTableClick() {
    qDeleteAll(lstTable->selectedItems());
}

template <class Base> bool TImportWindow<Base>::CheckPicks(QWidget* fileField, const QString& file) {
    const int mode = this->rdoMode->ItemIndex();
    if (mode < 0)
        return this->Fail(
            QCoreApplication::translate("qzo::transfer::TImportWindow", "インポート方法を選択して下さい。"),
            this->tabSelect, this->rdoMode);
    if (file.trimmed().isEmpty())
        return this->Fail(
            QCoreApplication::translate("qzo::transfer::TImportWindow", "入力ファイル名を入力して下さい。"),
            this->tabSelect, fileField);
    if ((mode == imSchemas || mode == imTables) && lstUser->count() == 0)
        return this->Fail(
            QCoreApplication::translate("qzo::transfer::TImportWindow", "対象ユーザーを選択して下さい。"),
            this->tabSelect, lstUser);
    if (mode == imTables && lstTable->count() == 0)
        return this->Fail(
            QCoreApplication::translate("qzo::transfer::TImportWindow", "対象テーブルを選択して下さい。"),
            this->tabSelect, lstTable);
    return true;
}

template <class Base> void TImportWindow<Base>::LoadLists(const QString& users, const QString& tables) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n"));
    ClearLists();
    lstUser->addItems(users.split(breaks, Qt::SkipEmptyParts));
    lstTable->addItems(tables.split(breaks, Qt::SkipEmptyParts));
}

template <class Base> QString TImportWindow<Base>::StoredList(const QListWidget* list) {
    QString text;
    for (const QString& line : ListLines(list))
        text += line + QStringLiteral("\r\n");
    return text;
}

template <class Base> QStringList TImportWindow<Base>::ListLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

template class TImportWindow<TfrmClassicRun>;
template class TImportWindow<TfrmToolRun>;

}  // namespace qzo::transfer
