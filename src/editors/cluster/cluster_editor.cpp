/*
 * Edits a table cluster on four pages: key columns with attributes, source text, storage, and the
 * tables in the cluster. LoadDefinition fills the widgets from the server and then calls Save on
 * them, which sets the state that the IsChanged tests in NeedsRebuild and MakeAlterSource compare
 * with. CheckCompile has to run before BuildStatements, which makes no checks of its own and
 * writes either a DROP with a new CREATE or an ALTER. The column grid has a header row and keeps
 * one empty row at its end; loading, typing, deleting and moving rows all depend on that shape.
 */
#include "editors/cluster/cluster_editor.h"

#include "app/commit_question.h"
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/size_text.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "connection/connection_sql.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/size_edit.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/ddl_connection.h"
#include "editors/storage/storage_sql.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

namespace {

const QStringList kSizeUnits{"TB", "GB", "MB", "KB", "B"};

// The text of a field, null as empty.
QVariant FieldVariant(qzo::db::Field& f) {
    return f.IsNull() ? QVariant() : QVariant(f.AsString());
}

}  // namespace

// One static object serves every caller, so the reference stays good for the rest of the program's
// run.
const TObjectEditorKind& TfrmCluster::ClusterKind() {
    static const TObjectEditorKind kind{QStringLiteral("CLUSTER - "), otCluster, QStringLiteral("CLUSTER"),
                                        QStringLiteral("DROP CLUSTER "), QStringLiteral("CLUSTER(&O)")};
    return kind;
}

QString TfrmCluster::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(ClusterKind(), owner, schema, objectName);
}

TfrmCluster* TfrmCluster::Open(TqzDBForm* owner, const QString& schema, const QString& objectName,
                               int openMode) {
    return OpenForm<TfrmCluster>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                                 false);
}

// Works on a form built in script mode, where LoadPage stops after the definition and the text is
// then read out of the source memo. The unique_ptr destroys the form even when loading throws.
void TfrmCluster::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                            QIODevice* stream) {
    std::unique_ptr<TfrmCluster> form(new TfrmCluster(schema, objectName, omDefine, true));
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraMemo->txtSQL), stream);
}

TfrmCluster::TfrmCluster(const QString& schema, const QString& objectName, int openMode, bool scriptMode)
    : TfrmObjectEditor(ClusterKind(), schema, objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmCluster"));
    resize(640, 440);
    BuildPages();
}

TfrmCluster::~TfrmCluster() = default;

void TfrmCluster::BuildPages() {
    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defineLayout = new QVBoxLayout(tabDefine);
    defineLayout->setContentsMargins(2, 2, 2, 2);

    tolField = new QToolBar(tabDefine);
    tolField->setObjectName(QStringLiteral("tolField"));
    // The hints are the captions too: the moves also stand in the window's menu.
    btnIns = MakeAction("btnIns", tr("列の追加"), tr("列の追加"), 39);
    btnDel = MakeAction("btnDel", tr("列の削除"), tr("列の削除"), 40);
    actColUp = MakeAction("actColUp", tr("上へ移動"), tr("上へ移動"), 35);
    actColDown = MakeAction("actColDown", tr("下へ移動"), tr("下へ移動"), 36);
    for (QAction* a : {btnIns, btnDel, actColUp, actColDown})
        tolField->addAction(a);
    // The tool bar makes its own button for each action, and the button does not take over the
    // action's object name, so it is named separately.
    if (QWidget* w = tolField->widgetForAction(actColUp))
        w->setObjectName(QStringLiteral("btnColUp"));
    if (QWidget* w = tolField->widgetForAction(actColDown))
        w->setObjectName(QStringLiteral("btnColDown"));
    defineLayout->addWidget(tolField);

    grdColumn = new TqzStringGrid(tabDefine);
    grdColumn->setObjectName(QStringLiteral("grdColumn"));
    grdColumn->setColCount(3);
    grdColumn->setFixedCols(0);
    grdColumn->setFixedRows(1);
    // The header and one empty row, the smallest form of the grid: a new cluster starts with it,
    // and grdColumnSetEditText adds rows from there.
    grdColumn->setRowCount(2);
    grdColumn->setHeader({tr("クラスタキー列名"), tr("型"), tr("長さ")});
    grdColumn->setColumnWidth(0, 294);
    grdColumn->setColumnWidth(1, 100);
    grdColumn->setColumnWidth(2, 100);
    grdColumn->verticalHeader()->setDefaultSectionSize(18);
    grdColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdColumn->setEditing(true);
    grdColumn->setGridMode(TqzGridEditorMode::geAccess);
    grdColumn->setEditStyles(1, TqzGridEditStyle::gePickList);
    defineLayout->addWidget(grdColumn, 1);

    auto* attributes = new QWidget(tabDefine);
    attributes->setObjectName(QStringLiteral("pnlAttribute"));
    auto* grid = new QGridLayout(attributes);
    auto label = [attributes](const char* name, const QString& text) {
        auto* l = new QLabel(text, attributes);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    lblType = label("lblType", tr("タイプ"));
    rdoIndex = new TqzRadioButton(tr("索引"), attributes);
    rdoIndex->setObjectName(QStringLiteral("rdoIndex"));
    rdoIndex->setChecked(true);
    rdoHash = new TqzRadioButton(tr("ハッシュ"), attributes);
    rdoHash->setObjectName(QStringLiteral("rdoHash"));
    lblHashKey = label("lblHashKey", tr("ハッシュキー値"));
    txtHashKey = new TqzNumEdit(attributes);
    txtHashKey->setObjectName(QStringLiteral("txtHashKey"));
    lblHashis = label("lblHashis", tr("ハッシュ関数"));
    txtHashis = new TqzStrEdit(attributes);
    txtHashis->setObjectName(QStringLiteral("txtHashis"));
    // Matches the index type checked above. From here on LoadDefinition and rdoHashClick keep
    // these four in step with rdoHash.
    for (QWidget* w : std::initializer_list<QWidget*>{lblHashKey, txtHashKey, lblHashis, txtHashis})
        w->setEnabled(false);
    lblClusterSize = label("lblClusterSize", tr("サイズ"));
    txtSize = new TqzNumEdit(attributes);
    txtSize->setObjectName(QStringLiteral("txtSize"));
    cmbSize = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, attributes);
    cmbSize->setObjectName(QStringLiteral("cmbSize"));
    cmbSize->addItems(kSizeUnits);
    cmbSize->setMaxVisibleItems(20);
    // No unit is chosen until one is loaded or picked; Values passes that on as -1.
    cmbSize->setCurrentIndex(-1);
    chkCache = new TqzCheckBox(tr("キャッシュ"), attributes);
    chkCache->setObjectName(QStringLiteral("chkCache"));
    grid->addWidget(lblType, 0, 0);
    grid->addWidget(rdoIndex, 0, 1);
    grid->addWidget(rdoHash, 0, 2);
    grid->addWidget(lblHashKey, 1, 0);
    grid->addWidget(txtHashKey, 1, 1, 1, 2);
    grid->addWidget(lblHashis, 1, 3);
    grid->addWidget(txtHashis, 1, 4, 1, 3);
    grid->addWidget(lblClusterSize, 2, 0);
    grid->addWidget(txtSize, 2, 1);
    grid->addWidget(cmbSize, 2, 2);
    grid->addWidget(chkCache, 2, 3);
    grid->setColumnStretch(4, 1);
    defineLayout->addWidget(attributes);
    AddPage(tabDefine, tr("定義情報"));

    fraMemo = new qzo::sql::TfraMemo;
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    tabSource = AddFramePage("tabSource", tr("ソース"), fraMemo);
    fraStorage = new TfraStorage;
    tabStorage = AddFramePage("tabStorage", tr("領域情報"), fraStorage);
    lstTable = new TqzListView;
    lstTable->setObjectName(QStringLiteral("lstTable"));
    lstTable->setHeaderLabels({tr("テーブル名"), tr("テーブル列名"), tr("クラスタ列名")});
    lstTable->setColumnWidth(0, 200);
    lstTable->setColumnWidth(1, 120);
    lstTable->setColumnWidth(2, 100);
    lstTable->setRootIsDecorated(false);
    lstTable->setMultiSelect(true);
    lstTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabTable = AddFramePage("tabTable", tr("テーブル"), lstTable);

    mnuObject->addSeparator();
    mnuObject->addAction(actColUp);
    mnuObject->addAction(actColDown);

    // Each statement has its own query because they overlap: LoadDefinition reads the hash
    // expression, the length semantics and the columns while the row of qryCluster is still in
    // use.
    qryCluster = std::make_unique<TqzFormQuery>(this);
    qryHash = std::make_unique<TqzFormQuery>(this);
    qryColumn = std::make_unique<TqzFormQuery>(this);
    qryTable = std::make_unique<TqzFormQuery>(this);
    qryLenSem = std::make_unique<TqzFormQuery>(this);

    grdColumn->OnGetPickListitems = [this](int c, int r, QStringList& items) {
        grdColumnGetPickListitems(c, r, items);
    };
    grdColumn->OnSelectCell = [this](TqzStringGrid*, int c, int r, bool&) { grdColumnSelectCell(c, r); };
    // Whether a cell takes input is decided for each cell the cursor moves to,
    // not only when the grid gains the focus.
    connect(grdColumn->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (current.isValid())
                    grdColumnSelectCell(grdColumn->Col(), grdColumn->Row());
            });
    grdColumn->OnSetEditText = [this](TqzStringGrid*, int c, int r, const QString& v) {
        grdColumnSetEditText(c, r, v);
    };
    grdColumn->OnShowEditor = [this](TqzStringGrid*, int c, int, TqzInplaceEditor* editor) {
        // Names and types are typed in upper case unless lower-case names are in use. The length
        // column is left as typed.
        const bool upper = c != 2 && !UseLowerName();
        editor->setCharCase(upper ? TqzInplaceEditor::TEditCharCase::ecUpperCase
                                  : TqzInplaceEditor::TEditCharCase::ecNormal);
    };
    // The name column is fitted to the width of the viewport, so the filter watches the viewport
    // and not the grid around it.
    grdColumn->viewport()->installEventFilter(this);

    connect(btnIns, &QAction::triggered, this, [this] { btnInsClick(); });
    connect(btnDel, &QAction::triggered, this, [this] { btnDelClick(); });
    // The test is repeated here because the enabled state of the action is only as fresh as the
    // last UpdateActions.
    connect(actColUp, &QAction::triggered, this, [this] {
        if (actColUpUpdate())
            actColUpExecute();
    });
    connect(actColDown, &QAction::triggered, this, [this] {
        if (actColDownUpdate())
            actColDownExecute();
    });
    // The clicked signal comes from the user alone. The setChecked calls in LoadDefinition do not
    // raise it, so a load does not run rdoHashClick.
    for (TqzRadioButton* r : {rdoIndex, rdoHash})
        connect(r, &QRadioButton::clicked, this, [this] { rdoHashClick(); });
    connect(txtHashis, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Upper-case entry, as the name boxes.
        if (text == text.toUpper())
            return;
        // setText puts the cursor at the end, which would break typing in the middle of the
        // expression, so the position is put back. It raises no textEdited, so this handler does
        // not call itself.
        const int pos = txtHashis->cursorPosition();
        txtHashis->setText(text.toUpper());
        txtHashis->setCursorPosition(pos);
    });
    // textChanged also fires for text set by the program, so a load runs OnChange many times. The
    // guard in LoadDefinition clears the modified mark afterwards.
    for (TqzStrEdit* e : {static_cast<TqzStrEdit*>(txtHashKey), txtHashis, static_cast<TqzStrEdit*>(txtSize)})
        connect(e, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(cmbSize, &QComboBox::currentIndexChanged, this, [this] { OnChange(); });
    connect(chkCache, &QCheckBox::clicked, this, [this] { OnChange(); });
    connect(txtName, &QLineEdit::textEdited, this, [this] { OnChange(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(fraStorage, &TfraStorage::Changed, this, [this] { OnChange(); });
}

void TfrmCluster::SetQueryTexts() {
    // Without an owner form the version counts as 0. The text of qryTable is not set here: it
    // depends on the schema and the DBA mode, and LoadTableList sets it before each read.
    const int dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
    qryCluster->SetSQL(ClusterQuery(dbVer));
    qryHash->SetSQL(ClusterHashQuery());
    qryColumn->SetSQL(ClusterColumnQuery(dbVer));
}

void TfrmCluster::AfterNames() {
    SetQueryTexts();
}

QWidget* TfrmCluster::FirstPage(int openMode) const {
    // A new cluster has no source page yet.
    return openMode == omSource && !m_objectName.isEmpty() ? tabSource : tabDefine;
}

TqzMemo* TfrmCluster::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

// The query must have its SQL text before this runs, as the parameters are looked up by name. Pass
// withOwner only for a statement that has an OWNER parameter.
void TfrmCluster::Bind(TqzFormQuery* query, bool withOwner) {
    // An old client library takes narrow strings.
    auto set = [query](const QString& name, const QString& value) {
        qzo::db::Param& p = query->ParamByName(name);
        p.SetDataType(qzo::db::FieldType::Varchar2);
        p.SetValue(qzo::connection::BindStringValue(value, OCIVersion));
    };
    if (withOwner)
        set(QStringLiteral("OWNER"), SchemaText());
    set(QStringLiteral("NAME"), NameText());
}

void TfrmCluster::LoadPage() {
    // The definition is read again whichever page is in front, because the source text is made
    // from its widgets and NeedsRebuild compares with what it saved.
    LoadDefinition();
    if (m_scriptMode)
        return;
    QWidget* page = pagObject->currentWidget();
    if (page == tabSource)
        fraMemo->ShowData();
    else if (page == tabTable)
        LoadTableList();
}

void TfrmCluster::ClearGrid() {
    grdColumn->Clear();
}

void TfrmCluster::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    // Filling the widgets sets off their change signals, so the modified mark is cleared last, on
    // every way out of the method.
    const auto end = qScopeGuard([this] { SetModified(false); });
    // Runs for a new cluster too, which skips the whole block below and keeps the defaults of the
    // widgets.
    fraStorage->Init(SchemaText(), NameText(), IsNew());
    if (!IsNew()) {
        qryCluster->Close();
        qzo::db::QueryCloser closeCluster(*qryCluster);
        Bind(qryCluster.get(), true);
        qryCluster->Open();
        if (qryCluster->Eof()) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            // Control must not come back from this call: the lines below read the fields of the
            // row that was not found.
            qzo::platform::Abort();
        }
        // The numbers are positions in the select list of ClusterQuery. A column added or moved
        // there must be followed here, or values land in the wrong boxes without an error.
        auto text = [this](int i) { return qryCluster->Fields(i).AsString(); };
        const bool hash = text(0) == QLatin1String("HASH");
        rdoIndex->setChecked(!hash);
        rdoHash->setChecked(hash);
        if (hash) {
            txtHashKey->setText(text(1).trimmed());
            qryHash->Close();
            qzo::db::QueryCloser closeHash(*qryHash);
            Bind(qryHash.get(), true);
            qryHash->Open();
            QString expression;
            if (!qryHash->Eof()) {
                qzo::db::Field& f = qryHash->Fields(0);
                // An old client library hands LONG text over as UTF-16 big-endian bytes.
                expression =
                    OCIVersion > 0 && OCIVersion < 1000000000 ? DecodeLongBytes(f.AsBytes()) : f.AsString();
            }
            txtHashis->setText(TrimBlank(expression));
        } else {
            // An index cluster has neither value. Clearing them keeps those of an earlier load
            // from staying behind in the disabled boxes.
            txtHashKey->clear();
            txtHashis->clear();
        }
        SetSizeEdit(text(2), txtSize, cmbSize);
        chkCache->setChecked(text(3).trimmed() == QLatin1String("Y"));
        fraStorage->txtPctFree->setText(text(4));
        fraStorage->txtPctUsed->setText(text(5));
        fraStorage->txtTrnInit->setText(text(6));
        fraStorage->txtTrnMax->setText(text(7));
        fraStorage->cmbTBS->setText(text(8));
        SetSizeEdit(text(9), fraStorage->txtInit, fraStorage->cmbInit);
        SetSizeEdit(text(10), fraStorage->txtNext, fraStorage->cmbNext);
        fraStorage->txtMin->setText(text(11));
        fraStorage->txtMax->setText(text(12));
        fraStorage->txtPctInc->setText(text(13));
        fraStorage->txtList->setText(text(14));
        fraStorage->txtListG->setText(text(15));
        // A pool name that is not in the list gives index -1 and leaves the box without a choice.
        fraStorage->cmbBufPool->setCurrentIndex(
            fraStorage->cmbBufPool->findText(text(16).trimmed(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        fraStorage->ShowDefine();

        // Read once before the loop, since every column's length text is worked out with the same
        // setting.
        const QString semantics = GetNLSParameter(*qryLenSem);
        ClearGrid();
        qryColumn->Close();
        qzo::db::QueryCloser closeColumns(*qryColumn);
        Bind(qryColumn.get(), true);
        // The rows are gathered first so that the grid can be given its final size before any cell
        // is written.
        QList<QStringList> rows;
        for (qryColumn->Open(); !qryColumn->Eof(); qryColumn->Next()) {
            const QString type = qryColumn->Fields(cccType).AsString();
            rows << QStringList{qryColumn->Fields(cccName).AsString(), type,
                                GetColumnLengthText(type, FieldVariant(qryColumn->Fields(cccLength)),
                                                    FieldVariant(qryColumn->Fields(cccPrecision)),
                                                    FieldVariant(qryColumn->Fields(cccScale)),
                                                    FieldVariant(qryColumn->Fields(cccCharLength)),
                                                    qryColumn->Fields(cccCharUsed).AsString(), semantics)};
        }
        // The grid ends with one empty row for a new column.
        grdColumn->setRowCount(int(rows.size()) + 2);
        // Grid row 0 is the header, so the first column goes to row 1. Three key columns make five
        // rows: the header, rows 1 to 3, and the empty row 4.
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 3; ++c)
                grdColumn->setCells(c, r + 1, rows[r][c]);
        for (int c = 0; c < 3; ++c)
            grdColumn->setCells(c, grdColumn->RowCount() - 1, QString());
    }
    // Needed here as well as in rdoHashClick, because checking a button from code does not raise
    // its clicked signal.
    for (QWidget* w : std::initializer_list<QWidget*>{txtHashKey, lblHashKey, txtHashis, lblHashis})
        w->setEnabled(rdoHash->isChecked());
    // These calls must come after the last widget is filled. A value set later would count as the
    // user's change and could turn a plain ALTER into a DROP and CREATE.
    rdoIndex->Save();
    rdoHash->Save();
    txtHashKey->Save();
    txtHashis->Save();
    txtSize->Save();
    cmbSize->Save();
    chkCache->Save();
    grdColumn->Save();
    fraStorage->Save();
    // The source is written from the widgets just loaded, so it shows the definition as the server
    // has it. On other pages of a shown form this work is left out.
    if (pagObject->currentWidget() == tabSource || SourceMode == TSourceMode::smText) {
        QStringList lines;
        MakeCreateSource(lines);
        LoadMemo(fraMemo->txtSQL, lines);
    }
}

void TfrmCluster::LoadTableList() {
    qzo::platform::WaitCursor wait;
    lstTable->setUpdatesEnabled(false);
    lstTable->clear();
    // Set before the first return, so that the early exit for an empty statement and an exception
    // from the query both turn repainting on again.
    const auto done = qScopeGuard([this] {
        qryTable->Close();
        lstTable->setUpdatesEnabled(true);
    });
    const QString schema = SchemaText();
    const bool dba = DBAModeOf(OwnerForm());
    // The statement depends on the DBA mode and on whether the schema is the user's own. When
    // there is none for the case, the list stays empty.
    const QString sql = ClusterTableQuery(dba, OwnerForm() && schema == OwnerForm()->UserName());
    if (sql.isEmpty())
        return;
    qryTable->Close();
    qryTable->SetSQL(sql);
    // OWNER is bound in DBA mode only, so the text that ClusterTableQuery gives for the other mode
    // has to do without that parameter.
    Bind(qryTable.get(), dba);
    // The items go into the list in one call after the reading, and the sort runs once over all of
    // them. After Esc, the rows read so far are still shown.
    QList<QTreeWidgetItem*> items;
    for (qryTable->Open(); !qryTable->Eof(); qryTable->Next()) {
        if (IsEscapePressed()) {
            // A list that Esc cut short says so: it would pass for the whole one.
            qzo::app::CancelledStatus();
            break;
        }
        items << new QTreeWidgetItem(QStringList{qryTable->Fields(ctcTable).AsString(),
                                                 qryTable->Fields(ctcTableColumn).AsString(),
                                                 qryTable->Fields(ctcClusterColumn).AsString()});
    }
    lstTable->addTopLevelItems(items);
    lstTable->Sort();
}

// Chooses between DROP with CREATE and ALTER. A changed cache box alone gives false, and so does a
// changed size of an index cluster; the same size change in a hash cluster gives true. The source
// page counts as a rebuild at once, since its text is not compared with anything.
bool TfrmCluster::NeedsRebuild() const {
    // The server alters SIZE and INITRANS of an indexed cluster only: a hash
    // cluster refuses them (ORA-02466) and takes them when it is made again.
    // CACHE is altered in place: a DROP of a cluster that holds tables fails.
    const bool hashSizing = rdoHash->isChecked() && (txtSize->IsChanged() || cmbSize->IsChanged() ||
                                                     fraStorage->txtTrnInit->IsChanged());
    return IsNew() || SourceMode == TSourceMode::smText || pagObject->currentWidget() == tabSource ||
           fraStorage->IsCreate() || rdoIndex->IsChanged() || rdoHash->IsChanged() ||
           txtHashKey->IsChanged() || txtHashis->IsChanged() || grdColumn->IsChanged() || hashSizing;
}

TClusterValues TfrmCluster::Values() const {
    TClusterValues v;
    // Starts below the header and takes the empty last row along, so whoever reads v.columns meets
    // an entry without a name at the end.
    for (int r = 1; r < grdColumn->RowCount(); ++r)
        v.columns << TClusterColumn{grdColumn->Cells(0, r), grdColumn->Cells(1, r), grdColumn->Cells(2, r)};
    v.hash = rdoHash->isChecked();
    v.hashKeys = txtHashKey->text();
    v.hashIs = txtHashis->text();
    v.size = txtSize->text();
    // The index counts in kSizeUnits, from 0 for TB to 4 for B. A change in the order of that list
    // changes the meaning of this number.
    v.sizeUnit = cmbSize->currentIndex();
    v.cache = chkCache->isChecked();
    return v;
}

void TfrmCluster::MakeCreateSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    QStringList storage;
    fraStorage->GetSourceCreate(storage);
    // In a shown form the cache line is always written; in the text modes the script option
    // decides.
    const bool cacheLine = SourceMode == TSourceMode::smShow || G_ScriptOption.CacheLog;
    lines << ClusterCreateSource(GetSchemaPrefix(SchemaText()), NameText(), Values(), storage, cacheLine);
}

// Used when NeedsRebuild is false, so columns, type and hash values are unchanged here. The flags
// tell which clauses are due: a new unit counts as a new size even when the number stayed the
// same.
void TfrmCluster::MakeAlterSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    QStringList storage;
    fraStorage->GetSourceAlterN(storage);
    lines << ClusterAlterSource(SchemaText(), NameText(), Values(),
                                txtSize->IsChanged() || cmbSize->IsChanged(), storage, chkCache->IsChanged());
}

void TfrmCluster::MakeDropSource(QStringList& lines) const {
    // The slash on its own line ends the statement, so that the CREATE which follows it in a
    // rebuild is read as a separate one.
    lines << DropStatement() << QStringLiteral("/");
}

QString TfrmCluster::DropStatement() const {
    return ClusterDropStatement(SchemaText(), NameText());
}

void TfrmCluster::CheckColumns() {
    QList<TClusterColumn> rows;
    // Reads the grid in the same order as Values, so that the row number CheckClusterColumns
    // reports can be used to place the cursor.
    for (int r = 1; r < grdColumn->RowCount(); ++r)
        rows << TClusterColumn{grdColumn->Cells(0, r), grdColumn->Cells(1, r), grdColumn->Cells(2, r)};
    if (const auto problem = CheckClusterColumns(rows)) {
        // The page comes to the front first, because a grid on a hidden page cannot take the
        // focus.
        SetPage(tabDefine);
        ShowMessageBox(problem->message, mb::OK | mb::ICONWARNING);
        grdColumn->setFocus();
        // Row 0 is the header and stands for a problem with no cell of its own; the cursor then
        // stays where it was.
        if (problem->row > 0)
            grdColumn->setCurrentCell(problem->col, problem->row);
        qzo::platform::Abort();
    }
    // A hash cluster needs its number of hash keys: without it the statement
    // fails, after the DROP of a rebuild.
    if (rdoHash->isChecked() && txtHashKey->IsNull()) {
        SetPage(tabDefine);
        ShowMessageBox(tr("ハッシュキー値を指定して下さい。"), mb::OK | mb::ICONWARNING);
        txtHashKey->setFocus();
        qzo::platform::Abort();
    }
}

// The source page passes unchecked, since its statement is free text. On the storage page the key
// columns matter only when the change leads to a rebuild, as an ALTER does not write them.
void TfrmCluster::CheckCompile() {
    QWidget* page = pagObject->currentWidget();
    // Every page that writes the CREATE needs valid key columns.
    if (page == tabDefine || (page == tabStorage && NeedsRebuild()))
        CheckColumns();
    if (page == tabStorage)
        fraStorage->Check();
}

// The DROP has to come before the CREATE because both use the same name. For an existing cluster
// with a changed key column the list is the DROP, a slash and the CREATE; a new cluster gets the
// CREATE alone. The source page puts the memo's text in the place of the generated CREATE.
void TfrmCluster::BuildStatements(QStringList& list) {
    QWidget* page = pagObject->currentWidget();
    const bool rebuild = NeedsRebuild();
    if (!IsNew() && rebuild)
        MakeDropSource(list);
    if (page == tabDefine || page == tabStorage) {
        if (rebuild)
            MakeCreateSource(list);
        else
            MakeAlterSource(list);
    } else if (page == tabSource) {
        list << MemoLines(fraMemo->txtSQL);
    }
}

void TfrmCluster::actDeleteExecute() {
    if (!actDeleteUpdate())
        return;
    bool includingTables = false;
    bool cascadeConstraints = false;
    // The No button is the default. The commit question comes second and is asked only after a
    // Yes, and a refusal of either leaves the cluster alone. The two flags are filled by the
    // dialog's check boxes and go into the statement below.
    if (ShowMessageDlgCheck(tr("オブジェクトを削除しますか？"), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
                            {{tr("INCLUDING TABLES オプション"), &includingTables},
                             {tr("CASCADE CONSTRAINTS オプション"), &cascadeConstraints}}) != mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    {
        // The inner block ends the wait cursor before the message box opens. If the statement
        // throws, the lines after the block are skipped and the form stays open.
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(
            ClusterDeleteStatement(SchemaText(), NameText(), includingTables, cascadeConstraints));
    }
    ShowMessageBox(tr("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    // The object is gone, so pending edits have nothing left to be saved to; the mark is cleared
    // before the frame closes.
    SetModified(false);
    Frame()->close();
}

void TfrmCluster::rdoHashClick() {
    for (QWidget* w : std::initializer_list<QWidget*>{txtHashKey, lblHashKey, txtHashis, lblHashis})
        w->setEnabled(rdoHash->isChecked());
    // A click is a user's act, so the form counts as modified here without a comparison with the
    // saved state.
    SetModified(true);
}

void TfrmCluster::grdColumnGetPickListitems(int col, int, QStringList& items) {
    // Only the type column has a list. For the other columns items is left as it came in.
    if (col == 1)
        items = qzo::connection::FixedDataTypeNames(OwnerForm() ? OwnerForm()->DBVer : 0, otCluster);
}

// Cells open from left to right: a name can be typed at once, a type only when the row has a name,
// and a length only when ClusterLengthType accepts the type. An empty last row therefore takes a
// name first.
void TfrmCluster::grdColumnSelectCell(int col, int row) {
    bool editable = false;
    switch (col) {
    case 0: editable = true; break;
    case 1: editable = !grdColumn->IsNull(0, row); break;
    case 2: editable = ClusterLengthType(grdColumn->Cells(1, row)); break;
    default: break;
    }
    // The focus goes back to the grid before its editor hides: a hidden editor
    // that held the focus would hand it on, and the view would move the cursor
    // on to the next cell with it.
    if (TqzInplaceEditor* editor = grdColumn->InplaceEditor(); !editable && editor && editor->hasFocus())
        grdColumn->setFocus();
    grdColumn->setEditing(editable);
    if (!editable)
        grdColumn->setEditorMode(false);
}

void TfrmCluster::grdColumnSetEditText(int col, int row, const QString& value) {
    // A length left over from the former type would go into the CREATE through Values, and the
    // user could not remove it, because the cell no longer takes input.
    if (col == 1 && !ClusterLengthType(value))
        grdColumn->setCells(2, row, QString());
    // Typing in the empty last row makes it a real one, so a new empty row is added below. In a
    // grid of two rows, text in row 1 adds row 2.
    if (!value.isEmpty() && row == grdColumn->RowCount() - 1)
        grdColumn->InsertRow(grdColumn->RowCount());
    // The earlier mark is kept, so that taking back an edit in the grid does not hide a change
    // made in another field.
    SetModified(Modified() || grdColumn->IsChanged());
}

void TfrmCluster::btnInsClick() {
    grdColumn->setFocus();
    // The new row takes the place of the current one, which moves down. Even from the last row
    // this leaves an empty row at the end.
    grdColumn->InsertRow(grdColumn->Row());
}

void TfrmCluster::btnDelClick() {
    // The empty last row must stay: with five rows, rows 1 to 3 can be deleted and row 4 cannot.
    if (grdColumn->Row() >= grdColumn->RowCount() - 1)
        return;
    grdColumn->setFocus();
    grdColumn->DeleteRow(grdColumn->Row());
    SetModified(true);
}

bool TfrmCluster::actColUpUpdate() const {
    const int row = grdColumn->Row();
    // Row 1 has only the header above it, and the empty last row stays in place. With five rows,
    // rows 2 and 3 can move up.
    return row > 1 && row < grdColumn->RowCount() - 1;
}

void TfrmCluster::actColUpExecute() {
    if (!actColUpUpdate())
        return;
    const int row = grdColumn->Row();
    grdColumn->MoveRow(row, row - 1);
    grdColumn->scrollTo(grdColumn->currentIndex());
    SetModified(true);
}

bool TfrmCluster::actColDownUpdate() const {
    const int row = grdColumn->Row();
    // The empty last row never moves, nor does a row into its place.
    return row >= 1 && row < grdColumn->RowCount() - 2;
}

void TfrmCluster::actColDownExecute() {
    if (!actColDownUpdate())
        return;
    const int row = grdColumn->Row();
    grdColumn->MoveRow(row, row + 1);
    // The row may have moved out of sight, so the view follows the current cell.
    grdColumn->scrollTo(grdColumn->currentIndex());
    SetModified(true);
}

void TfrmCluster::UpdateActions() {
    // The base class goes first, so that the states set here for the two moves are the ones that
    // last.
    TfrmObjectEditor::UpdateActions();
    actColUp->setEnabled(actColUpUpdate());
    actColDown->setEnabled(actColDownUpdate());
}

void TfrmCluster::FormResize() {
    // The name column gets what the other two leave, less 2 pixels: a viewport of 500 with two
    // columns of 100 gives 298. The horizontal scroll bar is switched off, so columns wider than
    // the viewport could not be scrolled into view.
    const int rest =
        grdColumn->viewport()->width() - grdColumn->columnWidth(1) - grdColumn->columnWidth(2) - 2;
    // In a very narrow window nothing is left over, and the name column keeps its last width.
    if (rest > 0)
        grdColumn->setColumnWidth(0, rest);
}

bool TfrmCluster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdColumn->viewport() && event->type() == QEvent::Resize)
        FormResize();
    // The event is passed on after the width is set, so the grid still handles its own resize.
    return TfrmObjectEditor::eventFilter(watched, event);
}

void TfrmCluster::LoadLayout() {
    TfrmObjectEditor::LoadLayout();
    TqzRegistry& reg = qzRegistry();
    // When the key cannot be opened, the widths from BuildPages stay. A single missing value falls
    // back to the column's present width.
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\CLUSTER"), false))
        return;
    for (int i = 0; i < 3; ++i)
        grdColumn->setColumnWidth(
            i, reg.GetInteger(QStringLiteral("COL") + QString::number(i), grdColumn->columnWidth(i)));
    reg.CloseKey();
}

void TfrmCluster::SaveLayout() {
    TfrmObjectEditor::SaveLayout();
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\CLUSTER"), true))
        return;
    try {
        for (int i = 0; i < 3; ++i)
            reg.WriteInteger(QStringLiteral("COL") + QString::number(i), grdColumn->columnWidth(i));
    } catch (...) {
        reg.CloseKey();
        throw;
    }
    reg.CloseKey();
}

}  // namespace qzo::editors
