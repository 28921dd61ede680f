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
#include "db/query_closer.h"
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
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzStrEdit;
using qzo::editors::MakeAction;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

constexpr int kObjType = 72;  // otDirectory

const qzo::editors::TObjectEditorKind& DirKind() {
    static const qzo::editors::TObjectEditorKind kind{QStringLiteral("DIRECTORY - "),  kObjType,
                                                      QStringLiteral("DIR"),           QString(),
                                                      QStringLiteral("DIRECTORY(&O)"), false};
    return kind;
}

}  // namespace

QString TfrmDir::CaptionOf(TqzDBForm* owner, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(DirKind(), owner, QString(), objectName);
}

TfrmDir* TfrmDir::Open(TqzDBForm* owner, const QString& objectName) {
    return OpenForm<TfrmDir>(owner, CaptionOf(owner, objectName), objectName);
}

TfrmDir::TfrmDir(const QString& objectName, bool scriptMode)
    : TfrmObjectEditor(DirKind(), QString(), objectName, omDefine, scriptMode) {
    setObjectName(QStringLiteral("frmDir"));
    resize(657, 266);
    BuildComponents();
    SetQueryTexts();
}

TfrmDir::~TfrmDir() = default;

void TfrmDir::BuildComponents() {
    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defLayout = new QVBoxLayout(tabDefine);
    pnlDefine = new QWidget(tabDefine);
    pnlDefine->setObjectName(QStringLiteral("pnlDefine"));
    auto* dirLayout = new QHBoxLayout(pnlDefine);
    libDir = new QLabel(tr("ディレクトリ名"), pnlDefine);
    libDir->setObjectName(QStringLiteral("libDir"));
    txtDir = new TqzStrEdit(pnlDefine);
    txtDir->setObjectName(QStringLiteral("txtDir"));
    dirLayout->addWidget(libDir);
    dirLayout->addWidget(txtDir, 1);
    defLayout->addWidget(pnlDefine);
    defLayout->addStretch(1);
    AddPage(tabDefine, tr("定義情報"));

    tabSource = new QWidget;
    tabSource->setObjectName(QStringLiteral("tabSource"));
    auto* srcLayout = new QVBoxLayout(tabSource);
    srcLayout->setContentsMargins(0, 0, 0, 0);
    fraMemo = new qzo::sql::TfraMemo(tabSource);
    srcLayout->addWidget(fraMemo);
    AddPage(tabSource, tr("ソース"));

    tabGrant = new QWidget;
    tabGrant->setObjectName(QStringLiteral("tabGrant"));
    auto* grantLayout = new QVBoxLayout(tabGrant);
    grantLayout->setContentsMargins(0, 0, 0, 0);
    fraGrant = new TfraGrant(tabGrant);
    grantLayout->addWidget(fraGrant);
    AddPage(tabGrant, tr("権限"));

    qryDir = std::make_unique<TqzFormQuery>(this);

    connect(txtName, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(txtDir, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
}

void TfrmDir::SetQueryTexts() {
    qryDir->SetSQL(QStringLiteral(
        "SELECT DIRECTORY_PATH FROM ALL_DIRECTORIES WHERE OWNER = 'SYS' AND DIRECTORY_NAME = :NAME"));
}

bool TfrmDir::ManagedCloud() const {
    return OwnerForm() && OwnerForm()->G_nAcsPoint == 1;
}

void TfrmDir::AfterIsNew() {
    if (!ManagedCloud())
        return;
    // The service chooses a new directory's path and keeps an existing one's.
    if (IsNew()) {
        libDir->setEnabled(false);
        txtDir->setEnabled(false);
    } else {
        txtDir->setReadOnly(true);
    }
}

void TfrmDir::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    const QString name = txtName->text();
    if (!IsNew()) {
        bool bind = true;
        const int dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
        qryDir->Close();
        qryDir->SetSQL(qzo::editors::DirectoryPathQuery(dbVer, name, &bind));
        if (bind)
            qryDir->ParamByName(QStringLiteral("NAME")).SetAsString(name);
        qzo::db::QueryCloser closer{*qryDir};
        qryDir->Open();
        if (qryDir->Eof()) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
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

void TfrmDir::CheckCompile() {
    if (pagObject->currentWidget() == tabDefine && txtDir->IsNull() && !ManagedCloud()) {
        ShowMessageBox(tr("外部ディレクトリ名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtDir->setFocus();
        qzo::platform::Abort();
    }
}

void TfrmDir::BuildStatements(QStringList& list) {
    QWidget* page = pagObject->currentWidget();
    m_dropFirst = false;
    if (page == tabDefine) {
        MakeCreateSource(list);
    } else if (page == tabGrant) {
        fraGrant->GetSource(list);
    } else if (page == tabSource) {
        m_dropFirst = !IsNew() && ManagedCloud();
        // On a managed-cloud connection the text runs after dropping the
        // directory: an unchanged text would drop it for nothing.
        if (!m_dropFirst || fraMemo->txtSQL->IsChanged())
            list = qzo::editors::DirectorySourcePageScript(NameText(), IsNew(), ManagedCloud(),
                                                           fraMemo->txtSQL->Text().split(QLatin1Char('\n')));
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

bool TfrmDir::AfterFailedRun() {
    // The directory was dropped and not made again: it comes back as loaded.
    if (m_dropFirst)
        qzo::editors::RestoreLoadedDefinition(
            OwnerForm(), [this] { return DirectoryExists(); }, m_loadedSource,
            tr("変更したソースの実行に失敗したため、ディレクトリを変更前の定義で作成し直しました。"));
    return false;
}

void TfrmDir::LoadPage() {
    LoadDefinition();
    if (!m_scriptMode && pagObject->currentWidget() == tabSource) {
        fraMemo->ShowData();
        fraMemo->txtSQL->SetCodeAssistTarget(this);
    }
}

QString TfrmDir::DropStatement() const {
    return qzo::editors::DirectoryDropStatement(NameText());
}

TqzMemo* TfrmDir::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

void TfrmDir::GetScript(TqzDBForm* owner, const QString& objectName, QIODevice* stream) {
    std::unique_ptr<TfrmDir> form(new TfrmDir(objectName, true));
    form->Initialize(owner);
    WriteScript(form->fraMemo->txtSQL->Text().split(QLatin1Char('\n')), stream);
}

}  // namespace qzo::editors
