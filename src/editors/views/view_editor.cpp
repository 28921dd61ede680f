#include "editors/views/view_editor.h"

#include "app/catalog.h"
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/size_text.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "controls/memo_settings.h"
#include "controls/print_dialog.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "editors/common/field_list.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/grant_frame.h"
#include "editors/views/data_select.h"
#include "grid/long_text_editor.h"
#include "grid/result_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"
#include "sqltext/sql_formatter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace mb = qzo::platform::mb;
using qzo::controls::TfrmPrint;
using qzo::controls::TqzGridEditorMode;
using qzo::controls::TqzGridEditStyle;
using qzo::controls::TqzStrEdit;
using qzo::controls::TqzStringGrid;

namespace qzo::editors {

namespace {

QIcon MainImage(int index) {
    TqzMainServices* main = qzMain();
    return main ? main->Image(index) : QIcon();
}

// Column widths of the definition grid's first five columns as designed.
constexpr int kDesignWidths[] = {180, 100, 100, 60, 100};

QStringList TextLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

}  // namespace

const TObjectEditorKind& TfrmView::ViewKind() {
    static const TObjectEditorKind kind{QStringLiteral("VIEW - "),
                                        47,
                                        QStringLiteral("VIEW"),
                                        QStringLiteral("DROP VIEW "),
                                        QStringLiteral("VIEW(&O)"),
                                        true,
                                        true};
    return kind;
}

QString TfrmView::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(ViewKind(), owner, schema, objectName);
}

TfrmView* TfrmView::Open(TqzDBForm* owner, const QString& schema, const QString& objectName, int openMode,
                         int defTopRecord) {
    return OpenForm<TfrmView>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                              defTopRecord, false);
}

void TfrmView::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                         QIODevice* stream, const QString& newSchema, const QString& newObjectName) {
    std::unique_ptr<TfrmView> form(new TfrmView(schema, objectName, omSource, 0, true));
    if (!newSchema.isEmpty() && !newObjectName.isEmpty()) {
        form->CopySchema = newSchema;
        form->CopyView = newObjectName;
    }
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraMemo->txtSQL), stream);
}

TfrmView::TfrmView(const QString& schema, const QString& objectName, int openMode, int defTopRecord,
                   bool scriptMode)
    : TfrmObjectEditor(ViewKind(), schema, objectName, openMode, scriptMode), m_defTopRecord(defTopRecord) {
    setObjectName(QStringLiteral("frmView"));
    resize(760, 520);
    FCanOpenData = G_Option.InitShowDataGrid;
    BuildPages();
    SetQueryTexts();
}

TfrmView::~TfrmView() = default;

void TfrmView::BuildPages() {
    actDataGenerate = MakeAction("actDataGenerate", QStringLiteral("生成(&W)"),
                                 QStringLiteral("テーブルデータを自動生成します。"), 103);
    actOutput = MakeAction("actOutput", QStringLiteral("出力(&P)"),
                           QStringLiteral("オブジェクトの情報を外部に出力します。"), 36);
    actPrint = MakeAction("actPrint", QStringLiteral("印刷(&P)"),
                          QStringLiteral("オブジェクトの情報を印刷します。"), 98);
    actSave = MakeAction("actSave", QStringLiteral("ファイル保存(&S)"),
                         QStringLiteral("オブジェクトの情報をファイルに保存します。"), 18);
    AddToolAction(actDataGenerate, "btnDataGenerate");
    AddToolAction(actOutput, "btnOutput");
    auto* popOutput = new QMenu(this);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actPrint);
    popOutput->addAction(actSave);
    actOutput->setMenu(popOutput);
    mnuObject->addAction(actDataGenerate);
    mnuObject->addSeparator();
    mnuObject->addAction(actPrint);
    mnuObject->addAction(actSave);
    // The test-data generator comes with its own window; until then the
    // action stays off.
    actDataGenerate->setEnabled(false);
    connect(actOutput, &QAction::triggered, this, [this, popOutput] {
        if (!actOutputUpdate())
            return;
        QWidget* button = tolCmd->widgetForAction(actOutput);
        popOutput->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
    });
    connect(actPrint, &QAction::triggered, this, [this] {
        if (actOutputUpdate())
            Guard([this] { actPrintExecute(); });
    });
    connect(actSave, &QAction::triggered, this, [this] {
        if (actOutputUpdate())
            Guard([this] { actSaveExecute(); });
    });

    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defLayout = new QVBoxLayout(tabDefine);
    defLayout->setContentsMargins(0, 0, 0, 0);
    pnlFieldTop = new QWidget(tabDefine);
    pnlFieldTop->setObjectName(QStringLiteral("pnlFieldTop"));
    auto* top = new QHBoxLayout(pnlFieldTop);
    top->setContentsMargins(4, 2, 4, 2);
    lblComment = new QLabel(QStringLiteral("コメント"), pnlFieldTop);
    lblComment->setObjectName(QStringLiteral("lblComment"));
    txtComment = new TqzStrEdit(pnlFieldTop);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    pnlFind = new QWidget(pnlFieldTop);
    pnlFind->setObjectName(QStringLiteral("pnlFind"));
    auto* find = new QHBoxLayout(pnlFind);
    find->setContentsMargins(0, 0, 0, 0);
    txtFind = new TqzStrEdit(pnlFind);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    auto* findBar = new QToolBar(pnlFind);
    findBar->setObjectName(QStringLiteral("tolFind"));
    btnFind = new QToolButton(findBar);
    btnFind->setObjectName(QStringLiteral("btnFind"));
    btnFind->setToolTip(QStringLiteral("項目名を検索"));
    btnFind->setIcon(MainImage(23));
    findBar->addWidget(btnFind);
    find->addWidget(txtFind, 1);
    find->addWidget(findBar);
    top->addWidget(lblComment);
    top->addWidget(txtComment, 1);
    top->addWidget(pnlFind, 1);
    defLayout->addWidget(pnlFieldTop);
    grdColumn = new TqzStringGrid(tabDefine);
    grdColumn->setObjectName(QStringLiteral("grdColumn"));
    grdColumn->setColCount(6);
    grdColumn->setRowCount(2);
    grdColumn->setFixedRows(1);
    grdColumn->setFixedCols(0);
    grdColumn->setHeader({QStringLiteral("項目名"), QStringLiteral("型"), QStringLiteral("長さ"),
                          QStringLiteral("必須"), QStringLiteral("省略時値"), QStringLiteral("コメント")});
    for (int c = 0; c < 5; ++c)
        grdColumn->setColumnWidth(c, kDesignWidths[c]);
    grdColumn->verticalHeader()->setDefaultSectionSize(17);
    grdColumn->setGridMode(TqzGridEditorMode::geAccess);
    grdColumn->setEditStyles(3, TqzGridEditStyle::geViewCheckBox);
    grdColumn->setEditStyles(5, TqzGridEditStyle::geEllipsis);
    grdColumn->viewport()->installEventFilter(this);
    defLayout->addWidget(grdColumn, 1);
    AddPage(tabDefine, QStringLiteral("定義情報"));

    tabSource = new QWidget;
    tabSource->setObjectName(QStringLiteral("tabSource"));
    auto* srcLayout = new QVBoxLayout(tabSource);
    srcLayout->setContentsMargins(0, 0, 0, 0);
    fraMemo = new qzo::sql::TfraMemo(tabSource);
    srcLayout->addWidget(fraMemo);
    AddPage(tabSource, QStringLiteral("ソース"));

    BuildDataPage();

    tabGrant = new QWidget;
    tabGrant->setObjectName(QStringLiteral("tabGrant"));
    auto* grantLayout = new QVBoxLayout(tabGrant);
    grantLayout->setContentsMargins(0, 0, 0, 0);
    fraGrant = new TfraGrant(tabGrant);
    grantLayout->addWidget(fraGrant);
    AddPage(tabGrant, QStringLiteral("権限"));

    tabCross = new QWidget;
    tabCross->setObjectName(QStringLiteral("tabCross"));
    auto* crossLayout = new QVBoxLayout(tabCross);
    crossLayout->setContentsMargins(0, 0, 0, 0);
    fraCross = new TfraCross(tabCross);
    crossLayout->addWidget(fraCross);
    AddPage(tabCross, QStringLiteral("相関"));

    qryView = std::make_unique<TqzFormQuery>(this);
    qryComment = std::make_unique<TqzFormQuery>(this);
    qryColumn = std::make_unique<TqzFormQuery>(this);
    qryLenSem = std::make_unique<TqzFormQuery>(this);

    connect(txtComment, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(txtName, &QLineEdit::editingFinished, this, [this] { Guard([this] { txtNameExit(txtName); }); });
    if (cmbSchema && cmbSchema->lineEdit())
        connect(cmbSchema->lineEdit(), &QLineEdit::editingFinished, this,
                [this] { Guard([this] { txtNameExit(cmbSchema); }); });
    connect(btnFind, &QToolButton::clicked, this, [this] { btnFindClick(); });
    txtFind->installEventFilter(this);
    grdColumn->OnSelectCell = [this](TqzStringGrid*, int col, int, bool&) {
        if (col == 5) {
            grdColumn->setEditorMode(true);
        } else {
            grdColumn->setEditorMode(false);
        }
    };
    grdColumn->OnSetEditText = [this](TqzStringGrid*, int, int, const QString&) {
        SetModified(Modified() || grdColumn->IsChanged());
    };
    grdColumn->OnEditButtonClick = [this](TqzStringGrid*) { Guard([this] { grdColumnEditButtonClick(); }); };
}

void TfrmView::BuildDataPage() {
    tabData = new QWidget;
    tabData->setObjectName(QStringLiteral("tabData"));
    auto* dataLayout = new QVBoxLayout(tabData);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    dataLayout->setSpacing(0);

    pnlWhere = new QWidget(tabData);
    pnlWhere->setObjectName(QStringLiteral("pnlWhere"));
    auto* whereLayout = new QVBoxLayout(pnlWhere);
    whereLayout->setContentsMargins(0, 0, 0, 0);
    whereLayout->setSpacing(0);
    auto* bar = new QWidget(pnlWhere);
    bar->setObjectName(QStringLiteral("pnlWhere3"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 0, 2, 0);
    tolField = new QToolBar(bar);
    tolField->setObjectName(QStringLiteral("tolField"));
    auto tool = [this](const char* name, const QString& hint, int image) {
        auto* b = new QToolButton(tolField);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setIcon(MainImage(image));
        tolField->addWidget(b);
        return b;
    };
    btnExec = tool("btnExec", QStringLiteral("データを表示"), 28);
    btnExec->setText(QStringLiteral("データを表示"));
    btnExec->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnField = tool("btnField", QStringLiteral("表示項目の指定"), 12);
    btnWhere = tool("btnWhere", QStringLiteral("抽出条件・ソート順設定"), 96);
    btnWhere->setCheckable(true);
    btnGrdWhereClear = tool("btnGrdWhereClear", QStringLiteral("抽出条件・ソート順設定クリア"), 117);
    btnExecSQL = tool("btnExecSQL", QStringLiteral("指定した条件のSELECT文をクリップボードに出力"), 10);
    barLayout->addWidget(tolField);
    auto* whereLabel = new QLabel(QStringLiteral(" 条件"), bar);
    whereLabel->setObjectName(QStringLiteral("lblWhere"));
    cmbWhere = new qzo::controls::TqzComboBox(bar);
    cmbWhere->setObjectName(QStringLiteral("cmbWhere"));
    cmbWhere->setEditable(true);
    auto* lblRecord = new QLabel(QStringLiteral("表示件数"), bar);
    lblRecord->setObjectName(QStringLiteral("lblRecord"));
    txtRecord = new qzo::controls::TqzNumEdit(bar);
    txtRecord->setObjectName(QStringLiteral("txtRecord"));
    txtRecord->setMaxLength(9);
    txtRecord->setFixedWidth(80);
    barLayout->addWidget(whereLabel);
    barLayout->addWidget(cmbWhere, 1);
    barLayout->addWidget(lblRecord);
    barLayout->addWidget(txtRecord);
    whereLayout->addWidget(bar);

    splWhere = new QSplitter(Qt::Horizontal, pnlWhere);
    splWhere->setObjectName(QStringLiteral("splWhere"));
    grdWhere = new TqzStringGrid(splWhere);
    grdWhere->setObjectName(QStringLiteral("grdWhere"));
    grdWhere->setColCount(8);
    grdWhere->setRowCount(2);
    grdWhere->setFixedRows(1);
    grdWhere->setFixedCols(0);
    grdWhere->setHeader({QStringLiteral("項目名"), QStringLiteral("コメント"), QStringLiteral("＝(一致)"),
                         QStringLiteral("＜＞(不一致)"), QStringLiteral("≦(下限値)"),
                         QStringLiteral("≧(上限値)"), QStringLiteral("LIKE(部分一致)"),
                         QStringLiteral("ソート順序")});
    for (int c = 0; c < 8; ++c)
        grdWhere->setColumnWidth(c, 120);
    grdWhere->verticalHeader()->setDefaultSectionSize(18);
    grdWhere->setGridMode(TqzGridEditorMode::geAccess);
    grdParam = new TqzStringGrid(splWhere);
    grdParam->setObjectName(QStringLiteral("grdParam"));
    grdParam->setColCount(2);
    grdParam->setRowCount(2);
    grdParam->setFixedRows(1);
    grdParam->setHeader({QStringLiteral("バインド変数名"), QStringLiteral("値")});
    grdParam->setColumnWidth(0, 120);
    grdParam->setColumnWidth(1, 134);
    grdParam->setGridMode(TqzGridEditorMode::geAccess);
    grdParam->hide();
    whereLayout->addWidget(splWhere, 1);
    dataLayout->addWidget(pnlWhere);

    fraData = new qzo::grid::TfraData(this);
    fraData->setParent(tabData);
    dataLayout->addWidget(fraData, 1);
    AddPage(tabData, QStringLiteral("データ"));

    tabExplan = new QWidget;
    tabExplan->setObjectName(QStringLiteral("tabExplan"));
    auto* planLayout = new QVBoxLayout(tabExplan);
    planLayout->setContentsMargins(0, 0, 0, 0);
    planLayout->setSpacing(0);
    AddPage(tabExplan, QStringLiteral("実行計画"));

    grdWhere->OnSelectCell = [this](TqzStringGrid*, int col, int, bool&) {
        grdWhere->setEditorMode(col >= 2 && col <= 7);
    };
    grdParam->OnSelectCell = [this](TqzStringGrid*, int col, int, bool&) {
        grdParam->setEditorMode(col == 1);
    };
    connect(btnExec, &QToolButton::clicked, this, [this] { Guard([this] { Reload(); }); });
    connect(btnField, &QToolButton::clicked, this, [this] { Guard([this] { btnFieldClick(); }); });
    connect(btnWhere, &QToolButton::toggled, this, [this] { btnWhereClick(); });
    connect(btnGrdWhereClear, &QToolButton::clicked, this,
            [this] { Guard([this] { btnGrdWhereClearClick(); }); });
    connect(btnExecSQL, &QToolButton::clicked, this, [this] { Guard([this] { btnExecSQLClick(); }); });
    txtRecord->installEventFilter(this);
    cmbWhere->installEventFilter(this);
    if (cmbWhere->lineEdit())
        cmbWhere->lineEdit()->installEventFilter(this);
    btnWhere->setChecked(G_Option.ShowWhereGrid);
    btnWhereClick();
}

void TfrmView::SetQueryTexts() {
    qryView->SetSQL(kViewTextQuery);
    qryComment->SetSQL(kViewCommentQuery);
    qryColumn->SetSQL(ViewColumnQuery(OwnerForm() ? OwnerForm()->DBVer : 0));
    qryLenSem->SetSQL(kLengthSemanticsQuery);
}

void TfrmView::AfterNames() {
    // The column query depends on the server, known once the owner is.
    SetQueryTexts();
    if (!m_scriptMode) {
        CopySchema.clear();
        CopyView.clear();
    }
    L_wBeforeColWidths.clear();
    for (int c = 0; c < grdColumn->ColCount(); ++c)
        L_wBeforeColWidths << grdColumn->columnWidth(c);
    if (OwnerForm())
        fraData->SetConnection(OwnerForm()->dbsMain());
    if (m_defTopRecord > 0) {
        txtRecord->setText(QString::number(m_defTopRecord));
        FCanOpenData = true;
    }
    if (!m_scriptMode) {
        QStringList history;
        LoadWhereHistory(m_schema, m_objectName, history);
        cmbWhere->clear();
        cmbWhere->addItems(history);
        cmbWhere->setCurrentIndex(-1);
    }
}

QWidget* TfrmView::FirstPage(int openMode) const {
    switch (openMode) {
    case omSource: return tabSource;
    case omData: return tabData;
    case omCross: return tabCross;
    case omGrant: return tabGrant;
    default: return tabDefine;
    }
}

QList<QWidget*> TfrmView::PagesHiddenWhileNew() const {
    return {tabDefine, tabData, tabExplan, tabGrant, tabCross};
}

bool TfrmView::actDeleteUpdate() const {
    return !IsNew() && pagObject->currentWidget() != tabData;
}

bool TfrmView::actOutputUpdate() const {
    return !IsNew() && !Modified();
}

void TfrmView::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    const bool output = actOutputUpdate();
    actOutput->setEnabled(output);
    actPrint->setEnabled(output);
    actSave->setEnabled(output);
}

void TfrmView::actPrintExecute() {
    TfrmPrint::ShowWindow(SchemaText() + QLatin1Char('.') + NameText(), [this] { PrintProc(); });
}

void TfrmView::PrintProc() {
    const TSourceMode mode = SourceMode;
    struct Restore {
        TfrmView* self;
        TSourceMode mode;
        ~Restore() {
            self->SourceMode = mode;
            TfrmPrint::EndPrint();
        }
    } restore{this, mode};
    SourceMode = TSourceMode::smText;
    TfrmPrint::BeginPrint();
    QStringList lines;
    MakeSource(lines);
    TfrmPrint::PrintSource(SchemaText() + QLatin1Char('.') + NameText(), lines, true);
}

bool TfrmView::SaveScript(QString path) {
    if (!HasKnownFileExt(path))
        path += QStringLiteral(".sql");
    QStringList lines;
    {
        const TSourceMode mode = SourceMode;
        struct Restore {
            TfrmView* self;
            TSourceMode mode;
            ~Restore() { self->SourceMode = mode; }
        } restore{this, mode};
        SourceMode = TSourceMode::smText;
        MakeSource(lines);
    }
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    qzo::platform::TextWriteResult result;
    {
        qzo::platform::WaitCursor wait;
        result = qzo::platform::writeTextFile(path, text, GetFileEncoding(), {});
    }
    if (!result.ok) {
        ShowMessageBox(
            result.unencodable.isEmpty()
                ? result.error
                : QStringLiteral(
                      "次の文字は保存する文字コードで表せないため、ファイルを保存できませんでした。\r\n") +
                      result.unencodable + QStringLiteral("\r\n") + path,
            mb::OK | mb::ICONWARNING);
        return false;
    }
    ShowMessageBox(QStringLiteral("スクリプトが出力されました。"), mb::OK | mb::ICONINFORMATION);
    G_Option.FileDir = QFileInfo(path).absolutePath();
    return true;
}

void TfrmView::actSaveExecute() {
    QFileDialog dialog(this, QStringLiteral("名前を付けて保存"));
    dialog.setObjectName(QStringLiteral("dlgSave"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({QStringLiteral("SQLファイル(*.sql)"), QStringLiteral("すべてのファイル(*.*)")});
    if (!G_Option.FileDir.isEmpty())
        dialog.setDirectory(G_Option.FileDir);
    dialog.selectFile(
        SanitizeFileName(SchemaText() + QLatin1Char('.') + NameText() + QStringLiteral(".sql")));
    if (qzo::platform::execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveScript(dialog.selectedFiles().first());
}

TqzMemo* TfrmView::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

void TfrmView::LoadPage() {
    QWidget* page = pagObject->currentWidget();
    if (page == tabData && grdWhere->hasFocus())
        grdWhere->setEditorMode(false);
    LoadDefinition();
    if (page == tabSource && !m_scriptMode) {
        fraMemo->ShowData();
        fraMemo->txtSQL->SetCodeAssistTarget(this);
    }
    if (page == tabData)
        LoadDataPage();
    else if (page == tabExplan)
        LoadPlanPage();
    if (page != tabData)
        FCanOpenData = G_Option.InitShowDataGrid;
}

void TfrmView::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    struct End {
        TfrmView* self;
        ~End() { self->SetModified(false); }
    } end{this};
    const QString schema = SchemaText();
    const QString name = NameText();
    if (!IsNew()) {
        const QString lengthSemantics = GetNLSParameter(*qryLenSem);
        grdColumn->Clear();
        grdColumn->setCurrentCell(0, 1);
        int rows = 0;
        {
            qryColumn->Close();
            struct Closer {
                qzo::db::Query* q;
                ~Closer() { q->Close(); }
            } closer{qryColumn.get()};
            qryColumn->ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
            qryColumn->ParamByName(QStringLiteral("TABLENAME")).SetAsString(name);
            qryColumn->Open();
            while (!qryColumn->Eof()) {
                const int row = ++rows;
                if (grdColumn->RowCount() <= row)
                    grdColumn->setRowCount(row + 1);
                auto field = [this](int i) {
                    return qryColumn->Fields(i).IsNull() ? QVariant()
                                                         : QVariant(qryColumn->Fields(i).AsString());
                };
                auto text = [this](int i) { return qryColumn->Fields(i).AsString(); };
                grdColumn->setCells(0, row, text(0));
                const QString type = text(11) == QLatin1String("YES")
                                         ? QStringLiteral("VIRTUAL")
                                         : GetSchemaPrefixEx(text(2), schema) + text(1);
                grdColumn->setCells(1, row, type);
                grdColumn->setCells(2, row,
                                    GetColumnLengthText(type, field(3), field(4), field(5), field(9),
                                                        text(10), lengthSemantics));
                grdColumn->setCells(3, row, text(6));
                grdColumn->setCells(4, row, text(7));
                grdColumn->setCells(5, row, text(8));
                qryColumn->Next();
            }
        }
        grdColumn->setRowCount(std::max(2, rows + 1));
        RebuildConditionGrid();
        {
            qryComment->Close();
            struct Closer {
                qzo::db::Query* q;
                ~Closer() { q->Close(); }
            } closer{qryComment.get()};
            qryComment->ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
            qryComment->ParamByName(QStringLiteral("NAME")).SetAsString(name);
            qryComment->Open();
            txtComment->setText(qryComment->Eof() ? QString() : qryComment->Fields(0).AsString());
        }
    }
    txtComment->Save();
    grdColumn->Save();
    QWidget* page = pagObject->currentWidget();
    if (page == tabSource && !IsNew()) {
        QStringList lines;
        MakeSource(lines);
        LoadMemo(fraMemo->txtSQL, lines);
    }
    if (page == tabGrant)
        fraGrant->ShowData(schema, name);
    if (page == tabCross)
        fraCross->ShowData(schema, name);
}

TViewSource TfrmView::SourceInput() const {
    TViewSource v;
    v.prefix = GetSchemaPrefix(SchemaText());
    v.name = NameText();
    v.force = SourceMode == TSourceMode::smText && G_ScriptOption.ViewForce;
    v.columnList = (SourceMode == TSourceMode::smShow && G_Option.ShowColumnSource) ||
                   (SourceMode == TSourceMode::smText && G_ScriptOption.ViewCol);
    for (int row = 1; row < grdColumn->RowCount(); ++row) {
        TViewColumnRow c{grdColumn->Cells(0, row), grdColumn->Cells(5, row), false};
        if (c.name.trimmed().isEmpty())
            continue;
        c.commentChanged = grdColumn->IsChangedCell(5, row);
        v.columns << c;
    }
    v.comment = txtComment->text();
    v.commentChanged = txtComment->IsChanged();
    return v;
}

void TfrmView::MakeSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    const QString schema = SchemaText();
    const QString name = NameText();
    qryView->Close();
    if (OwnerForm() && OwnerForm()->DBVer >= 120100) {
        qryView->SetSQL(ViewTextLiteralQuery(schema, name));
    } else {
        qryView->SetSQL(kViewTextQuery);
        qryView->ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
        qryView->ParamByName(QStringLiteral("NAME")).SetAsString(name);
    }
    // A copy's DDL carries this view's text under the copy's names.
    struct Restore {
        TfrmView* self;
        QString schema, name;
        bool active = false;
        ~Restore() {
            if (!active)
                return;
            const bool modified = self->Modified();
            if (self->cmbSchema)
                self->cmbSchema->setText(schema);
            self->txtName->setText(name);
            self->SetModified(modified);
        }
    } restore{this, schema, name};
    if (!CopySchema.isEmpty() && !CopyView.isEmpty()) {
        restore.active = true;
        if (cmbSchema)
            cmbSchema->setText(CopySchema);
        txtName->setText(CopyView);
    }
    TViewSource v = SourceInput();
    if (SourceMode == TSourceMode::smText || pagObject->currentWidget() == tabSource) {
        struct Closer {
            qzo::db::Query* q;
            ~Closer() { q->Close(); }
        } closer{qryView.get()};
        qryView->Open();
        if (qryView->Eof()) {
            if (SourceMode != TSourceMode::smText)
                ShowMessageBox(QStringLiteral("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        }
        v.text = TextLines(qryView->Fields(0).AsString());
        lines << ViewCreateScript(v);
    } else {
        lines << ViewCommentChanges(v);
    }
}

void TfrmView::BuildStatements(QStringList& list) {
    QWidget* page = pagObject->currentWidget();
    if (page == tabDefine)
        MakeSource(list);
    else if (page == tabGrant)
        fraGrant->GetSource(list);
    else if (page == tabSource)
        list = MemoLines(fraMemo->txtSQL);
}

QStringList TfrmView::AppendedScripts() {
    if (IsNew())
        return {};
    // CREATE OR REPLACE VIEW drops the view's triggers: each is written again
    // after the view's statements.
    QList<QPair<QString, QString>> triggers;
    {
        qzo::platform::WaitCursor wait;
        TqzFormQuery query(this);
        query.SetConnection(OwnerForm()->dbsMain());
        query.SetSQL(kViewTriggersQuery);
        query.ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
        query.ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
        struct Closer {
            qzo::db::Query* q;
            ~Closer() { q->Close(); }
        } closer{&query};
        query.Open();
        while (!query.Eof()) {
            triggers.append({query.Fields(0).AsString(), query.Fields(1).AsString()});
            query.Next();
        }
    }
    QStringList out;
    const qzo::app::TWindowKind* kind = qzo::app::catalog().FindWindowKindFor(57);
    for (const auto& [owner, trigger] : triggers) {
        QString text;
        try {
            if (!kind || !kind->getScript)
                throw qzo::platform::Exception(QStringLiteral("トリガーのスクリプトを作成できません。"));
            qzo::app::TScriptRequest request;
            request.objectType = 57;
            request.schema = owner;
            request.objectName = trigger;
            text = kind->getScript(OwnerForm(), request);
        } catch (const qzo::platform::EAbort&) {
            // Dropped since the list was read: nothing to write again.
            continue;
        } catch (const std::exception& e) {
            // Running without it would lose the trigger with the view's re-creation.
            const auto* error = dynamic_cast<const qzo::Error*>(&e);
            ShowMessageBox(
                QStringLiteral("トリガー ") + owner + QLatin1Char('.') + trigger +
                    QStringLiteral(" のスクリプトを作成できなかったため、コンパイルを中止しました。\n") +
                    (error ? error->message() : QString::fromUtf8(e.what())),
                mb::OK | mb::ICONWARNING);
            qzo::platform::Abort();
        }
        QStringList lines = TextLines(text);
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        out << lines;
    }
    return out;
}

void TfrmView::AfterCompile() {
    FShowFld.clear();
}

void TfrmView::txtNameExit(QWidget* box) {
    if (!IsNew())
        return;
    const bool schemaBox = box == cmbSchema;
    TqzMemo* memo = fraMemo->txtSQL;
    QStringList lines = MemoLines(memo);
    if (TrimBlank(memo->Text()).isEmpty()) {
        lines = NewViewTemplate(GetSchemaPrefix(SchemaText()), NameText());
        memo->SetText(lines.join(QLatin1Char('\n')));
        return;
    }
    try {
        const QString saved = schemaBox ? cmbSchema->SaveValue() : txtName->SaveValue();
        const QString current = schemaBox ? cmbSchema->Text() : txtName->text();
        if (RenameInText(lines, ViewRenameToken(schemaBox, saved), ViewRenameToken(schemaBox, current)))
            memo->SetText(lines.join(QLatin1Char('\n')));
    } catch (...) {
        // A name that cannot be written leaves the text as it is.
    }
}

void TfrmView::FitNameColumn() {
    int widest = 0;
    for (int row = 0; row < grdColumn->RowCount(); ++row)
        widest = std::max(widest, GetDisplayLength(grdColumn->Cells(0, row)));
    const int width = QFontMetrics(grdColumn->font()).horizontalAdvance(QString(widest, QLatin1Char('M')));
    grdColumn->setColumnWidth(0, width < 100 ? 100 : std::min(width, grdColumn->width() / 3));
    L_wBeforeColWidths.clear();
    for (int c = 0; c < grdColumn->ColCount(); ++c)
        L_wBeforeColWidths << grdColumn->columnWidth(c);
}

void TfrmView::FormResize() {
    int width = grdColumn->viewport()->width();
    for (int c = 0; c < 5; ++c)
        width -= grdColumn->columnWidth(c);
    width -= 25;
    grdColumn->setColumnWidth(5, width < 0 ? 120 : width);
}

void TfrmView::resizeEvent(QResizeEvent* e) {
    TfrmObjectEditor::resizeEvent(e);
    FormResize();
}

void TfrmView::Activate() {
    TfrmObjectEditor::Activate();
    if (FFirstActivated)
        return;
    FitNameColumn();
    FormResize();
    FFirstActivated = true;
}

void TfrmView::grdColumnEditButtonClick() {
    const int col = grdColumn->Col();
    const int row = grdColumn->Row();
    QString text = grdColumn->Cells(col, row);
    if (qzo::grid::TfrmMemo::ShowWindow(text, false) == 1 && text != grdColumn->Cells(col, row)) {
        grdColumn->setCells(col, row, text);
        SetModified(Modified() || grdColumn->IsChanged());
    }
}

void TfrmView::btnFindClick() {
    qzo::controls::FindInStringGrid(txtFind, grdColumn, 0, grdColumn->Row());
}

namespace {

std::function<void(TfrmView*, QWidget*, const QString&)>& PlanShower() {
    static std::function<void(TfrmView*, QWidget*, const QString&)> shower;
    return shower;
}

}  // namespace

void TfrmView::SetPlanShower(std::function<void(TfrmView* view, QWidget* page, const QString& sql)> shower) {
    PlanShower() = std::move(shower);
}

void TfrmView::RebuildConditionGrid() {
    struct Saved {
        QString name;
        QStringList values;
    };
    QList<Saved> saved;
    for (int row = 1; row < grdWhere->RowCount(); ++row) {
        Saved s{grdWhere->Cells(0, row), {}};
        for (int c = 2; c <= 7; ++c)
            s.values << grdWhere->Cells(c, row);
        saved << s;
    }
    grdWhere->Clear();
    grdWhere->setRowCount(grdColumn->RowCount());
    for (int row = 1; row < grdColumn->RowCount(); ++row) {
        const QString name = grdColumn->Cells(0, row);
        grdWhere->setCells(0, row, name);
        grdWhere->setCells(1, row, grdColumn->Cells(5, row));
        const Saved* match = nullptr;
        for (const Saved& s : saved)
            if (!name.isEmpty() && s.name.compare(name, Qt::CaseInsensitive) == 0) {
                match = &s;
                break;
            }
        const QString type = grdColumn->Cells(1, row);
        for (int c = 2; c <= 7; ++c) {
            QString value = match ? match->values.at(c - 2) : QString();
            if (G_Option.WhereAutoQuote && c <= 6)
                value = WhereAutoQuote(type, value);
            grdWhere->setCells(c, row, value);
        }
    }
    QStringList names;
    for (int row = 1; row < grdWhere->RowCount(); ++row)
        if (!grdWhere->Cells(0, row).isEmpty())
            names << grdWhere->Cells(0, row);
    for (int i = int(FShowFld.size()) - 1; i >= 0; --i)
        if (!names.contains(FShowFld.at(i)))
            FShowFld.removeAt(i);
    if (FShowFld.isEmpty())
        FShowFld = names;
}

QString TfrmView::MakeDataSelect() {
    if (!RowCountAcceptable(txtRecord->text())) {
        ShowMessageBox(QStringLiteral("表示件数には1以上の整数を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtRecord->setFocus();
        qzo::platform::Abort();
    }
    QList<TConditionRow> rows;
    for (int row = 1; row < grdWhere->RowCount(); ++row)
        rows.append({grdWhere->Cells(0, row), grdWhere->Cells(2, row), grdWhere->Cells(3, row),
                     grdWhere->Cells(4, row), grdWhere->Cells(5, row), grdWhere->Cells(6, row),
                     grdWhere->Cells(7, row)});
    const QString free = cmbWhere->Text();
    const TDataSelect select = qzo::editors::MakeDataSelect(FShowFld, SchemaText(), NameText(), rows, free);
    if (!free.isEmpty()) {
        QStringList history;
        for (int i = 0; i < cmbWhere->count(); ++i)
            if (cmbWhere->itemText(i) != free)
                history << cmbWhere->itemText(i);
        history.prepend(free);
        cmbWhere->clear();
        cmbWhere->addItems(history);
        cmbWhere->setCurrentIndex(0);
        SaveWhereHistory(SchemaText(), NameText(), history);
    }
    for (int row = 1; row < grdWhere->RowCount() && row - 1 < select.sortCells.size(); ++row)
        grdWhere->setCells(7, row, select.sortCells.at(row - 1));
    QString sql = select.sql;
    if (G_Option.ExecSQLFormat && IsClipboardCopy)
        sql = FormatSQLText(sql, SqlFormatOptionsOf(G_FormatOption));
    return sql;
}

void TfrmView::SetDataParams() {
    qzo::db::Query& q = fraData->qryData;
    if (q.ParamCount() == 0) {
        grdParam->hide();
        return;
    }
    bool changed = false;
    if (grdParam->isHidden())
        changed = true;
    if (grdParam->RowCount() != q.ParamCount() + 1) {
        grdParam->setRowCount(q.ParamCount() + 1);
        changed = true;
    }
    grdParam->setHeader({QStringLiteral("バインド変数名"), QStringLiteral("値")});
    for (int i = 0; i < q.ParamCount(); ++i) {
        const QString name = q.Params(i).Name();
        if (grdParam->Cells(0, i + 1) != name) {
            grdParam->setCells(1, i + 1, QString());
            changed = true;
        }
        grdParam->setCells(0, i + 1, name);
    }
    grdParam->show();
    grdParam->setCurrentCell(1, 1);
    if (changed) {
        if (TqzMainServices* main = qzMain())
            main->SetStatusText(QStringLiteral("バインド変数値を入力して下さい。"));
        qzo::platform::Abort();
    }
    for (int i = 0; i < q.ParamCount(); ++i) {
        const QString value = grdParam->Cells(1, i + 1);
        qzo::db::Param& p = q.Params(i);
        p.SetParamType(qzo::db::ParamDirection::InOut);
        p.SetAsString(value);
        p.SetSize(value.length() >= 254 ? int(value.length()) + 1 : 255);
    }
}

void TfrmView::MoveConditionPanel(QWidget* page) {
    if (pnlWhere->parentWidget() == page)
        return;
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    pnlWhere->setParent(page);
    layout->insertWidget(0, pnlWhere);
    pnlWhere->show();
}

void TfrmView::LoadDataPage() {
    SetModified(false);
    MoveConditionPanel(tabData);
    fraData->SetTableName(SchemaText() + QLatin1Char('.') + NameText());
    const QString sql = MakeDataSelect();
    fraData->SetSQL(sql);
    if (!sql.isEmpty()) {
        if (FCanOpenData) {
            fraData->Prepare();
            SetDataParams();
            fraData->Open();
        } else {
            FCanOpenData = true;
        }
    }
    grdWhere->setCurrentCell(2, 1);
}

void TfrmView::LoadPlanPage() {
    SetModified(false);
    MoveConditionPanel(tabExplan);
    m_planSQL = MakeDataSelect();
    if (PlanShower() && !m_planSQL.isEmpty())
        PlanShower()(this, tabExplan, m_planSQL);
    grdWhere->setCurrentCell(2, 1);
}

void TfrmView::btnWhereClick() {
    const bool on = btnWhere->isChecked();
    splWhere->setVisible(on);
    btnGrdWhereClear->setVisible(on);
    btnExecSQL->setVisible(on);
    if (on)
        pnlWhere->setMaximumHeight(QWIDGETSIZE_MAX);
    else
        pnlWhere->setMaximumHeight(std::max(24, pnlWhere->sizeHint().height()));
    FormResize();
}

void TfrmView::btnGrdWhereClearClick() {
    if (ShowMessageBox(QStringLiteral("抽出条件・ソート順をクリアしますか？"),
                       mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    for (int row = 1; row < grdColumn->RowCount() && row < grdWhere->RowCount(); ++row)
        for (int c = 2; c <= 7; ++c)
            grdWhere->setCells(c, row, QString());
}

void TfrmView::btnExecSQLClick() {
    IsClipboardCopy = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{IsClipboardCopy};
    QApplication::clipboard()->setText(MakeDataSelect());
    ShowMessageBox(QStringLiteral("指定した条件のSELECT文を、\nクリップボードに出力しました。"),
                   mb::OK | mb::ICONINFORMATION);
}

void TfrmView::btnFieldClick() {
    TfrmFieldList::ShowWindow(OwnerForm(), SchemaText(), NameText(), FShowFld);
    Reload();
}

bool TfrmView::CloseQuery() {
    fraData->Close();
    return TfrmObjectEditor::CloseQuery();
}

bool TfrmView::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == txtRecord || watched == cmbWhere || (cmbWhere && watched == cmbWhere->lineEdit())) &&
        e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guard([this] { pagObjectChange(); });
            return true;
        }
    }
    if (watched == grdColumn->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            L_wBeforeColWidths.clear();
            for (int c = 0; c < grdColumn->ColCount(); ++c)
                L_wBeforeColWidths << grdColumn->columnWidth(c);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            for (int c = 0; c < grdColumn->ColCount() && c < L_wBeforeColWidths.size(); ++c)
                if (grdColumn->columnWidth(c) != L_wBeforeColWidths.at(c)) {
                    FormResize();
                    break;
                }
        }
    } else if (watched == txtFind && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnFindClick();
            return true;
        }
    }
    return TfrmObjectEditor::eventFilter(watched, e);
}

}  // namespace qzo::editors
