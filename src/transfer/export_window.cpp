#include "transfer/export_window.h"

#include "controls/list_view.h"
#include "db/connection.h"
#include "transfer/select_panel.h"

#include <QCoreApplication>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::transfer {

template <class Base> QVBoxLayout* TExportWindow<Base>::BeginExportPage() {
    return this->BeginSelectPage(
        QCoreApplication::translate("qzo::transfer::TExportWindow", " エクスポート方法 "),
        {QCoreApplication::translate("qzo::transfer::TExportWindow", "全データベース"),
         QCoreApplication::translate("qzo::transfer::TExportWindow", "ユーザー指定"),
         QCoreApplication::translate("qzo::transfer::TExportWindow", "テーブル指定"),
         QCoreApplication::translate("qzo::transfer::TExportWindow", "表領域指定")});
}

template <class Base> void TExportWindow<Base>::FinishExportPage(QVBoxLayout* page) {
    pnlSelect2 = new TfraSelect(this->tabSelect);
    page->addWidget(pnlSelect2, 1);
}

template <class Base> void TExportWindow<Base>::rdoModeClick() {
    const int mode = this->rdoMode->ItemIndex();
    TqzDBForm* owner = this->OwnerForm();
    pnlSelect2->Refill(owner ? owner->dbsMain() : nullptr,
                       owner ? ExpdpListSql(mode, owner->DBVer) : QString(), mode == emTables);
}

template <class Base> void TExportWindow<Base>::OpenInMode() {
    this->FillDBCombo();
    if (TqzDBForm* selected = ComboDBForm(this->cmbDBName, this->cmbDBName->currentIndex())) {
        this->SetOwnerForm(selected);
        this->m_connection = selected;
    }
    this->rdoMode->SetItemIndex(m_mode);
    rdoModeClick();
}

template <class Base> bool TExportWindow<Base>::CheckMode() {
    if (this->rdoMode->ItemIndex() < 0)
        return this->Fail(
            QCoreApplication::translate("qzo::transfer::TExportWindow", "エクスポート方法を選択して下さい。"),
            this->tabSelect, this->rdoMode);
    return true;
}

template <class Base> bool TExportWindow<Base>::CheckChosen(QWidget* focus) {
    if (this->rdoMode->ItemIndex() != emFull && pnlSelect2->lstSelect->ItemCount() == 0)
        return this->Fail(
            QCoreApplication::translate("qzo::transfer::TExportWindow", "対象オブジェクトを選択して下さい。"),
            this->tabSelect, focus);
    return true;
}

template <class Base> QList<TListEntry> TExportWindow<Base>::ChosenEntries() const {
    QList<TListEntry> entries;
    const controls::TqzListView* chosen = pnlSelect2->lstSelect;
    for (int i = 0; i < chosen->ItemCount(); ++i)
        entries << TListEntry(chosen->Items(i)->text(0), chosen->Items(i)->text(1));
    return entries;
}

template class TExportWindow<TfrmClassicRun>;
template class TExportWindow<TfrmToolRun>;

}  // namespace qzo::transfer
