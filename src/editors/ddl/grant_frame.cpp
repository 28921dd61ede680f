#include "editors/ddl/grant_frame.h"

#include "app/base_form.h"
#include "controls/check_list_box.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "db/query.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/wait_cursor.h"
#include "platform/window_messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::editors {

using qzo::controls::TqzCheckListBox;
using qzo::controls::TqzListView;
using qzo::editors::TGrantCheck;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

constexpr int kLoadedRole = Qt::UserRole;     // the loaded marks (QStringList)
constexpr int kStateRole = Qt::UserRole + 1;  // 1: held a shown privilege when loaded
constexpr int kImageRole = Qt::UserRole + 2;  // the row's image index

}  // namespace

TfraGrant::TfraGrant(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraGrant"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 4, 4, 4);
    grpGrantOption = new QGroupBox(tr(" 選択したユーザーの権限 / GRANT OPTION "), pnlTop);
    grpGrantOption->setObjectName(QStringLiteral("grpGrantOption"));
    auto* grpLayout = new QVBoxLayout(grpGrantOption);
    chkGrant = new TqzCheckListBox(grpGrantOption);
    chkGrant->setObjectName(QStringLiteral("chkGrant"));
    chkGrant->setAllowGrayed(true);
    chkGrant->setEnabled(false);
    chkGrant->setMinimumHeight(90);
    grpLayout->addWidget(chkGrant);
    top->addWidget(grpGrantOption, 1);

    auto* right = new QVBoxLayout;
    rdoShowMode = new QGroupBox(tr(" 表示対象 "), pnlTop);
    rdoShowMode->setObjectName(QStringLiteral("rdoShowMode"));
    auto* rdoLayout = new QVBoxLayout(rdoShowMode);
    rdoShowGranted = new QRadioButton(tr("権限付与済みのユーザーのみ表示"), rdoShowMode);
    rdoShowGranted->setObjectName(QStringLiteral("rdoShowGranted"));
    rdoShowAll = new QRadioButton(tr("全てのユーザーを表示"), rdoShowMode);
    rdoShowAll->setObjectName(QStringLiteral("rdoShowAll"));
    rdoShowGranted->setChecked(true);
    rdoLayout->addWidget(rdoShowGranted);
    rdoLayout->addWidget(rdoShowAll);
    right->addWidget(rdoShowMode);
    right->addStretch(1);
    lblComment = new QLabel(tr("　* : 権限付与済　G : GRANT OPTION　"), pnlTop);
    lblComment->setObjectName(QStringLiteral("lblComment"));
    lblComment->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    right->addWidget(lblComment);
    top->addLayout(right);
    layout->addWidget(pnlTop);

    lstGrant = new TqzListView(this);
    lstGrant->setObjectName(QStringLiteral("lstGrant"));
    lstGrant->setMultiSelect(true);
    lstGrant->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstGrant->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstGrant->setRootIsDecorated(false);
    lstGrant->setSortingEnabled(false);
    lstGrant->setSortID(0);
    lstGrant->setHeaderLabels({tr("ユーザー名")});
    lstGrant->setColumnWidth(0, 200);
    layout->addWidget(lstGrant, 1);

    connect(lstGrant, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_loading)
            lstGrantSelectItem();
    });
    chkGrant->OnClickCheckL = [this](TqzCheckListBox*) { chkGrantClick(); };
    chkGrant->OnClickCheckR = [this](TqzCheckListBox*) { chkGrantClick(); };
    connect(rdoShowAll, &QRadioButton::toggled, this, [this] { rdoShowModeClick(); });
}

TqzForm* TfraGrant::OwnerEditor() const {
    for (QObject* p = parent(); p; p = p->parent())
        if (auto* form = qobject_cast<TqzForm*>(p))
            return form;
    return nullptr;
}

void TfraGrant::BuildColumns() {
    m_privileges = qzo::editors::GrantPrivileges(FObjType);
    QStringList labels{tr("ユーザー名")};
    for (const auto& p : m_privileges)
        labels << p.name;
    lstGrant->setColumnCount(int(labels.size()));
    lstGrant->setHeaderLabels(labels);
    lstGrant->setColumnWidth(0, 200);
    for (int i = 0; i < m_privileges.size(); ++i) {
        lstGrant->setColumnWidth(i + 1, 90);
        lstGrant->setColumnAlignment(i + 1, Qt::AlignCenter);
        lstGrant->headerItem()->setTextAlignment(i + 1, Qt::AlignCenter);
    }
    chkGrant->clear();
    for (const auto& p : m_privileges)
        chkGrant->addItem(p.caption);
}

QTreeWidgetItem* TfraGrant::AddGrantee(const QString& name, int image) {
    QStringList empty;
    for (int i = 0; i < m_privileges.size(); ++i)
        empty << QString();
    QTreeWidgetItem* item = lstGrant->AddItem(name, empty);
    item->setIcon(0, MainImage(image));
    item->setData(0, kImageRole, image);
    item->setData(0, kLoadedRole, empty);
    for (int i = 0; i < m_privileges.size(); ++i)
        item->setTextAlignment(i + 1, Qt::AlignCenter);
    return item;
}

QStringList TfraGrant::CurrentMarks(int row) const {
    QStringList marks;
    QTreeWidgetItem* item = lstGrant->Items(row);
    for (int i = 0; i < m_privileges.size(); ++i)
        marks << item->text(i + 1);
    return marks;
}

QStringList TfraGrant::LoadedMarks(int row) const {
    return lstGrant->Items(row)->data(0, kLoadedRole).toStringList();
}

void TfraGrant::ShowData(const QString& schema, const QString& objName) {
    TqzForm* owner = OwnerEditor();
    if (!owner)
        return;
    FOwnerForm = owner->OwnerForm();
    FSchema = schema;
    FObjName = objName;
    if (FObjType == 0) {
        FObjType = owner->ObjType();
        BuildColumns();
    }
    QString remembered;
    if (QTreeWidgetItem* current = lstGrant->Items(lstGrant->ItemIndex());
        current && lstGrant->ItemIndex() >= 0)
        remembered = current->text(0);

    m_loading = true;
    const auto loadingEnd = qScopeGuard([this] {
        m_loading = false;
        lstGrant->setUpdatesEnabled(true);
    });
    lstGrant->setUpdatesEnabled(false);
    lstGrant->clear();
    if (!FOwnerForm)
        return;

    const QString me = FOwnerForm->dbsMain() ? FOwnerForm->dbsMain()->Params().UserName() : QString();
    for (const QString& user : qzo::editors::UsersOf(FOwnerForm, true))
        AddGrantee(user, user == me ? 3 : 2);
    for (const QString& role : qzo::editors::RolesOf(FOwnerForm))
        AddGrantee(role, 68);

    {
        qzo::platform::WaitCursor wait;
        qzo::db::Query q(FOwnerForm->dbsMain());
        q.SetSQL(qzo::editors::DBAModeOf(FOwnerForm)
                     ? QStringLiteral(
                           "SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM DBA_TAB_PRIVS WHERE OWNER = :OWNER "
                           "AND TABLE_NAME = :NAME")
                     : QStringLiteral(
                           "SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = "
                           ":OWNER AND TABLE_NAME = :NAME"));
        q.ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
        q.ParamByName(QStringLiteral("NAME")).SetAsString(objName);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString grantee = q.FieldByName(QStringLiteral("GRANTEE")).AsString();
            const QString privilege = q.FieldByName(QStringLiteral("PRIVILEGE")).AsString();
            QTreeWidgetItem* row = nullptr;
            for (int r = 0; r < lstGrant->ItemCount() && !row; ++r)
                if (lstGrant->Items(r)->text(0) == grantee)
                    row = lstGrant->Items(r);
            if (!row)
                continue;
            int column = -1;
            for (int i = 0; i < m_privileges.size() && column < 0; ++i)
                if (m_privileges[i].name == privilege)
                    column = i;
            if (column < 0)
                continue;
            const QString mark = q.FieldByName(QStringLiteral("GRANTABLE")).AsString() == QLatin1String("YES")
                                     ? QStringLiteral("G")
                                     : QStringLiteral("*");
            row->setText(column + 1, mark);
            QStringList loaded = row->data(0, kLoadedRole).toStringList();
            loaded[column] = mark;
            row->setData(0, kLoadedRole, loaded);
            row->setData(0, kStateRole, 1);
        }
        q.Close();
    }

    if (rdoShowGranted->isChecked())
        for (int r = lstGrant->ItemCount() - 1; r >= 0; --r)
            if (lstGrant->Items(r)->data(0, kStateRole).toInt() != 1)
                delete lstGrant->takeTopLevelItem(r);

    if (!remembered.trimmed().isEmpty()) {
        QTreeWidgetItem* found = nullptr;
        for (int r = 0; r < lstGrant->ItemCount() && !found; ++r)
            if (lstGrant->Items(r)->text(0) == remembered)
                found = lstGrant->Items(r);
        if (found) {
            lstGrant->setCurrentItem(found);
            found->setSelected(true);
            lstGrant->scrollToItem(found);
        }
    }
    m_loading = false;
    lstGrantSelectItem();
}

void TfraGrant::lstGrantSelectItem() {
    const QList<QTreeWidgetItem*> selected = lstGrant->selectedItems();
    chkGrant->setEnabled(!selected.isEmpty());
    if (selected.isEmpty())
        return;
    QList<QStringList> marks;
    for (int r = 0; r < lstGrant->ItemCount(); ++r)
        if (lstGrant->Items(r)->isSelected())
            marks << CurrentMarks(r);
    const QList<TGrantCheck> checks = qzo::editors::GrantChecks(marks, PrivilegeCount());
    for (int i = 0; i < checks.size(); ++i) {
        chkGrant->setStateL(i, checks[i].left);
        chkGrant->setStateR(i, checks[i].right);
    }
}

void TfraGrant::chkGrantClick() {
    if (TqzForm* owner = OwnerEditor())
        owner->SetModified(true);
    for (int r = 0; r < lstGrant->ItemCount(); ++r) {
        QTreeWidgetItem* item = lstGrant->Items(r);
        if (!item->isSelected())
            continue;
        for (int i = 0; i < m_privileges.size(); ++i)
            item->setText(
                i + 1, qzo::editors::ApplyGrantCheck(item->text(i + 1),
                                                     TGrantCheck{chkGrant->StateL(i), chkGrant->StateR(i)}));
    }
}

void TfraGrant::rdoShowModeClick() {
    // The editor reloads the page in view, asking first when it has changes.
    if (TqzForm* owner = OwnerEditor())
        qzo::platform::postWindowMessage(owner, qzo::platform::WM_RELOAD);
}

QList<qzo::editors::TGrantRow> TfraGrant::Rows() const {
    QList<qzo::editors::TGrantRow> rows;
    for (int r = 0; r < lstGrant->ItemCount(); ++r)
        rows.append({lstGrant->Items(r)->text(0), CurrentMarks(r), LoadedMarks(r)});
    return rows;
}

void TfraGrant::GetSource(QStringList& s) const {
    s << qzo::editors::GrantSource(qzo::editors::GrantObjectText(FObjType, FSchema, FObjName), m_privileges,
                                   Rows());
}

QStringList TfraGrant::TakeRanStatements(const QStringList& ran) {
    QStringList taken;
    if (ran.isEmpty() || m_privileges.isEmpty())
        return taken;
    const QList<qzo::editors::TGrantRow> rows = qzo::editors::GrantRowsAfterRun(
        qzo::editors::GrantObjectText(FObjType, FSchema, FObjName), m_privileges, Rows(), ran, &taken);
    for (int r = 0; r < rows.size() && r < lstGrant->ItemCount(); ++r)
        lstGrant->Items(r)->setData(0, kLoadedRole, rows.at(r).loaded);
    return taken;
}

}  // namespace qzo::editors
