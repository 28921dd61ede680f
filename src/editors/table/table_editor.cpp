#include "editors/table/table_editor.h"

#include "app/pane_size.h"
#include "app/server_release.h"
#include "editors/common/editor_kit.h"

#include "app/catalog.h"
#include "app/connection_mgr.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/connection_sql.h"
#include "controls/code_assist_list.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "controls/tree_view.h"
#include "editors/common/field_list.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/ddl_connection.h"
#include "editors/ddl/grant_frame.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/storage/storage_frame.h"
#include "grid/long_text_editor.h"
#include "grid/result_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QBuffer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;
using namespace qzo::editors::table;
namespace qzo::editors {

using qzo::editors::MakeAction;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

constexpr int kObjType = 45;  // otTable

QWidget* Page(QTabWidget* pages, const char* name, const QString& caption) {
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(name));
    // Adding the first page makes it current: no page change of the user's.
    const QSignalBlocker block(pages);
    pages->addTab(w, caption);
    return w;
}

QVBoxLayout* Column(QWidget* w) {
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

const qzo::editors::TObjectEditorKind& TableKind() {
    static const qzo::editors::TObjectEditorKind kind{QStringLiteral("TABLE - "),
                                                      kObjType,
                                                      QStringLiteral("TABLE"),
                                                      QStringLiteral("DROP TABLE "),
                                                      QStringLiteral("TABLE(&O)"),
                                                      true,
                                                      false,
                                                      true};
    return kind;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

QString TfrmTable::InMemorySchema() const {
    return cmbSchema->Text();
}

QString TfrmTable::InMemoryObjectName() const {
    return txtName->text();
}

QString TfrmTable::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(TableKind(), owner, schema, objectName);
}

TfrmTable* TfrmTable::Open(TqzDBForm* owner, const QString& schema, const QString& objectName, int openMode,
                           int defTopRecord) {
    return OpenForm<TfrmTable>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                               defTopRecord);
}

TfrmTable::TfrmTable(const QString& schema, const QString& objectName, int openMode, int defTopRecord,
                     bool scriptMode)
    : TfrmObjectEditor(TableKind(), schema, objectName, openMode, scriptMode), m_defTopRecord(defTopRecord) {
    setObjectName(QStringLiteral("frmTable"));
    resize(820, 600);
    BuildComponents();
}

TfrmTable::~TfrmTable() = default;

void TfrmTable::BuildComponents() {
    actMove = qzo::editors::MakeAction(this, "actMove", tr("移動(&M)"), tr("表を移動します。"), 174);
    actDataGenerate = qzo::editors::MakeAction(this, "actDataGenerate", tr("生成(&W)"),
                                               tr("テストデータを生成します。"), 103);
    actOutput = qzo::editors::MakeAction(this, "actOutput", tr("出力(&P)"), tr("ソースを出力します。"), 36);
    actPrint = qzo::editors::MakeAction(this, "actPrint", tr("印刷(&P)"), tr("ソースを印刷します。"), 98);
    actSave = qzo::editors::MakeAction(this, "actSave", tr("ファイル保存(&S)"),
                                       tr("ソースをファイルに保存します。"), 18);
    popOutput = new QMenu(this);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actPrint);
    popOutput->addAction(actSave);
    actOutput->setMenu(popOutput);
    mnuObject->addAction(actDataGenerate);
    mnuObject->addSeparator();
    mnuObject->addAction(actPrint);

    AddToolAction(actMove, "btnMove");
    AddToolAction(actDataGenerate, "btnDataGenerate");
    AddToolAction(actOutput, "btnOutput");
    if (auto* b = qobject_cast<QToolButton*>(tolCmd->widgetForAction(actOutput)))
        b->setPopupMode(QToolButton::MenuButtonPopup);

    BuildDefinePage();

    tabSource = Page(pagObject, "tabSource", tr("ソース"));
    // A script's hidden editor is never shown: it keeps the CREATE text as a
    // string, and builds neither the source page's editor nor the data page's
    // result grid, which are a good part of an editor's making.
    if (!ScriptMode()) {
        fraMemo = new qzo::sql::TfraMemo(tabSource);
        Column(tabSource)->addWidget(fraMemo);
    }

    BuildDataPage();

    tabStorage = Page(pagObject, "tabStorage", tr("領域情報"));
    fraStorage = new TfraStorage(tabStorage);
    Column(tabStorage)->addWidget(fraStorage);

    tabGrant = Page(pagObject, "tabGrant", tr("権限"));
    if (!ScriptMode()) {  // the privileges are never part of the script
        fraGrant = new TfraGrant(tabGrant);
        Column(tabGrant)->addWidget(fraGrant);
    }

    // The cross references are read and shown only on their page (or by a
    // report): the frame is made when the page first loads.
    tabCross = Page(pagObject, "tabCross", tr("相関"));

    tabInMemory = Page(pagObject, "tabInMemory", tr("IM列ストア"));
    fraInMemory = new TfraInMemory(tabInMemory);
    Column(tabInMemory)->addWidget(fraInMemory);

    qryTable = std::make_unique<TqzFormQuery>(this);
    qryColumn = std::make_unique<TqzFormQuery>(this);
    qryConst1 = std::make_unique<TqzFormQuery>(this);
    qryConst2 = std::make_unique<TqzFormQuery>(this);
    qryConst3 = std::make_unique<TqzFormQuery>(this);
    qryNested = std::make_unique<TqzFormQuery>(this);
    qryConstRef = std::make_unique<TqzFormQuery>(this);
    qryLobStrage = std::make_unique<TqzFormQuery>(this);
    qryLenSem = std::make_unique<TqzFormQuery>(this);
    qryTmpTblNm = std::make_unique<TqzFormQuery>(this);
    qryWork = std::make_unique<TqzFormQuery>(this);

    connect(actMove, &QAction::triggered, this, [this] { platform::Guard([this] { actMoveExecute(); }); });
    connect(actPrint, &QAction::triggered, this, [this] { platform::Guard([this] { actPrintExecute(); }); });
    connect(actSave, &QAction::triggered, this, [this] { platform::Guard([this] { actSaveExecute(); }); });
    connect(actDataGenerate, &QAction::triggered, this,
            [this] { platform::Guard([this] { actDataGenerateExecute(); }); });
    connect(actOutput, &QAction::triggered, this, [this] {
        if (auto* b = qobject_cast<QToolButton*>(tolCmd->widgetForAction(actOutput)))
            b->showMenu();
    });
    connect(actColUp, &QAction::triggered, this, [this] {
        if (actColUpUpdate())
            actColUpExecute();
    });
    connect(actColDown, &QAction::triggered, this, [this] {
        if (actColDownUpdate())
            actColDownExecute();
    });
    connect(btnColInsert, &QAction::triggered, this, [this] { btnColInsertClick(); });
    connect(btnColDelete, &QAction::triggered, this, [this] { btnColDeleteClick(); });
    connect(btnFind, &QAction::triggered, this, [this] { btnFindClick(); });

    connect(txtName, &QLineEdit::textChanged, this, [this] { Onchange(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { Onchange(); });
    connect(txtComment, &QLineEdit::textChanged, this, [this] { Onchange(); });
    if (fraMemo)
        connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { Onchange(); });
}

void TfrmTable::BuildDefinePage() {
    tabDefine = Page(pagObject, "tabDefine", tr("定義情報"));
    auto* page = Column(tabDefine);
    auto* top = new QWidget(tabDefine);
    top->setObjectName(QStringLiteral("pnlComment"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(2, 2, 2, 2);
    auto* commentLabel = new QLabel(tr("コメント"), top);
    commentLabel->setObjectName(QStringLiteral("lblComment"));
    txtComment = new TqzStrEdit(top);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    btnColInsert = qzo::editors::MakeAction(this, "btnColInsert", tr("列の追加"), tr("列の追加"), 39);
    btnColDelete = qzo::editors::MakeAction(this, "btnColDelete", tr("列の削除"), tr("列の削除"), 40);
    actColUp = qzo::editors::MakeAction(this, "actColUp", tr("上へ移動"), tr("上へ移動"), 35);
    actColDown = qzo::editors::MakeAction(this, "actColDown", tr("下へ移動"), tr("下へ移動"), 36);
    btnFind = qzo::editors::MakeAction(this, "btnFind", tr("項目名を検索"), tr("項目名を検索"), 23);
    topLayout->addWidget(commentLabel);
    topLayout->addWidget(txtComment, 1);
    // A script's hidden editor is never used by hand: the grid's tool bar and
    // the name search are left out (their actions stay, for the handlers).
    if (!ScriptMode()) {
        tolGrid = new QToolBar(top);
        tolGrid->setObjectName(QStringLiteral("tolGrid"));
        for (QAction* a : {btnColInsert, btnColDelete, actColUp, actColDown})
            tolGrid->addAction(a);
        auto* findPanel = new QWidget(top);
        findPanel->setObjectName(QStringLiteral("pnlFind"));
        auto* findLayout = new QHBoxLayout(findPanel);
        findLayout->setContentsMargins(0, 0, 0, 0);
        txtFind = new TqzStrEdit(findPanel);
        txtFind->setObjectName(QStringLiteral("txtFind"));
        auto* findBar = new QToolBar(findPanel);
        findBar->addAction(btnFind);
        findLayout->addWidget(txtFind, 1);
        findLayout->addWidget(findBar);
        topLayout->addWidget(tolGrid);
        topLayout->addWidget(findPanel, 1);
        txtFind->installEventFilter(this);
    }
    page->addWidget(top);

    spl1 = new QSplitter(Qt::Vertical, tabDefine);
    spl1->setObjectName(QStringLiteral("spl1"));
    grdColumn = new TqzStringGrid(spl1);
    grdColumn->setObjectName(QStringLiteral("grdColumn"));
    grdColumn->setColCount(7);
    grdColumn->setFixedCols(0);
    grdColumn->setRowCount(2);
    grdColumn->setHeader(
        {tr("主キー"), tr("項目名"), tr("型"), tr("長さ"), tr("必須"), tr("省略時値"), tr("コメント")});
    pnlConst = new QWidget(spl1);
    pnlConst->setObjectName(QStringLiteral("pnlConst"));
    // A script's hidden editor reads the constraints from ConstTree(): it makes
    // no tree to show them in, nor the tree's menu.
    if (!ScriptMode()) {
        lstConst = new TqzTreeView(pnlConst);
        lstConst->setObjectName(QStringLiteral("lstConst"));
        lstConst->setColumnCount(4);
        lstConst->setHeaderLabels({tr("名前"), tr("タイプ"), tr("パラメータ"), tr("状態")});
        lstConst->HeaderControl()->setObjectName(QStringLiteral("hedConst"));
        lstConst->setContextMenuPolicy(Qt::CustomContextMenu);
        popConst = new QMenu(this);
        popConst->setObjectName(QStringLiteral("popConst"));
        Column(pnlConst)->addWidget(lstConst);
        BuildConstMenu();
    }
    spl1->addWidget(grdColumn);
    spl1->addWidget(pnlConst);
    // Until the user moves the split, it is placed anew at every size the page
    // takes on its way to the window's own: placed once, at a passing size, the
    // constraint panel would be scaled with the page and lose height at each
    // opening.
    connect(spl1, &QSplitter::splitterMoved, this, [this] { m_splitPlaced = true; });
    page->addWidget(spl1, 1);

    grdColumn->OnSelectCell = [this](TqzStringGrid*, int c, int r, bool& can) {
        grdColumnSelectCell(c, r, can);
    };
    grdColumn->OnSetEditText = [this](TqzStringGrid*, int c, int r, const QString& v) {
        grdColumnSetEditText(c, r, v);
    };
    grdColumn->OnGetPickListitems = [this](int c, int r, QStringList& items) {
        grdColumnGetPickListitems(c, r, items);
    };
    grdColumn->OnEditButtonClick = [this](TqzStringGrid*) {
        platform::Guard([this] { grdColumnEditButtonClick(); });
    };
    grdColumn->OnShowEditor = [this](TqzStringGrid*, int c, int, TqzInplaceEditor* editor) {
        if (!editor->property("qzTableWatch").toBool()) {
            editor->setProperty("qzTableWatch", true);
            editor->installEventFilter(this);
            // A name typed into the blank last row makes the next blank row at once.
            connect(editor, &QLineEdit::textEdited, this, [this](const QString& text) {
                const int row = grdColumn->Row();
                if (row != grdColumn->RowCount() - 1 || text.isEmpty())
                    return;
                grdColumn->setRowCount(row + 2);
                grdColumn->setObjects(tcName, row, 0);
                grdColumn->setObjects(tcName, row + 1, 0);
                // The grid re-opens its editor on the grown rows: the typed text stays.
                if (TqzInplaceEditor* ed = grdColumn->InplaceEditor(); ed && ed->isVisible()) {
                    ed->setText(text);
                    ed->setCursorPosition(int(text.size()));
                }
            });
        }
        const bool upper = (c == tcName || c == tcType) && !UseLowerName();
        editor->setCharCase(upper ? TqzInplaceEditor::TEditCharCase::ecUpperCase
                                  : TqzInplaceEditor::TEditCharCase::ecNormal);
    };
    connect(grdColumn->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (m_settingCell || !current.isValid())
                    return;
                bool can = true;
                grdColumnSelectCell(grdColumn->Col(), grdColumn->Row(), can);
                if (!can) {
                    // The cell cannot be entered: the cursor stays where it was.
                    m_settingCell = true;
                    grdColumn->setCurrentCell(m_selCol, m_selRow);
                    m_settingCell = false;
                    bool back = true;
                    grdColumnSelectCell(m_selCol, m_selRow, back);
                    return;
                }
                m_selCol = grdColumn->Col();
                m_selRow = grdColumn->Row();
            });
    grdColumn->viewport()->installEventFilter(this);
}

void TfrmTable::BuildCrossFrame() {
    if (fraCross)
        return;
    fraCross = new TfraCross(tabCross);
    Column(tabCross)->addWidget(fraCross);
    SetupLateControls(fraCross);
    // Tab reaches the frame's stops where a frame made with the window has
    // them: after the pages before, before the in-memory page's.
    const QList<QWidget*> next = TabStops(tabInMemory);
    if (!next.isEmpty()) {
        QWidget* after = next.first()->previousInFocusChain();
        while (after != this && (!(after->focusPolicy() & Qt::TabFocus) || tabCross->isAncestorOf(after)))
            after = after->previousInFocusChain();
        for (QWidget* w : TabStops(tabCross)) {
            QWidget::setTabOrder(after, w);
            after = w;
        }
    }
    if (tabCross->isVisible())
        fraCross->show();
}

void TfrmTable::BuildDataPage() {
    tabData = Page(pagObject, "tabData", tr("データ"));
    // A script's hidden editor shows no data: the page stays empty.
    if (ScriptMode())
        return;
    auto* page = Column(tabData);
    auto* top = new QWidget(tabData);
    top->setObjectName(QStringLiteral("pnlWhere"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QToolBar(top);
    bar->setObjectName(QStringLiteral("tolData"));
    btnExec = qzo::editors::MakeAction(this, "btnExec", tr("データを表示"), tr("データを表示"), 28);
    btnField = qzo::editors::MakeAction(this, "btnField", tr("表示項目の指定"), tr("表示項目の指定"), 12);
    btnWhere = qzo::editors::MakeAction(this, "btnWhere", tr("抽出条件・ソート順設定"),
                                        tr("抽出条件・ソート順設定"), 96);
    btnWhere->setCheckable(true);
    btnGrdWhereClear = qzo::editors::MakeAction(this, "btnGrdWhereClear", tr("抽出条件・ソート順設定クリア"),
                                                tr("抽出条件・ソート順設定クリア"), 117);
    btnExecSQL =
        qzo::editors::MakeAction(this, "btnExecSQL", tr("指定した条件のSELECT文をクリップボードに出力"),
                                 tr("指定した条件のSELECT文をクリップボードに出力"), 10);
    for (QAction* a : {btnExec, btnField, btnWhere, btnGrdWhereClear, btnExecSQL})
        bar->addAction(a);
    topLayout->addWidget(bar);
    auto* whereLabel = new QLabel(tr(" 条件"), top);
    whereLabel->setObjectName(QStringLiteral("lblWhere"));
    topLayout->addWidget(whereLabel);
    cmbWhere = new TqzComboBox(top);
    cmbWhere->setObjectName(QStringLiteral("cmbWhere"));
    cmbWhere->setEditable(true);
    auto* recordLabel = new QLabel(tr("表示件数"), top);
    recordLabel->setObjectName(QStringLiteral("lblRecord"));
    txtRecord = new TqzStrEdit(top);
    txtRecord->setObjectName(QStringLiteral("txtRecord"));
    txtRecord->setMaximumWidth(80);
    topLayout->addWidget(cmbWhere, 1);
    topLayout->addWidget(recordLabel);
    topLayout->addWidget(txtRecord);
    page->addWidget(top);
    auto* split = new QSplitter(Qt::Vertical, tabData);
    split->setObjectName(QStringLiteral("splWhere"));
    grdWhere = new TqzStringGrid(split);
    grdWhere->setObjectName(QStringLiteral("grdWhere"));
    grdWhere->setColCount(8);
    grdWhere->setFixedCols(0);
    grdWhere->setRowCount(2);
    grdWhere->setHeader({tr("項目名"), tr("コメント"), tr("＝(一致)"), tr("＜＞(不一致)"), tr("≦(下限値)"),
                         tr("≧(上限値)"), tr("LIKE(部分一致)"), tr("ソート順序")});
    grdParam = new TqzStringGrid(split);
    grdParam->setObjectName(QStringLiteral("grdParam"));
    grdParam->setColCount(2);
    grdParam->setFixedCols(0);
    grdParam->hide();
    split->addWidget(grdWhere);
    split->addWidget(grdParam);
    if (!ScriptMode()) {
        fraData = new qzo::grid::TfraData(this);
        fraData->setParent(split);
        split->addWidget(fraData);
    }
    page->addWidget(split, 1);
    txtRecord->installEventFilter(this);
    cmbWhere->installEventFilter(this);
    connect(btnExec, &QAction::triggered, this, [this] { platform::Guard([this] { Reload(); }); });
    connect(btnExecSQL, &QAction::triggered, this,
            [this] { platform::Guard([this] { btnExecSQLClick(); }); });
    connect(btnGrdWhereClear, &QAction::triggered, this, [this] { btnGrdWhereClearClick(); });
    connect(btnWhere, &QAction::toggled, this, [this](bool on) {
        grdWhere->setVisible(on);
        btnGrdWhereClear->setVisible(on);
        btnExecSQL->setVisible(on);
    });
    connect(btnField, &QAction::triggered, this, [this] {
        platform::Guard([this] {
            TfrmFieldList::ShowWindow(OwnerForm(), cmbSchema->Text(), txtName->text(), FShowFld);
            Reload();
        });
    });
}

void TfrmTable::AfterNames() {
    FCanOpenData = G_Option.InitShowDataGrid;
    SetQueryTexts();
    grdColumn->setEditStyles(tcKey, TqzGridEditStyle::geCheckBox);
    grdColumn->setEditStyles(tcType, TqzGridEditStyle::gePickList);
    grdColumn->setEditStyles(tcNotNull, TqzGridEditStyle::geCheckBox);
    if (m_scriptMode)
        return;
    btnWhere->setChecked(G_Option.ShowWhereGrid);
    grdWhere->setVisible(G_Option.ShowWhereGrid);
    if (m_defTopRecord > 0) {
        txtRecord->setText(QString::number(m_defTopRecord));
        FCanOpenData = true;
    }
    // A new table goes into the logon user's schema unless another is chosen.
    if (m_schema.isEmpty() && m_objectName.isEmpty() && OwnerForm())
        cmbSchema->setText(OwnerForm()->UserName());
    CopySchema.clear();
    CopyTable.clear();
    CopyIndex = false;

    grdColumn->setGridMode(TqzGridEditorMode::geAccess);
    grdWhere->setGridMode(TqzGridEditorMode::geAccess);
    grdColumn->setEditing(true);
    grdColumn->setColumnWidth(tcComment, std::max(120, grdColumn->viewport()->width() - 545));
    grdColumn->setEditStyles(tcDefault, TqzGridEditStyle::geEllipsis);
    grdColumn->setEditStyles(tcComment, TqzGridEditStyle::geEllipsis);
    L_wBeforeColWidths.clear();
    for (int c = 0; c < grdColumn->ColCount(); ++c)
        L_wBeforeColWidths << grdColumn->columnWidth(c);
    TableCompiling = false;
    QStringList history;
    LoadWhereHistory(m_schema, m_objectName, history);
    cmbWhere->addItems(history);
    cmbWhere->setText(QString());
}

QWidget* TfrmTable::FirstPage(int openMode) const {
    return PageOfOpenMode(openMode, tabDefine, tabSource, tabData, tabCross, tabGrant);
}

void TfrmTable::AfterIsNew() {
    SetReportList();
}

void TfrmTable::SetQueryTexts() {
    const TTableQueryTexts t = TableQueryTexts(DBVer(), DBVerEx(), DBAMode());
    qryTable->SetSQL(t.table);
    qryColumn->SetSQL(t.column);
    qryConst1->SetSQL(t.const1);
    qryConst2->SetSQL(t.const2);
    qryConst3->SetSQL(t.const3);
    qryNested->SetSQL(t.nested);
    qryConstRef->SetSQL(t.constRef);
    qryLobStrage->SetSQL(t.lobStorage);
    qryLenSem->SetSQL(t.lenSem);
}

int TfrmTable::DBVer() const {
    return OwnerForm() ? OwnerForm()->DBVer : 0;
}

int TfrmTable::DBVerEx() const {
    return OwnerForm() ? OwnerForm()->DBVerEx : 0;
}

bool TfrmTable::DBAMode() const {
    return qzo::editors::DBAModeOf(OwnerForm());
}

// ---------------------------------------------------------------------------
// State, actions and events

void TfrmTable::ChangedIsNew() {
    TfrmObjectEditor::ChangedIsNew();
    // The In-Memory column store came with 12.1.0.2.
    pagObject->setTabVisible(pagObject->indexOf(tabInMemory),
                             DBVerEx() >= qzo::app::release::kOracle12_1_0_2Ex);
}

void TfrmTable::Onchange() {
    if (!m_switching)
        SetModified(true);
}

void TfrmTable::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    actColUp->setEnabled(actColUpUpdate());
    actColDown->setEnabled(actColDownUpdate());
    actMove->setEnabled(actMoveUpdate());
    actSave->setEnabled(actSaveUpdate());
    actOutput->setEnabled(actSaveUpdate());
    actPrint->setEnabled(actSaveUpdate());
    actDataGenerate->setEnabled(!IsNew());
    for (QAction* a : mnuObject->actions())
        if (a->property("qzReportItem").toBool())
            a->setEnabled(!IsNew());
}

bool TfrmTable::actCompileUpdate() const {
    return IsNew() || TfrmObjectEditor::actCompileUpdate();
}

bool TfrmTable::actDeleteUpdate() const {
    return !IsNew() && pagObject->currentWidget() != tabData;
}

bool TfrmTable::CloseQuery() {
    // Through the frame: a record being edited on the data page is posted and
    // the page's column widths are kept, instead of the query going from under
    // both.
    if (fraData)
        fraData->Close();
    return TfrmObjectEditor::CloseQuery();
}

void TfrmTable::DiscardEdits() {
    fraStorage->InitObjInf();
}

void TfrmTable::LoadPage() {
    QWidget* page = pagObject->currentWidget();
    if (page == tabData && grdWhere->hasFocus())
        grdWhere->setEditorMode(false);
    LoadDefinition();
    if (m_scriptMode)
        return;
    if (page == tabSource) {
        fraMemo->ShowData();
        fraMemo->txtSQL->SetCodeAssistTarget(this);
    } else if (page == tabData) {
        SetModified(false);
        OpenData();
    } else {
        FCanOpenData = G_Option.InitShowDataGrid;
    }
}

TqzMemo* TfrmTable::CodeAssistMemo() const {
    return fraMemo ? fraMemo->txtSQL : nullptr;
}

void TfrmTable::showEvent(QShowEvent* e) {
    TfrmObjectEditor::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    FormResize();
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TfrmTable::FormActivate() {
    if (FFirstActivated)
        return;
    int longest = 0;
    for (int r = 0; r < grdColumn->RowCount(); ++r)
        longest = std::max(longest, GetDisplayLength(grdColumn->Cells(tcName, r)));
    int width = grdColumn->fontMetrics().horizontalAdvance(QString(longest, QLatin1Char('M')));
    width = std::max(width, 100);
    width = std::min(width, std::max(100, grdColumn->width() / 3));
    grdColumn->setColumnWidth(tcName, width);
    L_wBeforeColWidths.clear();
    for (int c = 0; c < grdColumn->ColCount(); ++c)
        L_wBeforeColWidths << grdColumn->columnWidth(c);
    FormResize();
    FFirstActivated = true;
}

void TfrmTable::resizeEvent(QResizeEvent* e) {
    TfrmObjectEditor::resizeEvent(e);
    FormResize();
}

void TfrmTable::FormResize() {
    if (!grdColumn)
        return;
    int used = 0;
    for (int c = 0; c < tcComment; ++c)
        used += grdColumn->columnWidth(c);
    const int rest = grdColumn->viewport()->width() - used - 25;
    grdColumn->setColumnWidth(tcComment, rest < 0 ? 120 : rest);
}

// ---------------------------------------------------------------------------
// Layout

void TfrmTable::LoadLayout() {
    TfrmObjectEditor::LoadLayout();
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\TABLE"), true))
        return;
    m_constHeight = reg.GetInteger(QStringLiteral("ConstHeight"), -1);
    reg.CloseKey();
    // The page has no size yet: the split is placed once the splitter is shown
    // with its own height.
    spl1->installEventFilter(this);
}

void TfrmTable::PlaceSplit() {
    const int total = spl1->height();
    if (m_splitPlaced || !spl1->isVisible() || total < 60)
        return;
    // The column grid keeps at least a third, whatever the stored height says.
    const int wanted = m_constHeight < 0 ? total / 3 : m_constHeight;
    const int constHeight = std::min(qzo::app::StoredPaneSize(wanted, total), total - total / 3);
    spl1->setSizes({total - spl1->handleWidth() - constHeight, constHeight});
}

void TfrmTable::SaveLayout() {
    TfrmObjectEditor::SaveLayout();
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\TABLE"), true))
        return;
    try {
        reg.WriteInteger(QStringLiteral("ConstHeight"), pnlConst->height());
    } catch (...) {
        reg.CloseKey();
        throw;
    }
    reg.CloseKey();
}

}  // namespace qzo::editors
