#include "editors/mviewlog/mviewlog_editor.h"

#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "connection/connection_sql.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/size_edit.h"
#include "db/data_set.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/ddl_connection.h"
#include "grid/columns.h"
#include "grid/db_grid_v.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;
namespace qzo::editors {

using qzo::grid::TqzDBGridV;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

void SetBind(qzo::db::Query& query, const QString& name, const QString& value) {
    // An old client library takes narrow strings.
    qzo::db::Param& p = query.ParamByName(name);
    p.SetDataType(qzo::db::FieldType::Varchar2);
    p.SetValue(qzo::connection::BindStringValue(value, OCIVersion));
}

// A drop-down list refilled with items, keeping the text typed.
void Refill(TqzComboBox* box, QStringList items) {
    items.sort();
    const QString text = box->Text();
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    box->setText(text);
}

}  // namespace

const TObjectEditorKind& TfrmMViewlog::MViewlogKind() {
    static const TObjectEditorKind kind{
        QStringLiteral("MATERIALIZED VIEW LOG - "), otMaterializedViewLog, QStringLiteral("MVIEWLOG"),
        QStringLiteral("DROP MATERIALIZED VIEW LOG ON "), QStringLiteral("MATERIALIZED VIEW LOG(&O)")};
    return kind;
}

QString TfrmMViewlog::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(MViewlogKind(), owner, schema, objectName);
}

TfrmMViewlog* TfrmMViewlog::Open(TqzDBForm* owner, const QString& schema, const QString& objectName,
                                 int openMode) {
    return OpenForm<TfrmMViewlog>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                                  false);
}

void TfrmMViewlog::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                             QIODevice* stream) {
    std::unique_ptr<TfrmMViewlog> form(new TfrmMViewlog(schema, objectName, omDefine, true));
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraMemo->txtSQL), stream);
}

TfrmMViewlog::TfrmMViewlog(const QString& schema, const QString& objectName, int openMode, bool scriptMode)
    : TfrmObjectEditor(MViewlogKind(), schema, objectName, openMode, scriptMode), FSchema(schema),
      FObjName(objectName) {
    setObjectName(QStringLiteral("frmMViewlog"));
    resize(640, 440);
    BuildPages();
}

TfrmMViewlog::~TfrmMViewlog() {
    CloseLog();
}

void TfrmMViewlog::BuildPages() {
    // The master table is chosen on the definition page: the frame's name boxes
    // only carry the owner and table typed there.
    pnlName->hide();

    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defineLayout = new QVBoxLayout(tabDefine);
    pnlTable = new QWidget(tabDefine);
    pnlTable->setObjectName(QStringLiteral("pnlTable"));
    auto* grid = new QGridLayout(pnlTable);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, pnlTable);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto combo = [this](const char* name) {
        auto* c = new TFillOnDropCombo(pnlTable);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
        c->setMaxVisibleItems(20);
        return c;
    };
    lblTableOwner = label("lblTableOwner", tr("スキーマ"));
    cmbTableOwner = combo("cmbTableOwner");
    lblTableName = label("lblTableName", tr("テーブル"));
    cmbTableName = combo("cmbTableName");
    lblKey = label("lblKey", tr("キー記録"));
    cmbKey = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, pnlTable);
    cmbKey->setObjectName(QStringLiteral("cmbKey"));
    cmbKey->addItems(
        {QStringLiteral("PRIMARY KEY"), QStringLiteral("ROWID"), QStringLiteral("PRIMARY KEY, ROWID")});
    cmbKey->setCurrentIndex(-1);
    chkKey = new QListWidget(pnlTable);
    chkKey->setObjectName(QStringLiteral("chkKey"));
    for (const QString& caption : MViewLogKeyCaptions()) {
        auto* item = new QListWidgetItem(caption, chkKey);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    chkKey->setMaximumHeight(chkKey->sizeHintForRow(0) * 5 + 2 * chkKey->frameWidth() + 4);
    lblKeyColumn = label("lblKeyColumn", tr("記録列"));
    txtKeyColumn = new TqzStrEdit(pnlTable);
    txtKeyColumn->setObjectName(QStringLiteral("txtKeyColumn"));
    chkNewValues = new TqzCheckBox(tr("新しい値を保存する"), pnlTable);
    chkNewValues->setObjectName(QStringLiteral("chkNewValues"));
    grid->addWidget(lblTableOwner, 0, 0);
    grid->addWidget(cmbTableOwner, 0, 1);
    grid->addWidget(lblTableName, 1, 0);
    grid->addWidget(cmbTableName, 1, 1);
    grid->addWidget(lblKey, 2, 0);
    grid->addWidget(cmbKey, 2, 1);
    grid->addWidget(chkKey, 3, 1);
    grid->addWidget(lblKeyColumn, 4, 0);
    grid->addWidget(txtKeyColumn, 4, 1);
    grid->addWidget(chkNewValues, 5, 1);
    grid->setColumnStretch(1, 1);
    defineLayout->addWidget(pnlTable);
    defineLayout->addStretch(1);
    AddPage(tabDefine, tr("定義情報"));

    fraMemo = new qzo::sql::TfraMemo;
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    tabSource = AddFramePage("tabSource", tr("ソース"), fraMemo);
    grdLog = new TqzDBGridV;
    grdLog->setObjectName(QStringLiteral("grdLog"));
    grdLog->SetOptions(qzo::grid::dgEditing | qzo::grid::dgAlwaysShowEditor | qzo::grid::dgTitles |
                       qzo::grid::dgIndicator | qzo::grid::dgColumnResize | qzo::grid::dgColLines |
                       qzo::grid::dgRowLines | qzo::grid::dgTabs | qzo::grid::dgConfirmDelete |
                       qzo::grid::dgCancelOnExit | qzo::grid::dgMultiSelect);
    grdLog->OnDrawColumnCell = [this](QPainter* p, const QRect& r, int dc, qzo::grid::TColumn* c, bool hl) {
        grdLogDrawColumnCell(p, r, dc, c, hl);
    };
    tabLog = AddFramePage("tabLog", tr("ログ"), grdLog);
    fraStorage = new TfraStorage;
    tabStorage = AddFramePage("tabStorage", tr("領域情報"), fraStorage);

    qryMViewlog = std::make_unique<TqzFormQuery>(this);
    qryLog = std::make_unique<TqzFormQuery>(this);

    cmbTableOwner->onDropDown = [this] { cmbTableOwnerDropDown(); };
    cmbTableName->onDropDown = [this] { cmbTableNameDropDown(); };
    // The frame's boxes follow, so captions, previews and backups name the
    // table typed here.
    connect(cmbTableOwner, &QComboBox::editTextChanged, this, [this](const QString& text) {
        cmbSchema->setText(text);
        OnChange();
    });
    connect(cmbTableName, &QComboBox::editTextChanged, this, [this](const QString& text) {
        txtName->setText(text);
        OnChange();
    });
    connect(cmbKey, &QComboBox::currentIndexChanged, this, [this] { OnChange(); });
    connect(chkKey, &QListWidget::itemChanged, this, [this] { OnChange(); });
    connect(txtKeyColumn, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(chkNewValues, &QCheckBox::clicked, this, [this] { OnChange(); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(fraStorage, &TfraStorage::Changed, this, [this] { OnChange(); });
}

int TfrmMViewlog::DBVer() const {
    return OwnerForm() ? OwnerForm()->DBVer : 0;
}

int TfrmMViewlog::DBVerEx() const {
    return OwnerForm() ? OwnerForm()->DBVerEx : 0;
}

QString TfrmMViewlog::StorageBaseTableOwner() const {
    return cmbTableOwner->Text();
}

QString TfrmMViewlog::StorageBaseTableName() const {
    return cmbTableName->Text();
}

void TfrmMViewlog::SetQueryTexts() {
    qryMViewlog->SetSQL(MViewLogQuery(DBVer(), DBVerEx(), DBAModeOf(OwnerForm())));
    const bool checkList = DBVerEx() >= kMViewLogCheckList;
    const bool keys = DBVer() >= kMViewLogKeys;
    lblKey->setVisible(keys && !checkList);
    cmbKey->setVisible(keys && !checkList);
    for (QWidget* w : std::initializer_list<QWidget*>{chkKey, lblKeyColumn, txtKeyColumn, chkNewValues})
        w->setVisible(checkList);
}

void TfrmMViewlog::AfterNames() {
    SetQueryTexts();
    FSchema = m_schema;
    FObjName = m_objectName;
    cmbTableOwner->setText(m_schema);
    cmbTableName->setText(m_objectName);
    if (m_objectName.isEmpty())
        cmbKey->setCurrentIndex(0);
}

QWidget* TfrmMViewlog::FirstPage(int openMode) const {
    if (m_objectName.isEmpty())
        return tabDefine;
    switch (openMode) {
    case omSource: return tabSource;
    case omData: return tabLog;
    default: return tabDefine;
    }
}

TqzMemo* TfrmMViewlog::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

QList<bool> TfrmMViewlog::Ticks() const {
    QList<bool> ticks;
    for (int i = 0; i < chkKey->count(); ++i)
        ticks << (chkKey->item(i)->checkState() == Qt::Checked);
    return ticks;
}

void TfrmMViewlog::SaveCheckKey() {
    bSaveCheckKey = Ticks();
}

bool TfrmMViewlog::IsChangedCheckKey() const {
    return Ticks() != bSaveCheckKey;
}

void TfrmMViewlog::LoadPage() {
    LoadDefinition();
    if (m_scriptMode)
        return;
    QWidget* page = pagObject->currentWidget();
    if (page == tabSource)
        fraMemo->ShowData();
    else if (page == tabLog)
        LoadLogRows();
}

void TfrmMViewlog::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    if (!IsNew()) {
        cmbTableOwner->setText(FSchema);
        cmbTableName->setText(FObjName);
    }
    const QString owner = cmbTableOwner->Text();
    const QString table = cmbTableName->Text();
    fraStorage->Init(owner, table, IsNew());
    const bool checkList = DBVerEx() >= kMViewLogCheckList;
    if (!IsNew()) {
        qryMViewlog->Close();
        qzo::db::QueryCloser closer(*qryMViewlog);
        SetBind(*qryMViewlog, QStringLiteral("OWNER"), owner);
        SetBind(*qryMViewlog, QStringLiteral("NAME"), table);
        qryMViewlog->Open();
        if (qryMViewlog->Eof()) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        }
        auto text = [this](int i) { return qryMViewlog->Fields(i).AsString(); };
        cmbKey->setCurrentIndex(-1);
        if (!checkList) {
            cmbKey->setCurrentIndex(MViewLogKeyItem(text(1), text(2)));
        } else {
            const int flags[] = {16, 2, 1, 17, 18};  // OBJECT ID, PRIMARY KEY, ROWID, SEQUENCE, COMMIT SCN
            const QSignalBlocker block(chkKey);
            for (int i = 0; i < 5; ++i)
                chkKey->item(i)->setCheckState(text(flags[i]) == QLatin1String("YES") ? Qt::Checked
                                                                                      : Qt::Unchecked);
            chkNewValues->setChecked(text(19) == QLatin1String("YES"));
        }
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
        fraStorage->chkLogging->setChecked(text(14).trimmed() == QLatin1String("YES"));
        fraStorage->chkCache->setChecked(text(15).trimmed() == QLatin1String("Y"));
        // The frame reads the partitioning of the log table.
        fraStorage->TableName = text(0);
        fraStorage->ShowDefine();
        if (checkList) {
            QList<TRecordedColumn> rows;
            qzo::db::Query columns(OwnerForm()->dbsMain());
            columns.SetSQL(MViewLogColumnQuery());
            SetBind(columns, QStringLiteral("OWNER"), owner);
            SetBind(columns, QStringLiteral("NAME"), table);
            qzo::db::QueryCloser closeColumns(columns);
            for (columns.Open(); !columns.Eof(); columns.Next())
                rows << TRecordedColumn{columns.Fields(0).AsString(), columns.Fields(1).AsString()};
            txtKeyColumn->setText(RecordedColumnsText(rows, Ticks().value(1)));
            txtKeyColumn->Save();
            SaveCheckKey();
            chkNewValues->Save();
        }
    }
    cmbTableOwner->Save();
    cmbTableName->Save();
    cmbKey->Save();
    fraStorage->Save();
    if (pagObject->currentWidget() == tabSource || SourceMode == TSourceMode::smText) {
        QStringList lines;
        MakeCreateSource(lines);
        LoadMemo(fraMemo->txtSQL, lines);
    }
}

void TfrmMViewlog::CloseLog() {
    if (grdLog)
        grdLog->SetDataSet(nullptr);
    m_logData.reset();
    if (qryLog)
        qryLog->Close();
}

void TfrmMViewlog::LoadLogRows() {
    SetModified(false);
    // The log's rows are shown, never edited.
    grdLog->SetOptions(grdLog->Options() & ~(qzo::grid::dgEditing | qzo::grid::dgAlwaysShowEditor));
    grdLog->HideEditor();
    CloseLog();
    qzo::platform::WaitCursor wait;
    const QString owner = cmbTableOwner->Text();
    const QString logTable = fraStorage->TableName;
    try {
        qryLog->SetSQL(MViewLogRowsQuery(owner, logTable, cmbTableName->Text()));
        qryLog->Open();
    } catch (const qzo::platform::EAbort&) {
        qryLog->Close();
        throw;
    } catch (...) {
        qryLog->Close();
        // Esc stopped the read: the user asked for no other one.
        if (qzo::platform::isUserCancel(std::current_exception()))
            throw;
        // The master cannot be read (or the log keeps no row addresses): the
        // log table alone.
        qryLog->SetSQL(MViewLogPlainRowsQuery(owner, logTable));
        qryLog->Open();
    }
    m_logData = std::make_unique<qzo::db::DataSet>(*qryLog);
    m_logData->SetReadOnly(true);
    grdLog->SetReadOnly(true);
    grdLog->SetDataSet(m_logData.get(), OwnerForm()->dbsMain());
}

void TfrmMViewlog::grdLogDrawColumnCell(QPainter* painter, const QRect& rect, int, qzo::grid::TColumn* column,
                                        bool highlight) {
    if (!m_logData || grdLog->FieldCount() == 0 || !column)
        return;
    const int field = column->FieldIndexNoResolve();
    const QModelIndex index = grdLog->indexAt(rect.center());
    if (field < 0 || !index.isValid())
        return;
    qzo::grid::TGridDataLink* link = grdLog->DataLink();
    const TLogCellDrawing drawing =
        LogCellDrawing(link->FieldInfo(field), link->ValueAt(index.row(), field), G_Option.ShowNull);
    if (drawing.kind == TLogCellKind::Default)
        return;
    QColor back = highlight ? grdLog->palette().color(QPalette::Highlight) : column->Color();
    QColor fore = highlight ? grdLog->palette().color(QPalette::HighlightedText)
                            : grdLog->palette().color(QPalette::Text);
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, back);
    painter->setFont(column->Font());
    switch (drawing.kind) {
    case TLogCellKind::Null:
        painter->setPen(qzo::app::SchemeColor(qzo::app::TSchemeRole::GridNullText));
        painter->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          drawing.text);
        break;
    case TLogCellKind::Right:
        painter->setPen(fore);
        painter->drawText(rect.adjusted(0, 2, -2, 0), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                          drawing.text);
        break;
    default:
        painter->setPen(fore);
        painter->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          drawing.text);
        break;
    }
    painter->restore();
}

bool TfrmMViewlog::NeedsRebuild() const {
    if (IsNew() || SourceMode == TSourceMode::smText || pagObject->currentWidget() == tabSource ||
        fraStorage->IsCreate() || cmbTableOwner->IsChanged() || cmbTableName->IsChanged() ||
        cmbKey->IsChanged())
        return true;
    return DBVerEx() >= kMViewLogCheckList &&
           (txtKeyColumn->IsChanged() || IsChangedCheckKey() || chkNewValues->IsChanged());
}

TMViewLogValues TfrmMViewlog::Values() const {
    TMViewLogValues v;
    v.dbVer = DBVer();
    v.dbVerEx = DBVerEx();
    v.key = cmbKey->currentIndex();
    v.ticks = Ticks();
    v.keyColumns = txtKeyColumn->text();
    v.newValues = chkNewValues->isChecked();
    return v;
}

void TfrmMViewlog::MakeCreateSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    QStringList storage;
    fraStorage->GetSourceCreate(storage);
    const QString owner = cmbTableOwner->Text();
    lines << MViewLogCreateSource(GetSchemaPrefixEx(owner, owner), cmbTableName->Text(), storage, Values());
}

void TfrmMViewlog::MakeAlterSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    QStringList storage, partitions;
    fraStorage->GetSourceAlterN(storage);
    fraStorage->GetSourceAlterP(partitions);
    lines << MViewLogAlterSource(cmbTableOwner->Text(), cmbTableName->Text(), storage, partitions);
}

QStringList TfrmMViewlog::LoadedSource() {
    QStringList lines;
    MakeCreateSource(lines);
    return lines;
}

bool TfrmMViewlog::ObjectExists() {
    return HasRow(MViewLogQuery(DBVer(), DBVerEx(), DBAModeOf(OwnerForm())),
                  {{QStringLiteral("OWNER"), FSchema}, {QStringLiteral("NAME"), FObjName}});
}

QString TfrmMViewlog::DropStatement() const {
    // The log of the table as loaded, also when owner or table were changed.
    return MViewLogDropStatement(FSchema, FObjName);
}

void TfrmMViewlog::CheckInputs() {
    if (cmbTableOwner->IsNull()) {
        ShowMessageBox(tr("スキーマ名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        cmbTableOwner->setFocus();
        qzo::platform::Abort();
    }
    if (cmbTableName->IsNull()) {
        ShowMessageBox(tr("テーブル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        cmbTableName->setFocus();
        qzo::platform::Abort();
    }
    if (pagObject->currentWidget() == tabStorage)
        fraStorage->Check();
}

void TfrmMViewlog::BuildStatements(QStringList& list) {
    QWidget* page = pagObject->currentWidget();
    const bool rebuild = NeedsRebuild();
    m_recreating = !IsNew() && rebuild && page != tabLog;
    if (m_recreating)
        DropFirst(false);
    if (page == tabDefine || page == tabStorage) {
        if (rebuild)
            MakeCreateSource(list);
        else
            MakeAlterSource(list);
    } else if (page == tabSource) {
        list << MemoLines(fraMemo->txtSQL);
    }
}

bool TfrmMViewlog::ConfirmStatements(const QStringList&) {
    if (!m_recreating)
        return true;
    // Dropping the log loses its rows: the materialized views that read it can
    // only be refreshed completely afterwards.
    return ShowMessageBox(tr("マテリアライズド・ビュー・ログを削除して作成し直します。\r\nログの行は失われ、"
                             "このログを使うマテリアライズド・ビューは完全リフレッシュが必要になります。"
                             "\r\n実行しますか？"),
                          mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) == mb::IDYES;
}

void TfrmMViewlog::AfterCompile() {
    FSchema = cmbTableOwner->Text();
    FObjName = cmbTableName->Text();
}

bool TfrmMViewlog::actDeleteUpdate() const {
    return !IsNew() && pagObject->currentWidget() != tabLog;
}

void TfrmMViewlog::cmbTableOwnerDropDown() {
    Refill(cmbTableOwner, UsersOf(OwnerForm(), false));
}

void TfrmMViewlog::cmbTableNameDropDown() {
    QStringList names;
    if (auto* cw = qobject_cast<TfrmObject*>(OwnerForm())) {
        qzo::platform::WaitCursor wait;
        cw->GetObject(names, cmbTableOwner->Text(), QStringLiteral("TABLE"));
    }
    Refill(cmbTableName, names);
}

}  // namespace qzo::editors
