#include "editors/index/index_editor.h"

#include "app/server_release.h"
#include "editors/common/editor_kit.h"

#include "app/catalog.h"
#include "app/connection_mgr.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_window.h"
#include "controls/code_assist_list.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "controls/print_dialog.h"
#include "controls/size_edit.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/ddl/ddl_connection.h"
#include "editors/ddl/ddl_preview.h"
#include "editors/index/index_source.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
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

constexpr int kObjType = 46;  // otIndex

QString ListText(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items.join(QLatin1Char('\n'));
}

const TObjectEditorKind& IndexKind() {
    static const TObjectEditorKind kind{QStringLiteral("INDEX - "), kObjType, QStringLiteral("INDEX"),
                                        QStringLiteral("DROP INDEX "), QStringLiteral("INDEX(&O)")};
    return kind;
}

}  // namespace

QString TfrmIndex::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(IndexKind(), owner, schema, objectName);
}

TfrmIndex* TfrmIndex::Open(TqzDBForm* owner, const QString& schema, const QString& objectName,
                           TOpenMode openMode, const QString& tableName) {
    return OpenForm<TfrmIndex>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                               tableName);
}

TfrmIndex::TfrmIndex(const QString& schema, const QString& objectName, TOpenMode openMode,
                     const QString& tableName, bool scriptMode)
    : TfrmObjectEditor(IndexKind(), schema, objectName, openMode, scriptMode), FTableName(tableName) {
    setObjectName(QStringLiteral("frmIndex"));
    resize(640, 480);
    BuildComponents();
}

TfrmIndex::~TfrmIndex() = default;

void TfrmIndex::BuildComponents() {
    actOutput = MakeAction("actOutput", tr("出力(&P)"), QString(), 36);
    actPrint = MakeAction("actPrint", tr("印刷(&P)"), QString(), 98);
    actSave = MakeAction("actSave", tr("ファイル保存(&S)"), QString(), 18);
    popOutput = new QMenu(this);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actPrint);
    popOutput->addAction(actSave);
    actOutput->setMenu(popOutput);
    AddToolAction(actOutput, "btnOutput");
    if (auto* b = qobject_cast<QToolButton*>(tolCmd->widgetForAction(actOutput)))
        b->setPopupMode(QToolButton::InstantPopup);
    mnuObject->insertAction(actDelete, actPrint);
    mnuObject->insertAction(actDelete, actSave);

    tabDefine = BuildDefinePage();
    AddPage(tabDefine, tr("定義情報"));
    tabSource = new QWidget;
    tabSource->setObjectName(QStringLiteral("tabSource"));
    auto* srcLayout = new QVBoxLayout(tabSource);
    srcLayout->setContentsMargins(0, 0, 0, 0);
    fraSourceMemo = new qzo::sql::TfraMemo(tabSource);
    fraSourceMemo->setObjectName(QStringLiteral("fraSourceMemo"));
    srcLayout->addWidget(fraSourceMemo);
    AddPage(tabSource, tr("ソース"));
    tabStorage = new QWidget;
    tabStorage->setObjectName(QStringLiteral("tabStorage"));
    auto* stoLayout = new QVBoxLayout(tabStorage);
    stoLayout->setContentsMargins(0, 0, 0, 0);
    fraStorage = new TfraStorage(tabStorage);
    stoLayout->addWidget(fraStorage);
    AddPage(tabStorage, tr("領域情報"));

    qryIndex = std::make_unique<TqzFormQuery>(this);
    qryTabCol = std::make_unique<TqzFormQuery>(this);
    qryIdxCol = std::make_unique<TqzFormQuery>(this);
    qryIdxExp = std::make_unique<TqzFormQuery>(this);

    connect(actPrint, &QAction::triggered, this, [this] {
        if (actOutputUpdate())
            platform::Guard([this] { actPrintExecute(); });
    });
    connect(actSave, &QAction::triggered, this, [this] {
        if (actOutputUpdate())
            platform::Guard([this] { actSaveExecute(); });
    });
    connect(txtName, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(fraSourceMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
}

QWidget* TfrmIndex::BuildDefinePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabDefine"));
    auto* layout = new QVBoxLayout(page);

    auto* top = new QWidget(page);
    top->setObjectName(QStringLiteral("pnlTop"));
    auto* grid = new QGridLayout(top);
    auto* typeLabel = new QLabel(tr("タイプ"), top);
    typeLabel->setObjectName(QStringLiteral("lblIndexType"));
    cmbIndexType = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, top);
    cmbIndexType->setObjectName(QStringLiteral("cmbIndexType"));
    chkUnique = new TqzCheckBox(tr("重複不可"), top);
    chkUnique->setObjectName(QStringLiteral("chkUnique"));
    chkBitmap = new TqzCheckBox(tr("ビットマップ"), top);
    chkBitmap->setObjectName(QStringLiteral("chkBitmap"));
    chkReverse = new TqzCheckBox(tr("逆キー"), top);
    chkReverse->setObjectName(QStringLiteral("chkReverse"));
    chkVisibility = new TqzCheckBox(tr("可視"), top);
    chkVisibility->setObjectName(QStringLiteral("chkVisibility"));
    chkVisibility->setChecked(true);
    chkVisibility->setVisible(false);
    auto* ownerBox = new TFillOnDropCombo(top);
    cmbTableOwner = ownerBox;
    cmbTableOwner->setObjectName(QStringLiteral("cmbTableOwner"));
    cmbTableOwner->setEditable(true);
    cmbTableOwner->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    ownerBox->onDropDown = [this] { FillUsers(cmbTableOwner); };
    auto* tableBox = new TFillOnDropCombo(top);
    cmbTableName = tableBox;
    cmbTableName->setObjectName(QStringLiteral("cmbTableName"));
    cmbTableName->setEditable(true);
    cmbTableName->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    tableBox->onDropDown = [this] { FillTables(); };
    lblTableName = new QLabel(tr("テーブル"), top);
    lblTableName->setObjectName(QStringLiteral("lblTableName"));
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(cmbIndexType, 0, 1);
    grid->addWidget(chkUnique, 0, 2);
    grid->addWidget(chkBitmap, 0, 3);
    grid->addWidget(chkReverse, 0, 4);
    grid->addWidget(chkVisibility, 0, 5);
    grid->addWidget(lblTableName, 1, 0);
    grid->addWidget(cmbTableOwner, 1, 1);
    grid->addWidget(cmbTableName, 1, 2, 1, 4);
    layout->addWidget(top);

    pagIndexType = new QStackedWidget(page);
    pagIndexType->setObjectName(QStringLiteral("pagIndexType"));
    tabNormal = new QWidget;
    tabNormal->setObjectName(QStringLiteral("tabNormal"));
    auto* normal = new QGridLayout(tabNormal);
    auto* idxLabel = new QLabel(tr("インデックスの列"), tabNormal);
    idxLabel->setObjectName(QStringLiteral("lblIdxCol"));
    auto* tabLabel = new QLabel(tr("テーブルの列"), tabNormal);
    tabLabel->setObjectName(QStringLiteral("lblTabCol"));
    txtTFind = new TqzStrEdit(tabNormal);
    txtTFind->setObjectName(QStringLiteral("txtTFind"));
    btnTFind = MakeButton(tabNormal, "btnTFind", tr("テーブルの列項目を検索"), 23);
    lstIdxCol = new TqzListBox(tabNormal);
    lstIdxCol->setObjectName(QStringLiteral("lstIdxCol"));
    lstIdxCol->setMultiSelect(true);
    lstTabCol = new TqzListBox(tabNormal);
    lstTabCol->setObjectName(QStringLiteral("lstTabCol"));
    lstTabCol->setMultiSelect(true);
    auto* bar = new QWidget(tabNormal);
    bar->setObjectName(QStringLiteral("tolColumn"));
    auto* barLayout = new QVBoxLayout(bar);
    btnIns = MakeButton(bar, "btnIns", tr("追加"), 32);
    btnDel = MakeButton(bar, "btnDel", tr("削除"), 33);
    barLayout->addStretch(1);
    barLayout->addWidget(btnIns);
    barLayout->addWidget(btnDel);
    barLayout->addStretch(1);
    auto* find = new QHBoxLayout;
    find->addWidget(tabLabel);
    find->addWidget(txtTFind, 1);
    find->addWidget(btnTFind);
    normal->addWidget(idxLabel, 0, 0);
    normal->addLayout(find, 0, 2);
    normal->addWidget(lstIdxCol, 1, 0);
    normal->addWidget(bar, 1, 1);
    normal->addWidget(lstTabCol, 1, 2);
    normal->setColumnStretch(0, 1);
    normal->setColumnStretch(2, 1);
    pagIndexType->addWidget(tabNormal);
    tabCluster = new QWidget;
    tabCluster->setObjectName(QStringLiteral("tabCluster"));
    pagIndexType->addWidget(tabCluster);
    tabFunc = new QWidget;
    tabFunc->setObjectName(QStringLiteral("tabFunc"));
    auto* funcLayout = new QVBoxLayout(tabFunc);
    funcLayout->setContentsMargins(0, 0, 0, 0);
    fraFuncMemo = new qzo::sql::TfraMemo(tabFunc);
    fraFuncMemo->setObjectName(QStringLiteral("fraFuncMemo"));
    funcLayout->addWidget(fraFuncMemo);
    pagIndexType->addWidget(tabFunc);
    layout->addWidget(pagIndexType, 1);

    connect(cmbIndexType, &QComboBox::activated, this,
            [this] { platform::Guard([this] { cmbIndexTypeSelect(true); }); });
    connect(chkUnique, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            chkBitmap->setChecked(false);
        OnChange();
    });
    connect(chkBitmap, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            chkUnique->setChecked(false);
        OnChange();
    });
    connect(chkReverse, &QCheckBox::clicked, this, [this] { OnChange(); });
    connect(chkVisibility, &QCheckBox::clicked, this, [this] { OnChange(); });
    connect(cmbTableOwner, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(cmbTableName, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(cmbTableName, &QComboBox::activated, this,
            [this] { platform::Guard([this] { cmbTableNameExit(); }); });
    connect(cmbTableOwner, &QComboBox::activated, this,
            [this] { platform::Guard([this] { cmbTableOwnerExit(); }); });
    cmbTableName->installEventFilter(this);
    cmbTableOwner->installEventFilter(this);
    lstTabCol->installEventFilter(this);
    lstIdxCol->installEventFilter(this);
    txtTFind->installEventFilter(this);
    connect(btnIns, &QToolButton::clicked, this, [this] { btnInsClick(); });
    connect(btnDel, &QToolButton::clicked, this, [this] { btnDelClick(); });
    connect(btnTFind, &QToolButton::clicked, this, [this] { btnTFindClick(); });
    connect(lstTabCol, &QListWidget::itemDoubleClicked, this, [this] { btnInsClick(); });
    connect(lstIdxCol, &QListWidget::itemDoubleClicked, this, [this] { btnDelClick(); });
    connect(fraFuncMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    return page;
}

bool TfrmIndex::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        if (watched == cmbTableName)
            platform::Guard([this] { cmbTableNameExit(); });
        else if (watched == cmbTableOwner)
            platform::Guard([this] { cmbTableOwnerExit(); });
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

int TfrmIndex::DBVer() const {
    return OwnerForm() ? OwnerForm()->DBVer : 0;
}

QString TfrmIndex::StorageBaseTableOwner() const {
    return cmbTableOwner->Text();
}

QString TfrmIndex::StorageBaseTableName() const {
    return cmbTableName->Text();
}

void TfrmIndex::SetQueryTexts() {
    TqzDBForm* cw = OwnerForm();
    const bool own = cw && cmbSchema->Text() == cw->UserName();
    qryIndex->Close();
    qryIndex->SetSQL(IndexRowQuery(DBVer(), DBAModeOf(cw), own));
    qryTabCol->SetSQL(IndexTableColumnsQuery());
    qryIdxCol->SetSQL(IndexColumnsQuery());
    qryIdxExp->SetSQL(IndexExpressionQuery());
}

void TfrmIndex::BindOwnerName(qzo::db::Query* q, const QString& owner, const QString& name) {
    if (auto* p = q->FindParam(QStringLiteral("OWNER")))
        p->SetAsString(owner);
    q->ParamByName(QStringLiteral("NAME")).SetAsString(name);
}

QWidget* TfrmIndex::FirstPage(int openMode) const {
    return openMode == omSource && !m_objectName.isEmpty() ? tabSource : tabDefine;
}

void TfrmIndex::AfterNames() {
    SetQueryTexts();
    if (m_scriptMode)
        return;
    m_loading = true;
    cmbIndexType->clear();
    for (int i = 0; i < IndexKindTexts().size(); ++i)
        cmbIndexType->addItem(IndexKindTexts().at(i), i);
    cmbIndexType->setCurrentIndex(0);
    chkUnique->setChecked(false);
    chkBitmap->setChecked(false);
    chkReverse->setChecked(false);
    chkVisibility->setChecked(true);
    cmbTableOwner->setText(cmbSchema->Text());
    cmbTableName->setText(FTableName);
    lstIdxCol->clear();
    fraFuncMemo->txtSQL->SetText(QString());
    m_loading = false;
}

TqzMemo* TfrmIndex::CodeAssistMemo() const {
    return fraSourceMemo->txtSQL;
}

void TfrmIndex::OnChange() {
    if (!m_loading)
        SetModified(true);
}

void TfrmIndex::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    const bool output = actOutputUpdate();
    actOutput->setEnabled(output);
    actPrint->setEnabled(output);
    actSave->setEnabled(output);
}

bool TfrmIndex::actOutputUpdate() const {
    return !Modified() && !IsNew();
}

int TfrmIndex::GetIndexKind() const {
    const int i = cmbIndexType->currentIndex();
    return i < 0 ? 0 : cmbIndexType->itemData(i).toInt();
}

QStringList TfrmIndex::ExpressionLines() const {
    return MemoLines(fraFuncMemo->txtSQL);
}

void TfrmIndex::LoadTableColumns() {
    const QString owner = cmbTableOwner->Text();
    const QString table = cmbTableName->Text();
    qzo::platform::WaitCursor wait;
    lstTabCol->setUpdatesEnabled(false);
    const auto end = qScopeGuard([this] {
        qryTabCol->Close();
        lstTabCol->setUpdatesEnabled(true);
    });
    lstTabCol->clear();
    lstIdxCol->clear();
    qryTabCol->Close();
    BindOwnerName(qryTabCol.get(), owner, table);
    m_boundTabOwner = owner;
    m_boundTabName = table;
    qryTabCol->Open();
    for (; !qryTabCol->Eof(); qryTabCol->Next())
        lstTabCol->addItem(qryTabCol->Fields(0).AsString());
}

void TfrmIndex::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] {
        m_loading = false;
        SetModified(false);
    });
    m_loading = true;
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    m_indexTypeOwner.clear();
    m_indexTypeName.clear();
    m_parameters.clear();
    m_compression.clear();
    if (IsNew()) {
        cmbTableNameExit();
    } else {
        SetQueryTexts();
        qzo::db::QueryCloser closer{*qryIndex};
        BindOwnerName(qryIndex.get(), schema, name);
        qryIndex->Open();
        if (qryIndex->Eof()) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        }
        auto col = [&](int i) { return qryIndex->Fields(i).AsString(); };
        cmbIndexType->clear();
        for (int i = 0; i < IndexKindTexts().size(); ++i)
            cmbIndexType->addItem(IndexKindTexts().at(i), i);
        cmbIndexType->setCurrentIndex(0);
        chkUnique->setChecked(false);
        chkBitmap->setChecked(false);
        chkReverse->setChecked(false);
        chkVisibility->setChecked(true);
        cmbTableOwner->setText(schema);
        cmbTableName->setText(FTableName);
        lstIdxCol->clear();
        fraFuncMemo->txtSQL->SetText(QString());

        const QString indexType = col(2);
        cmbIndexType->setCurrentIndex(IndexKindOf(col(1), indexType));
        chkUnique->setChecked(col(0) == QLatin1String("UNIQUE"));
        chkBitmap->setChecked(indexType.contains(QLatin1String("BITMAP")));
        chkReverse->setChecked(indexType.contains(QLatin1String("/REV")));
        cmbTableOwner->setText(col(3));
        cmbTableName->setText(col(4));

        fraStorage->txtPctFree->setText(col(5));
        fraStorage->txtTrnInit->setText(col(6));
        fraStorage->txtTrnMax->setText(col(7));
        fraStorage->cmbTBS->setText(col(8));
        SetSizeEdit(col(9), fraStorage->txtInit, fraStorage->cmbInit);
        SetSizeEdit(col(10), fraStorage->txtNext, fraStorage->cmbNext);
        fraStorage->txtMin->setText(col(11));
        fraStorage->txtMax->setText(col(12));
        fraStorage->txtPctInc->setText(col(13));
        fraStorage->txtList->setText(col(14));
        fraStorage->txtListG->setText(col(15));
        fraStorage->cmbBufPool->setCurrentIndex(fraStorage->cmbBufPool->findText(col(16), Qt::MatchExactly));
        fraStorage->chkLogging->setChecked(col(17) == QLatin1String("YES"));
        if (col(18) == QLatin1String("SYS$SESSION"))
            fraStorage->rdoSession->setChecked(true);
        else
            fraStorage->rdoTransaction->setChecked(true);
        const bool visible = col(19) == QLatin1String("VISIBLE");
        qryIndex->Close();
        // A domain index is made again only with its indextype: without it
        // the text would make another kind of index, or none on a LOB.
        if (indexType.contains(QLatin1String("DOMAIN")) && DBVer() >= qzo::app::release::kOracle8_1) {
            qzo::db::Query q(OwnerForm() ? OwnerForm()->dbsMain() : nullptr);
            q.SetSQL(IndexDomainQuery(DBAModeOf(OwnerForm())));
            BindOwnerName(&q, schema, name);
            qzo::db::QueryCloser domainCloser{q};
            q.Open();
            if (!q.Eof()) {
                m_indexTypeOwner = q.Fields(0).AsString();
                m_indexTypeName = q.Fields(1).AsString();
                m_parameters = q.Fields(2).AsString().trimmed();
            }
        }
        // An index made again (a rebuild, a table made again, a script) keeps
        // its compression and its partial indexing: without them it came back
        // uncompressed and indexing every partition.
        const QString compressionSql = IndexCompressionQuery(DBVer(), DBAModeOf(OwnerForm()));
        if (!compressionSql.isEmpty()) {
            qzo::db::Query q(OwnerForm() ? OwnerForm()->dbsMain() : nullptr);
            q.SetSQL(compressionSql);
            BindOwnerName(&q, schema, name);
            qzo::db::QueryCloser compressionCloser{q};
            q.Open();
            if (!q.Eof())
                m_compression = IndexCompressionClauses(q.Fields(0).AsString(), q.Fields(1).AsString(),
                                                        q.Fields(2).AsString());
        }
        fraStorage->Init(schema, name, false);
        fraStorage->ShowDefine();
        chkVisibility->setChecked(visible);

        LoadTableColumns();

        const int kind = GetIndexKind();
        if (kind != ikCluster) {
            QStringList expressions;
            qzo::db::QueryCloser closeExp{*qryIdxExp};
            qzo::db::QueryCloser closeCol{*qryIdxCol};
            qryIdxCol->Close();
            BindOwnerName(qryIdxCol.get(), schema, name);
            qryIdxCol->Open();
            for (; !qryIdxCol->Eof(); qryIdxCol->Next()) {
                const QString column = qryIdxCol->Fields(0).AsString();
                if (kind == ikTable) {
                    lstIdxCol->addItem(column);
                } else if (!column.contains(QLatin1String("SYS_NC"))) {
                    expressions << QLatin1Char('"') + column + QLatin1Char('"');
                } else {
                    qryIdxExp->Close();
                    BindOwnerName(qryIdxExp.get(), schema, name);
                    qryIdxExp->ParamByName(QStringLiteral("COLUMN_NAME")).SetAsString(column);
                    qryIdxExp->Open();
                    if (!qryIdxExp->Eof()) {
                        QString line = qryIdxExp->Fields(0).AsString().trimmed();
                        if (qryIdxExp->Fields(1).AsString() == QLatin1String("DESC"))
                            line += QStringLiteral(" DESC");
                        expressions << line;
                    }
                    qryIdxExp->Close();
                }
            }
            if (kind == ikFunction) {
                TqzMemo* memo = fraFuncMemo->txtSQL;
                memo->BeginUpdate();
                memo->SetText(expressions.join(QStringLiteral("\r\n")));
                memo->EndUpdate();
            }
        }
    }

    fraStorage->Init(schema, name, IsNew());
    chkVisibility->setVisible(DBVer() >= qzo::app::release::kOracle11);
    ApplyKind();
    cmbIndexType->Save();
    chkUnique->Save();
    chkBitmap->Save();
    chkReverse->Save();
    chkVisibility->Save();
    cmbTableOwner->Save();
    cmbTableName->Save();
    fraStorage->Save();
    FlstIdxColSave = ListText(lstIdxCol);
    FtxtFuncSave = fraFuncMemo->txtSQL->Text();
    fraFuncMemo->txtSQL->Save();

    m_loadedSource.clear();
    if (!IsNew() && SourceMode == TSourceMode::smShow) {
        // The definition as loaded, with its storage clauses whatever the
        // display option says: it re-creates the index when a rebuild fails.
        const bool showStorage = G_Option.ShowStorageSource;
        G_Option.ShowStorageSource = true;
        const auto restore = qScopeGuard([v = showStorage] { G_Option.ShowStorageSource = v; });
        MakeCreateSource(m_loadedSource);
    }
    TqzMemo* source = fraSourceMemo->txtSQL;
    source->SetText(QString());
    if (pagObject->currentWidget() == tabSource || SourceMode == TSourceMode::smText) {
        QStringList lines;
        MakeCreateSource(lines);
        source->SetText(lines.join(QStringLiteral("\r\n")));
        source->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        source->SetRowCol(0, 0);
    }
    source->Save();
}

void TfrmIndex::ApplyKind() {
    setUpdatesEnabled(false);
    const auto thaw = qScopeGuard([this] { setUpdatesEnabled(true); });
    const int kind = GetIndexKind();
    lblTableName->setText(kind == ikCluster ? tr("クラスタ") : tr("テーブル"));
    pagIndexType->setCurrentWidget(kind == ikCluster ? tabCluster : kind == ikFunction ? tabFunc : tabNormal);
    if (kind == ikFunction)
        fraFuncMemo->ShowData();
    const bool flags = kind != ikCluster;
    chkUnique->setEnabled(flags);
    chkBitmap->setEnabled(flags);
    chkReverse->setEnabled(flags);
    SetModified(true);
}

void TfrmIndex::cmbIndexTypeSelect(bool byUser) {
    if (byUser)
        cmbTableName->setText(QString());
    ApplyKind();
}

void TfrmIndex::cmbTableNameExit() {
    const QString table = cmbTableName->Text();
    if (table == m_boundTabName || cmbTableOwner->Text().isEmpty() || table.isEmpty())
        return;
    LoadTableColumns();
    fraStorage->ShowLocalPartInit();
}

void TfrmIndex::cmbTableOwnerExit() {
    const QString owner = cmbTableOwner->Text();
    if (owner == m_boundTabOwner || owner.isEmpty() || !cmbTableName->Text().isEmpty())
        return;
    LoadTableColumns();
    fraStorage->ShowLocalPartInit();
}

void TfrmIndex::FillUsers(TqzComboBox* box) {
    const QString text = box->Text();
    const QStringList users = UsersOf(OwnerForm(), false);
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(users);
    box->setText(text);
}

void TfrmIndex::FillTables() {
    QStringList names;
    if (auto* cw = qobject_cast<TfrmObject*>(OwnerForm())) {
        qzo::platform::WaitCursor wait;
        cw->GetObject(names, cmbTableOwner->Text(),
                      GetIndexKind() == ikCluster ? QStringLiteral("CLUSTER") : QStringLiteral("TABLE"));
    }
    names.sort();
    const QString text = cmbTableName->Text();
    const QSignalBlocker block(cmbTableName);
    cmbTableName->clear();
    cmbTableName->addItems(names);
    cmbTableName->setText(text);
}

void TfrmIndex::btnInsClick() {
    QStringList present = ListItems(lstIdxCol);
    for (int i = 0; i < lstTabCol->count(); ++i) {
        QListWidgetItem* item = lstTabCol->item(i);
        if (!item->isSelected() || present.contains(item->text()))
            continue;
        present << item->text();
        lstIdxCol->addItem(item->text());
        SetModified(true);
    }
}

void TfrmIndex::btnDelClick() {
    for (int i = lstIdxCol->count() - 1; i >= 0; --i)
        if (lstIdxCol->item(i)->isSelected()) {
            delete lstIdxCol->takeItem(i);
            SetModified(true);
        }
}

void TfrmIndex::btnTFindClick() {
    FindInListBox(txtTFind, lstTabCol);
}

void TfrmIndex::MakeCreateSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    TIndexCreate d;
    d.kind = GetIndexKind();
    d.unique = chkUnique->isChecked();
    d.bitmap = chkBitmap->isChecked();
    d.reverse = chkReverse->isChecked();
    d.visible = chkVisibility->isChecked();
    d.showVisibility = DBVer() >= qzo::app::release::kOracle11;
    d.indexPrefix = GetSchemaPrefix(cmbSchema->Text());
    d.name = txtName->text();
    d.tablePrefix = GetSchemaPrefixEx(cmbTableOwner->Text(), cmbSchema->Text());
    d.table = cmbTableName->Text();
    d.columns = ListItems(lstIdxCol);
    d.expressions = ExpressionLines();
    fraStorage->GetSourceCreate(d.storage);
    d.indexTypeOwner = m_indexTypeOwner;
    d.indexTypeName = m_indexTypeName;
    d.parameters = m_parameters;
    d.compression = m_compression;
    lines << IndexCreateSource(d);
}

bool TfrmIndex::NeedsRebuild() const {
    return IsNew() || SourceMode == TSourceMode::smText || pagObject->currentWidget() == tabSource ||
           fraStorage->IsCreate() || cmbIndexType->IsChanged() || chkUnique->IsChanged() ||
           chkBitmap->IsChanged() || chkReverse->IsChanged() || cmbTableOwner->IsChanged() ||
           cmbTableName->IsChanged() || ListText(lstIdxCol) != FlstIdxColSave ||
           fraFuncMemo->txtSQL->Text() != FtxtFuncSave;
}

void TfrmIndex::MakeAlterSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    QStringList clauses;
    fraStorage->GetSourceAlterN(clauses);
    QStringList partitions;
    fraStorage->GetSourceAlterP(partitions);
    lines << IndexAlterSource(cmbSchema->Text(), txtName->text(), clauses,
                              DBVer() >= qzo::app::release::kOracle11, chkVisibility->isChecked(), partitions,
                              fraStorage->ActiveStorageType() != TStorageType::ptNormal,
                              chkVisibility->IsChanged());
}

void TfrmIndex::MakeDropSource(QStringList& lines) const {
    lines << IndexDropSource(cmbSchema->Text(), txtName->text());
}

void TfrmIndex::CheckCompile() {
    auto refuse = [this](const QString& text, QWidget* focus) {
        ShowMessageBox(text, mb::OK | mb::ICONWARNING);
        focus->setFocus();
        qzo::platform::Abort();
    };
    QWidget* page = pagObject->currentWidget();
    const int kind = GetIndexKind();
    if (page == tabDefine) {
        if (cmbTableName->IsNull())
            refuse(tr("%1名を入力して下さい。").arg(lblTableName->text()), cmbTableName);
        if (kind == ikTable && lstIdxCol->count() == 0)
            refuse(tr("インデックス列を指定して下さい。"), lstIdxCol);
        if (kind == ikFunction && TrimBlank(fraFuncMemo->txtSQL->Text()).isEmpty())
            refuse(tr("式列を指定して下さい。"), fraFuncMemo->txtSQL);
    }
    if (page == tabStorage)
        fraStorage->Check();
    // The window writes a bitmap join index as one on its table alone, with
    // columns that are other tables': made again it would be dropped and then
    // refused, and so would its definition as loaded. Only the source page's
    // own text makes it again.
    if (!IsNew() && page != tabSource && NeedsRebuild() && IsJoinIndex())
        refuse(tr("ビットマップ結合インデックスは再作成できないため、この変更は実行できません。"
                  "ソースで定義を修正して下さい。"),
               pagObject);
}

void TfrmIndex::BuildStatements(QStringList& list) {
    const bool existing = !IsNew();
    m_dropped = false;
    if (pagObject->currentWidget() == tabSource) {
        // The source page runs its text after dropping the index: an unchanged
        // text would drop and re-create it for nothing.
        if (existing && fraSourceMemo->txtSQL->IsChanged()) {
            MakeDropSource(list);
            m_dropped = true;
            list << MemoLines(fraSourceMemo->txtSQL);
        }
        return;
    }
    const bool rebuild = NeedsRebuild();
    if (existing && rebuild) {
        MakeDropSource(list);
        m_dropped = true;
    }
    if (rebuild) {
        // The index made again keeps its partitioning whatever the display
        // option says.
        fraStorage->MakesObject = true;
        const auto reset = qScopeGuard([this] { fraStorage->MakesObject = false; });
        MakeCreateSource(list);
    } else {
        MakeAlterSource(list);
    }
}

bool TfrmIndex::IsJoinIndex() {
    return DBVer() >= qzo::app::release::kOracle9 &&
           HasRow(JoinIndexQuery(),
                  {{QStringLiteral("OWNER"), cmbSchema->Text()}, {QStringLiteral("NAME"), txtName->text()}});
}

bool TfrmIndex::IndexExists() {
    SetQueryTexts();
    BindOwnerName(qryIndex.get(), cmbSchema->Text(), txtName->text());
    qryIndex->Open();
    const bool found = !qryIndex->Eof();
    qryIndex->Close();
    return found;
}

bool TfrmIndex::AfterFailedRun() {
    // The index was dropped and not made again: it comes back as loaded.
    if (m_dropped)
        RestoreLoadedDefinition(
            OwnerForm(), [this] { return IndexExists(); }, m_loadedSource,
            tr("変更後の定義で作成できなかったため、索引を変更前の定義で作成し直しました。"));
    return false;
}

void TfrmIndex::LoadPage() {
    LoadDefinition();
    if (!m_scriptMode && pagObject->currentWidget() == tabSource) {
        fraSourceMemo->ShowData();
        fraSourceMemo->txtSQL->SetCodeAssistTarget(this);
    }
}

void TfrmIndex::actPrintExecute() {
    TfrmPrint::ShowWindow(cmbSchema->Text() + QLatin1Char('.') + txtName->text(), [this] { PrintScript(); });
}

void TfrmIndex::PrintScript() {
    QStringList lines;
    MakeCreateSource(lines);
    const QString title = cmbSchema->Text() + QLatin1Char('.') + txtName->text();
    TfrmPrint::BeginPrint();
    const auto end = qScopeGuard([] { TfrmPrint::EndPrint(); });
    TfrmPrint::PrintSource(title, lines, true);
}

void TfrmIndex::actSaveExecute() {
    const QString path = AskScriptFileName(this, cmbSchema->Text() + QLatin1Char('.') + txtName->text() +
                                                     QStringLiteral(".sql"));
    if (path.isEmpty())
        return;
    QStringList lines;
    MakeCreateSource(lines);
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    const auto result = qzo::platform::writeTextFile(path, text, GetFileEncoding());
    if (!result.ok) {
        QString message =
            tr("ファイルを書き込めませんでした。") + QStringLiteral("\r\n") + path + QStringLiteral("\r\n");
        message += result.unencodable.isEmpty()
                       ? result.error
                       : tr("文字コードで表せない文字があります: %1").arg(result.unencodable);
        throw qzo::platform::Exception(message);
    }
    ShowMessageBox(tr("スクリプトが出力されました。"), mb::OK | mb::ICONINFORMATION);
    G_Option.FileDir = QFileInfo(path).absolutePath();
}

void TfrmIndex::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream) {
    std::unique_ptr<TfrmIndex> form(new TfrmIndex(schema, objectName, omDefine, QString(), true));
    // A script makes the index: it keeps its partitioning also when it is
    // taken while a table compiles, whose storage clauses follow the display
    // option (a table made again takes its indexes' scripts).
    form->fraStorage->MakesObject = true;
    form->Initialize(owner);
    // A bitmap join index would be written as one on its table alone: a
    // script that could not make it again says so instead (a table made
    // again stops before its DROP, a table's script leaves it out).
    if (form->IsJoinIndex())
        throw qzo::platform::Exception(
            tr("ビットマップ結合インデックスのスクリプトは出力できません。\n%1.%2").arg(schema, objectName));
    WriteScript(MemoLines(form->fraSourceMemo->txtSQL), stream);
}

}  // namespace qzo::editors
