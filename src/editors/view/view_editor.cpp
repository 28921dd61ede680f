#include "editors/view/view_editor.h"

#include "app/catalog.h"
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/program_values.h"
#include "app/qzdoc.h"
#include "app/server_release.h"
#include "app/size_text.h"
#include "app/startup.h"
#include "app/status_text.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "controls/memo_settings.h"
#include "controls/print_dialog.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/data_page.h"
#include "editors/common/data_select.h"
#include "editors/common/editor_kit.h"
#include "editors/common/field_list.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/grant_frame.h"
#include "editors/view/view_report.h"
#include "grid/long_text_editor.h"
#include "grid/result_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/excel/excel.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"
#include "sqltext/sql_formatter.h"
#include <QDir>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
using qzo::controls::TfrmPrint;
using qzo::controls::TqzGridEditorMode;
using qzo::controls::TqzGridEditStyle;
using qzo::controls::TqzStrEdit;
using qzo::controls::TqzStringGrid;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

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
    BuildPages();
    SetQueryTexts();
}

TfrmView::~TfrmView() = default;

void TfrmView::BuildPages() {
    actDataGenerate =
        MakeAction("actDataGenerate", tr("生成(&W)"), tr("テーブルデータを自動生成します。"), 103);
    actOutput = MakeAction("actOutput", tr("出力(&P)"), tr("オブジェクトの情報を外部に出力します。"), 36);
    actPrint = MakeAction("actPrint", tr("印刷(&P)"), tr("オブジェクトの情報を印刷します。"), 98);
    actSave =
        MakeAction("actSave", tr("ファイル保存(&S)"), tr("オブジェクトの情報をファイルに保存します。"), 18);
    AddToolAction(actDataGenerate, "btnDataGenerate");
    AddToolAction(actOutput, "btnOutput");
    popOutput = new QMenu(this);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actPrint);
    popOutput->addAction(actSave);
    actOutput->setMenu(popOutput);
    mnuObject->addAction(actDataGenerate);
    mnuObject->addSeparator();
    mnuObject->addAction(actPrint);
    mnuObject->addAction(actSave);
    connect(actDataGenerate, &QAction::triggered, this, [this] {
        platform::Guard([this] {
            if (!IsNew())
                OpenDataGenerator(OwnerForm(), SchemaText(), NameText());
        });
    });
    connect(actOutput, &QAction::triggered, this, [this] {
        if (!actOutputUpdate())
            return;
        QWidget* button = tolCmd->widgetForAction(actOutput);
        popOutput->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
    });
    connect(actPrint, &QAction::triggered, this, [this] {
        if (actOutputUpdate())
            platform::Guard([this] { actPrintExecute(); });
    });
    connect(actSave, &QAction::triggered, this, [this] {
        if (actOutputUpdate())
            platform::Guard([this] { actSaveExecute(); });
    });

    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defLayout = new QVBoxLayout(tabDefine);
    defLayout->setContentsMargins(0, 0, 0, 0);
    pnlFieldTop = new QWidget(tabDefine);
    pnlFieldTop->setObjectName(QStringLiteral("pnlFieldTop"));
    auto* top = new QHBoxLayout(pnlFieldTop);
    top->setContentsMargins(4, 2, 4, 2);
    lblComment = new QLabel(tr("コメント"), pnlFieldTop);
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
    btnFind->setToolTip(tr("項目名を検索"));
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
    grdColumn->setHeader({tr("項目名"), tr("型"), tr("長さ"), tr("必須"), tr("省略時値"), tr("コメント")});
    for (int c = 0; c < 5; ++c)
        grdColumn->setColumnWidth(c, kDesignWidths[c]);
    grdColumn->verticalHeader()->setDefaultSectionSize(17);
    grdColumn->setGridMode(TqzGridEditorMode::geAccess);
    grdColumn->setEditStyles(3, TqzGridEditStyle::geViewCheckBox);
    grdColumn->setEditStyles(5, TqzGridEditStyle::geEllipsis);
    grdColumn->viewport()->installEventFilter(this);
    defLayout->addWidget(grdColumn, 1);
    AddPage(tabDefine, tr("定義情報"));

    tabSource = new QWidget;
    tabSource->setObjectName(QStringLiteral("tabSource"));
    auto* srcLayout = new QVBoxLayout(tabSource);
    srcLayout->setContentsMargins(0, 0, 0, 0);
    fraMemo = new qzo::sql::TfraMemo(tabSource);
    srcLayout->addWidget(fraMemo);
    AddPage(tabSource, tr("ソース"));

    BuildDataPage();

    tabGrant = new QWidget;
    tabGrant->setObjectName(QStringLiteral("tabGrant"));
    auto* grantLayout = new QVBoxLayout(tabGrant);
    grantLayout->setContentsMargins(0, 0, 0, 0);
    fraGrant = new TfraGrant(tabGrant);
    grantLayout->addWidget(fraGrant);
    AddPage(tabGrant, tr("権限"));

    tabCross = new QWidget;
    tabCross->setObjectName(QStringLiteral("tabCross"));
    auto* crossLayout = new QVBoxLayout(tabCross);
    crossLayout->setContentsMargins(0, 0, 0, 0);
    fraCross = new TfraCross(tabCross);
    crossLayout->addWidget(fraCross);
    AddPage(tabCross, tr("相関"));

    qryView = std::make_unique<TqzFormQuery>(this);
    qryComment = std::make_unique<TqzFormQuery>(this);
    qryColumn = std::make_unique<TqzFormQuery>(this);
    qryLenSem = std::make_unique<TqzFormQuery>(this);

    connect(txtComment, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    TrackTextForRecovery(fraMemo->txtSQL);
    connect(txtName, &QLineEdit::editingFinished, this,
            [this] { platform::Guard([this] { txtNameExit(txtName); }); });
    if (cmbSchema && cmbSchema->lineEdit())
        connect(cmbSchema->lineEdit(), &QLineEdit::editingFinished, this,
                [this] { platform::Guard([this] { txtNameExit(cmbSchema); }); });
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
    grdColumn->OnEditButtonClick = [this](TqzStringGrid*) {
        platform::Guard([this] { grdColumnEditButtonClick(); });
    };
}

void TfrmView::BuildDataPage() {
    tabData = new QWidget;
    tabData->setObjectName(QStringLiteral("tabData"));
    dataPage = new TDataPage(this, tabData, true,
                             {[this] { return SchemaText(); }, [this] { return NameText(); },
                              [this] { Reload(); }, [this] { pagObjectChange(); }});
    pnlWhere = dataPage->pnlWhere;
    txtRecord = dataPage->txtRecord;
    cmbWhere = dataPage->cmbWhere;
    grdWhere = dataPage->grdWhere;
    fraData = dataPage->fraData;
    AddPage(tabData, tr("データ"));

    tabExplan = new QWidget;
    tabExplan->setObjectName(QStringLiteral("tabExplan"));
    auto* planLayout = new QVBoxLayout(tabExplan);
    planLayout->setContentsMargins(0, 0, 0, 0);
    planLayout->setSpacing(0);
    AddPage(tabExplan, tr("実行計画"));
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
    dataPage->SetDefTopRecord(m_defTopRecord);
    if (!m_scriptMode)
        dataPage->LoadHistory(m_schema, m_objectName);
}

QWidget* TfrmView::FirstPage(int openMode) const {
    return PageOfOpenMode(openMode, tabDefine, tabSource, tabData, tabCross, tabGrant);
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
    actDataGenerate->setEnabled(!IsNew());
}

void TfrmView::actPrintExecute() {
    TfrmPrint::ShowWindow(SchemaText() + QLatin1Char('.') + NameText(), [this] { PrintProc(); });
}

void TfrmView::PrintProc() {
    const TSourceMode mode = SourceMode;
    const auto restore = qScopeGuard([this, mode] {
        SourceMode = mode;
        TfrmPrint::EndPrint();
    });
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
        const auto restore = qScopeGuard([this, mode] { SourceMode = mode; });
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
        const QString unsaved =
            tr("次の文字は保存する文字コードで表せないため、ファイルを保存できませんでした。\r\n"
               "%1\r\n%2")
                .arg(result.unencodable, path);
        ShowMessageBox(result.unencodable.isEmpty() ? result.error : unsaved, mb::OK | mb::ICONWARNING);
        return false;
    }
    ShowMessageBox(tr("スクリプトが出力されました。"), mb::OK | mb::ICONINFORMATION);
    G_Option.FileDir = QFileInfo(path).absolutePath();
    return true;
}

void TfrmView::actSaveExecute() {
    const QString chosen = AskScriptFileName(
        this, SanitizeFileName(SchemaText() + QLatin1Char('.') + NameText() + QStringLiteral(".sql")));
    if (chosen.isEmpty())
        return;
    SaveScript(chosen);
}

TqzMemo* TfrmView::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

void TfrmView::LoadPage() {
    QWidget* page = pagObject->currentWidget();
    if (page == tabData)
        dataPage->CommitEdit();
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
        dataPage->FCanOpenData = G_Option.InitShowDataGrid;
}

void TfrmView::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    const QString schema = SchemaText();
    const QString name = NameText();
    if (!IsNew()) {
        const QString lengthSemantics = GetNLSParameter(*qryLenSem);
        grdColumn->Clear();
        grdColumn->setCurrentCell(0, 1);
        int rows = 0;
        {
            qryColumn->Close();
            qzo::db::QueryCloser closer{*qryColumn};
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
            qzo::db::QueryCloser closer{*qryComment};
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
    if (OwnerForm() && OwnerForm()->DBVer >= app::release::kOracle12_1) {
        qryView->SetSQL(ViewTextLiteralQuery(schema, name));
    } else {
        qryView->SetSQL(kViewTextQuery);
        qryView->ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
        qryView->ParamByName(QStringLiteral("NAME")).SetAsString(name);
    }
    // A copy's DDL carries this view's text under the copy's names.
    bool copyNames = false;
    const auto restore = qScopeGuard([this, schema, name, &copyNames] {
        if (!copyNames)
            return;
        const bool modified = Modified();
        if (cmbSchema)
            cmbSchema->setText(schema);
        txtName->setText(name);
        SetModified(modified);
    });
    if (!CopySchema.isEmpty() && !CopyView.isEmpty()) {
        copyNames = true;
        if (cmbSchema)
            cmbSchema->setText(CopySchema);
        txtName->setText(CopyView);
    }
    TViewSource v = SourceInput();
    if (SourceMode == TSourceMode::smText || pagObject->currentWidget() == tabSource) {
        qzo::db::QueryCloser closer{*qryView};
        qryView->Open();
        if (qryView->Eof()) {
            if (SourceMode != TSourceMode::smText)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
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
        list = DropStatementSemicolons(MemoLines(fraMemo->txtSQL));
}

QStringList TfrmView::AppendedScripts() {
    // CREATE OR REPLACE VIEW drops the view's triggers: each is written again
    // after the view's statements. Only the source page makes the view again;
    // the definition page's comments and the privilege page's grants leave
    // its triggers as they are, and replacing them there would make a comment
    // wait on the rights and the readable text of every trigger.
    if (IsNew() || pagObject->currentWidget() != tabSource)
        return {};
    QList<QPair<QString, QString>> triggers;
    {
        qzo::platform::WaitCursor wait;
        TqzFormQuery query(this);
        query.SetConnection(OwnerForm()->dbsMain());
        query.SetSQL(kViewTriggersQuery);
        query.ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
        query.ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
        qzo::db::QueryCloser closer{query};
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
                throw qzo::platform::Exception(tr("トリガーのスクリプトを作成できません。"));
            qzo::app::TScriptRequest request;
            request.objectType = 57;
            request.schema = owner;
            request.objectName = trigger;
            text = kind->getScript(OwnerForm(), request);
        } catch (const qzo::platform::EAbort&) {
            // Dropped since the list was read: nothing to write again.
            continue;
        } catch (const std::exception& e) {
            // Esc stops the compile before anything runs; nothing failed.
            if (qzo::app::TellIfCancelled(e))
                qzo::platform::Abort();
            // Running without it would lose the trigger with the view's re-creation.
            const auto* error = dynamic_cast<const qzo::Error*>(&e);
            ShowMessageBox(
                tr("トリガー %1.%2 のスクリプトを作成できなかったため、コンパイルを中止しました。\n%3")
                    .arg(owner, trigger, error ? error->message() : QString::fromUtf8(e.what())),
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
    dataPage->FShowFld.clear();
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
    QList<TDataPageColumn> columns;
    for (int row = 1; row < grdColumn->RowCount(); ++row)
        columns.append({grdColumn->Cells(0, row), grdColumn->Cells(5, row), grdColumn->Cells(1, row)});
    // An empty view keeps its one blank row.
    while (!columns.isEmpty() && columns.last().name.isEmpty())
        columns.removeLast();
    dataPage->Rebuild(columns);
}

QString TfrmView::MakeDataSelect() {
    return dataPage->MakeDataSelect();
}

void TfrmView::LoadDataPage() {
    dataPage->Open();
}

void TfrmView::LoadPlanPage() {
    SetModified(false);
    dataPage->MoveTo(tabExplan);
    m_planSQL = MakeDataSelect();
    if (PlanShower() && !m_planSQL.isEmpty())
        PlanShower()(this, tabExplan, m_planSQL);
    grdWhere->setCurrentCell(2, 1);
}

bool TfrmView::CloseQuery() {
    fraData->Close();
    return TfrmObjectEditor::CloseQuery();
}

bool TfrmView::eventFilter(QObject* watched, QEvent* e) {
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

// ---------------------------------------------------------------------------
// Definition reports

namespace {

namespace xl = qzo::platform::excel;

QString WithSlash(QString dir) {
    if (!dir.isEmpty() && !dir.endsWith(u'/') && !dir.endsWith(u'\\'))
        dir += u'/';
    return dir;
}

// "text|pattern|..." as the file dialog takes it.
QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << (parts[i].contains(u'(') ? parts[i] : parts[i] + QStringLiteral(" (") + parts[i + 1] + u')');
    return out;
}

qzo::connection::TReportDefinition LoadReportDefinition(const QString& reportName) {
    try {
        return qzo::connection::ReadReportDefinition(
            qzo::connection::ReportDefinitionPath(G_sDataDir, reportName), reportName);
    } catch (const EQzDocFormat& e) {
        ShowMessageBox(e.message(), mb::OK | mb::ICONERROR);
        qzo::platform::Abort();
    }
    return {};
}

auto DefMessageOnExit() {
    return qScopeGuard([] { app::DefaultStatus(); });
}

}  // namespace

void TfrmView::GetExcelFile(TqzDBForm* owner, const QString& reportName, const QString& schema,
                            const QString& objectName, const QString& folder, const QString& ext) {
    std::unique_ptr<TfrmView> form(new TfrmView(schema, objectName, omDefine, 0, true));
    form->m_reportMode = true;
    form->Initialize(owner);
    // A quoted view name may hold path characters; the file stays in folder.
    form->WriteExcelFile(reportName,
                         GetUniqueFileName(WithSlash(folder) + SanitizeFileName(form->NameText()) + ext));
}

void TfrmView::GetExcelSheet(TqzDBForm* owner, const QString& reportName, const QString& schema,
                             const QString& objectName, xl::Worksheet& sheet) {
    std::unique_ptr<TfrmView> form(new TfrmView(schema, objectName, omDefine, 0, true));
    form->m_reportMode = true;
    form->Initialize(owner);
    form->WriteExcelSheet(reportName, sheet);
}

void TfrmView::AfterCreate() {
    TfrmObjectEditor::AfterCreate();
    if (!m_scriptMode)
        SetReportList();
}

void TfrmView::SetReportList() {
    for (QMenu* menu : {mnuObject, popOutput})
        for (QAction* item : menu->actions())
            if (item->property("reportItem").toBool()) {
                menu->removeAction(item);
                delete item;
            }
    // The main window lists every definition in name order; its items give
    // the captions, shortcuts and tags.
    QWidget* main = qzMain() ? qzMain()->MainWidget() : nullptr;
    QMenu* source = main ? main->findChild<QMenu*>(QStringLiteral("mnuReportMenu")) : nullptr;
    if (!source)
        return;
    QList<QAction*> entries;
    for (QAction* entry : source->actions()) {
        if (entry->objectName() == QLatin1String("mnuTB2") || entry->isSeparator())
            break;
        entries << entry;
    }
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        QAction* entry = *it;
        if (!IsViewReportDefinition(qzo::connection::ReportDefinitionPath(G_sDataDir, ReportNameOf(entry))))
            continue;
        for (QMenu* menu : {mnuObject, popOutput}) {
            auto* item = new QAction(MainImage(44), entry->text(), menu);
            item->setObjectName(QStringLiteral("mnuReport"));
            item->setProperty("reportItem", true);
            MarkReportCopy(item, entry);
            item->setData(entry->data());
            if (menu == mnuObject)
                item->setEnabled(!IsNew());
            connect(item, &QAction::triggered, this,
                    [this, item] { platform::Guard([this, item] { ReportClick(item); }); });
            menu->addAction(item);
        }
    }
}

void TfrmView::ReportClick(QAction* item) {
    if (!item)
        return;
    const QString reportName = ReportNameOf(item);
    const QString ext = G_Option.ExcelExt.toLower();
    const QString filter = G_sExcelFilter.isEmpty() ? tr("Excelファイル(*.xlsx)|*.xlsx") : G_sExcelFilter;
    QString fileName = qzo::platform::AskSaveFile(
        this, tr("名前を付けて保存"), G_Option.ExcelDir,
        NameFilters(filter + tr("|すべてのファイル(*.*)|*.*")),
        QFileInfo(GetUniqueFileName(WithSlash(G_Option.ExcelDir) + SanitizeFileName(NameText()) + ext))
            .fileName(),
        QStringLiteral("dlgSave"));
    if (fileName.isEmpty())
        return;
    fileName = CompletedSaveName(fileName, ext);
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).completeBaseName().trimmed().isEmpty()) {
        ShowMessageBox(tr("ファイル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        return;
    }
    const QStringList notices = WriteExcelFile(reportName, fileName);
    QString text = tr("ファイルが出力されました。");
    if (!notices.isEmpty())
        text += QStringLiteral("\r\n\r\n") + notices.join(QStringLiteral("\r\n"));
    ShowMessageBox(text, mb::OK | mb::ICONINFORMATION);
    G_Option.ExcelDir = WithSlash(QFileInfo(fileName).absolutePath());
}

QStringList TfrmView::WriteExcelFile(const QString& reportName, const QString& fileName) {
    qzo::platform::WaitCursor wait;
    const auto defMessage = DefMessageOnExit();
    const qzo::connection::TReportDefinition def = LoadReportDefinition(reportName);
    QStringList notices;
    try {
        xl::Application excel;
        excel.SetSheetsInNewWorkbook(1);
        const int security = excel.AutomationSecurity();
        excel.SetAutomationSecurity(3);
        const auto restore = qScopeGuard([&app = excel, security] {
            try {
                app.SetAutomationSecurity(security);
                app.Quit();
            } catch (...) {
            }
        });
        const QString form = qzo::connection::ResolveReportTemplate(def.XlsFile, G_sDataDir, fileName);
        xl::Workbook book = form.isEmpty() ? excel.WorkBooks().Add() : excel.WorkBooks().Open(form);
        xl::Worksheet sheet = book.ActiveSheet();
        WriteExcelSheet(reportName, sheet);
        const QString dir = QFileInfo(fileName).absolutePath();
        if (!QDir().mkpath(dir))
            throw xl::ExcelError(tr("フォルダ %1 を作成できません。").arg(dir));
        // An existing report is replaced only once the new one is complete.
        notices = book.SaveAs(fileName);
    } catch (const xl::ExcelError& e) {
        ShowMessageBox(tr("Excelファイルを作成できませんでした。\r\n%1").arg(e.message()),
                       mb::OK | mb::ICONWARNING);
        qzo::platform::Abort();
    }
    return notices;
}

void TfrmView::WriteExcelSheet(const QString& reportName, xl::Worksheet& sheet) {
    qzo::platform::WaitCursor wait;
    const auto defMessage = DefMessageOnExit();
    const qzo::connection::TReportDefinition def = LoadReportDefinition(reportName);
    TViewReportData data;
    data.schema = SchemaText();
    data.name = NameText();
    data.comment = txtComment->text();
    bool trees = false, ddl = false;
    for (const qzo::connection::TColRec& r : def.Header) {
        trees |= r.Val == rtCross || r.Val == rtCoverCross;
        ddl |= r.Val == rtDDL;
    }
    if (trees) {
        fraCross->ShowData(data.schema, data.name);
        data.cross = ReportTreeText(fraCross->lstTree1);
        data.coverCross = ReportTreeText(fraCross->lstTree2);
    }
    if (ddl) {
        // The whole script as the script output writes it, also from an open
        // window, whose own source mode would give only the changed comments.
        const TSourceMode mode = SourceMode;
        const auto restoreMode = qScopeGuard([this, mode] { SourceMode = mode; });
        SourceMode = TSourceMode::smText;
        QStringList lines;
        MakeSource(lines);
        data.ddl = lines.join(QStringLiteral("\r\n"));
    }
    for (int row = 1; row < grdColumn->RowCount(); ++row) {
        TViewReportColumn c;
        c.name = grdColumn->Cells(0, row);
        if (c.name.trimmed().isEmpty())
            continue;
        c.type = grdColumn->Cells(1, row);
        c.length = grdColumn->Cells(2, row);
        c.notNull = grdColumn->Checked(3, row);
        c.defaultValue = grdColumn->Cells(4, row);
        c.comment = grdColumn->Cells(5, row);
        data.columns << c;
    }
    FillViewReportSheet(def, data, sheet);
}

}  // namespace qzo::editors
