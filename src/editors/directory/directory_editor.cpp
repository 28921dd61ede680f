#include "editors/directory/directory_editor.h"

#include "editors/common/editor_kit.h"

#include "app/catalog.h"
#include "app/connection_mgr.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_window.h"
#include "controls/code_assist_list.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "db/query.h"
#include "editors/ddl/ddl_connection.h"
#include "editors/ddl/grant_frame.h"
#include "editors/directory/directory_source.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace mb = qzo::platform::mb;
using qzo::controls::TqzStrEdit;
using qzo::editors::MakeAction;

namespace {

constexpr int kObjType = 72;  // otDirectory

}  // namespace

QString TfrmDir::CaptionOf(TqzDBForm* owner, const QString& objectName) {
    return QStringLiteral("DIRECTORY - ") + objectName + QStringLiteral(" @ ") +
           (owner ? owner->DatabaseName() : QString());
}

TfrmDir* TfrmDir::Open(TqzDBForm* owner, const QString& objectName) {
    return OpenForm<TfrmDir>(owner, CaptionOf(owner, objectName), objectName);
}

TfrmDir::TfrmDir(const QString& objectName, bool scriptMode)
    : m_objectName(objectName), m_scriptMode(scriptMode) {
    setObjectName(QStringLiteral("frmDir"));
    setWindowTitle(QStringLiteral("DIRECTORY - 新規"));
    resize(657, 266);
    BuildComponents();
    SetQueryTexts();
}

TfrmDir::~TfrmDir() = default;

void TfrmDir::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    actCompile = MakeAction(this, "actCompile", QStringLiteral("作成(&C)"),
                            QStringLiteral("現在の設定値を元にオブジェクトを作成・修正します。"), 15);
    actRefresh = MakeAction(this, "actRefresh", QStringLiteral("戻す(&R)"),
                            QStringLiteral("表示中の情報を変更前の状態に戻します。"), 16);
    actDelete = MakeAction(this, "actDelete", QStringLiteral("削除(&D)"),
                           QStringLiteral("オブジェクトを削除します。"), 41);
    actExit = MakeAction(this, "actExit", QStringLiteral("終了(&X)"), QStringLiteral("画面を閉じます。"), 42);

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
                   {actDelete, "btnDelete"},
                   {actRefresh, "btnRollback"},
                   {actExit, "btnExit"}};
    for (const auto& b : buttons) {
        tolCmd->addAction(b.action);
        if (QWidget* w = tolCmd->widgetForAction(b.action))
            w->setObjectName(QString::fromLatin1(b.button));
    }
    tolCmd->addSeparator()->setObjectName(QStringLiteral("btnSep"));
    {
        const qzo::editors::TNamePanel panel = qzo::editors::AddNamePanel(
            tolCmd, header, pnlToolbarPersonalizeHeader, false, QStringLiteral("　名前"));
        pnlName = panel.pnlName;
        txtName = panel.txtName;
        pnlPersonalColor = panel.pnlPersonalColor;
    }
    layout->addWidget(pnlToolbarPersonalizeHeader);

    pagObject = new QTabWidget(this);
    pagObject->setObjectName(QStringLiteral("pagObject"));
    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defLayout = new QVBoxLayout(tabDefine);
    pnlDefine = new QWidget(tabDefine);
    pnlDefine->setObjectName(QStringLiteral("pnlDefine"));
    auto* dirLayout = new QHBoxLayout(pnlDefine);
    libDir = new QLabel(QStringLiteral("ディレクトリ名"), pnlDefine);
    libDir->setObjectName(QStringLiteral("libDir"));
    txtDir = new TqzStrEdit(pnlDefine);
    txtDir->setObjectName(QStringLiteral("txtDir"));
    dirLayout->addWidget(libDir);
    dirLayout->addWidget(txtDir, 1);
    defLayout->addWidget(pnlDefine);
    defLayout->addStretch(1);
    pagObject->addTab(tabDefine, QStringLiteral("定義情報"));

    tabSource = new QWidget;
    tabSource->setObjectName(QStringLiteral("tabSource"));
    auto* srcLayout = new QVBoxLayout(tabSource);
    srcLayout->setContentsMargins(0, 0, 0, 0);
    fraMemo = new qzo::sql::TfraMemo(tabSource);
    srcLayout->addWidget(fraMemo);
    pagObject->addTab(tabSource, QStringLiteral("ソース"));

    tabGrant = new QWidget;
    tabGrant->setObjectName(QStringLiteral("tabGrant"));
    auto* grantLayout = new QVBoxLayout(tabGrant);
    grantLayout->setContentsMargins(0, 0, 0, 0);
    fraGrant = new TfraGrant(tabGrant);
    grantLayout->addWidget(fraGrant);
    pagObject->addTab(tabGrant, QStringLiteral("権限"));
    layout->addWidget(pagObject, 1);

    mnuObject = new QMenu(QStringLiteral("DIRECTORY(&O)"), this);
    mnuObject->setObjectName(QStringLiteral("mnuObject"));
    SetMergedMenu(this, mnuObject);
    mnuObject->addAction(actCompile);
    mnuObject->addAction(actDelete);

    qryDir = std::make_unique<TqzFormQuery>(this);
    qrySQL = std::make_unique<TqzFormQuery>(this);

    connect(actCompile, &QAction::triggered, this, [this] {
        if (actCompileUpdate())
            Guard([this] { Compile(); });
    });
    connect(actRefresh, &QAction::triggered, this, [this] { Guard([this] { Reload(); }); });
    connect(actDelete, &QAction::triggered, this, [this] { Guard([this] { actDeleteExecute(); }); });
    connect(actExit, &QAction::triggered, this, [this] { actExitExecute(); });
    connect(txtName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!m_upperName || text == text.toUpper())
            return;
        const int pos = txtName->cursorPosition();
        txtName->setText(text.toUpper());
        txtName->setCursorPosition(pos);
    });
    connect(txtName, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(txtDir, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(pagObject, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_switching)
            pagObjectChanging(m_page, index);
    });
    // The enable rules follow the state the frames change as well.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("tmrActions"));
    timer->setInterval(200);
    connect(timer, &QTimer::timeout, this, [this] { UpdateActions(); });
    timer->start();
}

void TfrmDir::SetQueryTexts() {
    qryDir->SetSQL(QStringLiteral(
        "SELECT DIRECTORY_PATH FROM ALL_DIRECTORIES WHERE OWNER = 'SYS' AND DIRECTORY_NAME = :NAME"));
}

bool TfrmDir::ManagedCloud() const {
    return OwnerForm() && OwnerForm()->G_nAcsPoint == 1;
}

void TfrmDir::AfterCreate() {
    SetObjType(kObjType);
    if (m_scriptMode) {
        SourceMode = TSourceMode::smText;
        txtName->setText(m_objectName);
        m_switching = true;
        pagObject->setCurrentWidget(tabDefine);
        m_switching = false;
        LoadDefinition();
        return;
    }
    CreateTaskButton();
    m_upperName = m_objectName == m_objectName.toUpper();
    txtName->setText(m_objectName);
    m_switching = true;
    pagObject->setCurrentWidget(tabDefine);
    m_switching = false;
    m_page = pagObject->currentIndex();
    SetIsNew(m_objectName.isEmpty());
    if (qzConectionMgr && OwnerForm()) {
        QPalette p = pnlPersonalColor->palette();
        p.setColor(QPalette::Window,
                   ColorToQColor(qzConectionMgr->L_fncGetBackgroundColor(OwnerForm()->ConnectionKey())));
        pnlPersonalColor->setPalette(p);
    }
    pagObjectChange();
    if (ManagedCloud()) {
        if (IsNew()) {
            libDir->setEnabled(false);
            txtDir->setEnabled(false);
        } else {
            txtDir->setReadOnly(true);
        }
    }
    UpdateActions();
}

void TfrmDir::ChangedIsNew() {
    const QString name = txtName->text();
    if (IsNew()) {
        setWindowTitle(QStringLiteral("DIRECTORY - 新規"));
        SetTaskCaption(QStringLiteral("新規"));
    } else {
        setWindowTitle(CaptionOf(OwnerForm(), name));
        SetTaskCaption(name);
    }
    if (Frame() != this)
        Frame()->setWindowTitle(windowTitle());
    pnlName->setEnabled(IsNew());
    pagObject->setTabVisible(pagObject->indexOf(tabGrant), !IsNew());
    pagObject->setTabVisible(pagObject->indexOf(tabSource), !IsNew());
    if (IsNew())
        txtName->setFocus();
    TqzForm::ChangedIsNew();
}

void TfrmDir::OnChange() {
    SetModified(true);
}

void TfrmDir::UpdateActions() {
    actCompile->setEnabled(actCompileUpdate());
    actRefresh->setEnabled(true);
    actDelete->setEnabled(actDeleteUpdate());
}

bool TfrmDir::actCompileUpdate() const {
    return Modified() || pagObject->currentWidget() == tabSource;
}

bool TfrmDir::actDeleteUpdate() const {
    return !IsNew();
}

void TfrmDir::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    struct End {
        TfrmDir* self;
        ~End() { self->SetModified(false); }
    } end{this};
    const QString name = txtName->text();
    if (!IsNew()) {
        bool bind = true;
        const int dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
        qryDir->Close();
        qryDir->SetSQL(qzo::editors::DirectoryPathQuery(dbVer, name, &bind));
        if (bind)
            qryDir->ParamByName(QStringLiteral("NAME")).SetAsString(name);
        struct Closer {
            qzo::db::Query* q;
            ~Closer() { q->Close(); }
        } closer{qryDir.get()};
        qryDir->Open();
        if (qryDir->Eof()) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(QStringLiteral("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        }
        txtDir->setText(qryDir->FieldByName(QStringLiteral("DIRECTORY_PATH")).AsString());
    }
    m_loadedSource.clear();
    MakeCreateSource(m_loadedSource);
    if (pagObject->currentWidget() == tabSource || SourceMode == TSourceMode::smText) {
        TqzMemo* memo = fraMemo->txtSQL;
        memo->SetText(m_loadedSource.join(QLatin1Char('\n')));
        memo->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        memo->SetRowCol(0, 0);
        memo->Save();
    }
    if (pagObject->currentWidget() == tabGrant)
        fraGrant->ShowData(QStringLiteral("SYS"), name);
}

void TfrmDir::MakeCreateSource(QStringList& s) const {
    qzo::platform::WaitCursor wait;
    s << qzo::editors::DirectoryCreateSource(txtName->text(), txtDir->text(), IsNew(), ManagedCloud());
}

void TfrmDir::Compile() {
    qzo::controls::CommitActiveControl();
    if (txtName->IsNull()) {
        ShowMessageBox(QStringLiteral("名前を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtName->setFocus();
        qzo::platform::Abort();
    }
    QWidget* page = pagObject->currentWidget();
    if (page == tabDefine && txtDir->IsNull() && !ManagedCloud()) {
        ShowMessageBox(QStringLiteral("外部ディレクトリ名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtDir->setFocus();
        qzo::platform::Abort();
    }
    const QString name = txtName->text();
    QStringList list;
    bool dropFirst = false;
    if (page == tabDefine) {
        MakeCreateSource(list);
    } else if (page == tabGrant) {
        fraGrant->GetSource(list);
    } else if (page == tabSource) {
        dropFirst = !IsNew() && ManagedCloud();
        // On a managed-cloud connection the text runs after dropping the
        // directory: an unchanged text would drop it for nothing.
        if (!dropFirst || fraMemo->txtSQL->IsChanged())
            list = qzo::editors::DirectorySourcePageScript(name, IsNew(), ManagedCloud(),
                                                           fraMemo->txtSQL->Text().split(QLatin1Char('\n')));
    }
    if (TrimBlank(list.join(QLatin1Char('\n'))).isEmpty()) {
        ShowMessageBox(QStringLiteral("変更箇所が見つかりませんでした。"), mb::OK | mb::ICONWARNING);
        SetIsNew(false);
        pagObjectChange();
        return;
    }
    qzo::app::TDDLScript script;
    script.AppendLines(list);
    if (!qzo::app::catalog().Get<qzo::app::SvcShowDDL>()(script, QString(), name))
        return;
    // Directories belong to no schema: the backups lie in the type's folder.
    auto* cw = qobject_cast<TfrmObject*>(OwnerForm());
    if (cw && !IsNew())
        cw->SaveBeforeSource(QString(), name, kObjType);
    std::exception_ptr error;
    bool failed = false;
    try {
        failed = qzo::app::catalog().Get<qzo::app::SvcRunDDL>()(OwnerForm(), script) > 0;
    } catch (...) {
        failed = true;
        error = std::current_exception();
    }
    if (dropFirst && failed)
        Guard([this] { RestoreAfterFailedSource(); });
    if (error) {
        qzo::platform::handleException(error);
        return;
    }
    try {
        if (cw)
            cw->SaveAfterSource(QString(), name, kObjType);
        SetIsNew(false);
        pagObjectChange();
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
}

bool TfrmDir::DirectoryExists() {
    const QString name = txtName->text();
    bool bind = true;
    qryDir->Close();
    qryDir->SetSQL(qzo::editors::DirectoryPathQuery(OwnerForm() ? OwnerForm()->DBVer : 0, name, &bind));
    if (bind)
        qryDir->ParamByName(QStringLiteral("NAME")).SetAsString(name);
    qryDir->Open();
    const bool found = !qryDir->Eof();
    qryDir->Close();
    return found;
}

void TfrmDir::RestoreAfterFailedSource() {
    qzo::editors::RestoreLoadedDefinition(
        OwnerForm(), [this] { return DirectoryExists(); }, m_loadedSource,
        QStringLiteral("変更したソースの実行に失敗したため、ディレクトリを変更前の定義で作成し直しました。"));
}

void TfrmDir::Reload() {
    if (Modified() && ShowMessageBox(QStringLiteral("全ての変更を取り消しますか？"),
                                     mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    pagObjectChange();
}

void TfrmDir::pagObjectChanging(int from, int to) {
    if (Modified() && !qzo::editors::LeaveModifiedPage(this, pagObject, from, to, m_switching,
                                                       [this] { Guard([this] { Compile(); }); }))
        return;
    m_page = pagObject->currentIndex();
    Guard([this] { pagObjectChange(); });
}

void TfrmDir::pagObjectChange() {
    setUpdatesEnabled(false);
    struct Thaw {
        QWidget* w;
        ~Thaw() { w->setUpdatesEnabled(true); }
    } thaw{this};
    LoadDefinition();
    if (pagObject->currentWidget() == tabSource) {
        fraMemo->ShowData();
        fraMemo->txtSQL->SetCodeAssistTarget(this);
    }
    UpdateActions();
}

void TfrmDir::actDeleteExecute() {
    if (!actDeleteUpdate())
        return;
    if (ShowMessageBox(QStringLiteral("オブジェクトを削除しますか？"),
                       mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES)
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(qzo::editors::DirectoryDropStatement(txtName->text()));
    }
    ShowMessageBox(QStringLiteral("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
}

void TfrmDir::actExitExecute() {
    Frame()->close();
}

void TfrmDir::Guard(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
}

void TfrmDir::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    for (QToolButton* b : tolCmd->findChildren<QToolButton*>())
        if (b->defaultAction() && b->defaultAction() != nullptr &&
            b->objectName().startsWith(QLatin1String("btn")))
            b->setMinimumWidth(78);
}

bool TfrmDir::event(QEvent* e) {
    if (e->type() == TqzCodeAssistRequestEvent::eventType()) {
        auto* request = static_cast<TqzCodeAssistRequestEvent*>(e);
        if (TqzDBForm* cw = OwnerForm())
            Guard([&] {
                GetCodeAssistList(fraMemo->txtSQL, this, qrySQL.get(), cw->UserName(), cw->DBVer,
                                  qzo::editors::DBAModeOf(cw), int(request->wParam()),
                                  int(request->lParam()));
            });
        return true;
    }
    return TqzForm::event(e);
}

void TfrmDir::GetScript(TqzDBForm* owner, const QString& objectName, QIODevice* stream) {
    std::unique_ptr<TfrmDir> form(new TfrmDir(objectName, true));
    form->Initialize(owner);
    QStringList lines = form->fraMemo->txtSQL->Text().split(QLatin1Char('\n'));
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
