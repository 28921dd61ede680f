#include "editors/user/user_editor.h"

#include "app/commit_question.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/check_list_box.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

namespace {

// What stands in a quota cell as the dictionary gives it: -1 for no limit, a
// size in KB, nothing where the user has no quota.
QString QuotaText(const qzo::db::Value& value) {
    if (value.isNull())
        return QString();
    bool number = false;
    const QString text = value.toString();
    const double size = text.toDouble(&number);
    if (!number || text == QLatin1String("0"))
        return QString();
    return size == -1 ? QStringLiteral("UNLIMITED") : text;
}

void UpperCaseEntry(TqzStrEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (text == text.toUpper())
            return;
        const int pos = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(pos);
    });
}

}  // namespace

const TObjectEditorKind& TfrmUser::UserKind() {
    static const TObjectEditorKind kind{QStringLiteral("USER - "),  otLoginUser,
                                        QStringLiteral("USER"),     QStringLiteral("DROP USER "),
                                        QStringLiteral("USER(&O)"), false};
    return kind;
}

QString TfrmUser::CaptionOf(TqzDBForm* owner, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(UserKind(), owner, QString(), objectName);
}

TfrmUser* TfrmUser::Open(TqzDBForm* owner, const QString& objectName, int openMode) {
    return OpenEditor<TfrmUser>(UserKind(), owner, objectName, openMode);
}

void TfrmUser::GetScript(TqzDBForm* owner, const QString& objectName, QIODevice* stream) {
    WriteEditorScript<TfrmUser>(owner, objectName, stream);
}

TfrmUser::TfrmUser(const QString& objectName, int openMode, bool scriptMode)
    : TfrmGranteeEditor(UserKind(), objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmUser"));
    resize(900, 640);
    BuildTop();
}

TfrmUser::~TfrmUser() = default;

void TfrmUser::BuildTop() {
    auto* grid = new QGridLayout(pnlTop);
    grid->setContentsMargins(0, 0, 0, 0);
    auto combo = [this](const char* name) {
        auto* c = new TDropDownCombo(pnlTop);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
        c->setMaxVisibleItems(20);
        connect(c, &QComboBox::editTextChanged, this, [this] { OnChange(); });
        connect(c, &TDropDownCombo::dropDown, this, [this, c] {
            platform::Guard([this, c] {
                auto* cw = OwnerObjectWindow();
                if (!cw)
                    return;
                QStringList items;
                if (c == cmbProfile)
                    cw->GetProfile(items);
                else
                    cw->GetTBS(items);
                const QString text = c->Text();
                const QSignalBlocker block(c);
                c->clear();
                c->addItems(items);
                c->setText(text);
            });
        });
        return c;
    };
    auto check = [this](const char* name, const QString& text) {
        auto* c = new TqzCheckBox(pnlTop);
        c->setObjectName(QString::fromLatin1(name));
        c->setText(text);
        connect(c, &QCheckBox::clicked, this, [this] { OnChange(); });
        return c;
    };
    rdoPassYes = AddRadio("rdoPassYes", tr("パスワード認証"));
    rdoPassYes->setChecked(true);
    rdoExternally = AddRadio("rdoExternally", tr("OS認証"));
    rdoGlobally = AddRadio("rdoGlobally", tr("グローバル認証"));
    lblPassword1 = AddLabel("lblPassword1", tr("パスワード"));
    txtPassword1 = AddEdit("txtPassword1", true);
    lblPassword2 = AddLabel("lblPassword2", tr("(確認入力)"));
    txtPassword2 = AddEdit("txtPassword2", true);
    lblExternalName = AddLabel("lblExternalName", tr("外部名"));
    txtExternalName = AddEdit("txtExternalName", false);
    UpperCaseEntry(txtExternalName);
    cmbDefault = combo("cmbDefault");
    cmbTemporary = combo("cmbTemporary");
    cmbProfile = combo("cmbProfile");
    chkSchemaLimited = check("chkSchemaLimited", tr("スキーマ限定アカウント"));
    chkLock = check("chkLock", tr("アカウントをロックする"));
    chkPass = check("chkPass", tr("パスワードを期限切れにする"));

    grdTBS = new TqzStringGrid(pnlTop);
    grdTBS->setObjectName(QStringLiteral("grdTBS"));
    grdTBS->setColCount(3);
    grdTBS->setFixedCols(0);
    grdTBS->setFixedRows(1);
    grdTBS->setRowCount(2);
    grdTBS->setHeader({tr("表領域名"), tr("サイズ(KB)"), tr("使用量(KB)")});
    grdTBS->setColumnWidth(0, 150);
    grdTBS->setGridMode(TqzGridEditorMode::geAccess);
    grdTBS->setEditStyles(1, TqzGridEditStyle::gePickList);
    grdTBS->OnGetPickListitems = [](int, int, QStringList& items) { items = {QStringLiteral("UNLIMITED")}; };
    grdTBS->OnSelectCell = [this](TqzStringGrid*, int col, int row, bool&) { grdTBSSelectCell(col, row); };
    connect(grdTBS->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (current.isValid())
                    grdTBSSelectCell(grdTBS->Col(), grdTBS->Row());
            });
    grdTBS->OnSetEditText = [this](TqzStringGrid*, int, int, const QString&) {
        SetModified(Modified() || grdTBS->IsChanged());
    };

    grid->addWidget(rdoPassYes, 0, 0);
    grid->addWidget(rdoExternally, 0, 1);
    grid->addWidget(rdoGlobally, 0, 2);
    grid->addWidget(lblPassword1, 1, 0);
    grid->addWidget(txtPassword1, 1, 1, 1, 2);
    grid->addWidget(lblPassword2, 2, 0);
    grid->addWidget(txtPassword2, 2, 1, 1, 2);
    grid->addWidget(lblExternalName, 1, 0);
    grid->addWidget(txtExternalName, 1, 1, 1, 2);
    grid->addWidget(AddLabel("lblDefault", tr("デフォルト表領域")), 3, 0);
    grid->addWidget(cmbDefault, 3, 1, 1, 2);
    grid->addWidget(AddLabel("lblTemporary", tr("テンポラリ表領域")), 4, 0);
    grid->addWidget(cmbTemporary, 4, 1, 1, 2);
    grid->addWidget(AddLabel("lblProfile", tr("プロファイル")), 5, 0);
    grid->addWidget(cmbProfile, 5, 1, 1, 2);
    grid->addWidget(chkSchemaLimited, 6, 0);
    grid->addWidget(chkLock, 6, 1);
    grid->addWidget(chkPass, 6, 2);
    grid->addWidget(grdTBS, 0, 3, 7, 1);
    grid->setColumnStretch(3, 1);
    lblExternalName->hide();
    txtExternalName->hide();

    // Below the role list: which of the ticked roles are enabled at logon.
    auto* roleLayout = qobject_cast<QVBoxLayout*>(pnlRoleBack->layout());
    lblDefaultRole = new QLabel(tr("デフォルトロール"), pnlRoleBack);
    lblDefaultRole->setObjectName(QStringLiteral("lblDefaultRole"));
    chkDefaultRole = new QListWidget(pnlRoleBack);
    chkDefaultRole->setObjectName(QStringLiteral("chkDefaultRole"));
    chkDefaultRole->setToolTip(tr("チェックしたロールはログオン時に有効になります。"));
    roleLayout->addWidget(lblDefaultRole);
    roleLayout->addWidget(chkDefaultRole);
    roleLayout->setStretchFactor(chkRole, 2);
    roleLayout->setStretchFactor(chkDefaultRole, 1);
    connect(chkDefaultRole, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        m_wantDefaults[item->text()] = item->checkState() == Qt::Checked;
        OnChange();
    });
    for (TqzCheckListBox::TNotifyEvent* event : {&chkRole->OnClickCheckL, &chkRole->OnClickCheckR})
        *event = [this, previous = *event](TqzCheckListBox* sender) {
            if (previous)
                previous(sender);
            RefreshDefaultRoles();
        };
}

void TfrmUser::RefreshDefaultRoles() {
    const QSignalBlocker block(chkDefaultRole);
    chkDefaultRole->clear();
    for (int i = 0; i < chkRole->count(); ++i) {
        if (!chkRole->CheckedL(i))
            continue;
        const QString role = chkRole->item(i)->text();
        auto* item = new QListWidgetItem(role, chkDefaultRole);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(m_wantDefaults.value(role, m_allDefaultAtLoad) ? Qt::Checked : Qt::Unchecked);
    }
}

QList<TDefaultRole> TfrmUser::DefaultRoles() const {
    QList<TDefaultRole> roles;
    for (const TPrivilegeMark& m : RoleMarks()) {
        if (!m.granted)
            continue;
        TDefaultRole r;
        r.name = m.name;
        r.isDefault = m_wantDefaults.value(m.name, m_allDefaultAtLoad);
        // Taking the ADMIN OPTION away revokes the role and grants it again.
        const bool grantedAgain = m.changed && !m.admin && m.wasAdmin;
        if (!IsNew() && m_loadedDefaults.contains(m.name) && !grantedAgain)
            r.serverDefault = m_loadedDefaults.value(m.name);
        else if (m_allDefaultAtLoad)
            r.serverDefault = true;
        roles.append(r);
    }
    return roles;
}

void TfrmUser::AfterNames() {
    SetQueryTexts();
}

void TfrmUser::SetQueryTexts() {
    const int dbVer = OwnerForm()->DBVer;
    FillPrivilegeLists();
    for (QWidget* w : std::initializer_list<QWidget*>{rdoGlobally, chkLock, chkPass})
        w->setVisible(dbVer >= app::release::kOracle8);
    chkSchemaLimited->setVisible(dbVer >= app::release::kOracle18);
    // Without the prefix OS authentication leaves the name alone; Esc keeps
    // the one read before.
    try {
        qzo::db::Query q(OwnerForm()->dbsMain());
        q.SetSQL(QString::fromLatin1(kOSPrefixQuery));
        qzo::db::QueryCloser closer{q};
        q.Open();
        OSPrm = q.Eof() ? QString() : q.Fields(0).AsString();
    } catch (const qzo::Error& e) {
        if (!qzo::app::TellIfCancelled(e))
            OSPrm.clear();
    }
}

void TfrmUser::rdoPassClick() {
    txtPassword1->setEnabled(rdoPassYes->isChecked());
    txtPassword2->setEnabled(rdoPassYes->isChecked());
    const bool global = rdoGlobally->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblPassword1, txtPassword1, lblPassword2, txtPassword2})
        w->setVisible(!global);
    lblExternalName->setVisible(global);
    txtExternalName->setVisible(global);
    if (IsNew() && rdoExternally->isChecked() && !NameText().contains(OSPrm))
        txtName->setText(OSPrm + NameText());
    OnChange();
}

void TfrmUser::grdTBSSelectCell(int col, int) {
    const bool editable = col == 1 && FQuota;
    grdTBS->setEditing(editable);
    if (!editable)
        grdTBS->setEditorMode(false);
}

void TfrmUser::LoadGrantee() {
    const QStringList row = ReadDefinitionRow(UserQuery(OwnerForm()->DBVer), 8);
    txtPassword1->setText(PasswordPlaceholder());
    txtPassword2->setText(PasswordPlaceholder());
    bool number = false;
    m_userId = row[0].toLongLong(&number);
    if (!number)
        m_userId = -1;
    cmbDefault->setText(row[1]);
    cmbTemporary->setText(row[2]);
    cmbProfile->setText(row[3]);
    if (row[4] == QLatin1String("EXTERNAL"))
        rdoExternally->setChecked(true);
    else if (row[4] == QLatin1String("GLOBAL"))
        rdoGlobally->setChecked(true);
    else
        rdoPassYes->setChecked(true);
    rdoPassClick();
    txtExternalName->setText(row[5]);
    chkLock->setChecked(row[6].contains(QLatin1String("LOCKED")));
    chkPass->setChecked(row[6].contains(QLatin1String("EXPIRED")));
    // An expired password cannot be made valid again from here.
    chkPass->setEnabled(!chkPass->isChecked());
    if (OwnerForm()->DBVer >= app::release::kOracle18) {
        chkSchemaLimited->setChecked(row[7].contains(QLatin1String("NONE")) && !chkLock->isChecked());
        if (chkSchemaLimited->isChecked()) {
            txtPassword1->clear();
            txtPassword2->clear();
        }
    }
}

void TfrmUser::AfterPrivilegeMarks() {
    // Administrative privileges held through the password file.
    ForEachRow(QString::fromLatin1(kPasswordFileQuery), true, [this](qzo::db::Query& q) {
        for (int i = 0; i < q.FieldCount(); ++i) {
            const QList<QListWidgetItem*> found =
                chkSys->findItems(q.Fields(i).FieldName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (found.isEmpty() || q.Fields(i).AsString() != QLatin1String("TRUE"))
                continue;
            const int index = chkSys->row(found.first());
            chkSys->setCheckedL(index, true);
            chkSys->setCheckedR(index, true);
        }
    });
    PaintAdminMarks(chkSys);
}

void TfrmUser::LoadAlways() {
    // A new user's id matches no quota row.
    LoadQuotas(IsNew() ? -1 : m_userId);
    // A new user starts with every role it is granted as a default role.
    m_loadedDefaults = IsNew() ? QMap<QString, bool>() : m_roleDefaults;
    m_wantDefaults = m_loadedDefaults;
    m_allDefaultAtLoad = std::all_of(m_loadedDefaults.cbegin(), m_loadedDefaults.cend(),
                                     [](bool isDefault) { return isDefault; });
    RefreshDefaultRoles();
}

void TfrmUser::SaveControlBaselines() {
    for (TqzRadioButton* r : {rdoPassYes, rdoExternally, rdoGlobally})
        r->Save();
    for (TqzStrEdit* e : {txtPassword1, txtPassword2, txtExternalName})
        e->Save();
    for (TqzCheckBox* c : {chkLock, chkPass, chkSchemaLimited})
        c->Save();
    grdTBS->Save();
    for (TqzComboBox* c : std::initializer_list<TqzComboBox*>{cmbDefault, cmbTemporary, cmbProfile})
        c->Save();
}

QStringList TfrmUser::StatementsRan(const QStringList& texts) {
    const bool defines = !IsNew() && pagObject->currentWidget() == tabDefine;
    // As the compile built them, before the lists' baselines move.
    const QList<TDefaultRole> roles = DefaultRoles();
    const QList<TPrivilegeMark> before = RoleMarks();
    QStringList taken = TfrmGranteeEditor::StatementsRan(texts);
    if (!defines)
        return taken;
    // A role whose GRANT or REVOKE ran holds whatever default the server gave
    // it: not the one loaded.
    const QList<TPrivilegeMark> after = RoleMarks();
    for (int i = 0; i < before.size() && i < after.size(); ++i)
        if (before.at(i).changed && !after.at(i).changed)
            m_loadedDefaults.remove(before.at(i).name);
    const QString statement = qzo::app::SplitDDLLines(DefaultRoleSource(NameText(), roles)).value(0);
    if (statement.isEmpty() || !texts.contains(statement))
        return taken;
    // What the DEFAULT ROLE set is the server's now: a role set back sends
    // the statement that undoes it, and the same setting nothing.
    bool all = true;
    for (const TDefaultRole& r : roles) {
        m_loadedDefaults[r.name] = r.isDefault;
        m_wantDefaults[r.name] = r.isDefault;
        all = all && r.isDefault;
    }
    m_allDefaultAtLoad = all;
    taken << statement;
    return taken;
}

void TfrmUser::LoadQuotas(qint64 userId) {
    QList<QStringList> rows;
    bool shown = true;
    try {
        qzo::db::Query q(OwnerForm()->dbsMain());
        q.SetSQL(QuotaQuery());
        q.ParamByName(QStringLiteral("USERID")).SetAsInteger(userId);
        qzo::db::QueryCloser closer{q};
        for (q.Open(); !q.Eof(); q.Next()) {
            const QString used = q.Fields(2).AsString();
            rows.append({q.Fields(0).AsString(), QuotaText(q.Fields(1).Value()),
                         used == QLatin1String("0") ? QString() : used});
        }
    } catch (const qzo::Error& e) {
        // Without access to the dictionary tables the quotas are neither shown nor written.
        if (!e.message().contains(QLatin1String("ORA-00942")))
            throw;
        shown = false;
        rows.clear();
    }
    grdTBS->setVisible(shown);
    grdTBS->setRowCount(std::max(int(rows.size()) + 1, 2));
    for (int c = 0; c < 3; ++c)
        grdTBS->setCells(c, 1, QString());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            grdTBS->setCells(c, r + 1, rows[r][c]);
    const QList<QListWidgetItem*> unlimited =
        chkSys->findItems(QStringLiteral("UNLIMITED TABLESPACE"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!unlimited.isEmpty() && chkSys->CheckedL(chkSys->row(unlimited.first()))) {
        FQuota = false;
        for (int r = 1; r < grdTBS->RowCount(); ++r)
            grdTBS->setCells(1, r, QStringLiteral("UNLIMITED"));
    } else {
        FQuota = !grdTBS->Cells(0, 1).isEmpty();
    }
}

TUserValues TfrmUser::Values() const {
    TUserValues v;
    v.name = NameText();
    v.auth = rdoExternally->isChecked() ? TAuthentication::External
             : rdoGlobally->isChecked() ? TAuthentication::Global
                                        : TAuthentication::Password;
    v.schemaOnly = chkSchemaLimited->isChecked();
    v.password = txtPassword1->text();
    v.externalName = txtExternalName->text();
    v.defaultTablespace = cmbDefault->Text();
    v.temporaryTablespace = cmbTemporary->Text();
    v.profile = cmbProfile->Text();
    v.lock = chkLock->isChecked();
    v.expire = chkPass->isChecked();
    v.quotasEditable = FQuota;
    for (int r = 1; r < grdTBS->RowCount(); ++r)
        if (!grdTBS->Cells(0, r).isEmpty())
            v.quotas.append({grdTBS->Cells(0, r), grdTBS->Cells(1, r), grdTBS->IsChangedCell(1, r)});
    v.roles = RoleMarks();
    v.systemPrivileges = SysMarks();
    v.objectPrivileges = ObjectPrivileges();
    v.defaultRoles = DefaultRoles();
    return v;
}

void TfrmUser::MakeCreateSource(QStringList& lines) const {
    qzo::platform::WaitCursor wait;
    lines << UserCreateSource(Values());
}

bool TfrmUser::AuthenticationChanged() const {
    const bool changed = rdoPassYes->IsChanged() || rdoExternally->IsChanged() || rdoGlobally->IsChanged() ||
                         txtPassword1->IsChanged() || txtExternalName->IsChanged() ||
                         chkSchemaLimited->IsChanged();
    // The placeholder stands for the password the user has: written out it
    // would become the password itself.
    if (changed && rdoPassYes->isChecked() && !chkSchemaLimited->isChecked() &&
        txtPassword1->text() == PasswordPlaceholder())
        return false;
    return changed;
}

void TfrmUser::MakeAlterSource(QStringList& lines) const {
    TUserChanges c;
    c.authentication = AuthenticationChanged();
    c.defaultTablespace = cmbDefault->IsChanged();
    c.temporaryTablespace = cmbTemporary->IsChanged();
    c.profile = cmbProfile->IsChanged();
    c.lock = chkLock->IsChanged();
    c.expire = chkPass->IsChanged();
    c.roles = chkRole->IsChanged();
    c.systemPrivileges = chkSys->IsChanged();
    lines << UserAlterSource(Values(), c);
}

void TfrmUser::CheckInputs() {
    CheckNames();
    if (pagObject->currentWidget() != tabDefine)
        return;
    const QString missing = tr("パスワードを入力して下さい。");
    const bool schemaOnly = chkSchemaLimited->isChecked();
    if (rdoPassYes->isChecked() && !schemaOnly) {
        const bool switched = rdoPassYes->IsChanged();
        if (txtPassword1->IsNull() && (IsNew() || txtPassword1->IsChanged() || switched))
            Refuse(missing, txtPassword1);
        if (txtPassword2->IsNull() && (IsNew() || txtPassword2->IsChanged() || switched))
            Refuse(missing, txtPassword2);
        CheckPasswordsMatch(txtPassword1, txtPassword2);
        if (!IsNew() && txtPassword1->text().isEmpty())
            Refuse(missing, txtPassword1);
        if (!IsNew() && txtPassword2->text().isEmpty())
            Refuse(missing, txtPassword2);
    }
    if (schemaOnly && chkPass->isChecked())
        Refuse(tr("スキーマ限定アカウントの場合パスワード期限切れの設定はできません。"), chkSchemaLimited);
    if (rdoGlobally->isChecked() && !schemaOnly && txtExternalName->IsNull())
        Refuse(tr("外部名を入力して下さい。"), txtExternalName);
    if (FQuota)
        for (int r = 1; r < grdTBS->RowCount(); ++r) {
            const QString quota = grdTBS->Cells(1, r);
            if (quota.trimmed().isEmpty() || !grdTBS->IsChangedCell(1, r) || IsValidQuota(quota))
                continue;
            grdTBS->setCurrentCell(1, r);
            Refuse(tr("表領域 %1 のクォータが正しくありません。UNLIMITED、整数（KB）、またはK、M、G、T"
                      "を付けた整数（2147483647 以下）を入力して下さい。")
                       .arg(grdTBS->Cells(0, r)),
                   grdTBS);
        }
    if (rdoExternally->isChecked() && !schemaOnly)
        CheckOSPrefix();
}

void TfrmUser::CheckOSPrefix() {
    QString prefix;
    {
        qzo::platform::WaitCursor wait;
        qzo::db::Query q(OwnerForm()->dbsMain());
        q.SetSQL(QString::fromLatin1(kCompileOSPrefixQuery));
        qzo::db::QueryCloser closer{q};
        q.Open();
        if (q.Eof() || q.Fields(0).IsNull())
            return;
        prefix = q.Fields(0).AsString();
    }
    if (OwnerForm()->DBVer < app::release::kOracle11)
        prefix = prefix.toUpper();
    if (NameText().startsWith(prefix))
        return;
    if (ShowMessageBox(tr("名前の先頭に\"%1\"がありません。このまま作成しますか？").arg(prefix),
                       mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2) == mb::IDYES)
        return;
    if (IsNew())
        txtName->setFocus();
    qzo::platform::Abort();
}

void TfrmUser::actDeleteExecute() {
    if (!actDeleteUpdate())
        return;
    bool cascade = false;
    if (ShowMessageDlgCheck(tr("オブジェクトを削除しますか？"), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
                            {{tr("CASCADE オプション"), &cascade}}) != mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("オブジェクトの削除")))
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(UserDropStatement(NameText(), cascade));
    }
    ShowMessageBox(tr("オブジェクトが削除されました。"), mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
}

}  // namespace qzo::editors
