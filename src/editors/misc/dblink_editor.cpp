#include "editors/misc/dblink_editor.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "db/sql_log.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/ddl_connection.h"
#include "editors/misc/dblink_source.h"
#include "editors/misc/shared_steps.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

namespace {

constexpr int kDBLinkObjType = 64;  // otDatabaseLink

const QString kPublic = QStringLiteral("PUBLIC");

// Said wherever an existing link's password is asked for again.
QString PasswordNotReadable() {
    return QCoreApplication::translate(
        "qzo::editors::TfrmDBLink",
        "データベースリンクのパスワードはサーバーから読み出せないため、作り直す時は毎回入力が必要です。");
}

[[noreturn]] void Refuse(const QString& message, QWidget* focus) {
    ShowMessageBox(message, mb::OK | mb::ICONWARNING);
    if (focus)
        focus->setFocus();
    qzo::platform::Abort();
}

}  // namespace

const TObjectEditorKind& TfrmDBLink::DBLinkKind() {
    static const TObjectEditorKind kind{QStringLiteral("DATABASE LINK - "), kDBLinkObjType,
                                        QStringLiteral("DBLINK"), QString(),
                                        QStringLiteral("DATABASE LINK(&O)")};
    return kind;
}

QString TfrmDBLink::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(DBLinkKind(), owner, schema, objectName);
}

TfrmDBLink* TfrmDBLink::Open(TqzDBForm* owner, const QString& schema, const QString& objectName,
                             int openMode) {
    return OpenForm<TfrmDBLink>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                                false);
}

void TfrmDBLink::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                           QIODevice* stream) {
    WriteHiddenScript<TfrmDBLink>(owner, stream, schema, objectName, omDefine);
}

TfrmDBLink::TfrmDBLink(const QString& schema, const QString& objectName, int openMode, bool scriptMode)
    : TDefineSourceEditor(DBLinkKind(), schema, objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmDBLink"));
    resize(480, 280);
    BuildPages();
}

TfrmDBLink::~TfrmDBLink() = default;

void TfrmDBLink::BuildPages() {
    actOpen = MakeAction("actOpen", tr("接続(&O)"), tr("データベースリンクの接続チェックを行います。"), 64);
    AddToolAction(actOpen, "btnConnect");
    mnuObject->insertAction(actDelete, actOpen);

    AddDefinePage();
    auto* grid = new QGridLayout(pnlDefine);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, pnlDefine);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    chkPublic = new TqzCheckBox(tr("パブリック"), pnlDefine);
    chkPublic->setObjectName(QStringLiteral("chkPublic"));
    cmbUser = new TFillOnDropCombo(pnlDefine);
    cmbUser->setObjectName(QStringLiteral("cmbUser"));
    cmbUser->setEditable(true);
    cmbUser->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    cmbUser->setMaxVisibleItems(20);
    // The password keeps the case it is typed in: it is always written quoted.
    txtPassword = new TqzStrEdit(pnlDefine);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // The connect string too: a host, service or descriptor is sent as typed.
    txtUsing = new TqzStrEdit(pnlDefine);
    txtUsing->setObjectName(QStringLiteral("txtUsing"));
    grid->addWidget(chkPublic, 0, 1);
    grid->addWidget(label("lblUser", tr("ユーザー")), 1, 0);
    grid->addWidget(cmbUser, 1, 1);
    grid->addWidget(label("lblPassword", tr("パスワード")), 2, 0);
    grid->addWidget(txtPassword, 2, 1);
    // Two short lines of their own, which the layout always keeps room for.
    lblPasswordNote = label("lblPasswordNote", tr("リンクのパスワードはサーバーから読み出せません。\n"
                                                  "作り直す時は毎回入力して下さい。"));
    lblPasswordNote->hide();
    grid->addWidget(lblPasswordNote, 3, 1);
    grid->addWidget(label("lblTableName", tr("データベース")), 4, 0);
    grid->addWidget(txtUsing, 4, 1);
    grid->setColumnStretch(1, 1);
    AddSourcePage();

    qryDBLink = std::make_unique<TqzFormQuery>(this);

    cmbUser->onDropDown = [this] { cmbUserDropDown(); };
    connect(chkPublic, &QCheckBox::clicked, this, [this] { chkPublicClick(); });
    connect(cmbUser, &QComboBox::editTextChanged, this, [this] {
        Edited();
        UpdatePasswordNote();
    });
    connect(txtPassword, &QLineEdit::textChanged, this, [this] {
        Edited();
        UpdatePasswordNote();
    });
    connect(txtUsing, &QLineEdit::textChanged, this, [this] { Edited(); });
    connect(txtName, &QLineEdit::textEdited, this, [this] { Edited(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { Edited(); });
    connect(actOpen, &QAction::triggered, this, [this] {
        if (actOpenUpdate())
            platform::Guard([this] { actOpenExecute(); });
    });
}

void TfrmDBLink::SetQueryTexts() {
    qryDBLink->SetSQL(DBLinkLoadQuery(DBAModeOf(OwnerForm())));
}

void TfrmDBLink::AfterNames() {
    SetQueryTexts();
    if (m_schema == kPublic) {
        chkPublic->setChecked(true);
        chkPublicClick();
    }
}

void TfrmDBLink::ChangedIsNew() {
    TfrmObjectEditor::ChangedIsNew();
    chkPublic->setEnabled(IsNew());
    UpdatePasswordNote();
}

bool TfrmDBLink::NamedUser() const {
    return !cmbUser->Text().isEmpty() && cmbUser->Text().trimmed() != QLatin1String("CURRENT_USER");
}

void TfrmDBLink::UpdatePasswordNote() {
    if (!lblPasswordNote)
        return;
    // A box that looked filled would hide that the password must be typed again.
    lblPasswordNote->setVisible(!IsNew() && NamedUser() && txtPassword->IsNull());
}

void TfrmDBLink::chkPublicClick() {
    const bool isPublic = chkPublic->isChecked();
    cmbSchema->setEnabled(!isPublic);
    cmbSchema->setText(isPublic ? kPublic : LogonUser());
    Edited();
}

void TfrmDBLink::cmbUserDropDown() {
    QStringList users = UsersOf(OwnerForm(), false);
    users << QStringLiteral("CURRENT_USER");
    users.sort();
    const QString text = cmbUser->Text();
    const QSignalBlocker block(cmbUser);
    cmbUser->clear();
    cmbUser->addItems(users);
    cmbUser->setText(text);
}

void TfrmDBLink::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    if (!IsNew()) {
        qryDBLink->Close();
        qryDBLink->ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
        qryDBLink->ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
        qzo::db::QueryCloser closer(*qryDBLink);
        OpenDefinition(this, *qryDBLink);
        m_loadedUser = qryDBLink->Fields(0).AsString();
        m_loadedUsing = qryDBLink->Fields(1).AsString();
        cmbUser->setText(m_loadedUser);
        // Nothing to show: the box stays empty, and its note says why.
        txtPassword->clear();
        txtUsing->setText(m_loadedUsing);
    }
    LoadSourceText();
    UpdatePasswordNote();
}

void TfrmDBLink::MakeCreateSource(QStringList& lines) const {
    TDBLinkDefinition d;
    d.isPublic = chkPublic->isChecked();
    d.name = NameText();
    d.user = cmbUser->Text();
    // A loaded link's text stands for the password it cannot show.
    d.password = txtPassword->IsNull() ? kDBLinkPasswordPlaceholder : txtPassword->text();
    d.connectString = txtUsing->text();
    lines << DBLinkCreateSource(d);
}

QStringList TfrmDBLink::RestoreSource(const QStringList& loaded) {
    // The server never gives the password back: the old link is made again
    // only where the password typed now is the one it connects with (the same
    // user) or none is needed.
    const bool needsPassword = !m_loadedUser.isEmpty() && m_loadedUser != QLatin1String("CURRENT_USER");
    if (!needsPassword)
        return loaded;
    if (cmbUser->Text() != m_loadedUser || txtPassword->IsNull())
        return {};
    TDBLinkDefinition d;
    d.isPublic = SchemaText() == kPublic;
    d.name = NameText();
    d.user = m_loadedUser;
    d.password = txtPassword->text();
    d.connectString = m_loadedUsing;
    return DBLinkCreateSource(d);
}

bool TfrmDBLink::ObjectExists() {
    return HasRow(DBLinkLoadQuery(DBAModeOf(OwnerForm())),
                  {{QStringLiteral("OWNER"), SchemaText()}, {QStringLiteral("NAME"), NameText()}});
}

QString TfrmDBLink::DropStatement() const {
    return DBLinkDropStatement(SchemaText(), NameText());
}

QString TfrmDBLink::LogonUser() const {
    return OwnerForm() ? OwnerForm()->UserName() : QString();
}

bool TfrmDBLink::CheckOwner() const {
    const QString schema = SchemaText().trimmed();
    if (schema == kPublic || schema == LogonUser())
        return true;
    ShowMessageBox(tr("他ユーザー所有のデータベースリンクは変更できません。"), mb::OK | mb::ICONWARNING);
    return false;
}

void TfrmDBLink::CheckInputs() {
    if (!CheckOwner())
        qzo::platform::Abort();
    if (txtName->IsNull())
        Refuse(tr("名前を入力して下さい。"), txtName);
    if (pagObject->currentWidget() == tabSource)
        return;
    const bool namedUser = NamedUser();
    if (namedUser && txtPassword->IsNull())
        Refuse(IsNew() ? tr("パスワードを入力して下さい。")
                       : tr("パスワードを入力して下さい。\r\n\r\n%1").arg(PasswordNotReadable()),
               txtPassword);
    // The password is written in double quotes, which it cannot hold itself.
    if (namedUser && txtPassword->text().contains(u'"'))
        Refuse(tr("パスワードに「\"」は使用できません。"), txtPassword);
}

void TfrmDBLink::BuildStatements(QStringList& list) {
    m_ran = false;
    m_compiledNew = false;
    // A link cannot be altered: an existing one is dropped and made again.
    AppendPageStatements(list, true);
}

bool TfrmDBLink::ConfirmStatements(const QStringList&) {
    if (pagObject->currentWidget() == tabSource && DBLinkSourceLacksPassword(MemoLines(fraMemo->txtSQL))) {
        ShowMessageBox(
            tr("パスワード（IDENTIFIED BY句）を入力してください。\r\n\r\n%1").arg(PasswordNotReadable()),
            mb::OK | mb::ICONWARNING);
        SetIsNew(false);
        pagObjectChange();
        return false;
    }
    m_ran = true;
    m_compiledNew = IsNew();
    return true;
}

void TfrmDBLink::FillScript(qzo::app::TDDLScript& script, const QStringList& lines) {
    // The password goes to the server only; the preview, its saved file and the
    // execution log get the statement with it masked.
    for (const QString& statement : qzo::app::SplitDDLLines(lines))
        script.Append(qzo::db::SqlForLog(statement), statement);
}

void TfrmDBLink::CloseAfterCompile() {
    SetModified(false);
    Frame()->close();
    qzo::platform::Abort();
}

bool TfrmDBLink::CompleteName() {
    try {
        QString domain;
        {
            qzo::platform::WaitCursor wait;
            qzo::db::Query q(OwnerForm()->dbsMain());
            q.SetSQL(DBLinkDomainQuery());
            qzo::db::QueryCloser closer(q);
            q.Open();
            if (!q.Eof())
                domain = q.Fields(0).AsString().toUpper();
        }
        const TDBLinkCompletedName completed = CompleteDBLinkName(NameText(), domain);
        if (completed.lowerCase)
            ShowMessageBox(tr("名前に小文字が含まれた為、大文字に変換しました。"), mb::OK | mb::ICONWARNING);
        txtName->setText(completed.name);
        return true;
    } catch (const qzo::platform::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Esc stopped the read: the link is made, and the window stays with
        // the name as typed (the server finds the link by it, completing it
        // with its own domain); nothing is reloaded.
        if (app::TellIfCancelled(e))
            qzo::platform::Abort();
        // The server gave the link a name this window cannot know.
        ShowMessageBox(tr("ドメイン名が追加された為、一度終了します。"), mb::OK | mb::ICONINFORMATION);
        return false;
    }
}

void TfrmDBLink::AfterCompile() {
    // Nothing ran (the list was empty): the frame reloads as it is.
    if (!m_ran)
        return;
    // Before 11.0 the server completes a new link's name itself.
    if (m_compiledNew && OwnerForm() && OwnerForm()->DBVer < app::release::kOracle11)
        CloseAfterCompile();
    if (!NameText().contains(u'.') && !CompleteName())
        CloseAfterCompile();
    cmbSchema->setText(chkPublic->isChecked() ? kPublic : LogonUser());
    // The caption follows the completed name.
    SetIsNew(false);
}

void TfrmDBLink::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    actOpen->setEnabled(actOpenUpdate());
}

bool TfrmDBLink::actOpenUpdate() const {
    return !IsNew() && !Modified();
}

void TfrmDBLink::actOpenExecute() {
    try {
        qzo::platform::WaitCursor wait;
        qzo::db::Query q(OwnerForm()->dbsMain());
        q.SetSQL(DBLinkTestQuery(NameText()));
        qzo::db::QueryCloser closer(q);
        q.Open();
    } catch (const qzo::platform::EAbort&) {
        throw;
    } catch (const qzo::Error& e) {
        if (app::TellIfCancelled(e))
            return;
        ShowMessageBox(tr("下記エラーにより接続できません。\r\n\r\n%1").arg(e.message()),
                       mb::OK | mb::ICONWARNING);
        return;
    }
    ShowMessageBox(tr("接続可能です。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmDBLink::actDeleteExecute() {
    if (!actDeleteUpdate() || !CheckOwner())
        return;
    TfrmObjectEditor::actDeleteExecute();
}

}  // namespace qzo::editors
