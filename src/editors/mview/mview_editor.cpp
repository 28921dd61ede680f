#include "editors/mview/mview_editor.h"

#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "controls/memo.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/ddl_connection.h"
#include "editors/ddl/grant_frame.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/storage/storage_frame.h"
#include "grid/result_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzRadioButton;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::editors

namespace qzo::editors {

const TObjectEditorKind& TfrmMView::MViewKind() {
    static const TObjectEditorKind kind{QStringLiteral("MATERIALIZED VIEW - "),
                                        61,
                                        QStringLiteral("SNAP"),
                                        QStringLiteral("DROP MATERIALIZED VIEW "),
                                        QStringLiteral("MATERIALIZED VIEW(&M)"),
                                        true,
                                        true};
    return kind;
}

QString TfrmMView::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(MViewKind(), owner, schema, objectName);
}

TfrmMView* TfrmMView::Open(TqzDBForm* owner, const QString& schema, const QString& objectName, int openMode,
                           int defTopRecord) {
    return OpenForm<TfrmMView>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                               defTopRecord, false);
}

void TfrmMView::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream) {
    std::unique_ptr<TfrmMView> form(new TfrmMView(schema, objectName, omDefine, 0, true));
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraSourceMemo->txtSQL), stream);
}

TfrmMView::TfrmMView(const QString& schema, const QString& objectName, int openMode, int defTopRecord,
                     bool scriptMode)
    : TfrmObjectEditor(MViewKind(), schema, objectName, openMode, scriptMode), m_defTopRecord(defTopRecord) {
    setObjectName(QStringLiteral("frmMView"));
    resize(760, 560);
    BuildPages();
    SetQueryTexts();
}

TfrmMView::~TfrmMView() = default;

QString TfrmMView::InMemorySchema() const {
    return cmbSchema ? cmbSchema->Text() : QString();
}

QString TfrmMView::InMemoryObjectName() const {
    return txtName->text();
}

void TfrmMView::BuildPages() {
    actMVRefresh = MakeAction("actMVRefresh", tr("更新(&F)"), tr("MATERIALIZED VIEWを更新します。"), 16);
    connect(actMVRefresh, &QAction::triggered, this, [this] {
        if (actMVRefreshUpdate())
            platform::Guard([this] { actMVRefreshExecute(); });
    });

    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defLayout = new QVBoxLayout(tabDefine);
    defLayout->setContentsMargins(0, 0, 0, 0);
    pnlRefresh = new QWidget(tabDefine);
    pnlRefresh->setObjectName(QStringLiteral("pnlRefresh"));
    auto* grid = new QGridLayout(pnlRefresh);
    cmbType = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, pnlRefresh);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->addItems({tr("完全(COMPLETE)"), tr("高速(FAST)"), tr("強制(FORCE)")});
    cmbType->setCurrentIndex(0);
    chkUpdate = new TqzCheckBox(pnlRefresh);
    chkUpdate->setObjectName(QStringLiteral("chkUpdate"));
    chkUpdate->setText(tr("変更可能"));
    auto radio = [this](const char* name, const QString& text) {
        auto* r = new TqzRadioButton(pnlRefresh);
        r->setObjectName(QString::fromLatin1(name));
        r->setText(text);
        return r;
    };
    rdoCommit = radio("rdoCommit", tr("自動"));
    rdoDemand = radio("rdoDemand", tr("手動"));
    rdoStatement = radio("rdoStatement", tr("文レベル"));
    rdoCommit->setChecked(true);
    rdoStatement->setEnabled(false);
    chkQueryComputation = new TqzCheckBox(pnlRefresh);
    chkQueryComputation->setObjectName(QStringLiteral("chkQueryComputation"));
    chkQueryComputation->setText(tr("リアルタイム"));
    txtStartDate = new TqzStrEdit(pnlRefresh);
    txtStartDate->setObjectName(QStringLiteral("txtStartDate"));
    txtNextDate = new TqzStrEdit(pnlRefresh);
    txtNextDate->setObjectName(QStringLiteral("txtNextDate"));
    txtStartDate->setEnabled(false);
    txtNextDate->setEnabled(false);
    auto* btnRefresh = new QToolButton(pnlRefresh);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    btnRefresh->setDefaultAction(actMVRefresh);
    btnRefresh->setToolButtonStyle(Qt::ToolButtonTextOnly);
    grid->addWidget(new QLabel(tr("更新方法"), pnlRefresh), 0, 0);
    grid->addWidget(cmbType, 0, 1);
    grid->addWidget(chkUpdate, 0, 2);
    grid->addWidget(btnRefresh, 0, 3);
    grid->addWidget(new QLabel(tr("更新属性"), pnlRefresh), 1, 0);
    grid->addWidget(rdoCommit, 1, 1);
    grid->addWidget(rdoDemand, 1, 2);
    grid->addWidget(rdoStatement, 1, 3);
    grid->addWidget(chkQueryComputation, 1, 4);
    grid->addWidget(new QLabel(tr("開始日時"), pnlRefresh), 2, 0);
    grid->addWidget(txtStartDate, 2, 1, 1, 4);
    grid->addWidget(new QLabel(tr("次回日時"), pnlRefresh), 3, 0);
    grid->addWidget(txtNextDate, 3, 1, 1, 4);
    defLayout->addWidget(pnlRefresh);
    fraQueryMemo = new qzo::sql::TfraMemo(tabDefine);
    fraQueryMemo->setObjectName(QStringLiteral("fraQueryMemo"));
    defLayout->addWidget(fraQueryMemo, 1);
    TrackTextForRecovery(fraQueryMemo->txtSQL);
    AddPage(tabDefine, tr("定義情報"));

    fraSourceMemo = new qzo::sql::TfraMemo;
    fraSourceMemo->setObjectName(QStringLiteral("fraSourceMemo"));
    tabSource = AddFramePage("tabSource", tr("ソース"), fraSourceMemo);
    tabData = new QWidget;
    tabData->setObjectName(QStringLiteral("tabData"));
    dataPage = new TDataPage(this, tabData, false,
                             {[this] { return SchemaText(); }, [this] { return NameText(); },
                              [this] { Reload(); }, [this] { pagObjectChange(); }});
    // The rows of a materialized view are not edited here.
    dataPage->fraData->btnUpdate->setChecked(false);
    dataPage->fraData->btnUpdate->setEnabled(false);
    AddPage(tabData, tr("データ"));
    fraStorage = new TfraStorage;
    tabStorage = AddFramePage("tabStorage", tr("領域情報"), fraStorage);
    fraGrant = new TfraGrant;
    tabGrant = AddFramePage("tabGrant", tr("権限"), fraGrant);
    fraCross = new TfraCross;
    tabCross = AddFramePage("tabCross", tr("相関"), fraCross);
    fraInMemory = new TfraInMemory;
    tabInMemory = AddFramePage("tabInMemory", tr("IM列ストア"), fraInMemory);

    qryMView = std::make_unique<TqzFormQuery>(this);

    auto changed = [this] { OnDefinitionChange(); };
    connect(cmbType, &QComboBox::currentIndexChanged, this, changed);
    for (TqzRadioButton* r : {rdoCommit, rdoDemand, rdoStatement})
        connect(r, &QRadioButton::toggled, this, changed);
    connect(chkUpdate, &QCheckBox::stateChanged, this, changed);
    connect(chkQueryComputation, &QCheckBox::stateChanged, this, changed);
    connect(txtStartDate, &QLineEdit::textChanged, this, changed);
    connect(txtNextDate, &QLineEdit::textChanged, this, changed);
    connect(fraQueryMemo->txtSQL, &TqzMemo::textChanged, this, changed);
    connect(fraSourceMemo->txtSQL, &TqzMemo::textChanged, this, changed);
    connect(fraStorage, &TfraStorage::Changed, this, [this] { OnChange(); });
    connect(fraInMemory, &TfraInMemory::Changed, this, [this] { OnChange(); });
}

void TfrmMView::SetQueryTexts() {
    const int dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
    const int dbVerEx = OwnerForm() ? OwnerForm()->DBVerEx : 0;
    qryMView->SetSQL(MViewQuery(dbVer, dbVerEx));
}

void TfrmMView::AfterNames() {
    SetQueryTexts();
    if (OwnerForm())
        dataPage->fraData->SetConnection(OwnerForm()->dbsMain());
    dataPage->SetDefTopRecord(m_defTopRecord);
    if (!m_scriptMode)
        dataPage->LoadHistory(m_schema, m_objectName);
    const int dbVerEx = OwnerForm() ? OwnerForm()->DBVerEx : 0;
    pagObject->setTabVisible(pagObject->indexOf(tabInMemory), dbVerEx >= app::release::kOracle12_1_0_2Ex);
    chkQueryComputation->setVisible(dbVerEx >= app::release::kOracle12_2_0_1Ex);
    rdoStatement->setVisible(dbVerEx >= app::release::kOracle12_2_0_1Ex);
}

QWidget* TfrmMView::FirstPage(int openMode) const {
    switch (openMode) {
    case omSource: return tabSource;
    case omCross: return tabCross;
    case omGrant: return tabGrant;
    case omData: return tabData;
    default: return tabDefine;
    }
}

QList<QWidget*> TfrmMView::PagesHiddenWhileNew() const {
    return {tabSource, tabData, tabGrant};
}

bool TfrmMView::actDeleteUpdate() const {
    return !IsNew() && pagObject->currentWidget() != tabData;
}

bool TfrmMView::actMVRefreshUpdate() const {
    return rdoDemand->isChecked() && !Modified() && !IsNew();
}

void TfrmMView::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    actMVRefresh->setEnabled(actMVRefreshUpdate());
}

TqzMemo* TfrmMView::CodeAssistMemo() const {
    return fraSourceMemo->txtSQL->hasFocus() ? fraSourceMemo->txtSQL : fraQueryMemo->txtSQL;
}

void TfrmMView::OnDefinitionChange() {
    const bool schedule = rdoDemand->isChecked() || rdoStatement->isChecked();
    txtStartDate->setEnabled(schedule);
    txtNextDate->setEnabled(schedule);
    chkQueryComputation->setEnabled(rdoDemand->isChecked());
    if (cmbType->currentIndex() == 1) {
        rdoStatement->setEnabled(true);
    } else {
        if (rdoStatement->isChecked())
            rdoCommit->setChecked(true);
        rdoStatement->setEnabled(false);
    }
    OnChange();
}

void TfrmMView::LoadPage() {
    QWidget* page = pagObject->currentWidget();
    if (page == tabData)
        dataPage->CommitEdit();
    LoadDefinition();
    if (m_scriptMode)
        return;
    if (page == tabDefine)
        fraQueryMemo->ShowData();
    else if (page == tabSource)
        fraSourceMemo->ShowData();
    else if (page == tabData)
        dataPage->Open();
    if (page != tabData)
        dataPage->FCanOpenData = G_Option.InitShowDataGrid;
}

void TfrmMView::ShowInMemory() {
    fraInMemory->ShowData(TInMemoryObjectType::MVIEW, SchemaText(), NameText(), QString(), QString(),
                          GTIMPTInf{}, IsNew());
}

void TfrmMView::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const QString schema = SchemaText();
    const QString name = NameText();
    fraStorage->Init(schema, name, IsNew());
    if (!IsNew()) {
        qryMView->Close();
        qzo::db::QueryCloser closer{*qryMView};
        qryMView->ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
        qryMView->ParamByName(QStringLiteral("NAME")).SetAsString(name);
        qryMView->Open();
        if (qryMView->Eof()) {
            if (SourceMode != TSourceMode::smText)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        }
        auto text = [this](int i) { return qryMView->Fields(i).AsString(); };
        m_neverRefresh = text(0) == QLatin1String("NEVER");
        const int method = QStringList{"COMPLETE", "FAST", "FORCE"}.indexOf(text(0));
        if (method >= 0)
            cmbType->setCurrentIndex(method);
        const QString mode = text(1);
        if (mode == QLatin1String("COMMIT"))
            rdoCommit->setChecked(true);
        else if (mode == QLatin1String("DEMAND"))
            rdoDemand->setChecked(true);
        else if (mode == QLatin1String("STATEMENT"))
            rdoStatement->setChecked(true);
        else
            for (TqzRadioButton* r : {rdoCommit, rdoDemand, rdoStatement}) {
                r->setAutoExclusive(false);
                r->setChecked(false);
                r->setAutoExclusive(true);
            }
        {
            TqzFormQuery schedule(this);
            schedule.SetConnection(OwnerForm()->dbsMain());
            schedule.SetSQL(kMViewScheduleQuery);
            schedule.ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
            schedule.ParamByName(QStringLiteral("NAME")).SetAsString(name);
            qzo::db::QueryCloser closeSchedule{schedule};
            schedule.Open();
            if (!schedule.Eof()) {
                // Written in the date and time formats, so that it reads back as a date.
                const QDateTime next = schedule.Fields(0).Value().toDateTime();
                const QString dateFormat =
                    G_Option.DateFormat.isEmpty() ? QStringLiteral("yyyy/MM/dd") : G_Option.DateFormat;
                const QString timeFormat =
                    G_Option.TimeFormat.isEmpty() ? QStringLiteral("HH:mm:ss") : G_Option.TimeFormat;
                txtStartDate->setText(next.isValid()
                                          ? next.toString(dateFormat + QLatin1Char(' ') + timeFormat)
                                          : schedule.Fields(0).AsString().trimmed());
                txtNextDate->setText(schedule.Fields(1).AsString().trimmed());
            }
        }
        chkUpdate->setChecked(text(2) == QLatin1String("Y"));
        if (OwnerForm()->DBVerEx >= app::release::kOracle12_2_0_1Ex)
            chkQueryComputation->setChecked(text(19) == QLatin1String("Y"));
        fraQueryMemo->txtSQL->SetText(text(4));
        fraStorage->SetClusterName(text(5));
        fraStorage->txtPctFree->setText(text(6));
        fraStorage->txtPctUsed->setText(text(7));
        fraStorage->txtTrnInit->setText(text(8));
        fraStorage->txtTrnMax->setText(text(9));
        fraStorage->cmbTBS->setText(text(10));
        fraStorage->txtMin->setText(text(13));
        fraStorage->txtMax->setText(text(14));
        fraStorage->txtPctInc->setText(text(15));
        fraStorage->chkLogging->setChecked(text(16).trimmed() == QLatin1String("YES"));
        fraStorage->chkCache->setChecked(text(17).trimmed() == QLatin1String("Y"));
        if (fraStorage->chkCompress->isVisible())
            fraStorage->chkCompress->setChecked(text(18).trimmed() == QLatin1String("ENABLED"));
        fraStorage->ShowDefine();
        if (!m_scriptMode) {
            QList<TDataPageColumn> columns;
            TqzFormQuery query(this);
            query.SetConnection(OwnerForm()->dbsMain());
            query.SetSQL(kMViewColumnQuery);
            query.ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
            query.ParamByName(QStringLiteral("TABLENAME")).SetAsString(name);
            qzo::db::QueryCloser closeColumns{query};
            query.Open();
            while (!query.Eof()) {
                columns.append({query.Fields(0).AsString(), QString(), query.Fields(1).AsString()});
                query.Next();
            }
            dataPage->Rebuild(columns);
        }
    }
    cmbType->Save();
    chkUpdate->Save();
    rdoCommit->Save();
    rdoDemand->Save();
    rdoStatement->Save();
    txtStartDate->Save();
    txtNextDate->Save();
    FQuerySave = fraQueryMemo->txtSQL->Text();
    fraStorage->Save();
    QWidget* page = pagObject->currentWidget();
    if (page == tabSource || SourceMode == TSourceMode::smText) {
        ShowInMemory();
        QStringList lines;
        MakeCreateSource(lines);
        LoadMemo(fraSourceMemo->txtSQL, lines);
    } else {
        fraSourceMemo->txtSQL->SetText(QString());
    }
    if (page == tabGrant)
        fraGrant->ShowData(schema, name);
    if (page == tabCross)
        fraCross->ShowData(schema, name);
    if (page == tabInMemory)
        ShowInMemory();
    OnDefinitionChange();
    SetModified(false);
}

TMViewRefresh TfrmMView::Refresh() const {
    TMViewRefresh r;
    r.method = cmbType->currentIndex();
    r.mode = rdoCommit->isChecked()      ? TMViewMode::Commit
             : rdoDemand->isChecked()    ? TMViewMode::Demand
             : rdoStatement->isChecked() ? TMViewMode::Statement
                                         : TMViewMode::None;
    r.forUpdate = chkUpdate->isChecked();
    r.queryComputation = chkQueryComputation->isChecked();
    r.start = txtStartDate->text();
    r.next = txtNextDate->text();
    // The method box keeps its previous item for such a view: only a method
    // or a mode the user chose makes it refreshable, and so does FOR UPDATE,
    // which the server refuses with NEVER REFRESH (ORA-12056).
    r.never = m_neverRefresh && !cmbType->IsChanged() && r.mode == TMViewMode::None && !r.forUpdate;
    return r;
}

bool TfrmMView::NeedsRebuild() const {
    TMViewRebuildTest t;
    t.isNew = IsNew();
    t.scriptMode = SourceMode == TSourceMode::smText;
    t.sourcePage = pagObject->currentWidget() == tabSource;
    t.storageNeedsCreate = fraStorage->IsCreate();
    t.refreshChanged = cmbType->IsChanged() || chkUpdate->IsChanged() || rdoCommit->IsChanged() ||
                       rdoDemand->IsChanged() || rdoStatement->IsChanged();
    t.queryChanged = fraQueryMemo->txtSQL->Text() != FQuerySave;
    return MViewNeedsRebuild(t);
}

void TfrmMView::MakeCreateSource(QStringList& lines, bool withInMemory) {
    qzo::platform::WaitCursor wait;
    TMViewCreate c;
    c.prefix = GetSchemaPrefix(SchemaText());
    c.name = NameText();
    c.refresh = Refresh();
    c.dbVerEx = OwnerForm() ? OwnerForm()->DBVerEx : 0;
    if (withInMemory) {
        fraInMemory->SetIsNewObj(true);
        fraInMemory->SetIsForce(true);
        fraInMemory->GetSource(c.inMemory);
        fraInMemory->SetIsNewObj(IsNew());
        fraInMemory->SetIsForce(false);
    }
    fraStorage->GetSourceCreate(c.storage);
    c.query = MemoLines(fraQueryMemo->txtSQL);
    c.dateFormat = G_Option.DateFormat;
    c.timeFormat = G_Option.TimeOracle;
    lines << MViewCreateSource(c);
}

void TfrmMView::MakeAlterSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    TMViewAlter a;
    a.schema = SchemaText();
    a.name = NameText();
    a.refresh = Refresh();
    a.dbVerEx = OwnerForm() ? OwnerForm()->DBVerEx : 0;
    fraStorage->GetSourceAlterN(a.storageN);
    a.compressChanged = fraStorage->chkCompress->IsChanged();
    a.compress = fraStorage->chkCompress->isChecked();
    fraStorage->GetSourceAlterP(a.storageP);
    fraInMemory->GetSource(a.inMemory);
    a.dateFormat = G_Option.DateFormat;
    a.timeFormat = G_Option.TimeOracle;
    lines << MViewAlterSource(a);
}

void TfrmMView::CheckQuery() {
    if (TrimBlank(fraQueryMemo->txtSQL->Text()).isEmpty()) {
        ShowMessageBox(tr("問合せを入力して下さい。"), mb::OK | mb::ICONWARNING);
        fraQueryMemo->txtSQL->setFocus();
        qzo::platform::Abort();
    }
}

void TfrmMView::CheckCompile() {
    QWidget* page = pagObject->currentWidget();
    // Whatever page builds the CREATE needs the query: an empty one would send
    // a statement that ends at AS.
    const bool creates = (page == tabDefine || page == tabStorage || page == tabInMemory) && NeedsRebuild();
    if (page == tabDefine || creates) {
        if (TrimBlank(fraQueryMemo->txtSQL->Text()).isEmpty())
            SetPage(tabDefine);
        CheckQuery();
    }
    // A frame's check tells the user itself; when it fails on the dictionary
    // instead, the compile says so before it stops. Esc during its read stops
    // the compile with a word in the status bar: nothing failed.
    const auto told = [](const QString& what, const std::function<void()>& check) {
        try {
            check();
        } catch (const qzo::platform::EAbort&) {
            throw;
        } catch (const qzo::Error& e) {
            if (qzo::app::TellIfCancelled(e))
                qzo::platform::Abort();
            ShowMessageBox(what + QLatin1Char('\n') + e.message(), mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        } catch (const std::exception& e) {
            ShowMessageBox(what + QLatin1Char('\n') + QString::fromLocal8Bit(e.what()),
                           mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        }
    };
    if (page == tabStorage)
        told(tr("ストレージ情報を確認できませんでした。"), [this] { fraStorage->Check(); });
    if (!fraInMemory->IsChange() && IsNew())
        return;
    // The in-memory settings are checked on their own page, so a failure
    // leaves that page in view.
    qzo::platform::WaitCursor wait;
    setUpdatesEnabled(false);
    const auto thaw = qScopeGuard([this] { setUpdatesEnabled(true); });
    SetPage(tabInMemory);
    told(tr("インメモリ設定を確認できませんでした。"), [&] {
        if (page != tabInMemory)
            ShowInMemory();
        fraInMemory->Check();
    });
    SetPage(page);
}

void TfrmMView::BuildStatements(QStringList& list) {
    QWidget* page = pagObject->currentWidget();
    const bool rebuild = NeedsRebuild();
    if (!IsNew() && rebuild && page != tabGrant && page != tabCross) {
        // Dropping loses what a CREATE does not bring back; the user decides.
        QString question =
            tr("マテリアライズド・ビューを削除して作成し直します。索引とコメントは失われます。");
        if (!DBAModeOf(OwnerForm()) && SchemaText() != OwnerForm()->UserName())
            question += tr("\n他のユーザーが付与した権限は元に戻せません。");
        question += tr("\n実行しますか？");
        if (ShowMessageBox(question, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES)
            qzo::platform::Abort();
        // The privileges are read before the drop and given back after the
        // create; a refused create makes the view as loaded again.
        DropFirst();
    }
    if (page == tabDefine || page == tabStorage || page == tabInMemory) {
        if (rebuild)
            MakeCreateSource(list);
        else
            MakeAlterSource(list);
    } else if (page == tabGrant) {
        fraGrant->GetSource(list);
    } else if (page == tabSource) {
        // Ended as a statement of its own, so the grants that follow cannot run
        // on as part of it.
        list << MViewSourceStatement(MemoLines(fraSourceMemo->txtSQL));
    }
}

QStringList TfrmMView::LoadedSource() {
    // The in-memory settings are left out: their frame is read only on its own
    // pages, and it would ask about its column settings at every load.
    QStringList lines;
    MakeCreateSource(lines, false);
    return lines;
}

bool TfrmMView::ObjectExists() {
    return HasRow(kMViewExistsQuery,
                  {{QStringLiteral("OWNER"), LoadedSchema()}, {QStringLiteral("NAME"), LoadedName()}});
}

void TfrmMView::AfterCompile() {
    dataPage->FShowFld.clear();
    fraInMemory->Save(true);
}

void TfrmMView::actMVRefreshExecute() {
    // DBMS_MVIEW.REFRESH commits before and after it refreshes.
    if (!qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("マテリアライズド・ビューのリフレッシュ")))
        return;
    {
        qzo::platform::WaitCursor wait;
        qrySQL->Close();
        qrySQL->SetSQL(MViewRefreshBlock(SchemaText(), NameText()));
        qrySQL->ExecSQL();
        OwnerForm()->dbsMain()->CommittedByCall();
    }
    ShowMessageBox(tr("更新しました。"), mb::OK | mb::ICONINFORMATION);
}

}  // namespace qzo::editors
