#include "editors/common/object_editor.h"

#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/connection_mgr.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_window.h"
#include "controls/code_assist_list.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "controls/tool_bar_row.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/editor_kit.h"
#include "editors/common/held_grants.h"
#include "editors/common/ran_statements.h"
#include "editors/ddl/ddl_connection.h"
#include "editors/ddl/grant_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_tracker.h"
#include "sqltext/sql_parser.h"
#include "toolkit/command_bar.h"

#include <QAction>
#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace qzo::connection;
using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {}  // namespace

QString TfrmObjectEditor::CaptionOf(const TObjectEditorKind& kind, TqzDBForm* owner, const QString& schema,
                                    const QString& objectName) {
    QString caption = kind.kindWord;
    if (kind.hasSchema)
        caption += schema + QLatin1Char('.');
    return caption + objectName + QStringLiteral(" @ ") + (owner ? owner->DatabaseName() : QString());
}

TfrmObjectEditor::TfrmObjectEditor(const TObjectEditorKind& kind, const QString& schema,
                                   const QString& objectName, int openMode, bool scriptMode)
    : m_schema(schema), m_objectName(objectName), m_openMode(openMode), m_scriptMode(scriptMode),
      m_kind(kind) {
    setWindowTitle(kind.kindWord + tr("新規"));
    BuildFrame();
}

TfrmObjectEditor::~TfrmObjectEditor() = default;

QAction* TfrmObjectEditor::MakeAction(const char* name, const QString& caption, const QString& hint,
                                      int image) {
    return qzo::editors::MakeAction(this, name, caption, hint, image);
}

void TfrmObjectEditor::BuildFrame() {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    const QString compileHint = tr("現在の設定値を元にオブジェクトを作成・修正します。");
    const QString refreshHint = tr("表示中の情報を変更前の状態に戻します。");
    const QString deleteHint = tr("オブジェクトを削除します。");
    const QString exitHint = tr("画面を閉じます。");
    actCompile = MakeAction("actCompile", tr("作成(&C)"), compileHint, 15);
    actRefresh = MakeAction("actRefresh", tr("戻す(&R)"), refreshHint, 16);
    actDelete = MakeAction("actDelete", tr("削除(&D)"), deleteHint, 41);
    actExit = MakeAction("actExit", tr("終了(&X)"), exitHint, 42);

    pnlToolbarPersonalizeHeader = new QWidget(this);
    pnlToolbarPersonalizeHeader->setObjectName(QStringLiteral("pnlToolbarPersonalizeHeader"));
    auto* header = new QHBoxLayout(pnlToolbarPersonalizeHeader);
    header->setContentsMargins(0, 0, 0, 0);
    pnlPersonalColor = new QWidget(pnlToolbarPersonalizeHeader);
    pnlPersonalColor->setObjectName(QStringLiteral("pnlPersonalColor"));
    pnlPersonalColor->setFixedWidth(8);
    pnlPersonalColor->setAutoFillBackground(true);
    header->addWidget(pnlPersonalColor);
    tolCmd = new QToolBar(pnlToolbarPersonalizeHeader);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddToolAction(actCompile, "btnCompile");
    AddToolAction(actDelete, "btnDelete");
    AddToolAction(actRefresh, "btnRollback");
    AddToolAction(actExit, "btnExit");
    tolCmd->addSeparator()->setObjectName(QStringLiteral("btnSep"));

    pnlName = new QWidget(pnlToolbarPersonalizeHeader);
    pnlName->setObjectName(QStringLiteral("pnlName"));
    auto* nameLayout = new QHBoxLayout(pnlName);
    nameLayout->setContentsMargins(4, 0, 4, 0);
    const bool upper = !G_Option.UseLowerName;
    if (m_kind.hasSchema) {
        auto* schemaLabel = new QLabel(tr("スキーマ"), pnlName);
        schemaLabel->setObjectName(QStringLiteral("lblSchema"));
        cmbSchema = new TDropDownCombo(pnlName);
        cmbSchema->setObjectName(QStringLiteral("cmbSchema"));
        cmbSchema->setEditable(true);
        cmbSchema->setMinimumWidth(140);
        cmbSchema->setAutoSave(true);
        if (upper)
            cmbSchema->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
        nameLayout->addWidget(schemaLabel);
        nameLayout->addWidget(cmbSchema);
        connect(cmbSchema, &TDropDownCombo::dropDown, this,
                [this] { platform::Guard([this] { cmbSchemaDropDown(); }); });
    }
    auto* nameLabel = new QLabel(tr("名前"), pnlName);
    nameLabel->setObjectName(QStringLiteral("lblName"));
    txtName = new TqzStrEdit(pnlName);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMinimumWidth(180);
    txtName->setAutoSave(true);
    txtName->setProperty("upperCase", upper && !m_kind.nameKeepsCase);
    nameLayout->addWidget(nameLabel);
    nameLayout->addWidget(txtName, 1);
    controls::PlaceBesideBar(header, tolCmd, {pnlName});
    m_layout->addWidget(pnlToolbarPersonalizeHeader);

    pagObject = new QTabWidget(this);
    // Pages that need more room than the workspace gives scroll as a whole,
    // instead of squeezing their controls below what they need.
    QWidget* scroller = MakeScrollingPage(pagObject, this);
    scroller->setObjectName(QStringLiteral("scbObject"));
    pagObject->setObjectName(QStringLiteral("pagObject"));
    m_layout->addWidget(scroller, 1);

    qrySQL = std::make_unique<TqzFormQuery>(this);

    mnuObject = new QMenu(m_kind.menuCaption, this);
    SetMergedMenu(this, mnuObject);
    mnuObject->setObjectName(QStringLiteral("mnuObject"));
    mnuObject->addAction(actCompile);
    mnuObject->addAction(actDelete);

    connect(actCompile, &QAction::triggered, this, [this] {
        if (actCompileUpdate())
            platform::Guard([this] { Compile(); });
    });
    connect(actRefresh, &QAction::triggered, this, [this] { platform::Guard([this] { Reload(); }); });
    connect(actDelete, &QAction::triggered, this, [this] {
        if (actDeleteUpdate())
            platform::Guard([this] { actDeleteExecute(); });
    });
    connect(actExit, &QAction::triggered, this, [this] { actExitExecute(); });
    connect(txtName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!txtName->property("upperCase").toBool() || text == text.toUpper())
            return;
        const int pos = txtName->cursorPosition();
        txtName->setText(text.toUpper());
        txtName->setCursorPosition(pos);
    });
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

void TfrmObjectEditor::cmbSchemaDropDown() {
    const QStringList users = UsersOf(OwnerForm(), false);
    const QString text = cmbSchema->Text();
    const QSignalBlocker block(cmbSchema);
    cmbSchema->clear();
    cmbSchema->addItems(users);
    cmbSchema->setText(text);
}

void TfrmObjectEditor::AddToolAction(QAction* action, const char* buttonName) {
    if (action != actCompile && action != actDelete && action != actRefresh && action != actExit) {
        // The editor's own buttons go after the compile button, in the order added.
        tolCmd->insertAction(actDelete, action);
    } else {
        tolCmd->addAction(action);
    }
    if (QWidget* w = tolCmd->widgetForAction(action))
        w->setObjectName(QString::fromLatin1(buttonName));
}

void TfrmObjectEditor::AddPage(QWidget* page, const QString& caption) {
    m_switching = true;
    pagObject->addTab(page, caption);
    m_switching = false;
}

QWidget* TfrmObjectEditor::AddFramePage(const char* name, const QString& caption, QWidget* content) {
    auto* tab = new QWidget;
    tab->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setParent(tab);
    layout->addWidget(content);
    AddPage(tab, caption);
    return tab;
}

void TfrmObjectEditor::SetPage(QWidget* page) {
    m_switching = true;
    pagObject->setCurrentWidget(page);
    m_switching = false;
    m_page = pagObject->currentIndex();
}

QWidget* TfrmObjectEditor::PageOfOpenMode(int openMode, QWidget* define, QWidget* source, QWidget* data,
                                          QWidget* cross, QWidget* grant) {
    switch (openMode) {
    case omSource: return source;
    case omData: return data;
    case omCross: return cross;
    case omGrant: return grant;
    default: return define;
    }
}

QString TfrmObjectEditor::SchemaText() const {
    return cmbSchema ? cmbSchema->Text() : QString();
}

QString TfrmObjectEditor::NameText() const {
    return txtName->text();
}

TfrmObject* TfrmObjectEditor::OwnerObjectWindow() const {
    return qobject_cast<TfrmObject*>(OwnerForm());
}

void TfrmObjectEditor::TrackTextForRecovery(QsciScintilla* editor) {
    qzo::recovery::TrackObjectEditor(
        this, editor, Kind().kindWord, Kind().objType, [this] { return std::pair(SchemaText(), NameText()); },
        [this](const QString& name) {
            // Its baseline too: leaving the box would otherwise rename the unit
            // in the restored text from no name to this one.
            txtName->setText(name);
            txtName->Save();
        });
}

void TfrmObjectEditor::AfterCreate() {
    SetObjType(m_kind.objType);
    if (m_scriptMode) {
        SourceMode = TSourceMode::smText;
        if (cmbSchema)
            cmbSchema->setText(m_schema);
        txtName->setText(m_objectName);
        AfterNames();
        SetPage(ScriptPage());
        LoadPage();
        return;
    }
    CreateTaskButton();
    if (cmbSchema)
        cmbSchema->setText(m_schema);
    // A lower-case name keeps its case.
    if (m_objectName != m_objectName.toUpper())
        txtName->setProperty("upperCase", false);
    txtName->setText(m_objectName);
    AfterNames();
    SetPage(FirstPage(m_openMode));
    SetIsNew(m_objectName.isEmpty());
    AfterIsNew();
    if (OwnerForm())
        ShowConnectionColor(pnlPersonalColor, OwnerForm()->ConnectionKey());
    pagObjectChange();
}

void TfrmObjectEditor::ChangedIsNew() {
    if (IsNew()) {
        setWindowTitle(m_kind.kindWord + tr("新規"));
        SetTaskCaption(tr("新規"));
    } else {
        setWindowTitle(CaptionOf(m_kind, OwnerForm(), SchemaText(), NameText()));
        SetTaskCaption(NameText());
    }
    if (Frame() != this)
        Frame()->setWindowTitle(windowTitle());
    pnlName->setEnabled(IsNew());
    QList<QWidget*> hidden = PagesHiddenWhileNew();
    // A window that turns new after a failed rebuild keeps the page the user
    // typed into, whatever a new object lacks.
    if (m_keepPageWhenNew)
        hidden.removeAll(pagObject->currentWidget());
    m_keepPageWhenNew = false;
    for (int i = 0; i < pagObject->count(); ++i)
        pagObject->setTabVisible(i, !(IsNew() && hidden.contains(pagObject->widget(i))));
    if (IsNew() && hidden.contains(pagObject->currentWidget())) {
        for (int i = 0; i < pagObject->count(); ++i)
            if (pagObject->isTabVisible(i)) {
                SetPage(pagObject->widget(i));
                break;
            }
    }
    if (IsNew())
        txtName->setFocus();
    TqzForm::ChangedIsNew();
}

void TfrmObjectEditor::OnChange() {
    SetModified(true);
}

void TfrmObjectEditor::UpdateActions() {
    actCompile->setEnabled(actCompileUpdate());
    actRefresh->setEnabled(true);
    actDelete->setEnabled(actDeleteUpdate());
}

bool TfrmObjectEditor::actCompileUpdate() const {
    return Modified() || (pagObject->currentWidget() &&
                          pagObject->currentWidget()->objectName() == QLatin1String("tabSource"));
}

bool TfrmObjectEditor::actDeleteUpdate() const {
    return !IsNew();
}

void TfrmObjectEditor::Reload() {
    if (Modified() &&
        ShowMessageBox(tr("全ての変更を取り消しますか？"), mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    pagObjectChange();
}

void TfrmObjectEditor::pagObjectChanging(int from, int to) {
    if (Modified() && !LeaveModifiedPage(
                          this, pagObject, from, to, m_switching,
                          [this] { platform::Guard([this] { Compile(); }); }, [this] { DiscardEdits(); }))
        return;
    m_page = pagObject->currentIndex();
    platform::Guard([this] { pagObjectChange(); });
}

void TfrmObjectEditor::pagObjectChange() {
    setUpdatesEnabled(false);
    const auto thaw = qScopeGuard([this] { setUpdatesEnabled(true); });
    m_page = pagObject->currentIndex();
    LoadPage();
    if (!IsNew() && !m_scriptMode)
        m_restoreSource = LoadedSource();
    m_loadedSourceText.reset();
    m_ranSinceLoad.clear();
    if (TqzMemo* memo = CurrentSourceMemo(); memo && !IsNew())
        m_loadedSourceText = memo->Text();
    SettleRecoveryCopy();
    UpdateActions();
}

void TfrmObjectEditor::SettleRecoveryCopy() {
    // A load (after a compile, a revert, a page change) that leaves nothing
    // unsaved: the text's recovery copy goes at once, not only at the next
    // pause or focus change, so a kill meanwhile does not offer the compiled
    // or reverted text as lost.
    if (!Modified())
        qzo::recovery::TRecovery::instance().Saved(this);
}

TqzMemo* TfrmObjectEditor::CurrentSourceMemo() const {
    QWidget* page = pagObject->currentWidget();
    if (!page || page->objectName() != QLatin1String("tabSource"))
        return nullptr;
    return page->findChild<TqzMemo*>();
}

void TfrmObjectEditor::CheckNames() {
    if (txtName->IsNull()) {
        ShowMessageBox(tr("名前を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtName->setFocus();
        qzo::platform::Abort();
    }
    if (cmbSchema && cmbSchema->IsNull()) {
        ShowMessageBox(tr("スキーマ名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        cmbSchema->setFocus();
        qzo::platform::Abort();
    }
}

QStringList TfrmObjectEditor::StatementsRan(const QStringList& texts) {
    QStringList taken;
    for (TfraGrant* grants : findChildren<TfraGrant*>())
        taken << grants->TakeRanStatements(texts);
    return taken;
}

void TfrmObjectEditor::Compile() {
    qzo::controls::CommitActiveControl();
    CheckInputs();
    m_dropFirst = false;
    QStringList list;
    const TqzMemo* sourceMemo = CurrentSourceMemo();
    const bool sourceUnchanged =
        !IsNew() && sourceMemo && m_loadedSourceText && sourceMemo->Text() == *m_loadedSourceText;
    if (!sourceUnchanged)
        BuildStatements(list);
    const bool keepsRan = !m_dropFirst && KeepsRanStatements();
    // What a compile that failed midway ran is on the server now.
    if (keepsRan)
        list = WithoutRanStatements(list, m_ranSinceLoad);
    const QString schema = SchemaText();
    const QString name = NameText();
    if (TrimBlank(list.join(QLatin1Char('\n'))).isEmpty()) {
        ShowMessageBox(tr("変更箇所が見つかりませんでした。"),
                       mb::OK | (m_kind.nothingChangedIsInformation ? mb::ICONINFORMATION : mb::ICONWARNING));
        SetIsNew(false);
        AfterCompile();
        pagObjectChange();
        return;
    }
    if (!ConfirmStatements(list))
        return;
    // What a drop loses is read before anything runs; the privileges of an
    // object that a failed rebuild left gone wait for its next create.
    if (m_dropFirst)
        m_heldGrants = m_dropKeepsGrants ? ReadHeldGrants() : QList<THeldGrant>();
    else if (!IsNew())
        m_heldGrants.clear();
    const QStringList grants = HeldGrantsSource(schema, name, m_heldGrants);
    const QStringList drops = m_dropFirst ? DropStatements() : QStringList();
    const QStringList appended =
        keepsRan ? WithoutRanStatements(AppendedScripts(), m_ranSinceLoad) : AppendedScripts();
    qzo::app::TDDLScript preview;
    for (const QString& drop : drops)
        preview.Append(drop);
    FillScript(preview, list);
    preview.AppendLines(grants);
    preview.AppendLines(appended);
    if (!qzo::app::catalog().Get<qzo::app::SvcShowDDL>()(preview, schema, name) ||
        (CompileAsksAboutOpenWork() && !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("コンパイル"))))
        return;
    TfrmObject* cw = OwnerObjectWindow();
    if (!IsNew() && cw)
        cw->SaveBeforeSource(LoadedSchema(), LoadedName(), ObjType());
    try {
        QStringList lines = list;
        if (m_kind.cleanQueryText) {
            // Only the page's own statements lose a trailing "/" and ";"; the
            // appended scripts keep their PL/SQL blocks whole.
            CleanQueryText(lines);
            QString text = TrimStatementEnd(lines.join(QLatin1Char('\n')), QLatin1Char('/'));
            text = TrimStatementEnd(text, QLatin1Char(';'));
            lines = text.split(QLatin1Char('\n'));
        }
        qzo::app::TDDLScript script;
        for (const QString& drop : drops)
            script.Append(drop, drop, true);
        TScriptLayout layout;
        layout.pageFirst = script.Count();
        FillScript(script, lines);
        // A statement that ran is known by its text in the list only where
        // the script holds the list's statements one for one.
        if (const QStringList texts = qzo::app::SplitDDLLines(list);
            texts.size() == script.Count() - layout.pageFirst)
            layout.pageTexts = texts;
        script.AppendLines(grants);
        layout.appendedFirst = script.Count();
        layout.appendedTexts = qzo::app::SplitDDLLines(appended);
        script.AppendLines(appended);
        // After a failure: what ran stays done, and the user is told which
        // statements ran and which did not; noted before AfterFailedRun, which
        // may put the object back as it was loaded.
        auto noteRan = [&] {
            if (!keepsRan)
                return;
            const QStringList ran = RanStatementTexts(script, layout);
            m_ranSinceLoad << ran;
            if (!ran.isEmpty())
                for (const QString& taken : StatementsRan(ran))
                    m_ranSinceLoad.removeOne(taken);
            if (const QString notice = PartialRunNotice(script); !notice.isEmpty())
                ShowMessageBox(notice, mb::OK | mb::ICONWARNING);
        };
        int errors = 0;
        const int total = script.Count();
        // The run takes each statement from the script as it runs it, and a
        // refused drop ends it: every drop ran when a statement after them was taken.
        auto dropsDone = [&] {
            const int taken = total - script.Count();
            return taken > int(drops.size()) ? int(drops.size()) : std::max(0, taken - 1);
        };
        try {
            errors = qzo::app::catalog().Get<qzo::app::SvcRunDDL>()(OwnerForm(), script);
        } catch (...) {
            platform::Guard(noteRan);
            if (m_dropFirst)
                platform::Guard([&] { RecoverDroppedObject(drops, dropsDone()); });
            platform::Guard([this] { AfterFailedRun(); });
            throw;
        }
        if (errors > 0) {
            platform::Guard(noteRan);
            if (m_dropFirst)
                platform::Guard([&] { RecoverDroppedObject(drops, dropsDone()); });
            // A failed statement leaves the server's object as it was (or gone):
            // reloading would replace the user's edits with it.
            bool reload = false;
            platform::Guard([&] { reload = AfterFailedRun(); });
            if (!reload)
                return;
            pagObjectChange();
            return;
        }
        m_heldGrants.clear();
        if (cw)
            cw->SaveAfterSource(schema, name, ObjType());
        SetIsNew(false);
        if (!ContinueAfterRun())
            return;
        AfterCompile();
        pagObjectChange();
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
}

void TfrmObjectEditor::DropFirst(bool keepGrants) {
    m_dropFirst = true;
    m_dropKeepsGrants = keepGrants;
}

void TfrmObjectEditor::RecoverDroppedObject(const QStringList& drops, int dropsDone) {
    if (qzo::db::Connection* conn = OwnerForm()->dbsMain(); conn && conn->Lost()) {
        ReportLostRebuild(drops, dropsDone);
        return;
    }
    // A refused drop stopped the run, or the new object was made and only a
    // later statement failed: nothing is lost.
    if (ObjectExists()) {
        KeptAfterFailedRebuild();
        return;
    }
    const QStringList restore = RestoreSource(m_restoreSource);
    if (!restore.isEmpty()) {
        qzo::app::TDDLScript script;
        FillScript(script, restore);
        script.AppendLines(HeldGrantsSource(LoadedSchema(), LoadedName(), m_heldGrants));
        try {
            qzo::app::catalog().Get<qzo::app::SvcRunDDL>()(OwnerForm(), script);
        } catch (const qzo::platform::EAbort&) {
            // Stopped at a failure: whether the object came back is asked below.
        }
        if (ObjectExists()) {
            m_heldGrants.clear();
            ShowMessageBox(tr("作成できなかったため、変更前の定義でオブジェクトを作成し直しました。\n"
                              "入力した内容はそのまま残っています。"),
                           mb::OK | mb::ICONWARNING);
            return;
        }
    }
    ShowMessageBox(tr("オブジェクトは削除されたままです。変更前の定義でも作成し直せませんでした。\n"
                      "入力した内容を新規のオブジェクトとして残します。"
                      "元の権限は次に作成するときに付与します。"),
                   mb::OK | mb::ICONERROR);
    m_keepPageWhenNew = true;
    SetIsNew(true);
    SetModified(true);
}

void TfrmObjectEditor::ReportLostRebuild(const QStringList& drops, int dropsDone) {
    const QString name = m_kind.hasSchema && !LoadedSchema().isEmpty()
                             ? LoadedSchema() + QLatin1Char('.') + LoadedName()
                             : LoadedName();
    // The error that found the session lost comes first: what failed after it
    // only says that the session was gone.
    const QString reason = OwnerForm()->dbsMain()->LostReason();
    QString text;
    if (dropsDone >= int(drops.size())) {
        text = tr("%1 は削除されました。作成は接続が切れたため行われていません。\n"
                  "入力した内容を新規のオブジェクトとして残します。"
                  "接続し直してから作成して下さい。")
                   .arg(name);
        // The next compile must not begin with a drop of what is gone.
        m_keepPageWhenNew = true;
        SetIsNew(true);
        SetModified(true);
    } else {
        text = tr("%1 を削除する途中で接続が切れました。削除されたかどうかは、"
                  "接続し直してから確かめて下さい。")
                   .arg(name);
        if (dropsDone > 0)
            text += tr("\n実行された文: %1").arg(drops.mid(0, dropsDone).join(QStringLiteral(" / ")));
    }
    if (!reason.isEmpty())
        text = reason + QStringLiteral("\n\n") + text;
    ShowMessageBox(text, mb::OK | mb::ICONERROR);
}

bool TfrmObjectEditor::HasRow(const QString& sql, const QList<QPair<QString, QString>>& params) {
    qzo::platform::WaitCursor wait;
    qzo::db::Query query(OwnerForm()->dbsMain());
    query.SetSQL(sql);
    for (const auto& [param, value] : params)
        query.ParamByName(param).SetAsString(value);
    qzo::db::QueryCloser closer(query);
    query.Open();
    return !query.Eof();
}

void TfrmObjectEditor::actDeleteExecute() {
    if (!actDeleteUpdate())
        return;
    if (ShowMessageBox(tr("オブジェクトを削除しますか？"), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) !=
            mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(DropStatement());
    }
    ShowMessageBox(tr("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
}

QList<THeldGrant> TfrmObjectEditor::ReadHeldGrants() {
    QList<THeldGrant> grants;
    qzo::platform::WaitCursor wait;
    qzo::db::Query query(OwnerForm()->dbsMain());
    query.SetSQL(HeldGrantsQuery(DBAModeOf(OwnerForm())));
    query.ParamByName(QStringLiteral("OWNER")).SetAsString(LoadedSchema());
    query.ParamByName(QStringLiteral("NAME")).SetAsString(LoadedName());
    qzo::db::QueryCloser closer(query);
    for (query.Open(); !query.Eof(); query.Next())
        grants.append({query.Fields(hgcGrantee).AsString(), query.Fields(hgcPrivilege).AsString(),
                       query.Fields(hgcGrantable).AsString() == QLatin1String("YES")});
    return grants;
}

QString TfrmObjectEditor::DropStatement() const {
    QString statement = m_kind.dropHead;
    if (m_kind.hasSchema)
        statement += QuoteName(SchemaText()) + QLatin1Char('.');
    return statement + QuoteName(NameText());
}

void TfrmObjectEditor::actExitExecute() {
    Frame()->close();
}

void TfrmObjectEditor::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    QList<QToolButton*> buttons;
    for (QToolButton* b : tolCmd->findChildren<QToolButton*>())
        if (b->defaultAction() && b->objectName().startsWith(QLatin1String("btn")))
            buttons << b;
    toolkit::WidenToolButtons(buttons);
    QWidget* frame = Frame();
    if (m_growToContents && frame != this &&
        !(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        // The size the window opened at (the first-open size or a stored one)
        // would squeeze the controls below their height: it grows to what the
        // pages need, within the workspace.
        QSize wanted = frame->size() + (minimumSizeHint() - size()).expandedTo(QSize(0, 0));
        if (const QWidget* area = frame->parentWidget())
            wanted = wanted.boundedTo(area->size());
        if (wanted != frame->size())
            frame->resize(wanted.expandedTo(frame->size()));
    }
}

bool TfrmObjectEditor::event(QEvent* e) {
    if (e->type() == TqzCodeAssistRequestEvent::eventType()) {
        auto* request = static_cast<TqzCodeAssistRequestEvent*>(e);
        TqzMemo* memo = CodeAssistMemo();
        if (TqzDBForm* cw = OwnerForm(); cw && memo)
            platform::Guard([&] {
                GetCodeAssistList(memo, this, qrySQL.get(), cw->UserName(), cw->DBVer, DBAModeOf(cw),
                                  int(request->wParam()), int(request->lParam()));
            });
        return true;
    }
    return TqzForm::event(e);
}

QStringList TfrmObjectEditor::MemoLines(const TqzMemo* memo) {
    QStringList lines = memo->Text().split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

void TfrmObjectEditor::LoadMemo(TqzMemo* memo, const QStringList& lines) {
    memo->SetText(lines.join(QLatin1Char('\n')));
    memo->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    memo->SetRowCol(0, 0);
    memo->Save();
}

void TfrmObjectEditor::WriteScript(const QStringList& source, QIODevice* stream) {
    QStringList lines = source;
    DeleteEmptyLines(lines);
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    const bool memory = qobject_cast<QBuffer*>(stream) != nullptr;
    const auto encoding = memory ? qzo::platform::TextEncoding::Utf16LE : GetFileEncoding();
    const QByteArray bytes = qzo::platform::encodeText(text, encoding).bytes;
    if (stream->write(bytes) != bytes.size())
        throw qzo::platform::Exception(tr("スクリプトを書き込めませんでした。"));
}

}  // namespace qzo::editors
