#include "editors/constraint/constraint_editor.h"

#include "app/server_release.h"
#include "editors/common/editor_kit.h"

#include "app/catalog.h"
#include "app/connection_mgr.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/client_info.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "controls/size_edit.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/constraint/constraint_source.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QBuffer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

namespace {

constexpr int kObjType = 66;  // otConstraint

void ReplaceItems(TqzComboBox* box, const QStringList& items) {
    const QString text = box->Text();
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    box->setText(text);
}

const TObjectEditorKind& ConstKind() {
    static const TObjectEditorKind kind{QStringLiteral("CONSTRAINT - "), kObjType, QStringLiteral("CONST"),
                                        QString(), QStringLiteral("CONSTRAINT(&O)")};
    return kind;
}

}  // namespace

QString TfrmConst::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(ConstKind(), owner, schema, objectName);
}

TfrmConst* TfrmConst::Open(TqzDBForm* owner, const QString& schema, const QString& objectName,
                           const QString& tableName) {
    return OpenForm<TfrmConst>(owner, CaptionOf(owner, schema, objectName), schema, objectName, tableName);
}

TfrmConst::TfrmConst(const QString& schema, const QString& objectName, const QString& tableName, TMode mode,
                     TSourceMode sourceMode)
    : TfrmObjectEditor(ConstKind(), schema, objectName, omDefine, mode != TMode::window),
      FTableName(tableName), m_mode(mode), m_sourceMode(sourceMode) {
    setObjectName(QStringLiteral("frmConst"));
    resize(600, 460);
    BuildComponents();
}

TfrmConst::~TfrmConst() = default;

void TfrmConst::BuildComponents() {
    tabDefine = BuildDefinePage();
    AddPage(tabDefine, tr("定義情報"));
    tabStorage = new QWidget;
    tabStorage->setObjectName(QStringLiteral("tabStorage"));
    auto* stoLayout = new QVBoxLayout(tabStorage);
    stoLayout->setContentsMargins(0, 0, 0, 0);
    fraStorage = new TfraStorage(tabStorage);
    stoLayout->addWidget(fraStorage);
    AddPage(tabStorage, tr("領域情報"));

    qryConst = std::make_unique<TqzFormQuery>(this);
    qryIndex = std::make_unique<TqzFormQuery>(this);
    qryIdxCol = std::make_unique<TqzFormQuery>(this);
    qryTabCol = std::make_unique<TqzFormQuery>(this);

    connect(txtName, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { OnChange(); });
}

QWidget* TfrmConst::BuildDefinePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabDefine"));
    auto* layout = new QVBoxLayout(page);

    pnlDefine = new QWidget(page);
    pnlDefine->setObjectName(QStringLiteral("pnlDefine"));
    auto* defLayout = new QHBoxLayout(pnlDefine);
    chkEnabled = new TqzCheckBox(tr("有効"), pnlDefine);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    chkEnabled->setChecked(true);
    pnlObj = new QWidget(pnlDefine);
    pnlObj->setObjectName(QStringLiteral("pnlObj"));
    auto* objLayout = new QHBoxLayout(pnlObj);
    objLayout->setContentsMargins(0, 0, 0, 0);
    auto* tableLabel = new QLabel(tr("テーブル"), pnlObj);
    tableLabel->setObjectName(QStringLiteral("lblTableName"));
    auto* tableBox = new TFillOnDropCombo(pnlObj);
    cmbTableName = tableBox;
    cmbTableName->setObjectName(QStringLiteral("cmbTableName"));
    cmbTableName->setEditable(true);
    cmbTableName->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    tableBox->onDropDown = [this] { FillTables(cmbTableName, cmbSchema->Text()); };
    auto* typeLabel = new QLabel(tr("タイプ"), pnlObj);
    typeLabel->setObjectName(QStringLiteral("lblConstType"));
    cmbConstType = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, pnlObj);
    cmbConstType->setObjectName(QStringLiteral("cmbConstType"));
    cmbConstType->addItems(ConstraintTypeTexts());
    objLayout->addWidget(tableLabel);
    objLayout->addWidget(cmbTableName, 1);
    objLayout->addWidget(typeLabel);
    objLayout->addWidget(cmbConstType);
    defLayout->addWidget(chkEnabled);
    defLayout->addWidget(pnlObj, 1);
    layout->addWidget(pnlDefine);

    pagType = new QStackedWidget(page);
    pagType->setObjectName(QStringLiteral("pagType"));
    auto makePage = [&](const char* name) {
        auto* p = new QWidget;
        p->setObjectName(QString::fromLatin1(name));
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        pagType->addWidget(p);
        return p;
    };
    tabPrimary = makePage("tabPrimary");
    tabUnique = makePage("tabUnique");
    tabForeign = makePage("tabForeign");
    tabCheck = makePage("tabCheck");
    layout->addWidget(pagType, 1);

    // The column picker, shared by the primary and unique key pages.
    pnlIndexTop = new QWidget(tabPrimary);
    pnlIndexTop->setObjectName(QStringLiteral("pnlIndexTop"));
    auto* topLayout = new QHBoxLayout(pnlIndexTop);
    auto* idxLabel = new QLabel(tr("インデックスの列"), pnlIndexTop);
    idxLabel->setObjectName(QStringLiteral("lblIdxCol"));
    auto* tabLabel = new QLabel(tr("テーブルの列"), pnlIndexTop);
    tabLabel->setObjectName(QStringLiteral("lblTabCol"));
    txtTFind = new TqzStrEdit(pnlIndexTop);
    txtTFind->setObjectName(QStringLiteral("txtTFind"));
    btnTFind = MakeButton(pnlIndexTop, "btnTFind", tr("テーブルの列項目を検索"), 23);
    topLayout->addWidget(idxLabel, 1);
    topLayout->addWidget(tabLabel);
    topLayout->addWidget(txtTFind, 1);
    topLayout->addWidget(btnTFind);
    pnlIndex = new QWidget(tabPrimary);
    pnlIndex->setObjectName(QStringLiteral("pnlIndex"));
    auto* indexLayout = new QHBoxLayout(pnlIndex);
    lstIdxCol = new TqzListBox(pnlIndex);
    lstIdxCol->setObjectName(QStringLiteral("lstIdxCol"));
    lstIdxCol->setMultiSelect(true);
    lstTabCol = new TqzListBox(pnlIndex);
    lstTabCol->setObjectName(QStringLiteral("lstTabCol"));
    lstTabCol->setMultiSelect(true);
    auto* bar = new QWidget(pnlIndex);
    bar->setObjectName(QStringLiteral("tolColumn"));
    auto* barLayout = new QVBoxLayout(bar);
    btnInsAll = MakeButton(bar, "btnInsAll", tr("全て追加"), 31);
    btnIns = MakeButton(bar, "btnIns", tr("追加"), 32);
    btnDel = MakeButton(bar, "btnDel", tr("削除"), 33);
    btnDelAll = MakeButton(bar, "btnDelAll", tr("全て削除"), 34);
    barLayout->addStretch(1);
    for (QToolButton* b : {btnInsAll, btnIns, btnDel, btnDelAll})
        barLayout->addWidget(b);
    barLayout->addStretch(1);
    indexLayout->addWidget(lstIdxCol, 1);
    indexLayout->addWidget(bar);
    indexLayout->addWidget(lstTabCol, 1);
    tabPrimary->layout()->addWidget(pnlIndexTop);
    tabPrimary->layout()->addWidget(pnlIndex);

    auto* foreign = new QGridLayout;
    static_cast<QVBoxLayout*>(tabForeign->layout())->addLayout(foreign);
    auto addRefBox = [&](TqzComboBox*& box, const char* name, const QString& label, int row,
                         std::function<void()> fill) {
        auto* l = new QLabel(label, tabForeign);
        l->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(name).mid(3));
        auto* b = new TFillOnDropCombo(tabForeign);
        b->setObjectName(QString::fromLatin1(name));
        b->setEditable(true);
        b->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
        b->onDropDown = std::move(fill);
        box = b;
        foreign->addWidget(l, row, 0);
        foreign->addWidget(b, row, 1);
        b->installEventFilter(this);
        connect(b, &QComboBox::activated, this, [this] { platform::Guard([this] { RefBoxExit(); }); });
        connect(b, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    };
    addRefBox(cmbRefSchema, "cmbRefSchema", tr("スキーマ"), 0, [this] { FillUsers(cmbRefSchema); });
    addRefBox(cmbRefTable, "cmbRefTable", tr("テーブル"), 1,
              [this] { FillTables(cmbRefTable, cmbRefSchema->Text()); });
    addRefBox(cmbRefIndex, "cmbRefIndex", tr("インデックス"), 2, [this] { FillRefIndexes(); });
    rdoDeleteAction = new QGroupBox(tr("親の削除時のアクション"), tabForeign);
    rdoDeleteAction->setObjectName(QStringLiteral("rdoDeleteAction"));
    auto* ruleLayout = new QVBoxLayout(rdoDeleteAction);
    for (const QString& text :
         {tr("連鎖(CASCADE)"), QStringLiteral("NULL(SET NULL)"), tr("何もしない(NO ACTION)")}) {
        auto* r = new QRadioButton(text, rdoDeleteAction);
        r->setObjectName(QStringLiteral("rdoDeleteAction%1").arg(m_deleteRules.size()));
        ruleLayout->addWidget(r);
        m_deleteRules << r;
        connect(r, &QRadioButton::clicked, this, [this] { OnChange(); });
    }
    m_deleteRules.first()->setChecked(true);
    foreign->addWidget(rdoDeleteAction, 0, 2, 3, 1);
    grdForeign = new TqzStringGrid(tabForeign);
    grdForeign->setObjectName(QStringLiteral("grdForeign"));
    grdForeign->setColCount(2);
    grdForeign->setFixedCols(0);
    grdForeign->setFixedRows(1);
    grdForeign->setRowCount(2);
    grdForeign->setHeader({tr("参照先項目名"), tr("テーブル項目名")});
    grdForeign->setColumnWidth(0, 200);
    grdForeign->setColumnWidth(1, 200);
    grdForeign->OnGetPickListitems = [this](int col, int, QStringList& items) {
        if (col == 1)
            items = ListItems(lstTabCol);
    };
    grdForeign->OnSelectCell = [this](TqzStringGrid* grid, int col, int row, bool&) {
        const bool edit = col == 1 && !grid->Cells(0, row).isEmpty();
        if (!edit)
            grid->setEditorMode(false);
        grid->setEditing(edit);
    };
    grdForeign->OnSetEditText = [this](TqzStringGrid* grid, int, int, const QString&) {
        if (!m_loading)
            SetModified(Modified() || grid->IsChanged());
    };
    static_cast<QVBoxLayout*>(tabForeign->layout())->addWidget(grdForeign, 1);

    auto* checkLayout = tabCheck->layout();
    fraMemo = new qzo::sql::TfraMemo(tabCheck);
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    checkLayout->addWidget(fraMemo);

    connect(cmbConstType, &QComboBox::activated, this,
            [this] { platform::Guard([this] { cmbConstTypeChange(); }); });
    connect(chkEnabled, &QCheckBox::clicked, this, [this] { OnChange(); });
    connect(cmbTableName, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(cmbTableName, &QComboBox::activated, this,
            [this] { platform::Guard([this] { cmbTableNameExit(); }); });
    cmbTableName->installEventFilter(this);
    lstTabCol->installEventFilter(this);
    lstIdxCol->installEventFilter(this);
    txtTFind->installEventFilter(this);
    connect(btnInsAll, &QToolButton::clicked, this, [this] { btnInsAllClick(); });
    connect(btnIns, &QToolButton::clicked, this, [this] { btnInsClick(); });
    connect(btnDel, &QToolButton::clicked, this, [this] { btnDelClick(); });
    connect(btnDelAll, &QToolButton::clicked, this, [this] { btnDelAllClick(); });
    connect(btnTFind, &QToolButton::clicked, this, [this] { btnTFindClick(); });
    connect(lstTabCol, &QListWidget::itemDoubleClicked, this, [this] { btnInsClick(); });
    connect(lstIdxCol, &QListWidget::itemDoubleClicked, this, [this] { btnDelClick(); });
    connect(lstTabCol, &QListWidget::itemClicked, this, [this] { OnChange(); });
    connect(lstIdxCol, &QListWidget::itemClicked, this, [this] { OnChange(); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    return page;
}

bool TfrmConst::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        if (watched == cmbTableName)
            platform::Guard([this] { cmbTableNameExit(); });
        else if (watched == cmbRefSchema || watched == cmbRefTable || watched == cmbRefIndex)
            platform::Guard([this] { RefBoxExit(); });
    } else if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == lstTabCol && enter) {
            btnInsClick();
            return true;
        }
        if (watched == lstIdxCol && key == Qt::Key_Delete) {
            btnDelClick();
            return true;
        }
        if (watched == txtTFind && enter) {
            btnTFindClick();
            return true;
        }
    }
    return TfrmObjectEditor::eventFilter(watched, e);
}

int TfrmConst::DBVer() const {
    return OwnerForm() ? OwnerForm()->DBVer : 0;
}

QString TfrmConst::StorageBaseTableOwner() const {
    return cmbSchema->Text();
}

QString TfrmConst::StorageBaseTableName() const {
    return cmbTableName->Text();
}

int TfrmConst::ConstType() const {
    return cmbConstType->currentIndex();
}

int TfrmConst::DeleteRule() const {
    for (int i = 0; i < m_deleteRules.size(); ++i)
        if (m_deleteRules.at(i)->isChecked())
            return i;
    return -1;
}

void TfrmConst::SetDeleteRule(int index) {
    if (index >= 0 && index < m_deleteRules.size())
        m_deleteRules.at(index)->setChecked(true);
}

void TfrmConst::SetQueryTexts() {
    qryConst->SetSQL(ConstraintRowQuery(false, QString(), QString(), DBVer()));
    qryIndex->SetSQL(ConstraintIndexQuery(DBVer(), DBAModeOf(OwnerForm())));
    qryTabCol->SetSQL(ConstraintTableColumnsQuery());
    qryIdxCol->SetSQL(ConstraintColumnsQuery());
}

void TfrmConst::OpenConstRow() {
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    const bool literal =
        DBVer() >= qzo::app::release::kOracle12_1 && OCIVersion >= qzo::connection::kClient90;
    qryConst->Close();
    qryConst->SetSQL(ConstraintRowQuery(literal, schema, name, DBVer()));
    if (!literal) {
        qryConst->ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
        qryConst->ParamByName(QStringLiteral("CONST")).SetAsString(name);
    }
    qryConst->Open();
}

void TfrmConst::AfterNames() {
    SetQueryTexts();
    if (m_scriptMode) {
        // A table script's key storage follows the table editor's source mode.
        if (m_mode == TMode::storage)
            SourceMode = m_sourceMode;
        return;
    }
    grdForeign->setGridMode(TqzGridEditorMode::geAccess);
    grdForeign->setEditStyles(1, TqzGridEditStyle::geDropList);
}

void TfrmConst::AfterIsNew() {
    if (IsNew()) {
        cmbRefSchema->setText(m_schema);
        cmbConstType->setCurrentIndex(ctPrimary);
        ShowTypePage(ctPrimary);
    }
    cmbTableName->setText(FTableName);
    lstIdxCol->clear();
    lstTabCol->clear();
}

void TfrmConst::ChangedIsNew() {
    TfrmObjectEditor::ChangedIsNew();
    pnlObj->setEnabled(IsNew());
    // Only a key has an index to store.
    const int type = ConstType();
    pagObject->setTabVisible(pagObject->indexOf(tabStorage), type == ctPrimary || type == ctUnique);
}

void TfrmConst::OnChange() {
    if (!m_loading)
        SetModified(true);
}

void TfrmConst::LoadTableColumns() {
    qzo::platform::WaitCursor wait;
    lstTabCol->setUpdatesEnabled(false);
    const auto end = qScopeGuard([this] {
        qryTabCol->Close();
        lstTabCol->setUpdatesEnabled(true);
    });
    lstTabCol->clear();
    qryTabCol->Close();
    qryTabCol->ParamByName(QStringLiteral("OWNER")).SetAsString(cmbSchema->Text());
    qryTabCol->ParamByName(QStringLiteral("NAME")).SetAsString(cmbTableName->Text());
    m_boundTabName = cmbTableName->Text();
    qryTabCol->Open();
    for (; !qryTabCol->Eof(); qryTabCol->Next())
        lstTabCol->addItem(qryTabCol->Fields(0).AsString());
}

void TfrmConst::LoadKeyColumns() {
    qzo::platform::WaitCursor wait;
    lstIdxCol->setUpdatesEnabled(false);
    const auto end = qScopeGuard([this] {
        qryIdxCol->Close();
        lstIdxCol->setUpdatesEnabled(true);
    });
    lstIdxCol->clear();
    qryIdxCol->Close();
    qryIdxCol->ParamByName(QStringLiteral("OWNER")).SetAsString(cmbSchema->Text());
    qryIdxCol->ParamByName(QStringLiteral("NAME")).SetAsString(txtName->text());
    qryIdxCol->Open();
    for (; !qryIdxCol->Eof(); qryIdxCol->Next())
        lstIdxCol->addItem(qryIdxCol->FieldByName(QStringLiteral("COLUMN_NAME")).AsString());
}

void TfrmConst::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] {
        m_loading = false;
        SetModified(false);
    });
    m_loading = true;
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    m_deferrable = m_initiallyDeferred = m_noValidate = false;
    if (IsNew()) {
        fraStorage->Init(schema, name, true);
    } else {
        qzo::db::QueryCloser closer{*qryConst};
        OpenConstRow();
        if (qryConst->Eof()) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        }
        auto col = [&](int i) { return qryConst->Fields(i).AsString(); };
        const QString table = col(0);
        const QString type = col(1);
        const QString condition = col(2);
        const QString refOwner = col(3);
        const QString refName = col(4);
        const QString deleteRule = col(5);
        const QString status = col(6);
        m_deferrable = col(7) == QLatin1String("DEFERRABLE");
        m_initiallyDeferred = col(8) == QLatin1String("DEFERRED");
        // Only an enabled constraint that never checked the old rows keeps
        // that: one enabled in the editor checks them.
        m_noValidate = status == QLatin1String("ENABLED") && col(9) == QLatin1String("NOT VALIDATED");
        qryConst->Close();
        lstIdxCol->clear();
        lstTabCol->clear();
        cmbTableName->setText(table);
        fraStorage->Init(schema, name, false);
        if (type == QLatin1String("C"))
            fraMemo->txtSQL->SetText(condition);
        if (type == QLatin1String("U") || type == QLatin1String("P")) {
            cmbConstType->setCurrentIndex(type == QLatin1String("U") ? ctUnique : ctPrimary);
            qzo::db::QueryCloser indexCloser{*qryIndex};
            qryIndex->Close();
            qryIndex->ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
            qryIndex->ParamByName(QStringLiteral("NAME")).SetAsString(name);
            qryIndex->Open();
            if (!qryIndex->Eof()) {
                auto ix = [&](int i) { return qryIndex->Fields(i).AsString(); };
                fraStorage->txtPctFree->setText(ix(0));
                fraStorage->txtTrnInit->setText(ix(1));
                fraStorage->txtTrnMax->setText(ix(2));
                fraStorage->cmbTBS->setText(ix(3));
                SetSizeEdit(ix(4), fraStorage->txtInit, fraStorage->cmbInit);
                SetSizeEdit(ix(5), fraStorage->txtNext, fraStorage->cmbNext);
                fraStorage->txtMin->setText(ix(6));
                fraStorage->txtMax->setText(ix(7));
                fraStorage->txtPctInc->setText(ix(8));
                fraStorage->txtList->setText(ix(9));
                fraStorage->txtListG->setText(ix(10));
                fraStorage->cmbBufPool->setCurrentIndex(
                    fraStorage->cmbBufPool->findText(ix(11), Qt::MatchExactly));
                fraStorage->chkLogging->setChecked(ix(12) == QLatin1String("YES"));
                if (ix(13) == QLatin1String("SYS$SESSION"))
                    fraStorage->rdoSession->setChecked(true);
                else
                    fraStorage->rdoTransaction->setChecked(true);
            }
            qryIndex->Close();
            fraStorage->ShowDefine();
            LoadKeyColumns();
        }
        if (type == QLatin1String("R")) {
            cmbConstType->setCurrentIndex(ctForeign);
            cmbRefSchema->setText(refOwner);
            cmbRefIndex->setText(refName);
            m_gridRefSchema = refOwner;
            m_gridRefIndex = refName;
            SetDeleteRule(deleteRule == QLatin1String("CASCADE")    ? 0
                          : deleteRule == QLatin1String("SET NULL") ? 1
                                                                    : 2);
            grdForeign->setRowCount(2);
            for (int c = 0; c < 2; ++c)
                grdForeign->setCells(c, 1, QString());
            int rows = 0;
            {
                qzo::db::QueryCloser colCloser{*qryIdxCol};
                qryIdxCol->Close();
                qryIdxCol->ParamByName(QStringLiteral("OWNER")).SetAsString(refOwner);
                qryIdxCol->ParamByName(QStringLiteral("NAME")).SetAsString(refName);
                qryIdxCol->Open();
                for (; !qryIdxCol->Eof(); qryIdxCol->Next()) {
                    ++rows;
                    if (grdForeign->RowCount() <= rows)
                        grdForeign->setRowCount(rows + 1);
                    cmbRefTable->setText(qryIdxCol->FieldByName(QStringLiteral("TABLE_NAME")).AsString());
                    grdForeign->setCells(0, rows,
                                         qryIdxCol->FieldByName(QStringLiteral("COLUMN_NAME")).AsString());
                    grdForeign->setCells(1, rows, QString());
                }
            }
            grdForeign->setRowCount(rows + 1);
            {
                qzo::db::Query q(OwnerForm() ? OwnerForm()->dbsMain() : nullptr);
                q.SetSQL(ConstraintForeignColumnsQuery());
                q.ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
                q.ParamByName(QStringLiteral("NAME")).SetAsString(table);
                q.ParamByName(QStringLiteral("CONST")).SetAsString(name);
                q.Open();
                for (int n = 1; !q.Eof(); q.Next(), ++n)
                    if (n < grdForeign->RowCount())
                        grdForeign->setCells(1, n, q.Fields(0).AsString());
                q.Close();
            }
            grdForeign->setCurrentCell(1, 1);
        }
        if (type == QLatin1String("C"))
            cmbConstType->setCurrentIndex(ctCheck);
        chkEnabled->setChecked(status == QLatin1String("ENABLED"));
        cmbConstTypeChange();
    }
    fraStorage->Save();
    LoadTableColumns();
    grdForeign->Save();

    m_loadedSource.clear();
    if (!IsNew() && SourceMode == TSourceMode::smShow && m_mode == TMode::window) {
        // The definition as loaded, with its index's storage whatever the
        // display option says: it adds the constraint again when a re-creation
        // fails.
        const bool showStorage = G_Option.ShowStorageSource;
        G_Option.ShowStorageSource = true;
        const auto restore = qScopeGuard([v = showStorage] { G_Option.ShowStorageSource = v; });
        MakeCreateSource(m_loadedSource);
    }
}

void TfrmConst::ShowTypePage(int type) {
    QWidget* pages[] = {tabPrimary, tabUnique, tabForeign, tabCheck};
    if (type < 0 || type > 3)
        return;
    if (type == ctPrimary || type == ctUnique) {
        pages[type]->layout()->addWidget(pnlIndexTop);
        pages[type]->layout()->addWidget(pnlIndex);
    }
    pagType->setCurrentWidget(pages[type]);
    pagObject->setTabVisible(pagObject->indexOf(tabStorage), type == ctPrimary || type == ctUnique);
}

void TfrmConst::cmbConstTypeChange() {
    setUpdatesEnabled(false);
    const auto thaw = qScopeGuard([this] { setUpdatesEnabled(true); });
    const int type = ConstType();
    ShowTypePage(type);
    if (type == ctPrimary || type == ctUnique) {
        LoadTableColumns();
        LoadKeyColumns();
    } else if (type == ctCheck) {
        fraMemo->ShowData();
    }
    SetModified(true);
}

void TfrmConst::cmbTableNameExit() {
    const QString table = cmbTableName->Text();
    if (table == m_boundTabName || cmbSchema->Text().isEmpty() || table.isEmpty())
        return;
    LoadTableColumns();
    LoadKeyColumns();
}

void TfrmConst::RefBoxExit() {
    if (cmbRefSchema->Text().isEmpty() || cmbRefIndex->Text().isEmpty())
        return;
    // Leaving a box without changing the referenced key keeps the column pairs
    // the user has picked.
    if (cmbRefSchema->Text() == m_gridRefSchema && cmbRefIndex->Text() == m_gridRefIndex)
        return;
    m_gridRefSchema = cmbRefSchema->Text();
    m_gridRefIndex = cmbRefIndex->Text();
    qzo::platform::WaitCursor wait;
    qzo::db::QueryCloser closer{*qryIdxCol};
    grdForeign->Clear();
    grdForeign->setRowCount(2);
    grdForeign->setCurrentCell(0, 1);
    qryIdxCol->Close();
    qryIdxCol->ParamByName(QStringLiteral("OWNER")).SetAsString(cmbRefSchema->Text());
    qryIdxCol->ParamByName(QStringLiteral("NAME")).SetAsString(cmbRefIndex->Text());
    qryIdxCol->Open();
    int rows = 0;
    for (; !qryIdxCol->Eof(); qryIdxCol->Next()) {
        ++rows;
        if (grdForeign->RowCount() <= rows)
            grdForeign->setRowCount(rows + 1);
        grdForeign->setCells(0, rows, qryIdxCol->FieldByName(QStringLiteral("COLUMN_NAME")).AsString());
        grdForeign->setCells(1, rows, QString());
    }
    grdForeign->setRowCount(std::max(rows + 1, 2));
    if (rows == 0)
        for (int c = 0; c < grdForeign->ColCount(); ++c)
            grdForeign->setCells(c, grdForeign->RowCount() - 1, QString());
}

void TfrmConst::FillUsers(TqzComboBox* box) {
    ReplaceItems(box, UsersOf(OwnerForm(), false));
}

void TfrmConst::FillTables(TqzComboBox* box, const QString& schema) {
    QStringList names;
    if (auto* cw = qobject_cast<TfrmObject*>(OwnerForm())) {
        qzo::platform::WaitCursor wait;
        cw->GetObject(names, schema, QStringLiteral("TABLE"));
    }
    names.sort();
    ReplaceItems(box, names);
}

void TfrmConst::FillRefIndexes() {
    QStringList names;
    if (OwnerForm() && OwnerForm()->dbsMain()) {
        qzo::platform::WaitCursor wait;
        qzo::db::Query q(OwnerForm()->dbsMain());
        q.SetSQL(ConstraintReferenceKeyQuery());
        q.ParamByName(QStringLiteral("OWNER")).SetAsString(cmbRefSchema->Text());
        q.ParamByName(QStringLiteral("NAME")).SetAsString(cmbRefTable->Text());
        q.Open();
        for (; !q.Eof(); q.Next())
            names << q.Fields(0).AsString();
        q.Close();
    }
    const QSignalBlocker block(cmbRefIndex);
    const QString text = cmbRefIndex->Text();
    cmbRefIndex->clear();
    cmbRefIndex->addItems(names);
    cmbRefIndex->setText(text);
}

void TfrmConst::btnInsAllClick() {
    QStringList present = ListItems(lstIdxCol);
    for (const QString& column : ListItems(lstTabCol))
        if (!present.contains(column)) {
            present << column;
            lstIdxCol->addItem(column);
        }
    SetModified(true);
}

void TfrmConst::btnInsClick() {
    QStringList present = ListItems(lstIdxCol);
    for (int i = 0; i < lstTabCol->count(); ++i) {
        QListWidgetItem* item = lstTabCol->item(i);
        if (!item->isSelected() || present.contains(item->text()))
            continue;
        present << item->text();
        lstIdxCol->addItem(item->text());
    }
    SetModified(true);
}

void TfrmConst::btnDelClick() {
    for (int i = lstIdxCol->count() - 1; i >= 0; --i)
        if (lstIdxCol->item(i)->isSelected())
            delete lstIdxCol->takeItem(i);
    SetModified(true);
}

void TfrmConst::btnDelAllClick() {
    lstIdxCol->clear();
    SetModified(true);
}

void TfrmConst::btnTFindClick() {
    FindInListBox(txtTFind, lstTabCol);
}

void TfrmConst::MakeCreateSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    TConstCreate d;
    const QString schema = cmbSchema->Text();
    d.tablePrefix = GetSchemaPrefix(schema);
    d.table = cmbTableName->Text();
    d.name = txtName->text();
    QWidget* page = pagType->currentWidget();
    d.type = page == tabCheck     ? ctCheck
             : page == tabUnique  ? ctUnique
             : page == tabForeign ? ctForeign
                                  : ctPrimary;
    d.condition = fraMemo->txtSQL->Text();
    d.keyColumns = ListItems(lstIdxCol);
    if (d.type == ctPrimary || d.type == ctUnique) {
        d.usingIndex = ConstraintUsesIndexClause(G_Option.ShowStorageSource,
                                                 SourceMode == TSourceMode::smText, G_ScriptOption) ||
                       (fraStorage->MakesObject && fraStorage->ActiveStorageType() != TStorageType::ptNormal);
        if (d.usingIndex)
            fraStorage->GetSourceCreate(d.storage);
    }
    d.refPrefix = GetSchemaPrefixEx(cmbRefSchema->Text(), schema);
    d.refTable = cmbRefTable->Text();
    for (int r = 1; r < grdForeign->RowCount(); ++r)
        d.foreignRows << TForeignRow{grdForeign->Cells(0, r), grdForeign->Cells(1, r)};
    d.deleteRule = DeleteRule();
    d.enabled = chkEnabled->isChecked();
    d.deferrable = m_deferrable;
    d.initiallyDeferred = m_initiallyDeferred;
    d.noValidate = m_noValidate;
    lines << ConstraintCreateSource(d);
}

void TfrmConst::MakeDropSource(QStringList& lines) const {
    qzo::platform::WaitCursor wait;
    lines << ConstraintDropSource(cmbSchema->Text(), cmbTableName->Text(), txtName->text());
}

void TfrmConst::CheckInputs() {
    auto refuse = [this](const QString& text, QWidget* focus) {
        ShowMessageBox(text, mb::OK | mb::ICONWARNING);
        focus->setFocus();
        qzo::platform::Abort();
    };
    if (cmbTableName->IsNull())
        refuse(tr("テーブルを設定して下さい。"), cmbTableName);
    if (ConstType() == ctForeign) {
        if (cmbRefSchema->IsNull())
            refuse(tr("スキーマを設定して下さい。"), cmbRefSchema);
        if (cmbRefTable->IsNull())
            refuse(tr("親テーブルを設定して下さい。"), cmbRefTable);
        if (cmbRefIndex->IsNull())
            refuse(tr("インデックスを設定して下さい。"), cmbRefIndex);
        // Every referenced column needs its column of this table: the statement
        // would otherwise fail after the old constraint was dropped.
        bool any = false;
        for (int r = 1; r < grdForeign->RowCount(); ++r) {
            const QString ref = grdForeign->Cells(0, r);
            const QString own = grdForeign->Cells(1, r);
            if (!ref.isEmpty())
                any = true;
            if (!ref.isEmpty() && IsBlankText(own)) {
                grdForeign->setCurrentCell(1, r);
                refuse(tr("参照先項目 %1 に対応するテーブル項目名を設定して下さい。").arg(ref), grdForeign);
            }
        }
        if (!any)
            refuse(tr("参照先項目がありません。インデックスを確認して下さい。"), cmbRefIndex);
    }
    CheckNames();
    QWidget* page = pagType->currentWidget();
    if (page == tabPrimary || page == tabUnique) {
        if (lstIdxCol->count() == 0)
            refuse(tr("列を指定して下さい。"), lstIdxCol);
        fraStorage->Check();
    }
}

void TfrmConst::BuildStatements(QStringList& list) {
    if (!IsNew())
        MakeDropSource(list);
    // The key's index made again keeps its partitioning whatever the display
    // option says: without its clause it would come back not partitioned.
    fraStorage->MakesObject = true;
    const auto reset = qScopeGuard([this] { fraStorage->MakesObject = false; });
    MakeCreateSource(list);
}

bool TfrmConst::ConstraintExists() {
    qzo::db::QueryCloser closer{*qryConst};
    OpenConstRow();
    return !qryConst->Eof();
}

bool TfrmConst::AfterFailedRun() {
    // The constraint was dropped and not added again: it comes back as loaded.
    if (!IsNew())
        RestoreLoadedDefinition(
            OwnerForm(), [this] { return ConstraintExists(); }, m_loadedSource,
            tr("変更後の定義で追加できなかったため、制約を変更前の定義で追加し直しました。"));
    return false;
}

QString TfrmConst::DropStatement() const {
    return ConstraintDropStatement(cmbSchema->Text(), cmbTableName->Text(), txtName->text());
}

void TfrmConst::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream) {
    std::unique_ptr<TfrmConst> form(new TfrmConst(schema, objectName, QString(), TMode::script));
    form->Initialize(owner);
    // A script makes the key: its index keeps its partitioning also when the
    // script is taken while a table compiles, whose storage clauses follow
    // the display option.
    form->fraStorage->MakesObject = true;
    QStringList lines;
    form->MakeCreateSource(lines);
    WriteScript(lines, stream);
}

void TfrmConst::GetStorageScript(TqzForm* tableEditor, const QString& schema, const QString& objectName,
                                 QStringList& s) {
    std::unique_ptr<TfrmConst> form(
        new TfrmConst(schema, objectName, QString(), TMode::storage,
                      tableEditor ? tableEditor->SourceMode : TSourceMode::smShow));
    form->Initialize(tableEditor);
    const int type = form->ConstType();
    if (type != ctPrimary && type != ctUnique)
        return;
    // The table's CREATE makes the key: a partitioned index keeps its clause
    // whatever the display option says.
    form->fraStorage->MakesObject = true;
    QStringList lines;
    form->MakeCreateSource(lines);
    DeleteEmptyLines(lines);
    s << ConstraintStorageLines(lines);
}

}  // namespace qzo::editors
