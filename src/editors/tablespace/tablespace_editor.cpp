#include "editors/tablespace/tablespace_editor.h"

#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/size_edit.h"
#include "controls/string_grid.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/storage/inmemory_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzListItem;
using qzo::controls::TqzListView;
using qzo::controls::TqzNumEdit;
using qzo::controls::TqzStringGrid;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

const QStringList kUnits = {QStringLiteral("TB"), QStringLiteral("GB"), QStringLiteral("MB"),
                            QStringLiteral("KB"), QStringLiteral("B")};

void LoopStatus(int now, int max) {
    const QString esc = QCoreApplication::translate("qzo::editors::TfrmTBS", " [ESC]キーを押すと処理を中断");
    app::SetStatus(now == 0 && max == 0
                       ? esc
                       : QString::number(now) + QStringLiteral(" / ") + QString::number(max) + esc);
}

// The used part of a file (thousandths) as a bar below a silver track.
class UsageBarDelegate : public QStyledItemDelegate {
public:
    UsageBarDelegate(TqzStringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int row = m_grid->RowOf(index);
        if (row < 1 || row >= m_grid->RowCount() || m_grid->Cells(0, row).isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // A file's cell shows its bar, not the number behind it.
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        cell.text.clear();
        const QWidget* view = cell.widget;
        (view ? view->style() : QApplication::style())
            ->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
        const QRect r = option.rect;
        painter->fillRect(QRect(r.left(), r.top() + 2, r.width(), 12),
                          qzo::app::SchemeColor(qzo::app::TSchemeRole::GaugeTrack));
        const int value = m_grid->Cells(6, row).toInt();
        if (value > 0)
            painter->fillRect(
                QRect(r.left(), r.top() + 4, int(std::lround(double(value) * r.width() / 1000.0)), 8),
                qzo::app::SchemeColor(qzo::app::TSchemeRole::GaugeBar));
    }

private:
    TqzStringGrid* m_grid;
};

bool WholeNumber(const QString& text, bool allowUnlimited) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    if (allowUnlimited && t.compare(QLatin1String("UNLIMITED"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    t.toLongLong(&ok);
    return ok;
}

}  // namespace

const TObjectEditorKind& TfrmTBS::TBSKind() {
    static const TObjectEditorKind kind{QStringLiteral("TABLESPACE - "),
                                        69,
                                        QStringLiteral("TBS"),
                                        QStringLiteral("DROP TABLESPACE "),
                                        QStringLiteral("TABLESPACE(&O)"),
                                        false,
                                        false};
    return kind;
}

QString TfrmTBS::CaptionOf(TqzDBForm* owner, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(TBSKind(), owner, QString(), objectName);
}

TfrmTBS* TfrmTBS::Open(TqzDBForm* owner, const QString& objectName, int openMode) {
    return OpenForm<TfrmTBS>(owner, CaptionOf(owner, objectName), objectName, openMode, false);
}

void TfrmTBS::GetScript(TqzDBForm* owner, const QString& objectName, QIODevice* stream) {
    std::unique_ptr<TfrmTBS> form(new TfrmTBS(objectName, omDefine, true));
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraMemo->txtSQL), stream);
}

TfrmTBS::TfrmTBS(const QString& objectName, int openMode, bool scriptMode)
    : TfrmObjectEditor(TBSKind(), QString(), objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmTBS"));
    resize(760, 560);
    BuildPages();
}

TfrmTBS::~TfrmTBS() = default;

QString TfrmTBS::InMemoryObjectName() const {
    return txtName->text();
}

void TfrmTBS::BuildStoragePanel() {
    pnlStorage = new QWidget(tabDefine);
    pnlStorage->setObjectName(QStringLiteral("pnlStorage"));
    auto* grid = new QGridLayout(pnlStorage);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, pnlStorage);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto combo = [this](const char* name, const QStringList& items) {
        auto* c = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, pnlStorage);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        c->setMaxVisibleItems(20);
        c->setCurrentIndex(-1);
        return c;
    };
    auto num = [this](const char* name) {
        auto* e = new TqzNumEdit(pnlStorage);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto check = [this](const char* name, const QString& text, bool on) {
        auto* c = new TqzCheckBox(pnlStorage);
        c->setObjectName(QString::fromLatin1(name));
        c->setText(text);
        c->setChecked(on);
        return c;
    };
    lblType = label("lblType", tr("領域タイプ"));
    cmbType = combo("cmbType", {tr("永続管理表領域"), tr("一時表領域"), tr("UNDO表領域")});
    chkOnline = check("chkOnline", tr("オンライン"), true);
    chkLogging = check("chkLogging", tr("REDOに記録"), true);
    chkReadOnly = check("chkReadOnly", tr("読込専用"), false);
    txtInit = num("txtInit");
    cmbInit = combo("cmbInit", kUnits);
    txtNext = num("txtNext");
    cmbNext = combo("cmbNext", kUnits);
    txtPctInc = num("txtPctInc");
    txtMin = num("txtMin");
    txtMax = num("txtMax");
    lblMinimum = label("lblMinimum", tr("最小エクステントサイズ"));
    txtMinimum = num("txtMinimum");
    cmbMinimum = combo("cmbMinimum", kUnits);
    lblBlockSize = label("lblBlockSize", tr("ブロックサイズ"));
    txtBlockSize = num("txtBlockSize");
    cmbBlockSize = combo("cmbBlockSize", {QStringLiteral("GB"), QStringLiteral("MB"), QStringLiteral("KB")});
    lblExtManagement = label("lblExtManagement", tr("エクステント管理方法"));
    cmbExtManagement = combo("cmbExtManagement", {tr("ディクショナリ管理"), tr("ローカル管理")});
    lblLocalSize = label("lblLocalSize", tr("管理サイズ"));
    txtLocalSize = num("txtLocalSize");
    cmbLocalSize = combo("cmbLocalSize", kUnits);
    lblSegManagement = label("lblSegManagement", tr("空き領域管理方法"));
    cmbSegManagement = combo("cmbSegManagement", {QStringLiteral("AUTO"), QStringLiteral("MANUAL")});

    grid->addWidget(lblType, 0, 0);
    grid->addWidget(cmbType, 0, 1, 1, 2);
    grid->addWidget(chkOnline, 0, 3);
    grid->addWidget(chkLogging, 0, 4);
    grid->addWidget(chkReadOnly, 0, 5);
    grid->addWidget(label("lblExtent", tr("エクステントサイズ")), 1, 0);
    grid->addWidget(label("lblInit", tr("初期")), 1, 1);
    grid->addWidget(txtInit, 1, 2);
    grid->addWidget(cmbInit, 1, 3);
    grid->addWidget(label("lblNext", tr("追加")), 1, 4);
    grid->addWidget(txtNext, 1, 5);
    grid->addWidget(cmbNext, 1, 6);
    grid->addWidget(label("lblPctInc", tr("増加率")), 1, 7);
    grid->addWidget(txtPctInc, 1, 8);
    grid->addWidget(label("lblPercent", QStringLiteral("%")), 1, 9);
    grid->addWidget(label("lblExtents", tr("エクステント数")), 2, 0);
    grid->addWidget(label("lblMin", tr("初期")), 2, 1);
    grid->addWidget(txtMin, 2, 2);
    grid->addWidget(label("lblMax", tr("最大")), 2, 4);
    grid->addWidget(txtMax, 2, 5);
    grid->addWidget(lblMinimum, 3, 0);
    grid->addWidget(txtMinimum, 3, 2);
    grid->addWidget(cmbMinimum, 3, 3);
    grid->addWidget(lblBlockSize, 3, 4);
    grid->addWidget(txtBlockSize, 3, 5);
    grid->addWidget(cmbBlockSize, 3, 6);
    grid->addWidget(lblExtManagement, 4, 0);
    grid->addWidget(cmbExtManagement, 4, 2, 1, 2);
    grid->addWidget(lblLocalSize, 4, 4);
    grid->addWidget(txtLocalSize, 4, 5);
    grid->addWidget(cmbLocalSize, 4, 6);
    grid->addWidget(lblSegManagement, 5, 0);
    grid->addWidget(cmbSegManagement, 5, 2, 1, 2);

    auto changed = [this] { OnChange(); };
    for (TqzCheckBox* c : {chkOnline, chkLogging, chkReadOnly})
        connect(c, &QCheckBox::stateChanged, this, changed);
    for (TqzNumEdit* e :
         {txtInit, txtNext, txtPctInc, txtMin, txtMax, txtMinimum, txtBlockSize, txtLocalSize})
        connect(e, &QLineEdit::textChanged, this, changed);
    for (TqzComboBox* c : {cmbInit, cmbNext, cmbMinimum, cmbBlockSize, cmbLocalSize, cmbSegManagement})
        connect(c, &QComboBox::currentIndexChanged, this, changed);
    connect(cmbType, &QComboBox::currentIndexChanged, this, [this] { cmbTypeChange(); });
    connect(cmbExtManagement, &QComboBox::currentIndexChanged, this, [this] { cmbExtManagementChange(); });
}

void TfrmTBS::BuildPages() {
    actCoalesce = MakeAction("actCoalesce", tr("結合(&L)"), tr("分断された空き領域を再結合します。"), 39);
    AddToolAction(actCoalesce, "btnCoalesce");
    mnuObject->insertAction(actDelete, actCoalesce);
    connect(actCoalesce, &QAction::triggered, this, [this] {
        if (actCoalesceUpdate())
            platform::Guard([this] { actCoalesceExecute(); });
    });
    // The tablespace's delete asks about its data files and constraints.
    disconnect(actDelete, &QAction::triggered, nullptr, nullptr);
    connect(actDelete, &QAction::triggered, this, [this] {
        if (actDeleteUpdate())
            platform::Guard([this] { actTBSDeleteExecute(); });
    });

    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defLayout = new QVBoxLayout(tabDefine);
    defLayout->setContentsMargins(0, 0, 0, 0);
    grdFile = new TqzStringGrid(tabDefine);
    grdFile->setObjectName(QStringLiteral("grdFile"));
    grdFile->setColCount(9);
    grdFile->setFixedCols(0);
    grdFile->setFixedRows(1);
    grdFile->setRowCount(2);
    grdFile->setHeader({tr("名　　前"), tr("サイズ(M)"), tr("自動拡張"), tr("増分(M)"), tr("最大(M)"),
                        tr("使用済(M)"), tr("使用率"), tr("未使用(M)"), tr("状態")});
    const int widths[] = {140, 60, 60, 60, 60, 60, 60, 70, 64};
    for (int i = 0; i < 9; ++i)
        grdFile->setColumnWidth(i, widths[i]);
    grdFile->setGridMode(qzo::controls::TqzGridEditorMode::geAccess);
    grdFile->setEditStyles(2, qzo::controls::TqzGridEditStyle::geCheckBox);
    grdFile->setItemDelegateForColumn(6, new UsageBarDelegate(grdFile));
    grdFile->OnSelectCell = [this](TqzStringGrid*, int col, int row, bool&) { grdFileSelectCell(col, row); };
    // Whether a cell takes typing, F2, a double-click or Return is decided for
    // the cell the cursor moves to, not only when the grid gains the focus: a
    // click into the grid moves the cursor after the focus has arrived.
    // The cell asked about is the one current now: a move can set off another
    // (Return skips a check cell) before this signal reaches us.
    connect(grdFile->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (current.isValid())
                    grdFileSelectCell(grdFile->Col(), grdFile->Row());
            });
    grdFile->OnSetEditText = [this](TqzStringGrid*, int col, int row, const QString& value) {
        grdFileSetEditText(col, row, value);
    };
    defLayout->addWidget(grdFile, 1);
    BuildStoragePanel();
    defLayout->addWidget(pnlStorage);
    AddPage(tabDefine, tr("定義情報"));

    fraMemo = new qzo::sql::TfraMemo;
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    tabSource = AddFramePage("tabSource", tr("ソース"), fraMemo);

    auto list = [](const char* name) {
        auto* l = new TqzListView;
        l->setObjectName(QString::fromLatin1(name));
        l->setMultiSelect(true);
        l->setRootIsDecorated(false);
        l->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return l;
    };
    lstObject = list("lstObject");
    lstObject->setHeaderLabels({tr("オブジェクト名"), tr("所有者"), tr("タイプ"), tr("サイズ(KB)")});
    lstObject->setColumnAlignment(3, Qt::AlignRight);
    const int objectWidths[] = {200, 100, 120, 120};
    for (int i = 0; i < 4; ++i)
        lstObject->setColumnWidth(i, objectWidths[i]);
    lstObject->installEventFilter(this);
    lstObject->setContextMenuPolicy(Qt::CustomContextMenu);
    tabContents = AddFramePage("tabContents", tr("格納オブジェクト"), lstObject);
    mnuContents = new QMenu(this);
    mnuContents->setObjectName(QStringLiteral("mnuContents"));
    popOpen = mnuContents->addAction(tr("開く(&O)"));
    popOpen->setObjectName(QStringLiteral("popOpen"));
    popDel = mnuContents->addAction(tr("削除(&D)"));
    popDel->setObjectName(QStringLiteral("popDel"));
    if (TqzMainServices* main = qzMain()) {
        popOpen->setIcon(main->Image(17));
        popDel->setIcon(main->Image(41));
    }
    connect(popOpen, &QAction::triggered, this, [this] { platform::Guard([this] { popOpenClick(); }); });
    connect(popDel, &QAction::triggered, this, [this] { platform::Guard([this] { popDelClick(); }); });
    connect(lstObject, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { mnuContents->popup(lstObject->viewport()->mapToGlobal(pos)); });
    connect(lstObject, &QTreeWidget::itemDoubleClicked, this,
            [this] { platform::Guard([this] { popOpenClick(); }); });

    lstFreeSpace = list("lstFreeSpace");
    lstFreeSpace->setHeaderLabels({tr("データファイル"), tr("サイズ(KB)")});
    lstFreeSpace->setColumnAlignment(1, Qt::AlignRight);
    lstFreeSpace->setColumnWidth(0, 300);
    lstFreeSpace->setColumnWidth(1, 120);
    tabFreeSpace = AddFramePage("tabFreeSpace", tr("空き容量"), lstFreeSpace);

    fraInMemory = new TfraInMemory;
    tabInMemory = AddFramePage("tabInMemory", tr("IM列ストア"), fraInMemory);

    qryTBS = std::make_unique<TqzFormQuery>(this);
    qryFile = std::make_unique<TqzFormQuery>(this);
    qryContents = std::make_unique<TqzFormQuery>(this);
    qryFreeSpace = std::make_unique<TqzFormQuery>(this);

    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(txtName, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(fraInMemory, &TfraInMemory::Changed, this, [this] { OnChange(); });
}

void TfrmTBS::SetQueryTexts() {
    const int dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
    qryTBS->SetSQL(TablespaceQuery(dbVer));
    qryFile->SetSQL(TablespaceFileQuery(dbVer));
    qryContents->SetSQL(QString::fromLatin1(kTablespaceContentsQuery));
    qryFreeSpace->SetSQL(QString::fromLatin1(kTablespaceFreeSpaceQuery));
    if (dbVer < app::release::kOracle9_1 && cmbType->count() > 2)
        cmbType->removeItem(2);
    for (QWidget* w : std::initializer_list<QWidget*>{lblBlockSize, txtBlockSize, cmbBlockSize,
                                                      lblSegManagement, cmbSegManagement})
        w->setVisible(dbVer >= app::release::kOracle9);
    for (QWidget* w : std::initializer_list<QWidget*>{lblExtManagement, cmbExtManagement, lblLocalSize,
                                                      txtLocalSize, cmbLocalSize})
        w->setVisible(dbVer >= app::release::kOracle8_1);
    for (QWidget* w : std::initializer_list<QWidget*>{chkLogging, lblMinimum, txtMinimum, cmbMinimum})
        w->setVisible(dbVer >= app::release::kOracle8);
    lblType->setVisible(dbVer >= app::release::kOracle7_3);
    cmbType->setVisible(dbVer >= app::release::kOracle7_3);
}

void TfrmTBS::AfterNames() {
    SetQueryTexts();
    const int dbVerEx = OwnerForm() ? OwnerForm()->DBVerEx : 0;
    pagObject->setTabVisible(pagObject->indexOf(tabInMemory), dbVerEx >= app::release::kOracle12_1_0_2Ex);
    L_bFirst = true;
}

bool TfrmTBS::IsRds() const {
    return OwnerForm() && OwnerForm()->G_nAcsPoint != 0;
}

QWidget* TfrmTBS::FirstPage(int openMode) const {
    switch (openMode) {
    case omDefine:
    case omData: return tabDefine;
    case omSource: return tabSource;
    default: return tabContents;
    }
}

QList<QWidget*> TfrmTBS::PagesHiddenWhileNew() const {
    return {tabSource, tabContents, tabFreeSpace};
}

void TfrmTBS::ChangedIsNew() {
    TfrmObjectEditor::ChangedIsNew();
    UpdateReadOnlyEnabled();
}

void TfrmTBS::UpdateReadOnlyEnabled() {
    chkReadOnly->setEnabled(!IsNew() && m_loadedKind == 0);
}

bool TfrmTBS::actDeleteUpdate() const {
    return !IsNew();
}

bool TfrmTBS::actCoalesceUpdate() const {
    return OwnerForm() && OwnerForm()->DBVer >= app::release::kOracle7_3 && !Modified() && !IsNew();
}

void TfrmTBS::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    actCoalesce->setEnabled(actCoalesceUpdate());
}

TqzMemo* TfrmTBS::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

void TfrmTBS::LoadLayout() {
    TfrmObjectEditor::LoadLayout();
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\TBS"), false))
        return;
    for (int i = 0; i < 9; ++i)
        grdFile->setColumnWidth(
            i, reg.GetInteger(QStringLiteral("COL") + QString::number(i), grdFile->columnWidth(i)));
    reg.CloseKey();
}

void TfrmTBS::SaveLayout() {
    TfrmObjectEditor::SaveLayout();
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\TBS"), true))
        return;
    try {
        for (int i = 0; i < 9; ++i)
            reg.WriteInteger(QStringLiteral("COL") + QString::number(i), grdFile->columnWidth(i));
    } catch (...) {
        reg.CloseKey();
        throw;
    }
    reg.CloseKey();
}

void TfrmTBS::cmbTypeChange() {
    const int kind = cmbType->currentIndex();
    const bool permanent = kind == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{chkOnline, chkLogging, txtBlockSize, cmbBlockSize,
                                                      cmbExtManagement, cmbSegManagement})
        w->setEnabled(permanent);
    const int dbVerEx = OwnerForm() ? OwnerForm()->DBVerEx : 0;
    if (dbVerEx >= app::release::kOracle12_1_0_2Ex)
        pagObject->setTabVisible(pagObject->indexOf(tabInMemory), permanent);
    cmbExtManagementChange();
    SetModified(true);
}

void TfrmTBS::cmbExtManagementChange() {
    const int kind = cmbType->currentIndex();
    // A uniform size is for a temporary or a locally managed permanent
    // tablespace; an undo tablespace refuses one.
    txtLocalSize->setEnabled(kind == 1 || (kind != 2 && cmbExtManagement->currentIndex() == 1));
    cmbLocalSize->setEnabled(txtLocalSize->isEnabled());
    const bool dictionary = kind == 0 && cmbExtManagement->currentIndex() == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{txtInit, cmbInit, txtNext, cmbNext, txtPctInc, txtMin,
                                                      txtMax, txtMinimum, cmbMinimum})
        w->setEnabled(dictionary);
    SetModified(true);
}

int TfrmTBS::SaveRowCount() const {
    return grdFile->SaveRowCount();
}

void TfrmTBS::grdFileSelectCell(int col, int row) {
    bool editable = false;
    switch (col) {
    case 0: editable = !IsRds() && (IsNew() || row >= SaveRowCount() - 1); break;
    case 1: editable = true; break;
    case 3:
    case 4: editable = grdFile->Cells(2, row) == QLatin1String("1"); break;
    default: editable = false;
    }
    grdFile->setEditing(editable);
    if (!editable)
        grdFile->setEditorMode(false);
}

void TfrmTBS::grdFileSetEditText(int, int row, const QString& value) {
    if (!value.isEmpty() && row == grdFile->RowCount() - 1 && !IsRds())
        grdFile->InsertRow(grdFile->RowCount());
    SetModified(Modified() || grdFile->IsChanged());
}

void TfrmTBS::ShowInMemory() {
    fraInMemory->ShowData(TInMemoryObjectType::TABLESPACE, QString(), NameText(), QString(), QString(),
                          GTIMPTInf{}, IsNew());
}

void TfrmTBS::TakeBaselines() {
    grdFile->Save();
    cmbType->Save();
    for (TqzCheckBox* c : {chkOnline, chkLogging, chkReadOnly})
        c->Save();
    for (TqzNumEdit* e :
         {txtInit, txtNext, txtPctInc, txtMin, txtMax, txtMinimum, txtBlockSize, txtLocalSize})
        e->Save();
    for (TqzComboBox* c :
         {cmbInit, cmbNext, cmbMinimum, cmbBlockSize, cmbExtManagement, cmbLocalSize, cmbSegManagement})
        c->Save();
}

void TfrmTBS::LoadPage() {
    LoadDefinition();
    if (m_scriptMode)
        return;
    QWidget* page = pagObject->currentWidget();
    if (page == tabSource) {
        fraMemo->ShowData();
    } else if (page == tabContents) {
        SetModified(false);
        LoadContents();
    } else if (page == tabFreeSpace) {
        SetModified(false);
        LoadFreeSpace();
    }
}

void TfrmTBS::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto finish = qScopeGuard([this] { SetModified(false); });
    const QString name = NameText();
    if (!IsNew()) {
        qryTBS->Close();
        {
            qzo::db::QueryCloser closer{*qryTBS};
            qryTBS->ParamByName(QStringLiteral("NAME")).SetAsString(name);
            qryTBS->Open();
            if (qryTBS->Eof()) {
                if (SourceMode != TSourceMode::smText)
                    ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
                qzo::platform::Abort();
            }
            auto text = [this](int i) { return qryTBS->Fields(i).AsString(); };
            const int kind = QStringList{"PERMANENT", "TEMPORARY", "UNDO"}.indexOf(text(0).trimmed());
            if (kind >= 0 && kind < cmbType->count())
                cmbType->setCurrentIndex(kind);
            m_loadedKind = cmbType->currentIndex();
            m_loadedBigfile = qryTBS->FieldCount() > kTablespaceBigfileCol &&
                              text(kTablespaceBigfileCol).trimmed() == QLatin1String("YES");
            if (OwnerForm()->DBVerEx >= app::release::kOracle12_1_0_2Ex)
                pagObject->setTabVisible(pagObject->indexOf(tabInMemory), cmbType->currentIndex() == 0);
            const QString status = text(1).trimmed();
            chkOnline->setChecked(status == QLatin1String("ONLINE"));
            chkLogging->setChecked(text(2).trimmed() == QLatin1String("LOGGING"));
            chkReadOnly->setChecked(status == QLatin1String("READ ONLY"));
            qzo::controls::SetSizeEdit(text(3), txtInit, cmbInit);
            qzo::controls::SetSizeEdit(text(4), txtNext, cmbNext);
            qzo::controls::SetSizeEdit(text(8).trimmed(), txtMinimum, cmbMinimum);
            qzo::controls::SetSizeEdit(text(9), txtBlockSize, cmbBlockSize);
            txtMin->setText(text(5));
            txtMax->setText(text(6));
            txtPctInc->setText(text(7));
            if (text(11).trimmed() == QLatin1String("UNIFORM"))
                qzo::controls::SetSizeEdit(text(4), txtLocalSize, cmbLocalSize);
            const int ext = QStringList{"DICTIONARY", "LOCAL"}.indexOf(text(10).trimmed());
            if (ext >= 0)
                cmbExtManagement->setCurrentIndex(ext);
            const int seg = QStringList{"AUTO", "MANUAL"}.indexOf(text(12).trimmed());
            if (seg >= 0)
                cmbSegManagement->setCurrentIndex(seg);
        }
        grdFile->Clear();
        grdFile->setRowCount(2);
        grdFile->setCurrentCell(0, 1);
        const qint64 threshold = TablespaceUnlimitedThreshold(txtBlockSize->text());
        qryFile->Close();
        qzo::db::QueryCloser closer{*qryFile};
        qryFile->ParamByName(QStringLiteral("NAME")).SetAsString(name);
        qryFile->Open();
        int row = 1;
        while (!qryFile->Eof()) {
            TTablespaceFileRow r;
            r.name = qryFile->Fields(tfcName).AsString();
            r.freeKB = qryFile->Fields(tfcFree).AsFloat();
            r.sizeKB = qryFile->Fields(tfcSize).AsFloat();
            r.status = qryFile->Fields(tfcStatus).AsString();
            r.incrementKB = qryFile->Fields(tfcIncrement).AsFloat();
            r.maximumKB = qryFile->Fields(tfcMaximum).AsString();
            r.autoExtensible =
                qryFile->Fields(tfcAutoExtensible).AsString().trimmed() == QLatin1String("YES");
            if (grdFile->RowCount() <= row)
                grdFile->setRowCount(row + 1);
            const QStringList cells = TablespaceFileCells(r, threshold);
            for (int c = 0; c < 9; ++c)
                grdFile->setCells(c, row, cells.at(c));
            ++row;
            qryFile->Next();
        }
        grdFile->setRowCount(row + 1);
        for (int c = 0; c < 9; ++c)
            grdFile->setCells(c, row, QString());
        if (OwnerForm()->G_nAcsPoint == 1)
            grdFile->DeleteRow(row);
    } else if (L_bFirst) {
        grdFile->Clear();
        grdFile->setRowCount(2);
        cmbType->setCurrentIndex(0);
        chkOnline->setChecked(true);
        chkLogging->setChecked(true);
        chkReadOnly->setChecked(false);
        for (TqzNumEdit* e :
             {txtInit, txtNext, txtPctInc, txtMin, txtMax, txtMinimum, txtBlockSize, txtLocalSize})
            e->clear();
        for (TqzComboBox* c :
             {cmbInit, cmbNext, cmbMinimum, cmbBlockSize, cmbExtManagement, cmbLocalSize, cmbSegManagement})
            c->setCurrentIndex(-1);
        L_bFirst = false;
    }
    cmbTypeChange();
    if (!IsNew())
        UpdateReadOnlyEnabled();
    grdFileSelectCell(grdFile->Col(), grdFile->Row());
    TakeBaselines();
    QWidget* page = pagObject->currentWidget();
    if (page == tabSource || SourceMode == TSourceMode::smText) {
        ShowInMemory();
        QStringList lines;
        MakeCreateSource(lines);
        LoadMemo(fraMemo->txtSQL, lines);
    }
    if (page == tabInMemory)
        ShowInMemory();
}

TTablespaceFile TfrmTBS::GridFile(int row) const {
    TTablespaceFile f;
    f.name = grdFile->Cells(0, row);
    f.size = grdFile->Cells(1, row);
    f.autoExtend = grdFile->Cells(2, row) == QLatin1String("1");
    f.increment = grdFile->Cells(3, row);
    f.maximum = grdFile->Cells(4, row);
    return f;
}

QList<TTablespaceFile> TfrmTBS::GridFiles(int from, int to) const {
    QList<TTablespaceFile> out;
    for (int row = std::max(from, 1); row <= to && row < grdFile->RowCount(); ++row)
        out.append(GridFile(row));
    return out;
}

void TfrmTBS::MakeCreateSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    TTablespaceCreate c;
    c.name = NameText();
    c.kind = std::max(cmbType->currentIndex(), 0);
    c.bigfile = m_loadedBigfile;
    c.files = GridFiles(1, grdFile->RowCount() - 1);
    c.rds = IsRds();
    c.dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
    const bool shown = SourceMode == TSourceMode::smShow;
    c.storageClauses = shown || G_ScriptOption.Storage;
    c.loggingClause = shown || G_ScriptOption.CacheLog;
    c.extentManagement = cmbExtManagement->currentIndex();
    auto sized = [](const TqzNumEdit* edit, const QString& unit) {
        return edit->text().trimmed().isEmpty() ? QString() : edit->text() + unit;
    };
    c.localSize = sized(txtLocalSize, SizeUnitLetter(cmbLocalSize->currentIndex()));
    c.segmentManagement = cmbSegManagement->currentIndex();
    c.initial = sized(txtInit, SizeUnitLetter(cmbInit->currentIndex()));
    c.next = sized(txtNext, SizeUnitLetter(cmbNext->currentIndex()));
    c.minExtents = txtMin->text();
    c.maxExtents = txtMax->text();
    c.pctIncrease = txtPctInc->text();
    c.minimum = sized(txtMinimum, SizeUnitLetter(cmbMinimum->currentIndex()));
    c.blockSize = sized(txtBlockSize, BlockSizeUnitLetter(cmbBlockSize->currentIndex()));
    c.logging = chkLogging->isChecked();
    c.online = chkOnline->isChecked();
    if (c.kind == 0) {
        fraInMemory->SetIsNewObj(true);
        fraInMemory->SetIsForce(true);
        fraInMemory->GetSource(c.inMemory);
        fraInMemory->SetIsNewObj(IsNew());
        fraInMemory->SetIsForce(false);
    }
    lines << TablespaceCreateSource(c);
}

bool TfrmTBS::NeedsRebuild() const {
    if (IsNew() || m_dropped || SourceMode == TSourceMode::smText || pagObject->currentWidget() == tabSource)
        return true;
    return cmbType->IsChanged() || txtBlockSize->IsChanged() || cmbBlockSize->IsChanged() ||
           cmbExtManagement->IsChanged() || txtLocalSize->IsChanged() || cmbLocalSize->IsChanged() ||
           cmbSegManagement->IsChanged();
}

void TfrmTBS::MakeAlterSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    TTablespaceAlter a;
    a.name = NameText();
    a.kind = std::max(cmbType->currentIndex(), 0);
    a.rds = IsRds();
    a.dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
    const bool gridChanged = grdFile->IsChanged();
    const int saved = SaveRowCount();
    if (!a.rds && gridChanged)
        a.newFiles = GridFiles(saved - 1, grdFile->RowCount() - 1);
    if (gridChanged) {
        const int last = a.rds ? saved - 1 : saved - 2;
        for (int row = 1; row <= last && row < grdFile->RowCount(); ++row) {
            TTablespaceLoadedFile l;
            l.file = GridFile(row);
            l.sizeChanged = grdFile->Cells(1, row) != grdFile->SaveCells(1, row);
            l.autoExtendChanged = grdFile->Cells(2, row) != grdFile->SaveCells(2, row) ||
                                  grdFile->Cells(3, row) != grdFile->SaveCells(3, row) ||
                                  grdFile->Cells(4, row) != grdFile->SaveCells(4, row);
            a.loadedFiles.append(l);
        }
    }
    a.loggingChanged = chkLogging->IsChanged();
    a.logging = chkLogging->isChecked();
    auto piece = [](const TqzNumEdit* edit, bool changed, const QString& unit) {
        return changed && !edit->text().trimmed().isEmpty() ? edit->text() + unit : QString();
    };
    a.initial =
        piece(txtInit, txtInit->IsChanged() || cmbInit->IsChanged(), SizeUnitLetter(cmbInit->currentIndex()));
    a.next =
        piece(txtNext, txtNext->IsChanged() || cmbNext->IsChanged(), SizeUnitLetter(cmbNext->currentIndex()));
    a.minExtents = piece(txtMin, txtMin->IsChanged(), QString());
    a.maxExtents = piece(txtMax, txtMax->IsChanged(), QString());
    a.pctIncrease = piece(txtPctInc, txtPctInc->IsChanged(), QString());
    a.minimum = piece(txtMinimum, txtMinimum->IsChanged() || cmbMinimum->IsChanged(),
                      SizeUnitLetter(cmbMinimum->currentIndex()));
    a.onlineChanged = chkOnline->IsChanged();
    a.online = chkOnline->isChecked();
    a.readOnlyChanged = chkReadOnly->IsChanged();
    a.readOnly = chkReadOnly->isChecked();
    if (a.kind == 0)
        fraInMemory->GetSource(a.inMemory);
    lines << TablespaceAlterSource(a);
}

void TfrmTBS::MakeDropSource(QStringList& lines) const {
    qzo::platform::WaitCursor wait;
    lines << TablespaceDropSource(NameText(), m_loadedKind);
}

void TfrmTBS::CheckNumberCells() {
    // A size, increment or maximum that is no whole number would make the
    // statements fail half way; nothing runs until it is mended.
    for (int row = 1; row < grdFile->RowCount(); ++row)
        for (int col : {1, 3, 4})
            if (!WholeNumber(grdFile->Cells(col, row), col == 4)) {
                ShowMessageBox(tr("整数を入力して下さい。"), mb::OK | mb::ICONWARNING);
                grdFile->setFocus();
                grdFile->setCurrentCell(col, row);
                qzo::platform::Abort();
            }
}

void TfrmTBS::CheckCompile() {
    QWidget* page = pagObject->currentWidget();
    if (page != tabDefine && page != tabInMemory)
        return;
    SetPage(tabDefine);
    QList<TTablespaceFile> rows = GridFiles(1, grdFile->RowCount() - 1);
    for (TTablespaceFile& f : rows) {
        f.name = f.name.trimmed();
        f.size = f.size.trimmed();
    }
    const TTablespaceGridProblem problem = CheckTablespaceFiles(rows, IsRds());
    if (!problem.message.isEmpty()) {
        ShowMessageBox(problem.message, mb::OK | mb::ICONWARNING);
        grdFile->setFocus();
        if (problem.row >= 0)
            grdFile->setCurrentCell(problem.col, problem.row + 1);
        qzo::platform::Abort();
    }
    CheckNumberCells();
    {
        qzo::platform::WaitCursor wait;
        const bool wasInMemory = page == tabInMemory;
        SetPage(tabInMemory);
        const auto back = qScopeGuard([this, page] { SetPage(page); });
        if (!wasInMemory)
            ShowInMemory();
        fraInMemory->Check();
    }
}

qint64 TfrmTBS::CountByName(const char* sql) {
    qzo::platform::WaitCursor wait;
    TqzFormQuery query(this);
    query.SetConnection(OwnerForm()->dbsMain());
    query.SetSQL(QString::fromLatin1(sql));
    query.ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
    qzo::db::QueryCloser closer{query};
    query.Open();
    return query.Eof() ? 0 : qint64(query.Fields(0).AsFloat());
}

void TfrmTBS::CheckNoSegments() {
    // A DROP of a tablespace that still holds segments fails after the OFFLINE
    // has run, which would leave it offline; refuse before anything runs.
    if (m_loadedKind != 0)
        return;
    if (CountByName(kTablespaceSegmentCountQuery) > 0) {
        ShowMessageBox(tr("表領域にオブジェクトが格納されているため再作成できません。"),
                       mb::OK | mb::ICONWARNING);
        qzo::platform::Abort();
    }
}

void TfrmTBS::BuildStatements(QStringList& list) {
    QWidget* page = pagObject->currentWidget();
    const bool rebuild = NeedsRebuild();
    m_rebuilding = !IsNew() && !m_dropped && rebuild;
    if (m_rebuilding) {
        CheckNoSegments();
        if (ShowMessageBox(tr("表領域が再作成されます。\n一度削除されますがよろしいでしょうか。"),
                           mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
            qzo::platform::Abort();
        MakeDropSource(list);
    }
    if (page == tabDefine || page == tabInMemory) {
        if (rebuild)
            MakeCreateSource(list);
        else
            MakeAlterSource(list);
    } else if (page == tabSource) {
        list << MemoLines(fraMemo->txtSQL);
    }
}

void TfrmTBS::AfterCompile() {
    m_rebuilding = false;
    m_dropped = false;
    fraInMemory->Save(true);
}

bool TfrmTBS::AfterFailedRun() {
    if (!m_rebuilding && !m_dropped)
        return TfrmObjectEditor::AfterFailedRun();
    m_rebuilding = false;
    if (CountByName(kTablespaceExistsQuery) > 0)
        return TfrmObjectEditor::AfterFailedRun();
    // The DROP ran and the CREATE did not: reloading would find nothing and
    // throw the user's definition away with it.
    m_dropped = true;
    ShowMessageBox(tr("表領域 %1 は削除されましたが、作成に失敗しました。\n"
                      "表領域は存在しません。編集内容は残っていますので、"
                      "修正して再度コンパイルして下さい。")
                       .arg(NameText()),
                   mb::OK | mb::ICONWARNING);
    return false;
}

namespace {

// The order TqzListView::Sort gives the items (its sort column and direction,
// right-aligned columns by value, others by the locale's collation, equal ones
// as they came), with each item's key made once.
void SortAsTheListDoes(const TqzListView* list, QList<QTreeWidgetItem*>& items) {
    const int id = list->SortID();
    const int column = std::abs(id) - 1;
    if (id == 0 || column >= list->columnCount())
        return;
    const bool numeric = list->columnAlignment(column) & Qt::AlignRight;
    struct Keyed {
        QTreeWidgetItem* item;
        double value;
        QString text;
        std::optional<QCollatorSortKey> key;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(items.size()));
    for (QTreeWidgetItem* item : items) {
        const QString text = column < item->columnCount() ? item->text(column) : QString();
        Keyed k{item, 0, text, std::nullopt};
        if (numeric)
            k.value = qzo::controls::TextToFloatDef(QString(text).remove(QLatin1Char(',')), 0);
        else if (!text.isEmpty())
            k.key = QCollator::defaultSortKey(text);
        keyed.push_back(std::move(k));
    }
    auto compare = [numeric](const Keyed& a, const Keyed& b) {
        if (numeric)
            return a.value < b.value ? -1 : a.value > b.value ? 1 : 0;
        // QString::localeAwareCompare: an empty text by code units, others by collation.
        if (!a.key || !b.key)
            return QString::compare(a.text, b.text);
        return a.key->compare(*b.key);
    };
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& x, const Keyed& y) {
        return (id > 0 ? compare(x, y) : compare(y, x)) < 0;
    });
    for (int i = 0; i < items.size(); ++i)
        items[i] = keyed[size_t(i)].item;
}

}  // namespace

void TfrmTBS::LoadList(TqzListView* list, TqzFormQuery* query, bool contents) {
    list->clear();
    qzo::platform::WaitCursor wait;
    LoopStatus(0, 0);
    const bool progress = G_Option.Progress;
    if (!progress)
        list->setUpdatesEnabled(false);
    // A list that Esc cut short says so: it would pass for the whole one.
    bool escaped = false;
    const auto done = qScopeGuard([list, query, progress, &escaped] {
        if (!progress)
            list->setUpdatesEnabled(true);
        query->Close();
        if (escaped)
            app::CancelledStatus();
        else
            app::DefaultStatus();
    });
    query->Close();
    query->ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
    query->Open();
    QList<QTreeWidgetItem*> items;
    // The same as FormatMessageText("%12.0n"), made once rather than per row.
    QLocale numbers(QLocale::C);
    numbers.setNumberOptions(QLocale::NumberOptions());
    // A list holds few kinds: each kind's code and picture are looked up once.
    struct Kind {
        int code;
        QIcon icon;
    };
    QHash<QString, Kind> kinds;
    TqzMainServices* main = qzMain();
    int row = 0;
    while (!query->Eof()) {
        // Esc is looked at every few rows: each look lets the events run.
        if (row++ % 256 == 0 && IsEscapePressed()) {
            escaped = true;
            break;
        }
        const QString size =
            numbers.toString(query->Fields(contents ? 3 : 1).AsFloat() / 1024.0, 'f', 0).rightJustified(12);
        QStringList cells{query->Fields(0).AsString()};
        if (contents) {
            const QString type = query->Fields(2).AsString();
            cells << query->Fields(1).AsString() << type << size;
            auto* item = new TqzListItem(cells);
            auto kind = kinds.find(type);
            if (kind == kinds.end()) {
                const int code = type == QLatin1String("ROLLBACK") ? 70 : GetObjectTypeCode(type);
                kind = kinds.insert(type, {code, main && code >= 0 ? main->Image(code) : QIcon()});
            }
            item->setData(0, Qt::UserRole, kind->code);
            if (!kind->icon.isNull())
                item->setIcon(0, kind->icon);
            // The size shows its column's alignment (right).
            items.append(item);
        } else {
            cells << size;
            items.append(new TqzListItem(cells));
        }
        if (progress) {
            list->addTopLevelItems(items);
            items.clear();
            list->repaint();
        }
        query->Next();
    }
    if (list->OnCompare) {
        list->addTopLevelItems(items);
        list->Sort();
    } else {
        // The rows go in already in the list's order: its own sort takes them
        // out and compares their texts again for every pair.
        SortAsTheListDoes(list, items);
        list->addTopLevelItems(items);
    }
}

void TfrmTBS::LoadContents() {
    LoadList(lstObject, qryContents.get(), true);
}

void TfrmTBS::LoadFreeSpace() {
    LoadList(lstFreeSpace, qryFreeSpace.get(), false);
}

bool TfrmTBS::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lstObject && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            platform::Guard([this] { popOpenClick(); });
            return true;
        }
        if (key == Qt::Key_Delete) {
            platform::Guard([this] { popDelClick(); });
            return true;
        }
    }
    return TfrmObjectEditor::eventFilter(watched, e);
}

namespace {

// The selected rows after the given one, in list order (from the top when null).
QTreeWidgetItem* NextSelected(TqzListView* list, QTreeWidgetItem* after) {
    int i = after ? list->indexOfTopLevelItem(after) + 1 : 0;
    for (; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected())
            return list->topLevelItem(i);
    return nullptr;
}

}  // namespace

void TfrmTBS::popOpenClick() {
    if (lstObject->selectedItems().isEmpty())
        return;
    const auto done = qScopeGuard([] { app::DefaultStatus(); });
    const int total = lstObject->selectedItems().size();
    int count = 0;
    QTreeWidgetItem* item = NextSelected(lstObject, nullptr);
    while (item && !IsEscapePressed()) {
        LoopStatus(++count, total);
        qzo::app::TOpenRequest r;
        r.objectType = item->data(0, Qt::UserRole).toInt();
        r.schema = item->text(1);
        r.objectName = item->text(0);
        r.openMode = G_Option.OpenMode;
        qzo::app::catalog().OpenObject(OwnerForm(), r);
        item->setSelected(false);
        item = NextSelected(lstObject, item);
    }
}

void TfrmTBS::popDelClick() {
    if (lstObject->selectedItems().isEmpty())
        return;
    const auto done = qScopeGuard([] { app::DefaultStatus(); });
    bool offerCascade = false, offerPurge = false, offerIncluding = false;
    for (QTreeWidgetItem* item : lstObject->selectedItems()) {
        const int code = item->data(0, Qt::UserRole).toInt();
        if (code == 45) {
            offerCascade = true;
            if (OwnerForm()->DBVer >= app::release::kOracle10)
                offerPurge = true;
        } else if (code == 59) {
            offerIncluding = true;
            offerCascade = true;
        }
    }
    TSegmentDropOptions options;
    QList<MessageCheck> checks{{tr("削除時のエラーを無視する"), &G_Option.DelErr}};
    if (offerIncluding)
        checks.append({tr("INCLUDING TABLES オプション"), &options.includingTables});
    if (offerCascade)
        checks.append({tr("CASCADE CONSTRAINTS オプション"), &options.cascade});
    if (offerPurge)
        checks.append({tr("PURGE オプション"), &options.purge});
    if (ShowMessageDlgCheck(tr("オブジェクトを削除しますか？"), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
                            checks) != mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    int dropped = 0;
    bool escaped = false;
    bool skipped = false;  // rows without a statement: nothing was dropped for them
    for (;;) {
        const int passTotal = lstObject->selectedItems().size();
        int count = 0;
        QTreeWidgetItem* item = NextSelected(lstObject, nullptr);
        while (item) {
            if (IsEscapePressed()) {
                escaped = true;
                break;
            }
            lstObject->scrollToItem(item);
            LoopStatus(++count, passTotal);
            const QString sql = SegmentDropStatement(item->data(0, Qt::UserRole).toInt(), item->text(1),
                                                     item->text(0), options);
            try {
                if (sql.isEmpty()) {
                    // Its object goes with its table or index; it leaves the list but
                    // is not counted as dropped.
                    skipped = true;
                } else {
                    OwnerForm()->ExecuteSQL(sql);
                    ++dropped;
                }
                QTreeWidgetItem* next = NextSelected(lstObject, item);
                delete item;
                item = next;
            } catch (const qzo::Error& error) {
                QTreeWidgetItem* next = NextSelected(lstObject, item);
                if (IsMissingObjectError(error.message())) {
                    delete item;
                    item = nullptr;
                }
                // Esc ends the drops, whatever errors they pass over.
                if (lstObject->selectedItems().size() == 1 || !G_Option.DelErr ||
                    qzo::platform::isUserCancel(error))
                    throw;
                item = next;
            }
        }
        if (escaped)
            break;
        const int remaining = lstObject->selectedItems().size();
        if (remaining == 0 || remaining == passTotal)
            break;
    }
    const int undropped = lstObject->selectedItems().size();
    if (escaped || skipped || undropped > 0)
        ShowMessageBox(tr("%1 個のオブジェクトが削除されました。").arg(dropped),
                       mb::OK | mb::ICONINFORMATION);
    else
        ShowMessageBox(tr("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmTBS::actCoalesceExecute() {
    if (!actCoalesceUpdate())
        return;
    if (ShowMessageBox(tr("未使用領域を結合しますか？"), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) !=
            mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("未使用領域の結合")))
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(TablespaceCoalesceStatement(NameText()));
    }
    pagObjectChange();
}

void TfrmTBS::actTBSDeleteExecute() {
    if (!actDeleteUpdate())
        return;
    bool datafiles = false, cascade = false;
    if (ShowMessageDlgCheck(TablespaceDeleteQuestion(NameText()),
                            mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
                            {{tr("データファイルも削除する"), &datafiles},
                             {tr("CASCADE CONSTRAINTS オプション"), &cascade}}) != mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(TablespaceDeleteStatement(NameText(), datafiles, cascade));
    }
    ShowMessageBox(tr("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
}

}  // namespace qzo::editors
