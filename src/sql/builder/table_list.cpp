#include "sql/builder/table_list.h"

#include "app/base_form.h"
#include "app/connection_mgr.h"
#include "app/db_form.h"
#include "app/image_indexes.h"
#include "app/object_types.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "connection/connection_sql.h"
#include "connection/object_window.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/builder/builder_sql.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::sql {

namespace {
const QString kTableListKey = kQzRegKey + QStringLiteral("\\GUI\\TABLELIST");

}  // namespace

TfrmTableList::TfrmTableList(TfrmObject* owner) : QDialog(owner), FOwner(owner) {
    setObjectName(QStringLiteral("frmTableList"));
    qzo::db::Connection* conn = owner->dbsMain();
    setWindowTitle(tr("表の選択 - %1 @ %2")
                       .arg(conn->Params().Values(QStringLiteral("User_Name")),
                            conn->Params().Values(QStringLiteral("Database"))));
    auto tool = [this](const char* name, const QString& text, const QString& hint, bool check) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(hint);
        b->setCheckable(check);
        b->setChecked(check);
        return b;
    };
    btnOk = tool("btnOk", tr("選択(&O)"), tr("選択"), false);
    btnExit = tool("btnExit", tr("終了(&X)"), QString(), false);
    btnTable = tool("btnTable", QString(), tr("テーブル表示"), true);
    btnView = tool("btnView", QString(), tr("ビュー表示"), true);
    btnMview = tool("btnMview", QString(), tr("マテリアライズドビュー表示"), true);
    btnSynonym = tool("btnSynonym", QString(), tr("シノニム表示"), true);
    auto* lblOwner = new QLabel(tr("所有者"), this);
    lblOwner->setObjectName(QStringLiteral("lblOwner"));
    cmbOwner = new QComboBox(this);
    cmbOwner->setObjectName(QStringLiteral("cmbOwner"));
    auto* lblFind = new QLabel(tr("検　索"), this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    txtFindTable = new QLineEdit(this);
    txtFindTable->setObjectName(QStringLiteral("txtFindTable"));
    txtFindTable->installEventFilter(this);
    lstTable = new QListWidget(this);
    lstTable->setObjectName(QStringLiteral("lstTable"));
    lstTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstTable->setSortingEnabled(true);

    // The connection's colour at the tool bar's left, as the connection window shows it.
    pnlPersonalColor = new QWidget(this);
    pnlPersonalColor->setObjectName(QStringLiteral("pnlPersonalColor"));
    pnlPersonalColor->setFixedWidth(8);
    ShowConnectionColor(pnlPersonalColor, owner->ConnectionKey());
    // Button images: the object-type images for the kinds.
    btnTable->setIcon(MainImage(otTable));
    btnView->setIcon(MainImage(otView));
    btnMview->setIcon(MainImage(otMaterializedView));
    btnSynonym->setIcon(MainImage(otSynonym));
    setWindowIcon(MainImage(otTable));

    auto* bar = new QHBoxLayout;
    bar->addWidget(pnlPersonalColor);
    for (QWidget* w :
         std::initializer_list<QWidget*>{btnOk, btnExit, btnTable, btnView, btnMview, btnSynonym})
        bar->addWidget(w);
    bar->addStretch();
    auto* filter = new QHBoxLayout;
    filter->addWidget(lblOwner);
    filter->addWidget(cmbOwner, 1);
    filter->addWidget(lblFind);
    filter->addWidget(txtFindTable, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(bar);
    all->addLayout(filter);
    all->addWidget(lstTable, 1);

    connect(btnOk, &QToolButton::clicked, this, &QDialog::accept);
    connect(btnExit, &QToolButton::clicked, this, &QDialog::reject);
    connect(lstTable, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    for (QToolButton* b : {btnTable, btnView, btnMview, btnSynonym})
        connect(b, &QToolButton::clicked, this, [this, b] { kindClicked(b); });

    LoadLayout();
    probeServer();
    QStringList users;
    FOwner->GetUser(users, true);
    cmbOwner->addItems(users);
    cmbOwner->model()->sort(0);
    cmbOwner->setCurrentIndex(cmbOwner->findText(conn->Params().Values(QStringLiteral("User_Name")),
                                                 Qt::MatchFixedString | Qt::MatchCaseSensitive));
    connect(cmbOwner, &QComboBox::currentIndexChanged, this, [this] { FillList(); });
    FillList();
}

TfrmTableList::~TfrmTableList() {
    SaveLayout();
}

void TfrmTableList::LoadLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kTableListKey, true))
        return;
    // a stored minimised state opens normal
    const bool maximized = reg.GetInteger(QStringLiteral("WindowState"), 0) == 2;
    if (!maximized) {
        const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        move(QCursor::pos() - QPoint(caption, caption));
        resize(qzo::app::ReadWindowSize(reg, size()));
        btnTable->setChecked(reg.GetBool(QStringLiteral("ShowTable"), true));
        btnView->setChecked(reg.GetBool(QStringLiteral("ShowView"), true));
        btnMview->setChecked(reg.GetBool(QStringLiteral("ShowMview"), true));
        btnSynonym->setChecked(reg.GetBool(QStringLiteral("ShowSynonym"), true));
    } else {
        setWindowState(Qt::WindowMaximized);
    }
    reg.CloseKey();
}

void TfrmTableList::SaveLayout() {
    TqzRegistry& reg = qzRegistry();
    try {
        if (!reg.OpenKey(kTableListKey, true))
            return;
        const bool maximized = isMaximized();
        reg.WriteInteger(QStringLiteral("WindowState"), maximized ? 2 : 0);
        if (!maximized) {
            reg.WriteInteger(QStringLiteral("Left"), x());
            reg.WriteInteger(QStringLiteral("Top"), y());
            reg.WriteInteger(QStringLiteral("Width"), width());
            reg.WriteInteger(QStringLiteral("Height"), height());
            reg.WriteInteger(QStringLiteral("TableWidth"), lstTable->width());
            reg.WriteBool(QStringLiteral("ShowTable"), btnTable->isChecked());
            reg.WriteBool(QStringLiteral("ShowView"), btnView->isChecked());
            reg.WriteBool(QStringLiteral("ShowMview"), btnMview->isChecked());
            reg.WriteBool(QStringLiteral("ShowSynonym"), btnSynonym->isChecked());
        }
    } catch (...) {
        // a layout that cannot be stored is not worth a message
    }
    reg.CloseKey();
}

void TfrmTableList::probeServer() {
    if (G_nAssumedDBVer >= 1) {
        DBVer = G_nAssumedDBVer;
    } else {
        try {
            qzo::db::Query* q = FOwner->OpenSQL(qzo::connection::kSqlVersion);
            QString version = q->Eof() ? QString() : q->Fields(0).AsString();
            q->Close();
            if (version.section(QLatin1Char('.'), 0, 0).toInt() > 17) {
                q = FOwner->OpenSQL(qzo::connection::kSqlVersionFull);
                version = q->Eof() ? QString() : q->Fields(0).AsString();
                q->Close();
            }
            DBVer = VersionNumber(version);
        } catch (const std::exception&) {
            DBVer = 0;
        }
    }
    try {
        qzo::db::Query* q = FOwner->OpenSQL(qzo::connection::kSqlDBARole);
        DBAMODE = !q->Eof() && q->Fields(0).AsInteger() >= 1;
        q->Close();
    } catch (const std::exception&) {
        DBAMODE = false;
    }
}

void TfrmTableList::kindClicked(QToolButton* button) {
    // the list always shows at least one kind
    if (!btnTable->isChecked() && !btnView->isChecked() && !btnMview->isChecked() && !btnSynonym->isChecked())
        button->setChecked(true);
    FillList();
}

void TfrmTableList::FillList() {
    qzo::platform::WaitCursor wait;
    lstTable->setUpdatesEnabled(false);
    lstTable->clear();
    const auto end = qScopeGuard([list = lstTable] { list->setUpdatesEnabled(true); });
    qzo::db::Query q{FOwner->dbsMain()};
    q.SetSQL(TableListSql(btnTable->isChecked(), btnView->isChecked(), btnMview->isChecked(),
                          btnSynonym->isChecked(), DBVer, DBAMODE));
    q.ParamByName(QStringLiteral("OWNER")).SetAsString(cmbOwner->currentText());
    qzo::db::QueryCloser closer{q};
    q.Open();
    const QString find = txtFindTable->text().trimmed();
    while (!q.Eof()) {
        const QString name = q.Fields(tlcName).AsString();
        if (find.isEmpty() || name.contains(find, Qt::CaseSensitive)) {
            auto* item = new QListWidgetItem(name, lstTable);
            const int code = GetObjectTypeCode(q.Fields(tlcType).AsString());
            item->setData(Qt::UserRole, code);
            item->setIcon(MainImage(code));
        }
        q.Next();
    }
}

QStringList TfrmTableList::Selection() const {
    QStringList names;
    const QString owner = cmbOwner->currentIndex() >= 0 ? cmbOwner->currentText() : QString();
    for (int i = 0; i < lstTable->count(); ++i)
        if (lstTable->item(i)->isSelected())
            names << (owner.isEmpty() ? lstTable->item(i)->text()
                                      : owner + QLatin1Char('.') + lstTable->item(i)->text());
    return names;
}

bool TfrmTableList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFindTable && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FillList();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmTableList::ShowWindow(TfrmObject* owner, QStringList& result) {
    TfrmTableList dialog(owner);
    if (qzo::platform::execModal(&dialog) == QDialog::Accepted)
        result = dialog.Selection();
}

}  // namespace qzo::sql
