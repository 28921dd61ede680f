#include "tuning/sql_monitor.h"

#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/status_text.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "grid/paste_flow.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/excel/excel.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/explain_frame.h"
#include "toolkit/list_output.h"
#include "tuning/index_adviser.h"
#include "tuning/sql_monitor_dlg.h"
#include "tuning/sql_monitor_output.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tuning {

using qzo::controls::TqzListView;
using qzo::controls::TqzTreeNode;
using qzo::controls::TqzTreeView;
namespace mb = qzo::platform::mb;

}  // namespace qzo::tuning

namespace qzo::tuning {

namespace {

QString Caption() {
    return QCoreApplication::translate("qzo::tuning::TfrmSQLMonitor", "リアルタイムSQLモニタ");
}
const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\SQLMONITOR");
constexpr int kMonitorImage = 176;
constexpr int kPlanRowsToAsk = 9999;

QString ErrorText(const std::exception& e) {
    if (const auto* q = dynamic_cast<const qzo::Error*>(&e))
        return q->message();
    return QString::fromLocal8Bit(e.what());
}

// The interval drop-down tells the window when its list opens and closes.
class TIntervalCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown, onCloseUp;
    void showPopup() override {
        if (onDropDown)
            onDropDown();
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        if (onCloseUp)
            onCloseUp();
    }
};

void CollectNodes(QTreeWidgetItem* item, QList<TqzTreeNode*>& out) {
    if (auto* node = dynamic_cast<TqzTreeNode*>(item))
        out << node;
    for (int i = 0; i < item->childCount(); ++i)
        CollectNodes(item->child(i), out);
}

}  // namespace

bool SQLMonitorSupports(const TqzDBForm* form) {
    return form && form->DBVer >= app::release::kOracle19;
}

TfrmSQLMonitor* TfrmSQLMonitor::Open(TqzDBForm* connection) {
    TqzMainServices* main = qzMain();
    TqzDBForm* cw = connection ? connection : (main ? main->CurrentForm() : nullptr);
    if (!SQLMonitorSupports(cw))
        return nullptr;
    return OpenTool<TfrmSQLMonitor>(cw, Caption());
}

TfrmSQLMonitor::TfrmSQLMonitor() : TSQLToolForm(Caption(), kMonitorImage) {
    setObjectName(QStringLiteral("frmSQLMonitor"));
    resize(900, 640);
    m_explainTimeout = G_Option.SQLMonitorExplainTimeout > 0 ? G_Option.SQLMonitorExplainTimeout : 60000;
    BuildComponents();
}

TfrmSQLMonitor::~TfrmSQLMonitor() = default;

void TfrmSQLMonitor::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    actToolRefresh = MakeAction(this, "actToolRefresh", tr("更新(&R)"), 16);
    actToolExit = MakeAction(this, "actToolExit", tr("終了(&X)"), 42);
    BuildToolBar({actToolRefresh, actToolExit});
    layout->addWidget(AddConnectionPanel());

    mnuSQLMonitor = new QMenu(tr("リアルタイムSQLモニタ(&R)"), this);
    mnuSQLMonitor->setObjectName(QStringLiteral("mnuSQLMonitor"));
    mnuSQLMonitor->addAction(actToolRefresh);
    mnuSQLMonitor->addAction(actToolExit);
    SetMergedMenu(this, mnuSQLMonitor);

    grpSetting = new QGroupBox(tr(" 表示設定 "), this);
    grpSetting->setObjectName(QStringLiteral("grpSetting"));
    auto* setting = new QHBoxLayout(grpSetting);
    chkAutoRefresh = new QCheckBox(tr("自動更新"), grpSetting);
    chkAutoRefresh->setObjectName(QStringLiteral("chkAutoRefresh"));
    auto* interval = new TIntervalCombo(grpSetting);
    cmbInterval = interval;
    cmbInterval->setObjectName(QStringLiteral("cmbInterval"));
    cmbInterval->addItem(tr("15秒"), 15000);
    cmbInterval->addItem(tr("30秒"), 30000);
    cmbInterval->addItem(tr("60秒"), 60000);
    cmbInterval->setCurrentIndex(0);
    cmbInterval->setEnabled(false);
    chkExplain = new QCheckBox(tr("選択したSQLの実行計画を表示"), grpSetting);
    chkExplain->setObjectName(QStringLiteral("chkExplain"));
    btnFilter = new QPushButton(tr("フィルタ"), grpSetting);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    setting->addWidget(chkAutoRefresh);
    setting->addWidget(new QLabel(tr("更新間隔"), grpSetting));
    setting->addWidget(cmbInterval);
    setting->addSpacing(16);
    setting->addWidget(chkExplain);
    setting->addStretch(1);
    setting->addWidget(btnFilter);
    layout->addWidget(grpSetting);

    spl1 = new QSplitter(Qt::Vertical, this);
    spl1->setObjectName(QStringLiteral("spl1"));
    auto sideBar = [](QWidget* parent, const char* name, QAction*& excel, const char* excelName,
                      QAction*& copy, const char* copyName) {
        auto* bar = new QToolBar(parent);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setOrientation(Qt::Vertical);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        excel = MakeAction(parent, excelName, tr("Excel出力"), 44);
        copy = MakeAction(parent, copyName, tr("クリップボード出力"), 21);
        bar->addAction(excel);
        bar->addAction(copy);
        return bar;
    };

    pnlList = new QWidget(spl1);
    pnlList->setObjectName(QStringLiteral("pnlList"));
    auto* listLayout = new QHBoxLayout(pnlList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    tolList =
        sideBar(pnlList, "tolList", actExcelSQLList, "actExcelSQLList", actCopySQLList, "actCopySQLList");
    listLayout->addWidget(tolList);
    lstSQLList = new TqzListView(pnlList);
    lstSQLList->setObjectName(QStringLiteral("lstSQLList"));
    lstSQLList->setHeaderLabels(SQLMonitorListColumns());
    lstSQLList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstSQLList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstSQLList->setContextMenuPolicy(Qt::CustomContextMenu);
    const int widths[] = {100, 100, 100, 100, 100, 150, 100, 100, 300, 0, 0, 0, 0};
    for (int c = 0; c < int(std::size(widths)); ++c)
        lstSQLList->setColumnWidth(c, widths[c]);
    for (int c = kColSQL + 1; c < int(std::size(widths)); ++c)
        lstSQLList->setColumnHidden(c, true);
    for (int c = 1; c <= 5; ++c)
        lstSQLList->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    listLayout->addWidget(lstSQLList, 1);

    pnlPlan = new QWidget(spl1);
    pnlPlan->setObjectName(QStringLiteral("pnlPlan"));
    auto* planLayout = new QHBoxLayout(pnlPlan);
    planLayout->setContentsMargins(0, 0, 0, 0);
    planLayout->setSpacing(0);
    tolPlan = sideBar(pnlPlan, "tolPlan", actExcelExplan, "actExcelExplan", actCopyExplan, "actCopyExplan");
    planLayout->addWidget(tolPlan);
    lstPlan = new TqzTreeView(pnlPlan);
    lstPlan->setObjectName(QStringLiteral("lstPlan"));
    lstPlan->setColumnCount(4);
    lstPlan->setHeaderLabels(
        {tr("操作"), tr("オブジェクト"), QStringLiteral("COST"), QStringLiteral("BYTE")});
    lstPlan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstPlan->setSelectionBehavior(QAbstractItemView::SelectRows);
    QPalette pal = lstPlan->palette();
    pal.setColor(QPalette::HighlightedText, qzo::app::SchemeColor(qzo::app::TSchemeRole::HighlightedText));
    lstPlan->setPalette(pal);
    hedPlan = lstPlan->header();
    hedPlan->setObjectName(QStringLiteral("hedPlan"));
    hedPlan->setStretchLastSection(false);
    hedPlan->resizeSection(0, 260);
    hedPlan->resizeSection(1, 200);
    hedPlan->resizeSection(2, 80);
    hedPlan->resizeSection(3, 80);
    lstPlan->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lstPlan->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    planLayout->addWidget(lstPlan, 1);
    spl1->addWidget(pnlList);
    spl1->addWidget(pnlPlan);
    layout->addWidget(spl1, 1);

    popSQLList = new QMenu(this);
    popSQLList->setObjectName(QStringLiteral("popSQLList"));
    actSQLListCopySQL = MakeAction(this, "actSQLListCopySQL", tr("SQL文のコピー"), -1);
    actSQLListIndexAdviser =
        MakeAction(this, "actSQLListIndexAdviser", tr("インデックスアドバイザを開く"), -1);
    actSQLListReport = MakeAction(this, "actSQLListReport", tr("レポート出力(HTML)"), -1);
    popSQLList->addAction(actSQLListCopySQL);
    popSQLList->addAction(actSQLListIndexAdviser);
    popSQLList->addAction(actSQLListReport);

    tmrRefreshSQLList = new QTimer(this);
    tmrRefreshSQLList->setObjectName(QStringLiteral("tmrRefreshSQLList"));
    qrySQLList = std::make_unique<TqzFormQuery>(this);
    qryExplan = std::make_unique<TqzFormQuery>(this);
    qryReport = std::make_unique<TqzFormQuery>(this);

    auto guarded = [this](void (TfrmSQLMonitor::*fn)()) {
        return [this, fn] { platform::Guard([this, fn] { (this->*fn)(); }); };
    };
    connect(actToolRefresh, &QAction::triggered, this, guarded(&TfrmSQLMonitor::RefreshSQLList));
    connect(actToolExit, &QAction::triggered, this, [this] { Frame()->close(); });
    connect(chkAutoRefresh, &QCheckBox::clicked, this, guarded(&TfrmSQLMonitor::chkAutoRefreshClick));
    interval->onDropDown = [this] { cmbIntervalDropDown(); };
    interval->onCloseUp = [this] { cmbIntervalCloseUp(); };
    connect(cmbInterval, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (!cmbInterval->view()->isVisible())
            StartRefreshTimer();
    });
    connect(chkExplain, &QCheckBox::clicked, this, guarded(&TfrmSQLMonitor::chkExplainClick));
    connect(btnFilter, &QPushButton::clicked, this, guarded(&TfrmSQLMonitor::btnFilterClick));
    connect(lstSQLList, &QTreeWidget::itemSelectionChanged, this,
            guarded(&TfrmSQLMonitor::lstSQLListSelectItem));
    connect(lstSQLList, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        popSQLListPopup();
        popSQLList->popup(lstSQLList->viewport()->mapToGlobal(p));
    });
    connect(actSQLListCopySQL, &QAction::triggered, this, guarded(&TfrmSQLMonitor::actSQLListCopySQLExecute));
    connect(actSQLListIndexAdviser, &QAction::triggered, this,
            guarded(&TfrmSQLMonitor::actSQLListIndexAdviserExecute));
    connect(actSQLListReport, &QAction::triggered, this, guarded(&TfrmSQLMonitor::actSQLListReportExecute));
    connect(actCopySQLList, &QAction::triggered, this, guarded(&TfrmSQLMonitor::actCopySQLListExecute));
    connect(actExcelSQLList, &QAction::triggered, this, guarded(&TfrmSQLMonitor::actExcelSQLListExecute));
    connect(actCopyExplan, &QAction::triggered, this, guarded(&TfrmSQLMonitor::actCopyExplanExecute));
    connect(actExcelExplan, &QAction::triggered, this, guarded(&TfrmSQLMonitor::actExcelExplanExecute));
    hedPlan->installEventFilter(this);
    connect(tmrRefreshSQLList, &QTimer::timeout, this, [this] {
        // A tick while the program waits for the server (this window's plan,
        // another window's call) would start a second call inside the first;
        // one while a question, message, dialog or pop-up menu is open would
        // change the list underneath it (a failed refresh's own message
        // included; the list's menu would lose its row and its commands).
        if (qzo::platform::isBusy() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return;
        // A lost session was told once by its connection window, which offers
        // the new logon; a tick would ask that again with every interval. The
        // ticks wait until the session is back.
        if (TfrmObject* cw = Connection(); cw && cw->dbsMain()->Lost())
            return;
        platform::Guard([this] { RefreshSQLList(); });
    });
    UpdateActions();
}

void TfrmSQLMonitor::AfterCreate() {
    TSQLToolForm::AfterCreate();
    FFilter = TSQLMonitorFilter();
    if (OwnerForm())
        FFilter.SearchUsers = {OwnerForm()->UserName()};
    FillConnectionCombo(false);
}

void TfrmSQLMonitor::resizeEvent(QResizeEvent* e) {
    TqzForm::resizeEvent(e);
    hedPlanResize();
}

bool TfrmSQLMonitor::eventFilter(QObject* watched, QEvent* e) {
    // The header learns its width after the window's own resize.
    if (watched == hedPlan && e->type() == QEvent::Resize)
        hedPlanResize();
    return TSQLToolForm::eventFilter(watched, e);
}

void TfrmSQLMonitor::hedPlanResize() {
    const int width =
        hedPlan->width() - hedPlan->sectionSize(1) - hedPlan->sectionSize(2) - hedPlan->sectionSize(3) - 20;
    hedPlan->resizeSection(0, std::max(width, 30));
}

// ---------------------------------------------------------------------------
// Connection combo and layout

bool TfrmSQLMonitor::CloseQuery() {
    const bool close = TSQLToolForm::CloseQuery();
    if (close)
        StopRefreshTimer();
    return close;
}

bool TfrmSQLMonitor::Offers(const TqzDBForm* form) const {
    return SQLMonitorSupports(form);
}

void TfrmSQLMonitor::ConnectionChanged() {
    FFilter.SearchUsers = {OwnerForm()->UserName()};
    RefreshSQLList();
}

void TfrmSQLMonitor::LoadLayout() {
    TqzForm::LoadLayout();
    const int total = std::max(spl1->height(), 2);
    int listHeight = total / 2;
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kLayoutKey, false)) {
        listHeight = reg.GetInteger(QStringLiteral("ListHeight"), listHeight);
        reg.CloseKey();
    }
    spl1->setSizes(qzo::app::StoredSplit(total, listHeight, 0));
}

void TfrmSQLMonitor::SaveLayout() {
    TqzForm::SaveLayout();
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kLayoutKey, true)) {
        try {
            reg.WriteInteger(QStringLiteral("ListHeight"), pnlList->height());
        } catch (...) {
            // a layout that cannot be stored is not worth a message
        }
        reg.CloseKey();
    }
}

// ---------------------------------------------------------------------------
// The refresh timer

void TfrmSQLMonitor::StartRefreshTimer() {
    if (!chkAutoRefresh->isChecked())
        return;
    tmrRefreshSQLList->setInterval(cmbInterval->currentData().toInt());
    tmrRefreshSQLList->start();
}

void TfrmSQLMonitor::StopRefreshTimer() {
    tmrRefreshSQLList->stop();
}

bool TfrmSQLMonitor::RefreshTimerActive() const {
    return tmrRefreshSQLList->isActive();
}

int TfrmSQLMonitor::RefreshInterval() const {
    return tmrRefreshSQLList->interval();
}

void TfrmSQLMonitor::chkAutoRefreshClick() {
    cmbInterval->setEnabled(chkAutoRefresh->isChecked());
    if (chkAutoRefresh->isChecked())
        StartRefreshTimer();
    else
        StopRefreshTimer();
}

void TfrmSQLMonitor::cmbIntervalDropDown() {
    StopRefreshTimer();
}

void TfrmSQLMonitor::cmbIntervalCloseUp() {
    StartRefreshTimer();
}

void TfrmSQLMonitor::WithTimerStopped(const std::function<void()>& fn) {
    StopRefreshTimer();
    const auto restart = qScopeGuard([this] { StartRefreshTimer(); });
    fn();
}

// ---------------------------------------------------------------------------
// The filter and the list

void TfrmSQLMonitor::btnFilterClick() {
    StopRefreshTimer();
    QStringList users;
    if (TfrmObject* cw = Connection())
        cw->GetUser(users, false);
    FFilter = TfrmSQLMonitorDlg::ShowWindow(this, FFilter, users,
                                            OwnerForm() ? OwnerForm()->UserName() : QString());
    RefreshSQLList();  // a failing refresh leaves the timer stopped
    StartRefreshTimer();
}

void TfrmSQLMonitor::RefreshSQLList() {
    if (!OwnerForm()) {
        lstSQLList->clear();
        lstPlan->clear();
        UpdateActions();
        return;
    }
    const TMonitorQuery query = SQLMonitorListQuery(FFilter, G_Option.SQLMonitorExcludeRECNO == 1);
    qzo::platform::WaitCursor wait;
    lstSQLList->setUpdatesEnabled(false);
    const auto end = qScopeGuard([this] {
        qrySQLList->Close();
        lstSQLList->setUpdatesEnabled(true);
        UpdateActions();
    });
    qrySQLList->Close();
    qrySQLList->SetParamCreate(true);
    qrySQLList->SetSQL(query.sql);
    for (const auto& [name, value] : query.binds) {
        qzo::db::Param& p = qrySQLList->ParamByName(name);
        if (value.kind() == qzo::db::Value::Kind::Integer)
            p.SetAsInteger(value.toInteger());
        else
            p.SetAsString(value.toString());
    }
    qrySQLList->Open();
    const int fields = std::min(qrySQLList->FieldCount(), kColFullPlanHash + 1);
    // The executions and the plan shown stay until the new list is read whole:
    // a refresh that fails (an error, a lost session, Esc) leaves them as they
    // were, and never shows the part it read as the list.
    QList<QTreeWidgetItem*> items;
    const auto unused = qScopeGuard([&items] { qDeleteAll(items); });
    for (; !qrySQLList->Eof(); qrySQLList->Next()) {
        QStringList texts;
        texts.reserve(fields);
        for (int f = 0; f < fields; ++f) {
            const QString text = qrySQLList->Fields(f).AsString();
            texts << (f == kColCpu || f == kColElapsed ? MonitorSeconds(text) : text);
        }
        auto* item = new QTreeWidgetItem(texts);
        for (int c = 1; c <= 5; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    lstSQLList->clear();
    lstPlan->clear();
    lstSQLList->addTopLevelItems(items);
    const QList<QTreeWidgetItem*> shown = std::exchange(items, {});
    // The execution last looked at keeps the focus mark; it is not selected
    // again, so its plan is not read again with every refresh.
    if (!FSQLExecID.isEmpty())
        for (QTreeWidgetItem* item : shown)
            if (item->text(kColExecId) == FSQLExecID) {
                lstSQLList->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
                break;
            }
}

void TfrmSQLMonitor::lstSQLListSelectItem() {
    const QList<QTreeWidgetItem*> selected = lstSQLList->selectedItems();
    UpdateActions();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem* item = selected.first();
    FSQLExecID = item->text(kColExecId);
    ShowPlan({item->text(kColSqlId), item->text(kColPlanHash), item->text(kColFullPlanHash)});
}

void TfrmSQLMonitor::chkExplainClick() {
    const QList<QTreeWidgetItem*> selected = lstSQLList->selectedItems();
    if (selected.isEmpty()) {
        lstPlan->clear();
        UpdateActions();
        return;
    }
    QTreeWidgetItem* item = selected.first();
    ShowPlan({item->text(kColSqlId), item->text(kColPlanHash), item->text(kColFullPlanHash)});
}

void TfrmSQLMonitor::ShowPlan(const TPlanID& id) {
    lstPlan->clear();
    UpdateActions();
    TfrmObject* cw = Connection();
    if (!chkExplain->isChecked() || !cw)
        return;
    const auto end = qScopeGuard([this] {
        qryExplan->Close();
        UpdateActions();
    });
    try {
        std::vector<qzo::sql::TPlanRow> rows;
        {
            qzo::platform::WaitCursor wait;
            qryExplan->Close();
            qryExplan->SetParamCreate(true);
            qryExplan->SetSQL(kSQLMonitorPlanSQL);
            qryExplan->ParamByName(QStringLiteral("SQL_ID")).SetAsString(id.SQL_ID);
            qryExplan->ParamByName(QStringLiteral("PLAN_HASH_VALUE")).SetAsString(id.PLAN_HASH_VALUE);
            qryExplan->ParamByName(QStringLiteral("FULL_PLAN_HASH_VALUE"))
                .SetAsString(id.FULL_PLAN_HASH_VALUE);
            // The plan view can take long on a busy server: past the option's
            // time the call is cancelled and its error shown.
            QTimer limit;
            limit.setSingleShot(true);
            qzo::db::Connection* connection = cw->dbsMain();
            connect(&limit, &QTimer::timeout, this, [connection] { connection->cancel(); });
            limit.start(m_explainTimeout);
            qryExplan->Open();
            for (; !qryExplan->Eof(); qryExplan->Next()) {
                qzo::sql::TPlanRow row;
                row.level = qryExplan->Fields(qzo::sql::pcLevel).AsString();
                row.operation = qryExplan->Fields(qzo::sql::pcOperation).AsString();
                row.options = qryExplan->Fields(qzo::sql::pcOptions).AsString();
                row.owner = qryExplan->Fields(qzo::sql::pcObjectOwner).AsString();
                row.name = qryExplan->Fields(qzo::sql::pcObjectName).AsString();
                row.cost = qryExplan->Fields(qzo::sql::pcCost).AsString();
                row.bytes = qryExplan->Fields(qzo::sql::pcBytes).AsString();
                row.optimizer = qryExplan->Fields(qzo::sql::pcOptimizer).AsString();
                rows.push_back(std::move(row));
            }
            limit.stop();
        }
        if (int(rows.size()) > kPlanRowsToAsk &&
            ShowMessageBox(tr("表示件数が多いため処理に時間がかかる場合があります。\r\n続行しますか？"),
                           mb::OKCANCEL | mb::ICONQUESTION) != mb::IDOK)
            return;
        lstPlan->setUpdatesEnabled(false);
        qzo::sql::BuildPlanTree(lstPlan, rows);
        QList<TqzTreeNode*> nodes;
        for (int i = 0; i < lstPlan->topLevelItemCount(); ++i)
            CollectNodes(lstPlan->topLevelItem(i), nodes);
        for (TqzTreeNode* node : nodes) {
            if (!node->Parent()) {
                QStringList sub = node->SubItems();
                if (!sub.isEmpty())
                    sub[0] = QStringLiteral(" ");
                node->setSubItems(sub);
            }
            node->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            node->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            if (node->Text().contains(QLatin1String("ACCESS FULL")))
                for (int c = 0; c < 4; ++c)
                    qzo::app::SetSchemeForeground(node, c, qzo::app::TSchemeRole::ErrorText);
        }
        lstPlan->setUpdatesEnabled(true);
    } catch (const qzo::platform::EAbort&) {
        lstPlan->setUpdatesEnabled(true);
        throw;
    } catch (const std::exception& e) {
        lstPlan->setUpdatesEnabled(true);
        if (!qzo::app::TellIfCancelled(e))
            ShowMessageBox(ErrorText(e), mb::OK | mb::ICONWARNING);
    }
}

void TfrmSQLMonitor::UpdateActions() {
    const bool rows = lstSQLList->topLevelItemCount() > 0;
    actCopySQLList->setEnabled(rows);
    actExcelSQLList->setEnabled(rows);
    const bool plan = lstPlan->topLevelItemCount() > 0;
    actCopyExplan->setEnabled(plan);
    actExcelExplan->setEnabled(plan);
    const bool selected = !lstSQLList->selectedItems().isEmpty();
    actSQLListCopySQL->setEnabled(selected);
    actSQLListIndexAdviser->setEnabled(selected);
    actSQLListReport->setEnabled(selected);
}

// ---------------------------------------------------------------------------
// The pop-up actions

void TfrmSQLMonitor::popSQLListPopup() {
    const QList<QTreeWidgetItem*> selected = lstSQLList->selectedItems();
    FSQL = selected.isEmpty() ? QString() : selected.first()->text(kColSQL);
    UpdateActions();
}

void TfrmSQLMonitor::actSQLListCopySQLExecute() {
    if (lstSQLList->selectedItems().isEmpty())
        return;
    qzo::grid::FinishPaste(FSQL);
}

void TfrmSQLMonitor::actSQLListIndexAdviserExecute() {
    if (lstSQLList->selectedItems().isEmpty() || !OwnerForm())
        return;
    TfrmIndexAdviser::OpenAndAnalyze(OwnerForm(), FSQL);
}

void TfrmSQLMonitor::actSQLListReportExecute() {
    const QList<QTreeWidgetItem*> selected = lstSQLList->selectedItems();
    if (selected.isEmpty())
        return;
    const QString sqlId = selected.first()->text(kColSqlId);
    const QString execId = selected.first()->text(kColExecId);
    WithTimerStopped([&] {
        const QString folder = G_Option.FileDir;
        const QString proposal = GetUniqueFileName(QDir(folder).filePath(QStringLiteral("report.html")));
        const QString file =
            qzo::platform::AskSaveFile(this, tr("レポート出力の設定"), folder,
                                       {tr("レポートファイル(*.html)"), tr("すべてのファイル(*.*)")},
                                       QFileInfo(proposal).fileName(), QStringLiteral("dlgSaveReport"));
        if (file.isEmpty())
            return;
        QString report;
        bool found = false;
        {
            qzo::platform::WaitCursor wait;
            db::QueryCloser close{*qryReport};
            qryReport->Close();
            qryReport->SetParamCreate(true);
            qryReport->SetSQL(kSQLMonitorReportSQL);
            qryReport->ParamByName(QStringLiteral("SQL_ID")).SetAsString(sqlId);
            qryReport->ParamByName(QStringLiteral("SQL_EXEC_ID")).SetAsString(execId);
            qryReport->Open();
            if (!qryReport->Eof() && !qryReport->Fields(0).IsNull()) {
                found = true;
                report = qryReport->Fields(0).AsString();
            }
        }
        if (!found) {
            // The execution left the monitor since the list was read, or the
            // server gave a NULL report: there is nothing to write, a file the
            // user chose to replace keeps its text, and saying the report was
            // written would be false.
            ShowMessageBox(tr("レポートを取得できませんでした。"), mb::OK | mb::ICONWARNING);
            return;
        }
        const qzo::platform::TextWriteResult written =
            qzo::platform::writeTextFile(file, report, GetFileEncoding());
        if (!written.ok) {
            ShowMessageBox(qzo::platform::writeFailureMessage(file, written), mb::OK | mb::ICONWARNING);
            return;
        }
        G_Option.FileDir = QFileInfo(file).absolutePath() + QLatin1Char('/');
        bool openIt = false;
        ShowMessageDlgCheck(tr("レポートを出力しました。"), mb::OK | mb::ICONINFORMATION,
                            {{tr("出力したレポートを開く"), &openIt}});
        if (openIt)
            qzo::app::catalog().Get<qzo::app::SvcOpenUrl>()(QUrl::fromLocalFile(file));
    });
}

// ---------------------------------------------------------------------------
// The outputs of the list and the plan

QList<QStringList> TfrmSQLMonitor::ListRows() const {
    QList<QStringList> rows;
    rows.reserve(lstSQLList->topLevelItemCount());
    for (int i = 0; i < lstSQLList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lstSQLList->topLevelItem(i);
        QStringList row;
        for (int c = 0; c < kSQLMonitorShownColumns; ++c)
            row << item->text(c);
        rows << row;
    }
    return rows;
}

QString TfrmSQLMonitor::AskExcelFile(const QString& base) {
    qzo::toolkit::TExcelFileAsk ask;
    ask.folder = G_Option.ExcelDir;
    ask.ext = G_Option.ExcelExt.isEmpty() ? QStringLiteral(".xlsx") : G_Option.ExcelExt.toLower();
    ask.proposal = qzo::toolkit::ProposeListFile(G_Option.ExcelDir, base, ask.ext);
    ask.objectName = QStringLiteral("dlgSaveExcel");
    return qzo::toolkit::AskExcelFile(this, ask);
}

void TfrmSQLMonitor::actCopySQLListExecute() {
    WithTimerStopped([this] {
        bool comma = false;
        if (!qzo::toolkit::AskCommaSeparator(comma))
            return;
        QApplication::clipboard()->clear();
        const QList<QStringList> rows = ListRows();
        qzo::grid::ThrottledProgress progress(int(rows.size()), &qzo::connection::NavigatorLoopMessage);
        const QString text = qzo::toolkit::ListCopyText(
            {SQLMonitorListColumns().mid(0, kSQLMonitorShownColumns), rows}, true, comma,
            [&progress](int row) { return progress(row); }, qzo::toolkit::TCellLines::Blank);
        qzo::grid::FinishPaste(text);
    });
}

void TfrmSQLMonitor::actCopyExplanExecute() {
    WithTimerStopped([this] {
        bool comma = false;
        if (!qzo::toolkit::AskCommaSeparator(comma))
            return;
        QApplication::clipboard()->clear();
        int copied = 0;
        const QString text =
            qzo::sql::PlanCopyText(lstPlan, 4, comma ? QStringLiteral(",") : QStringLiteral("\t"), &copied);
        qzo::grid::FinishPaste(text);
    });
}

void TfrmSQLMonitor::SaveWorkbook(const QString& base,
                                  const std::function<void(QStringList&, QList<QStringList>&)>& fill) {
    WithTimerStopped([&] {
        const QString file = AskExcelFile(base);
        if (file.isEmpty())
            return;
        const auto end = qScopeGuard([] { app::DefaultStatus(); });
        try {
            qzo::platform::WaitCursor wait;
            QStringList titles;
            QList<QStringList> rows;
            fill(titles, rows);
            WriteMonitorWorkbook(titles, rows, file);
        } catch (const qzo::platform::excel::ExcelError& e) {
            ShowMessageBox(tr("ファイルを書き込めませんでした。\r\n%1").arg(e.message()),
                           mb::OK | mb::ICONWARNING);
            return;
        }
        ShowMessageBox(tr("ファイルに出力しました。"), mb::OK | mb::ICONINFORMATION);
        G_Option.ExcelDir = QFileInfo(file).absolutePath() + QLatin1Char('/');
    });
}

void TfrmSQLMonitor::actExcelSQLListExecute() {
    SaveWorkbook(QStringLiteral("SQL_LIST"), [this](QStringList& titles, QList<QStringList>& rows) {
        titles = SQLMonitorListColumns().mid(0, kSQLMonitorShownColumns);
        rows = ListRows();
    });
}

void TfrmSQLMonitor::actExcelExplanExecute() {
    SaveWorkbook(QStringLiteral("EXECUTEPLAN"), [this](QStringList& titles, QList<QStringList>& rows) {
        for (int c = 0; c < 4; ++c)
            titles << lstPlan->headerItem()->text(c);
        QList<TqzTreeNode*> nodes;
        for (int i = 0; i < lstPlan->topLevelItemCount(); ++i)
            CollectNodes(lstPlan->topLevelItem(i), nodes);
        for (TqzTreeNode* node : nodes)
            rows << (QStringList{qzo::sql::PlanIndentedText(node)} + node->SubItems());
    });
}

}  // namespace qzo::tuning
