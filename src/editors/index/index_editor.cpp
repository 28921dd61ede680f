#include "editors/index/index_editor.h"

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
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace mb = qzo::platform::mb;
using namespace qzo::controls;
using namespace qzo::editors;

namespace {

constexpr int kObjType = 46;  // otIndex

QString ListText(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items.join(QLatin1Char('\n'));
}

QStringList MemoLines(const TqzMemo* memo) {
    QStringList lines = memo->Text().split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

}  // namespace

QString TfrmIndex::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return QStringLiteral("INDEX - ") + schema + QLatin1Char('.') + objectName + QStringLiteral(" @ ") +
           (owner ? owner->DatabaseName() : QString());
}

TfrmIndex* TfrmIndex::Open(TqzDBForm* owner, const QString& schema, const QString& objectName,
                           TOpenMode openMode, const QString& tableName) {
    return OpenForm<TfrmIndex>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                               tableName);
}

TfrmIndex::TfrmIndex(const QString& schema, const QString& objectName, TOpenMode openMode,
                     const QString& tableName, bool scriptMode)
    : m_schema(schema), m_objectName(objectName), m_openMode(openMode), FTableName(tableName),
      m_scriptMode(scriptMode) {
    setObjectName(QStringLiteral("frmIndex"));
    setWindowTitle(QStringLiteral("INDEX - 新規"));
    resize(640, 480);
    BuildComponents();
}

TfrmIndex::~TfrmIndex() = default;

void TfrmIndex::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    actCompile = MakeAction(this, "actCompile", QStringLiteral("作成(&C)"), QString(), 15);
    actOutput = MakeAction(this, "actOutput", QStringLiteral("出力(&P)"), QString(), 36);
    actPrint = MakeAction(this, "actPrint", QStringLiteral("印刷(&P)"), QString(), 98);
    actSave = MakeAction(this, "actSave", QStringLiteral("ファイル保存(&S)"), QString(), 18);
    actDelete = MakeAction(this, "actDelete", QStringLiteral("削除(&D)"), QString(), 41);
    actRefresh = MakeAction(this, "actRefresh", QStringLiteral("戻す(&R)"), QString(), 16);
    actExit = MakeAction(this, "actExit", QStringLiteral("終了(&X)"), QString(), 42);
    popOutput = new QMenu(this);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actPrint);
    popOutput->addAction(actSave);
    actOutput->setMenu(popOutput);

    pnlToolbarPersonalizeHeader = new QWidget(this);
    pnlToolbarPersonalizeHeader->setObjectName(QStringLiteral("pnlToolbarPersonalizeHeader"));
    auto* header = new QHBoxLayout(pnlToolbarPersonalizeHeader);
    header->setContentsMargins(0, 0, 0, 0);
    tolCmd = new QToolBar(pnlToolbarPersonalizeHeader);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const struct {
        QAction* action;
        const char* button;
    } buttons[] = {{actCompile, "btnCompile"},
                   {actOutput, "btnOutput"},
                   {actDelete, "btnDelete"},
                   {actRefresh, "btnRollback"},
                   {actExit, "btnExit"}};
    for (const auto& b : buttons) {
        tolCmd->addAction(b.action);
        if (auto* w = qobject_cast<QToolButton*>(tolCmd->widgetForAction(b.action))) {
            w->setObjectName(QString::fromLatin1(b.button));
            if (b.action == actOutput)
                w->setPopupMode(QToolButton::InstantPopup);
        }
    }
    tolCmd->addSeparator()->setObjectName(QStringLiteral("btnSep"));
    {
        const TNamePanel panel = AddNamePanel(tolCmd, header, pnlToolbarPersonalizeHeader, true);
        pnlName = panel.pnlName;
        cmbSchema = panel.cmbSchema;
        txtName = panel.txtName;
        pnlPersonalColor = panel.pnlPersonalColor;
        panel.cmbSchema->onDropDown = [this] { FillUsers(cmbSchema); };
    }
    layout->addWidget(pnlToolbarPersonalizeHeader);

    pagObject = new QTabWidget(this);
    pagObject->setObjectName(QStringLiteral("pagObject"));
    tabDefine = BuildDefinePage();
    pagObject->addTab(tabDefine, QStringLiteral("定義情報"));
    tabSource = new QWidget;
    tabSource->setObjectName(QStringLiteral("tabSource"));
    auto* srcLayout = new QVBoxLayout(tabSource);
    srcLayout->setContentsMargins(0, 0, 0, 0);
    fraSourceMemo = new qzo::sql::TfraMemo(tabSource);
    fraSourceMemo->setObjectName(QStringLiteral("fraSourceMemo"));
    srcLayout->addWidget(fraSourceMemo);
    pagObject->addTab(tabSource, QStringLiteral("ソース"));
    tabStorage = new QWidget;
    tabStorage->setObjectName(QStringLiteral("tabStorage"));
    auto* stoLayout = new QVBoxLayout(tabStorage);
    stoLayout->setContentsMargins(0, 0, 0, 0);
    fraStorage = new TfraStorage(tabStorage);
    stoLayout->addWidget(fraStorage);
    pagObject->addTab(tabStorage, QStringLiteral("領域情報"));
    layout->addWidget(pagObject, 1);

    mnuObject = new QMenu(QStringLiteral("INDEX(&O)"), this);
    SetMergedMenu(this, mnuObject);
    mnuObject->setObjectName(QStringLiteral("mnuObject"));
    mnuObject->addAction(actCompile);
    mnuObject->addAction(actPrint);
    mnuObject->addAction(actSave);
    mnuObject->addAction(actDelete);

    qryIndex = std::make_unique<TqzFormQuery>(this);
    qryTabCol = std::make_unique<TqzFormQuery>(this);
    qryIdxCol = std::make_unique<TqzFormQuery>(this);
    qryIdxExp = std::make_unique<TqzFormQuery>(this);
    qrySQL = std::make_unique<TqzFormQuery>(this);

    connect(actCompile, &QAction::triggered, this, [this] {
        if (actCompileUpdate())
            Guard([this] { Compile(); });
    });
    connect(actPrint, &QAction::triggered, this, [this] {
        if (actOutputUpdate())
            Guard([this] { actPrintExecute(); });
    });
    connect(actSave, &QAction::triggered, this, [this] {
        if (actOutputUpdate())
            Guard([this] { actSaveExecute(); });
    });
    connect(actDelete, &QAction::triggered, this, [this] { Guard([this] { actDeleteExecute(); }); });
    connect(actRefresh, &QAction::triggered, this, [this] { Guard([this] { Reload(); }); });
    connect(actExit, &QAction::triggered, this, [this] { Frame()->close(); });
    connect(txtName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!m_upperName || text == text.toUpper())
            return;
        const int pos = txtName->cursorPosition();
        txtName->setText(text.toUpper());
        txtName->setCursorPosition(pos);
    });
    connect(txtName, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(fraSourceMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(pagObject, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_switching)
            pagObjectChanging(m_page, index);
    });
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("tmrActions"));
    timer->setInterval(200);
    connect(timer, &QTimer::timeout, this, [this] { UpdateActions(); });
    timer->start();
}

QWidget* TfrmIndex::BuildDefinePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabDefine"));
    auto* layout = new QVBoxLayout(page);

    auto* top = new QWidget(page);
    top->setObjectName(QStringLiteral("pnlTop"));
    auto* grid = new QGridLayout(top);
    auto* typeLabel = new QLabel(QStringLiteral("タイプ"), top);
    typeLabel->setObjectName(QStringLiteral("lblIndexType"));
    cmbIndexType = new TqzComboBox(top);
    cmbIndexType->setObjectName(QStringLiteral("cmbIndexType"));
    cmbIndexType->setDropDownList(true);
    chkUnique = new TqzCheckBox(QStringLiteral("重複不可"), top);
    chkUnique->setObjectName(QStringLiteral("chkUnique"));
    chkBitmap = new TqzCheckBox(QStringLiteral("ビットマップ"), top);
    chkBitmap->setObjectName(QStringLiteral("chkBitmap"));
    chkReverse = new TqzCheckBox(QStringLiteral("逆キー"), top);
    chkReverse->setObjectName(QStringLiteral("chkReverse"));
    chkVisibility = new TqzCheckBox(QStringLiteral("可視"), top);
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
    lblTableName = new QLabel(QStringLiteral("テーブル"), top);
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
    auto* idxLabel = new QLabel(QStringLiteral("インデックスの列"), tabNormal);
    idxLabel->setObjectName(QStringLiteral("lblIdxCol"));
    auto* tabLabel = new QLabel(QStringLiteral("テーブルの列"), tabNormal);
    tabLabel->setObjectName(QStringLiteral("lblTabCol"));
    txtTFind = new TqzStrEdit(tabNormal);
    txtTFind->setObjectName(QStringLiteral("txtTFind"));
    btnTFind = MakeButton(tabNormal, "btnTFind", QStringLiteral("テーブルの列項目を検索"), 23);
    lstIdxCol = new TqzListBox(tabNormal);
    lstIdxCol->setObjectName(QStringLiteral("lstIdxCol"));
    lstIdxCol->setMultiSelect(true);
    lstTabCol = new TqzListBox(tabNormal);
    lstTabCol->setObjectName(QStringLiteral("lstTabCol"));
    lstTabCol->setMultiSelect(true);
    auto* bar = new QWidget(tabNormal);
    bar->setObjectName(QStringLiteral("tolColumn"));
    auto* barLayout = new QVBoxLayout(bar);
    btnIns = MakeButton(bar, "btnIns", QStringLiteral("追加"), 32);
    btnDel = MakeButton(bar, "btnDel", QStringLiteral("削除"), 33);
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
            [this] { Guard([this] { cmbIndexTypeSelect(true); }); });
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
    connect(cmbTableName, &QComboBox::activated, this, [this] { Guard([this] { cmbTableNameExit(); }); });
    connect(cmbTableOwner, &QComboBox::activated, this, [this] { Guard([this] { cmbTableOwnerExit(); }); });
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
            Guard([this] { cmbTableNameExit(); });
        else if (watched == cmbTableOwner)
            Guard([this] { cmbTableOwnerExit(); });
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
    return TqzForm::eventFilter(watched, e);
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

void TfrmIndex::AfterCreate() {
    SetObjType(kObjType);
    if (m_scriptMode) {
        cmbSchema->setText(m_schema);
        txtName->setText(m_objectName);
        SetQueryTexts();
        SourceMode = TSourceMode::smText;
        m_switching = true;
        pagObject->setCurrentWidget(tabDefine);
        m_switching = false;
        LoadDefinition();
        return;
    }
    CreateTaskButton();
    cmbSchema->setText(m_schema);
    m_upperName = m_objectName == m_objectName.toUpper();
    txtName->setText(m_objectName);
    SetQueryTexts();
    SetIsNew(m_objectName.isEmpty());
    m_switching = true;
    pagObject->setCurrentWidget(m_openMode == omSource && !IsNew() ? tabSource : tabDefine);
    m_switching = false;
    m_page = pagObject->currentIndex();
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
    if (qzConectionMgr && OwnerForm()) {
        QPalette p = pnlPersonalColor->palette();
        p.setColor(QPalette::Window,
                   ColorToQColor(qzConectionMgr->L_fncGetBackgroundColor(OwnerForm()->ConnectionKey())));
        pnlPersonalColor->setPalette(p);
    }
    pagObjectChange();
}

void TfrmIndex::ChangedIsNew() {
    const QString name = txtName->text();
    if (IsNew()) {
        setWindowTitle(QStringLiteral("INDEX - 新規"));
        SetTaskCaption(QStringLiteral("新規"));
    } else {
        setWindowTitle(CaptionOf(OwnerForm(), cmbSchema->Text(), name));
        SetTaskCaption(name);
    }
    if (Frame() != this)
        Frame()->setWindowTitle(windowTitle());
    pnlName->setEnabled(IsNew());
    pagObject->setTabVisible(pagObject->indexOf(tabSource), !IsNew());
    if (IsNew())
        txtName->setFocus();
    TqzForm::ChangedIsNew();
}

void TfrmIndex::OnChange() {
    if (!m_loading)
        SetModified(true);
}

void TfrmIndex::UpdateActions() {
    actCompile->setEnabled(actCompileUpdate());
    const bool output = actOutputUpdate();
    actOutput->setEnabled(output);
    actPrint->setEnabled(output);
    actSave->setEnabled(output);
    actDelete->setEnabled(actDeleteUpdate());
}

bool TfrmIndex::actCompileUpdate() const {
    return Modified() || pagObject->currentWidget() == tabSource;
}

bool TfrmIndex::actOutputUpdate() const {
    return !Modified() && !IsNew();
}

bool TfrmIndex::actDeleteUpdate() const {
    return !IsNew();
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
    struct End {
        TfrmIndex* self;
        ~End() {
            self->qryTabCol->Close();
            self->lstTabCol->setUpdatesEnabled(true);
        }
    } end{this};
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
    struct End {
        TfrmIndex* self;
        ~End() {
            self->m_loading = false;
            self->SetModified(false);
        }
    } end{this};
    m_loading = true;
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    if (IsNew()) {
        cmbTableNameExit();
    } else {
        SetQueryTexts();
        struct Closer {
            qzo::db::Query* q;
            ~Closer() { q->Close(); }
        } closer{qryIndex.get()};
        BindOwnerName(qryIndex.get(), schema, name);
        qryIndex->Open();
        if (qryIndex->Eof()) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(QStringLiteral("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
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
        fraStorage->Init(schema, name, false);
        fraStorage->ShowDefine();
        chkVisibility->setChecked(visible);

        LoadTableColumns();

        const int kind = GetIndexKind();
        if (kind != ikCluster) {
            QStringList expressions;
            struct Closer2 {
                TfrmIndex* self;
                ~Closer2() {
                    self->qryIdxCol->Close();
                    self->qryIdxExp->Close();
                }
            } closer2{this};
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
    chkVisibility->setVisible(DBVer() > 109999);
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
        struct Restore {
            bool v;
            ~Restore() { G_Option.ShowStorageSource = v; }
        } restore{showStorage};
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
    struct Thaw {
        QWidget* w;
        ~Thaw() { w->setUpdatesEnabled(true); }
    } thaw{this};
    const int kind = GetIndexKind();
    lblTableName->setText(kind == ikCluster ? QStringLiteral("クラスタ") : QStringLiteral("テーブル"));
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
    d.showVisibility = DBVer() > 109999;
    d.indexPrefix = GetSchemaPrefix(cmbSchema->Text());
    d.name = txtName->text();
    d.tablePrefix = GetSchemaPrefixEx(cmbTableOwner->Text(), cmbSchema->Text());
    d.table = cmbTableName->Text();
    d.columns = ListItems(lstIdxCol);
    d.expressions = ExpressionLines();
    fraStorage->GetSourceCreate(d.storage);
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
    lines << IndexAlterSource(cmbSchema->Text(), txtName->text(), clauses, DBVer() > 109999,
                              chkVisibility->isChecked(), partitions);
}

void TfrmIndex::MakeDropSource(QStringList& lines) const {
    lines << IndexDropSource(cmbSchema->Text(), txtName->text());
}

void TfrmIndex::Compile() {
    CommitActiveControl();
    auto refuse = [this](const QString& text, QWidget* focus) {
        ShowMessageBox(text, mb::OK | mb::ICONWARNING);
        focus->setFocus();
        qzo::platform::Abort();
    };
    if (txtName->IsNull())
        refuse(QStringLiteral("名前を入力して下さい。"), txtName);
    if (cmbSchema->IsNull())
        refuse(QStringLiteral("スキーマ名を入力して下さい。"), cmbSchema);
    QWidget* page = pagObject->currentWidget();
    const int kind = GetIndexKind();
    if (page == tabDefine) {
        if (cmbTableName->IsNull())
            refuse(lblTableName->text() + QStringLiteral("名を入力して下さい。"), cmbTableName);
        if (kind == ikTable && lstIdxCol->count() == 0)
            refuse(QStringLiteral("インデックス列を指定して下さい。"), lstIdxCol);
        if (kind == ikFunction && TrimBlank(fraFuncMemo->txtSQL->Text()).isEmpty())
            refuse(QStringLiteral("式列を指定して下さい。"), fraFuncMemo->txtSQL);
    }
    if (page == tabStorage)
        fraStorage->Check();

    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    const bool existing = !IsNew();
    QStringList list;
    bool dropped = false;
    if (page == tabSource) {
        // The source page runs its text after dropping the index: an unchanged
        // text would drop and re-create it for nothing.
        if (existing && fraSourceMemo->txtSQL->IsChanged()) {
            MakeDropSource(list);
            dropped = true;
            list << MemoLines(fraSourceMemo->txtSQL);
        }
    } else {
        const bool rebuild = NeedsRebuild();
        if (existing && rebuild) {
            MakeDropSource(list);
            dropped = true;
        }
        if (rebuild)
            MakeCreateSource(list);
        else
            MakeAlterSource(list);
    }
    if (TrimBlank(list.join(QLatin1Char('\n'))).isEmpty()) {
        ShowMessageBox(QStringLiteral("変更箇所が見つかりませんでした。"), mb::OK | mb::ICONWARNING);
        SetIsNew(false);
        pagObjectChange();
        return;
    }
    qzo::app::TDDLScript script;
    script.AppendLines(list);
    if (!qzo::app::catalog().Get<qzo::app::SvcShowDDL>()(script, schema, name))
        return;
    auto* cw = qobject_cast<TfrmObject*>(OwnerForm());
    std::exception_ptr error;
    bool failed = false;
    try {
        if (existing && cw)
            cw->SaveBeforeSource(schema, name, kObjType);
        failed = qzo::app::catalog().Get<qzo::app::SvcRunDDL>()(OwnerForm(), script) > 0;
    } catch (...) {
        failed = true;
        error = std::current_exception();
    }
    if (dropped && failed)
        Guard([this] { RestoreAfterFailedRebuild(); });
    if (error) {
        qzo::platform::handleException(error);
        return;
    }
    try {
        if (cw)
            cw->SaveAfterSource(schema, name, kObjType);
        SetIsNew(false);
        pagObjectChange();
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
}

bool TfrmIndex::IndexExists() {
    SetQueryTexts();
    BindOwnerName(qryIndex.get(), cmbSchema->Text(), txtName->text());
    qryIndex->Open();
    const bool found = !qryIndex->Eof();
    qryIndex->Close();
    return found;
}

void TfrmIndex::RestoreAfterFailedRebuild() {
    RestoreLoadedDefinition(
        OwnerForm(), [this] { return IndexExists(); }, m_loadedSource,
        QStringLiteral("変更後の定義で作成できなかったため、索引を変更前の定義で作成し直しました。"));
}

void TfrmIndex::Reload() {
    if (Modified() && ShowMessageBox(QStringLiteral("全ての変更を取り消しますか？"),
                                     mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    pagObjectChange();
}

void TfrmIndex::pagObjectChanging(int from, int to) {
    if (Modified() && !qzo::editors::LeaveModifiedPage(this, pagObject, from, to, m_switching,
                                                       [this] { Guard([this] { Compile(); }); }))
        return;
    m_page = pagObject->currentIndex();
    Guard([this] { pagObjectChange(); });
}

void TfrmIndex::pagObjectChange() {
    setUpdatesEnabled(false);
    struct Thaw {
        QWidget* w;
        ~Thaw() { w->setUpdatesEnabled(true); }
    } thaw{this};
    LoadDefinition();
    if (pagObject->currentWidget() == tabSource) {
        fraSourceMemo->ShowData();
        fraSourceMemo->txtSQL->SetCodeAssistTarget(this);
    }
    UpdateActions();
}

void TfrmIndex::actDeleteExecute() {
    if (!actDeleteUpdate())
        return;
    if (ShowMessageBox(QStringLiteral("オブジェクトを削除しますか？"),
                       mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES)
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(IndexDropStatement(cmbSchema->Text(), txtName->text()));
    }
    ShowMessageBox(QStringLiteral("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
}

void TfrmIndex::actPrintExecute() {
    TfrmPrint::ShowWindow(cmbSchema->Text() + QLatin1Char('.') + txtName->text(), [this] { PrintScript(); });
}

void TfrmIndex::PrintScript() {
    QStringList lines;
    MakeCreateSource(lines);
    const QString title = cmbSchema->Text() + QLatin1Char('.') + txtName->text();
    TfrmPrint::BeginPrint();
    struct End {
        ~End() { TfrmPrint::EndPrint(); }
    } end;
    TfrmPrint::PrintSource(title, lines, true);
}

void TfrmIndex::actSaveExecute() {
    QFileDialog dialog(this, QStringLiteral("名前を付けて保存"));
    dialog.setObjectName(QStringLiteral("dlgSave"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({QStringLiteral("SQLファイル(*.sql)"), QStringLiteral("すべてのファイル(*.*)")});
    if (!G_Option.FileDir.isEmpty())
        dialog.setDirectory(G_Option.FileDir);
    dialog.selectFile(cmbSchema->Text() + QLatin1Char('.') + txtName->text() + QStringLiteral(".sql"));
    if (qzo::platform::execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = DDLSaveFileName(dialog.selectedFiles().first());
    QStringList lines;
    MakeCreateSource(lines);
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    const auto result = qzo::platform::writeTextFile(path, text, GetFileEncoding());
    if (!result.ok) {
        QString message =
            QStringLiteral("ファイルを書き込めませんでした。\r\n") + path + QStringLiteral("\r\n");
        message += result.unencodable.isEmpty()
                       ? result.error
                       : QStringLiteral("文字コードで表せない文字があります: ") + result.unencodable;
        throw qzo::platform::Exception(message);
    }
    ShowMessageBox(QStringLiteral("スクリプトが出力されました。"), mb::OK | mb::ICONINFORMATION);
    G_Option.FileDir = QFileInfo(path).absolutePath();
}

void TfrmIndex::Guard(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
}

void TfrmIndex::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    for (QToolButton* b : tolCmd->findChildren<QToolButton*>())
        if (b->defaultAction() && b->objectName().startsWith(QLatin1String("btn")))
            b->setMinimumWidth(78);
}

bool TfrmIndex::event(QEvent* e) {
    if (e->type() == TqzCodeAssistRequestEvent::eventType()) {
        auto* request = static_cast<TqzCodeAssistRequestEvent*>(e);
        if (TqzDBForm* cw = OwnerForm())
            Guard([&] {
                GetCodeAssistList(fraSourceMemo->txtSQL, this, qrySQL.get(), cw->UserName(), cw->DBVer,
                                  DBAModeOf(cw), int(request->wParam()), int(request->lParam()));
            });
        return true;
    }
    return TqzForm::event(e);
}

void TfrmIndex::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream) {
    std::unique_ptr<TfrmIndex> form(new TfrmIndex(schema, objectName, omDefine, QString(), true));
    form->Initialize(owner);
    QStringList lines = MemoLines(form->fraSourceMemo->txtSQL);
    DeleteEmptyLines(lines);
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    const bool memory = qobject_cast<QBuffer*>(stream) != nullptr;
    const auto encoding = memory ? qzo::platform::TextEncoding::Utf16LE : GetFileEncoding();
    const QByteArray bytes = qzo::platform::encodeText(text, encoding).bytes;
    if (stream->write(bytes) != bytes.size())
        throw qzo::platform::Exception(QStringLiteral("スクリプトを書き込めませんでした。"));
}
