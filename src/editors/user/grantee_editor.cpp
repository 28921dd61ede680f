#include "editors/user/grantee_editor.h"

#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/text_services.h"
#include "controls/check_list_box.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "db/sql_log.h"
#include "editors/common/editor_kit.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzCheckListBox;
using qzo::controls::TqzListBox;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

constexpr int kGrantableRole = Qt::UserRole + 1;

QList<TPrivilegeMark> MarksOf(const TqzCheckListBox* list, const QList<bool>& wasAdmin) {
    QList<TPrivilegeMark> marks;
    marks.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        marks.append({list->item(i)->text(), list->CheckedL(i), list->CheckedR(i),
                      i < wasAdmin.size() && wasAdmin[i], list->IsChangedLines(i)});
    return marks;
}

int IndexOf(const TqzCheckListBox* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return found.isEmpty() ? -1 : list->row(found.first());
}

}  // namespace

TfrmGranteeEditor::TfrmGranteeEditor(const TObjectEditorKind& kind, const QString& objectName, int openMode,
                                     bool scriptMode)
    : TfrmObjectEditor(kind, QString(), objectName, openMode, scriptMode) {
    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defineLayout = new QVBoxLayout(tabDefine);
    defineLayout->setContentsMargins(4, 4, 4, 4);
    pnlTop = new QWidget(tabDefine);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    defineLayout->addWidget(pnlTop);
    pnlDefine = new QWidget(tabDefine);
    pnlDefine->setObjectName(QStringLiteral("pnlDefine"));
    defineLayout->addWidget(pnlDefine, 1);
    auto* lists = new QHBoxLayout(pnlDefine);
    lists->setContentsMargins(0, 0, 0, 0);

    // One list with its title bar: caption, search box and search button.
    auto back = [&](const char* name, const QString& title, const char* findName, const char* buttonName,
                    const QString& hint, TqzStrEdit*& find, QToolButton*& button) {
        auto* panel = new QWidget(pnlDefine);
        panel->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* bar = new QHBoxLayout;
        bar->addWidget(new QLabel(title, panel));
        find = new TqzStrEdit(panel);
        find->setObjectName(QString::fromLatin1(findName));
        bar->addWidget(find, 1);
        button = MakeButton(panel, buttonName, hint, 23);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->addWidget(button);
        layout->addLayout(bar);
        lists->addWidget(panel);
        connect(button, &QToolButton::clicked, this,
                [this, button] { platform::Guard([&] { btnFindClick(button); }); });
        find->installEventFilter(this);
        return panel;
    };
    pnlRoleBack = back("pnlRoleBack", tr("ロール / Admin Option"), "txtRFind", "btnRFind", tr("ロールを検索"),
                       txtRFind, btnRFind);
    pnlSysBack = back("pnlSysBack", tr("システム権限 / Admin Option"), "txtSFind", "btnSFind",
                      tr("システム権限を検索"), txtSFind, btnSFind);
    pnlObjBack = back("pnlObjBack", tr("オブジェクト権限"), "txtOFind", "btnOFind",
                      tr("オブジェクト権限を検索"), txtOFind, btnOFind);
    auto checkList = [this](QWidget* panel, const char* name) {
        auto* list = new TqzCheckListBox(panel);
        list->setObjectName(QString::fromLatin1(name));
        panel->layout()->addWidget(list);
        // A click on either box can change the right one (they are coupled).
        list->OnClickCheckL = list->OnClickCheckR = [this](TqzCheckListBox* sender) {
            PaintAdminMarks(sender);
            OnChange();
        };
        return list;
    };
    chkRole = checkList(pnlRoleBack, "chkRole");
    chkSys = checkList(pnlSysBack, "chkSys");
    connect(chkRole, &QListWidget::itemDoubleClicked, this,
            [this] { platform::Guard([this] { chkRoleDblClick(); }); });

    lstObj = new TqzListBox(pnlObjBack);
    lstObj->setObjectName(QStringLiteral("lstObj"));
    lstObj->setMultiSelect(true);
    lstObj->setUniformItemSizes(true);
    lstObj->setContextMenuPolicy(Qt::CustomContextMenu);
    lstObj->installEventFilter(this);
    pnlObjBack->layout()->addWidget(lstObj);
    popObj = new QMenu(this);
    popObj->setObjectName(QStringLiteral("popObj"));
    popRevoke = popObj->addAction(tr("取消(&R)"));
    popRevoke->setObjectName(QStringLiteral("popRevoke"));
    connect(popRevoke, &QAction::triggered, this, [this] { platform::Guard([this] { popRevokeClick(); }); });
    connect(lstObj, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popObj->popup(lstObj->viewport()->mapToGlobal(pos)); });
    pnlDefine->installEventFilter(this);
    AddPage(tabDefine, tr("定義情報"));

    fraMemo = new qzo::sql::TfraMemo;
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    tabSource = AddFramePage("tabSource", tr("ソース"), fraMemo);
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    TrackTextForRecovery(fraMemo->txtSQL);
    connect(txtName, &QLineEdit::textEdited, this, [this] { OnChange(); });
}

TfrmGranteeEditor::~TfrmGranteeEditor() = default;

QWidget* TfrmGranteeEditor::FirstPage(int openMode) const {
    return openMode == omSource ? tabSource : tabDefine;
}

TqzMemo* TfrmGranteeEditor::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

bool TfrmGranteeEditor::eventFilter(QObject* watched, QEvent* e) {
    if (watched == pnlDefine && e->type() == QEvent::Resize) {
        pnlDefineResize();
    } else if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (watched == lstObj && key->key() == Qt::Key_Delete) {
            platform::Guard([this] { popRevokeClick(); });
            return true;
        }
        if ((watched == txtRFind || watched == txtSFind || watched == txtOFind) &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            platform::Guard([&] { btnFindClick(watched); });
            return true;
        }
    }
    return TfrmObjectEditor::eventFilter(watched, e);
}

void TfrmGranteeEditor::pnlDefineResize() {
    // The role and system-privilege lists take a third each; the object list the rest.
    const int third = pnlDefine->width() / 3;
    pnlRoleBack->setFixedWidth(third);
    pnlSysBack->setFixedWidth(third);
}

void TfrmGranteeEditor::btnFindClick(QObject* sender) {
    if (sender == btnRFind || sender == txtRFind)
        qzo::controls::FindInCheckListBox(txtRFind, chkRole);
    else if (sender == btnSFind || sender == txtSFind)
        qzo::controls::FindInCheckListBox(txtSFind, chkSys);
    else
        qzo::controls::FindInListBox(txtOFind, lstObj);
}

void TfrmGranteeEditor::ForEachRow(const QString& sql, bool bindName,
                                   const std::function<void(qzo::db::Query&)>& row) {
    qzo::db::Query q(OwnerForm()->dbsMain());
    q.SetRowsetSize(500);
    q.SetSQL(sql);
    if (bindName)
        q.ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
    qzo::db::QueryCloser closer{q};
    for (q.Open(); !q.Eof(); q.Next())
        row(q);
}

void TfrmGranteeEditor::FillPrivilegeLists() {
    qzo::platform::WaitCursor wait;
    auto fill = [this](TqzCheckListBox* list, const char* sql) {
        QStringList names;
        ForEachRow(QString::fromLatin1(sql), false,
                   [&](qzo::db::Query& q) { names << q.Fields(0).AsString(); });
        list->setUpdatesEnabled(false);
        list->clear();
        list->addItems(names);
        list->setUpdatesEnabled(true);
    };
    fill(chkRole, kAllRolesQuery);
    fill(chkSys, kAllSysPrivsQuery);
}

void TfrmGranteeEditor::ClearAdminFlags() {
    blAryRoleR.clear();
    blArySysR.clear();
}

void TfrmGranteeEditor::LoadPrivilegeMarks() {
    auto load = [this](TqzCheckListBox* list, QList<bool>& flags, const char* sql) {
        flags = QList<bool>(list->count(), false);
        for (int i = 0; i < list->count(); ++i) {
            list->setCheckedL(i, false);
            list->setCheckedR(i, false);
        }
        ForEachRow(QString::fromLatin1(sql), true, [&](qzo::db::Query& q) {
            const int i = IndexOf(list, q.Fields(0).AsString());
            if (i < 0)
                return;
            const bool admin = q.Fields(1).AsString() == QLatin1String("YES");
            if (list == chkRole && q.FieldCount() > 2)
                m_roleDefaults[list->item(i)->text()] = q.Fields(2).AsString() == QLatin1String("YES");
            list->setCheckedL(i, true);
            list->setCheckedR(i, admin);
            flags[i] = admin;
        });
        PaintAdminMarks(list);
    };
    m_roleDefaults.clear();
    load(chkRole, blAryRoleR, kGrantedRolesQuery);
    load(chkSys, blArySysR, kGrantedSysPrivsQuery);
}

void TfrmGranteeEditor::SavePrivilegeBaselines() {
    chkRole->Save();
    chkSys->Save();
}

void TfrmGranteeEditor::PaintAdminMarks(TqzCheckListBox* list) {
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const bool red = list->CheckedR(i);
        if (red != (item->data(Qt::ForegroundRole).value<QBrush>().color() ==
                    qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText)))
            qzo::app::SetSchemeForeground(item, red ? std::optional(qzo::app::TSchemeRole::ErrorText)
                                                    : std::nullopt);
    }
}

void TfrmGranteeEditor::LoadObjectPrivileges() {
    qzo::platform::WaitCursor wait;
    QStringList texts;
    QList<int> grantable;
    ForEachRow(ObjectPrivilegesQuery(OwnerForm()->DBVer), true, [&](qzo::db::Query& q) {
        if (q.Fields(opcGrantable).AsString() == QLatin1String("YES"))
            grantable << int(texts.size());
        texts << ObjectPrivilegeText(q.Fields(opcOwner).AsString(), q.Fields(opcTable).AsString(),
                                     q.Fields(opcPrivilege).AsString(), q.Fields(opcType).AsString());
    });
    lstObj->setUpdatesEnabled(false);
    lstObj->clear();
    lstObj->addItems(texts);
    for (int i : grantable) {
        QListWidgetItem* item = lstObj->item(i);
        item->setData(kGrantableRole, true);
        qzo::app::SetSchemeForeground(item, qzo::app::TSchemeRole::ErrorText);
    }
    lstObj->setUpdatesEnabled(true);
}

QList<TPrivilegeMark> TfrmGranteeEditor::RoleMarks() const {
    return MarksOf(chkRole, blAryRoleR);
}

QList<TPrivilegeMark> TfrmGranteeEditor::SysMarks() const {
    return MarksOf(chkSys, blArySysR);
}

QList<TObjectPrivilege> TfrmGranteeEditor::ObjectPrivileges() const {
    QList<TObjectPrivilege> list;
    list.reserve(lstObj->count());
    for (int i = 0; i < lstObj->count(); ++i)
        list.append({lstObj->item(i)->text(), lstObj->item(i)->data(kGrantableRole).toBool()});
    return list;
}

void TfrmGranteeEditor::popRevokeClick() {
    QStringList selected;
    for (int i = 0; i < lstObj->count(); ++i)
        if (lstObj->item(i)->isSelected())
            selected << lstObj->item(i)->text();
    if (selected.isEmpty())
        return;
    bool cascade = false;
    bool force = false;
    if (ShowMessageDlgCheck(tr("オブジェクト権限を取り消しますか？"), mb::YESNO | mb::ICONQUESTION,
                            {{tr("CASCADE CONSTRAINTS オプション"), &cascade},
                             {tr("FORCE オプション"), &force}}) != mb::IDYES ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("権限の取り消し")))
        return;
    {
        qzo::platform::WaitCursor wait;
        for (const QString& text : selected) {
            try {
                OwnerForm()->ExecuteSQL(ObjectRevokeStatement(text, NameText(), cascade, force));
            } catch (...) {
                // The rest stays granted; the list shows what the server holds now.
                qzo::platform::handleException(std::current_exception());
                LoadObjectPrivileges();
                return;
            }
        }
    }
    ShowMessageBox(tr("権限を取り消しました。"), mb::OK | mb::ICONINFORMATION);
    LoadObjectPrivileges();
}

void TfrmGranteeEditor::chkRoleDblClick() {
    QListWidgetItem* item = chkRole->currentItem();
    if (!item)
        return;
    qzo::app::TOpenRequest request;
    request.objectType = otRole;
    request.objectName = item->text();
    request.openMode = G_Option.OpenMode;
    qzo::app::catalog().OpenObject(OwnerForm(), request);
}

void TfrmGranteeEditor::MakeDropSource(QStringList& lines) const {
    lines << DropStatement() << QStringLiteral("/");
}

void TfrmGranteeEditor::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    ClearAdminFlags();
    if (!IsNew()) {
        LoadGrantee();
        LoadPrivilegeMarks();
        AfterPrivilegeMarks();
        LoadObjectPrivileges();
    }
    LoadAlways();
    SaveControlBaselines();
    SavePrivilegeBaselines();
    if (pagObject->currentWidget() == tabSource || SourceMode == TSourceMode::smText) {
        QStringList lines;
        MakeCreateSource(lines);
        LoadMemo(fraMemo->txtSQL, lines);
        m_loadedSource = lines;
    }
}

QStringList TfrmGranteeEditor::ReadDefinitionRow(const QString& sql, int columns) {
    QStringList row;
    bool found = false;
    ForEachRow(sql, true, [&](qzo::db::Query& q) {
        if (found)
            return;
        found = true;
        for (int i = 0; i < q.FieldCount(); ++i)
            row << q.Fields(i).AsString();
    });
    if (!found) {
        if (SourceMode == TSourceMode::smShow)
            ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
        qzo::platform::Abort();
    }
    while (row.size() < columns)
        row << QString();
    return row;
}

QLabel* TfrmGranteeEditor::AddLabel(const char* name, const QString& text) {
    auto* l = new QLabel(text, pnlTop);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

qzo::controls::TqzRadioButton* TfrmGranteeEditor::AddRadio(const char* name, const QString& text) {
    auto* r = new qzo::controls::TqzRadioButton(pnlTop);
    r->setObjectName(QString::fromLatin1(name));
    r->setText(text);
    connect(r, &QRadioButton::clicked, this, [this] { rdoPassClick(); });
    return r;
}

TqzStrEdit* TfrmGranteeEditor::AddEdit(const char* name, bool password) {
    auto* e = new TqzStrEdit(pnlTop);
    e->setObjectName(QString::fromLatin1(name));
    // A password keeps its case whatever the name option says: the server
    // compares it exactly.
    if (password)
        e->setEchoMode(QLineEdit::Password);
    connect(e, &QLineEdit::textEdited, this, [this] { OnChange(); });
    return e;
}

void TfrmGranteeEditor::LoadPage() {
    LoadDefinition();
    if (!m_scriptMode && pagObject->currentWidget() == tabSource)
        fraMemo->ShowData();
}

QString TfrmGranteeEditor::ObjectWord() const {
    return Kind().dropHead.mid(5).trimmed();
}

void TfrmGranteeEditor::BuildStatements(QStringList& list) {
    QWidget* page = pagObject->currentWidget();
    m_dropsGrantee = false;
    m_attributeStatement.clear();
    if (page == tabDefine) {
        if (IsNew()) {
            MakeCreateSource(list);
            return;
        }
        MakeAlterSource(list);
        // The values' ALTER comes first, its clauses on lines of their own
        // (the default roles' ALTER is one line).
        const QStringList statements = qzo::app::SplitDDLLines(list);
        const QString head = QStringLiteral("ALTER ") + ObjectWord() + QLatin1Char(' ') +
                             QuoteName(NameText()) + QLatin1Char('\n');
        if (!statements.isEmpty() && statements.first().startsWith(head))
            m_attributeStatement = statements.first();
        return;
    }
    if (page != tabSource)
        return;
    const QStringList edited = MemoLines(fraMemo->txtSQL);
    if (!IsNew()) {
        // What the edit changes goes as ALTER, GRANT and REVOKE; only an edit
        // that no ALTER can express drops the grantee, and that is asked first.
        if (const auto changes = GranteeSourceChanges(m_loadedSource, edited, ObjectWord(), NameText())) {
            list << *changes;
            return;
        }
        m_dropsGrantee = true;
        MakeDropSource(list);
    }
    list << edited;
}

bool TfrmGranteeEditor::ConfirmStatements(const QStringList& list) {
    if (pagObject->currentWidget() != tabSource)
        return true;
    const bool emptyRefused = EmptyPasswordRefused();
    // Each line, and each whole statement for a placeholder on the line after
    // IDENTIFIED BY.
    const QStringList statements = qzo::app::SplitDDLLines(list);
    const bool lacks = std::any_of(list.begin(), list.end(),
                                   [&](const QString& l) { return LacksPassword(l, emptyRefused); }) ||
                       std::any_of(statements.begin(), statements.end(),
                                   [](const QString& s) { return LacksPassword(s, false); });
    if (lacks) {
        // The placeholder stands for "unchanged": it must never become the password.
        ShowMessageBox(tr("パスワード（IDENTIFIED BY句）を入力してください。"), mb::OK | mb::ICONWARNING);
        SetIsNew(false);
        pagObjectChange();
        return false;
    }
    if (!m_dropsGrantee)
        return true;
    const QString question = ObjectWord() == QLatin1String("ROLE")
                                 ? tr("ロール %1 を削除してから作成し直します。\n"
                                      "このロールを付与されているユーザーとロールは、このロールを失います。\n"
                                      "実行しますか？")
                                 : tr("ユーザー %1 を削除してから作成し直します。\n"
                                      "このユーザーが他のユーザーとロールに付与した権限は失われます。\n"
                                      "実行しますか？");
    return ShowMessageBox(question.arg(NameText()), mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2) ==
           mb::IDYES;
}

QStringList TfrmGranteeEditor::StatementsRan(const QStringList& texts) {
    QStringList taken = TfrmObjectEditor::StatementsRan(texts);
    // The password typed stays in its boxes as their baseline: it is the
    // grantee's password now, and is not sent again.
    if (!m_attributeStatement.isEmpty() && texts.contains(m_attributeStatement)) {
        SaveControlBaselines();
        taken << m_attributeStatement;
    }
    if (IsNew())
        return taken;
    if (pagObject->currentWidget() == tabSource) {
        // What of the edited source ran is the source's baseline now.
        if (!m_dropsGrantee)
            m_loadedSource = GranteeSourceAfterRun(m_loadedSource, MemoLines(fraMemo->txtSQL), ObjectWord(),
                                                   NameText(), texts, &taken);
        return taken;
    }
    if (pagObject->currentWidget() != tabDefine)
        return taken;
    // A GRANT or REVOKE of the lists that ran is the line's baseline now: a
    // line changed back sends the statement that undoes it.
    auto rebase = [&](TqzCheckListBox* list, QList<bool>& wasAdmin, bool quoteNames) {
        const QList<TPrivilegeMark> marks = MarksOf(list, wasAdmin);
        for (const TPrivilegeHeld& held : PrivilegesAfterRun(marks, NameText(), quoteNames, texts, &taken)) {
            list->SaveLine(held.index, held.granted ? Qt::Checked : Qt::Unchecked,
                           held.admin ? Qt::Checked : Qt::Unchecked);
            if (held.index < wasAdmin.size())
                wasAdmin[held.index] = held.admin;
        }
    };
    rebase(chkRole, blAryRoleR, true);
    rebase(chkSys, blArySysR, false);
    return taken;
}

void TfrmGranteeEditor::FillScript(qzo::app::TDDLScript& script, const QStringList& lines) {
    // The server gets the password; the preview, its saved file and the log
    // see the statement log's mask in its place.
    for (const QString& statement : qzo::app::SplitDDLLines(lines))
        script.Append(qzo::db::SqlForLog(statement), statement);
}

void TfrmGranteeEditor::Refuse(const QString& message, QWidget* focus) {
    ShowMessageBox(message, mb::OK | mb::ICONWARNING);
    if (focus)
        focus->setFocus();
    qzo::platform::Abort();
}

void TfrmGranteeEditor::CheckPasswordsMatch(TqzStrEdit* first, TqzStrEdit* second) {
    if (first->text() != second->text())
        Refuse(tr("パスワードが一致しません。"), second);
    if (first->text().contains(QLatin1Char('"')))
        Refuse(tr("パスワードに二重引用符（\"）は使用できません。"), first);
}

}  // namespace qzo::editors
