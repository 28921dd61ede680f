#include "sql/explain_frame.h"

#include "app/base_form.h"
#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "connection/object_window.h"
#include "connection/statement_guard.h"
#include "controls/tree_view.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/excel/excel.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::sql {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzTreeNode;
using qzo::controls::TqzTreeView;

}  // namespace qzo::sql

namespace qzo::sql {

namespace {

QString LoopText(int now, int max) {
    const QString esc = QCoreApplication::translate("qzo::sql::TfraExplan", " [ESC]キーを押すと処理を中断");
    if (now == 0 && max == 0)
        return esc;
    return QString::number(now) + QStringLiteral(" / ") + QString::number(max) + esc;
}

// The frame's own statements on the user's session run between a savepoint
// and the rollback to it. When the session held nothing of the user's before
// the savepoint, the transaction the savepoint opened holds nothing after the
// rollback to it and is ended there: a close or a compile has nothing to ask
// about. Work of the user's that was open before stays open.
class TOwnSavepoint {
public:
    TOwnSavepoint(TfrmObject* cw, QString name)
        : m_cw(cw), m_name(std::move(name)),
          m_hadTransaction(cw->dbsMain() && cw->dbsMain()->InTransaction()) {
        cw->ExecuteSQL(QStringLiteral("SAVEPOINT ") + m_name);
    }
    // Errors reach the caller.
    void RollBack() {
        m_cw->ExecuteSQL(QStringLiteral("ROLLBACK WORK TO ") + m_name);
        qzo::db::Connection* main = m_cw->dbsMain();
        if (!m_hadTransaction && main && main->Connected() && main->InTransaction())
            main->Rollback();
    }
    // After an error: a failure here must not hide the error that led here.
    void RollBackQuietly() {
        try {
            RollBack();
        } catch (...) {
        }
    }

private:
    TfrmObject* m_cw;
    QString m_name;
    bool m_hadTransaction;
};

QString CellText(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return text;
}

// Red for full scans, white on the highlight colour for the selected line.
class PlanDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString text = index.sibling(index.row(), 0).data().toString();
        if (text.contains(QLatin1String("ACCESS FULL")))
            option->palette.setColor(QPalette::Text, qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
        if (option->state & QStyle::State_Selected) {
            option->palette.setColor(QPalette::HighlightedText,
                                     qzo::app::SchemeColor(qzo::app::TSchemeRole::HighlightedText));
            option->palette.setColor(QPalette::Highlight, QApplication::palette().color(QPalette::Highlight));
        }
    }
};

// The descriptions are shown in the statistics list; the names are the server's own.
const char* const kStatRows[][2] = {
    {"recursive calls",
     QT_TRANSLATE_NOOP("qzo::sql::TfraExplan", "SQL文の解析等の為に内部的に発生するSQL文の回数")},
    {"db block gets",
     QT_TRANSLATE_NOOP("qzo::sql::TfraExplan",
                       "INSERT, UPDATE, DELETE, SELECT(FOR UPDATE句有り)文 実行時のデータ要求数")},
    {"consistent gets",
     QT_TRANSLATE_NOOP("qzo::sql::TfraExplan", "SELECT(FOR UPDATE句無し)文 実行時のデータ要求数")},
    {"physical reads", QT_TRANSLATE_NOOP("qzo::sql::TfraExplan", "ディスクへのデータ要求数")},
    {"redo size", QT_TRANSLATE_NOOP("qzo::sql::TfraExplan", "REDOバイト数")},
    {"bytes sent via SQL*Net to client",
     QT_TRANSLATE_NOOP("qzo::sql::TfraExplan", "クライアントへの送信バイト数")},
    {"bytes received via SQL*Net from client",
     QT_TRANSLATE_NOOP("qzo::sql::TfraExplan", "クライアントからの受信バイト数")},
    {"SQL*Net roundtrips to/from client",
     QT_TRANSLATE_NOOP("qzo::sql::TfraExplan", "クライアントへ送受信した SQL*Netメッセージ数")},
    {"sorts (memory)", QT_TRANSLATE_NOOP("qzo::sql::TfraExplan", "メモリを使用したソート回数")},
    {"sorts (disk)", QT_TRANSLATE_NOOP("qzo::sql::TfraExplan", "ディスクを使用したソート回数")},
    {"Rows processed", QT_TRANSLATE_NOOP("qzo::sql::TfraExplan", "処理対象となった行数")},
};

}  // namespace

// ---------------------------------------------------------------------------
// Statements

QString PlanTableSQLName(const QString& option) {
    const QString text = option.trimmed();
    // Split at the first dot outside double quotes: owner and table.
    int dot = -1;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'"')
            quoted = !quoted;
        else if (text.at(i) == u'.' && !quoted) {
            dot = i;
            break;
        }
    }
    auto part = [](const QString& p) {
        const QString t = p.trimmed();
        return t.startsWith(u'"') ? t : t.toUpper();
    };
    if (dot < 0)
        return QualifyName(QString(), part(text), 1);
    return QualifyName(part(text.left(dot)), part(text.mid(dot + 1)), 1);
}

QString PlanDeleteSQL(const QString& planTable, const QString& statementId) {
    return QStringLiteral("DELETE FROM ") + planTable + QStringLiteral(" WHERE STATEMENT_ID = ") +
           QuoteStr(statementId);
}

QString ExplainPlanSQL(const QString& planTable, const QString& statementId, const QString& sql) {
    return QStringLiteral("EXPLAIN PLAN SET STATEMENT_ID = ") + QuoteStr(statementId) +
           QStringLiteral(" INTO ") + planTable + QStringLiteral(" FOR ") + sql;
}

QString PlanSelectSQL(const QString& planTable, const QString& statementId, bool costColumns) {
    const QString id = QuoteStr(statementId);
    return QStringLiteral("SELECT LEVEL - 1, OPERATION, OPTIONS, OBJECT_OWNER, OBJECT_NAME, ") +
           (costColumns ? QStringLiteral("COST, BYTES, ") : QStringLiteral("' ', ' ', ")) +
           QStringLiteral("OPTIMIZER") + QStringLiteral(" FROM ") + planTable +
           QStringLiteral(" START WITH ID = 0 AND STATEMENT_ID = ") + id +
           QStringLiteral(" CONNECT BY PRIOR ID = PARENT_ID AND STATEMENT_ID = ") + id +
           QStringLiteral(" ORDER BY ID, PARENT_ID, POSITION");
}

QString SessionStatSQL(int sid) {
    return QStringLiteral("SELECT B.NAME, A.VALUE FROM V$SESSTAT A, V$STATNAME B WHERE A.SID = ") +
           QString::number(sid) + QStringLiteral(" AND A.STATISTIC# = B.STATISTIC# AND ") +
           QStringLiteral("B.NAME IN('recursive calls','db block gets', 'consistent gets', ") +
           QStringLiteral("'physical reads', 'redo size', 'bytes sent via SQL*Net to client', ") +
           QStringLiteral("'bytes received via SQL*Net from client', 'SQL*Net roundtrips to/from client', ") +
           QStringLiteral("'sorts (memory)', 'sorts (disk)')");
}

QString PlanObjectLookupSQL(bool hasOwner) {
    return QStringLiteral("SELECT OWNER, OBJECT_TYPE FROM ALL_OBJECTS WHERE OBJECT_NAME = :NAME") +
           (hasOwner ? QStringLiteral(" AND OWNER = :OWNER")
                     : QStringLiteral(" AND (OWNER = 'PUBLIC' OR OWNER = :OWNER)"));
}

QString PlanTableMissingText(const QString& planTable) {
    return QCoreApplication::translate("qzo::sql::TfraExplan",
                                       "%1を使用できません。\r\n"
                                       "添付のスクリプトを実行して PLAN_TABLE を新規作成するか、\r\n"
                                       "既存の PLAN_TABLE 名をオプション画面で設定してください。")
        .arg(planTable);
}

QString PlanTableUnusableText(const QString& planTable, const QString& reason) {
    return PlanTableMissingText(planTable) + QStringLiteral("\r\n\r\n") + reason;
}

QStringList StatisticNames() {
    QStringList names;
    for (const auto& row : kStatRows)
        names << QString::fromUtf8(row[0]);
    return names;
}

QStringList StatisticDescriptions() {
    QStringList texts;
    for (const auto& row : kStatRows)
        texts << QCoreApplication::translate("qzo::sql::TfraExplan", row[1]);
    return texts;
}

bool TakesStatistics(qzo::db::CommandKind kind) {
    using qzo::db::CommandKind;
    switch (kind) {
    case CommandKind::Select:
    case CommandKind::SelectForLock:
    case CommandKind::Insert:
    case CommandKind::Update:
    case CommandKind::Delete:
    case CommandKind::Merge: return true;
    default: return false;
    }
}

QString NoStatisticsText() {
    return QCoreApplication::translate(
        "qzo::sql::TfraExplan",
        "統計情報は問い合わせとDML(INSERT, UPDATE, DELETE, MERGE)についてのみ取得します。\r\n"
        "この文は実行しませんでした。");
}

// ---------------------------------------------------------------------------
// The tree

void BuildPlanTree(TqzTreeView* tree, const std::vector<TPlanRow>& rows) {
    tree->clear();
    int current = 0;
    TqzTreeNode* parent = nullptr;
    TqzTreeNode* last = nullptr;
    std::vector<std::pair<TqzTreeNode*, int>> nodes;  // in the order added, with their level
    for (const TPlanRow& row : rows) {
        bool ok = false;
        int level = row.level.trimmed().toInt(&ok);
        if (!ok)
            level = 0;
        if (level > current) {
            parent = last;
        } else if (level < current) {
            parent = nullptr;
            for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
                if (it->second < level) {
                    parent = it->first;
                    break;
                }
            if (!parent && !nodes.empty())
                parent = nodes.front().first;
        }
        current = level;
        TqzTreeNode* node = tree->AddChild(parent, row.operation + QStringLiteral(" ") + row.options);
        QString object;
        if (level == 0)
            object = QStringLiteral("OPTIMIZER_MODE = ") + row.optimizer;
        else if (!row.owner.isEmpty())
            object = row.owner + QStringLiteral(".") + row.name;
        else
            object = row.name;
        node->setSubItems({object, row.cost, row.bytes});
        int depth = 0;
        for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
            ++depth;
        nodes.emplace_back(node, depth);
        last = node;
    }
    if (tree->topLevelItemCount() > 0)
        tree->expandRecursively(tree->model()->index(0, 0));
}

QString PlanIndentedText(TqzTreeNode* node) {
    int level = 0;
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        ++level;
    QString text = node->Text();
    if (level > 0)
        text = QString(level * 2, u' ') + QStringLiteral("┗") + text;
    return text;
}

namespace {

void CollectNodes(QTreeWidgetItem* item, std::vector<TqzTreeNode*>& out) {
    if (auto* node = dynamic_cast<TqzTreeNode*>(item))
        out.push_back(node);
    for (int i = 0; i < item->childCount(); ++i)
        CollectNodes(item->child(i), out);
}

std::vector<TqzTreeNode*> AllNodes(TqzTreeView* tree) {
    std::vector<TqzTreeNode*> out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        CollectNodes(tree->topLevelItem(i), out);
    return out;
}

}  // namespace

QString PlanCopyText(TqzTreeView* tree, int columns, const QString& separator, int* copiedNodes) {
    const std::vector<TqzTreeNode*> nodes = AllNodes(tree);
    auto clean = [](QString s) {
        s.replace(QLatin1String("\r\n"), QLatin1String(" "));
        s.replace(QLatin1Char('\t'), QLatin1Char(' '));
        return s;
    };
    QString text;
    int copied = 0;
    const int count = int(nodes.size());
    for (int i = 0; i < count; ++i) {
        if (copiedNodes && IsEscapePressed())
            break;
        if (copiedNodes)
            app::SetStatus(LoopText(i + 1, count));
        TqzTreeNode* node = nodes[size_t(i)];
        text += clean(PlanIndentedText(node));
        const QStringList sub = node->SubItems();
        for (int j = 1; j < columns; ++j)
            text += separator + clean(j - 1 < sub.size() ? sub.at(j - 1) : QString());
        text += QStringLiteral("\r\n");
        ++copied;
    }
    if (copiedNodes)
        *copiedNodes = copied;
    return text;
}

// ---------------------------------------------------------------------------
// TfraExplan

TfraExplan::TfraExplan(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraExplan"));
    BuildComponents();
    btnStatClick();
    btnPlanClick();
    InitStat();
}

TfraExplan::~TfraExplan() = default;

void TfraExplan::BuildComponents() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tolLeft = new QToolBar(this);
    tolLeft->setObjectName(QStringLiteral("tolLeft"));
    tolLeft->setOrientation(Qt::Vertical);
    tolLeft->setIconSize(QSize(24, 24));
    auto button = [this](const char* name, const QString& hint, int image, bool checkable) {
        auto* b = new QToolButton(tolLeft);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setIcon(MainImage(image));
        b->setCheckable(checkable);
        b->setChecked(checkable);
        b->setAutoRaise(true);
        tolLeft->addWidget(b);
        return b;
    };
    btnStat = button("btnStat", tr("統計情報を表示する"), 90, true);
    btnPlan = button("btnPlan", tr("実行計画を表示する"), 89, true);
    btnExcel = button("btnExcel", tr("結果をExcelファイルに出力する"), 44, false);
    btnCopy = button("btnCopy", tr("結果をクリップボードにコピーする"), 21, false);
    layout->addWidget(tolLeft);

    pnlBody = new QWidget(this);
    pnlBody->setObjectName(QStringLiteral("pnlBody"));
    auto* body = new QVBoxLayout(pnlBody);
    body->setContentsMargins(0, 0, 0, 0);
    spl1 = new QSplitter(Qt::Vertical, pnlBody);
    spl1->setObjectName(QStringLiteral("spl1"));
    lstStat = new QTreeWidget(spl1);
    lstStat->setObjectName(QStringLiteral("lstStat"));
    lstStat->setRootIsDecorated(false);
    lstStat->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstStat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstStat->setHeaderLabels({tr("統計情報"), tr("値"), tr("説明")});
    lstStat->setColumnWidth(0, 240);
    lstStat->setColumnWidth(1, 100);
    lstStat->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    pnlPlan = new QWidget(spl1);
    pnlPlan->setObjectName(QStringLiteral("pnlPlan"));
    auto* planLayout = new QVBoxLayout(pnlPlan);
    planLayout->setContentsMargins(0, 0, 0, 0);
    lstPlan = new TqzTreeView(pnlPlan);
    lstPlan->setObjectName(QStringLiteral("lstPlan"));
    lstPlan->setColumnCount(4);
    lstPlan->setHeaderLabels(
        {tr("操作"), tr("オブジェクト"), QStringLiteral("COST"), QStringLiteral("BYTE")});
    lstPlan->setIndentation(19);
    lstPlan->setFrameShape(QFrame::NoFrame);
    lstPlan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstPlan->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstPlan->setItemDelegate(new PlanDelegate(lstPlan));
    hedPlan = lstPlan->header();
    hedPlan->setObjectName(QStringLiteral("hedPlan"));
    hedPlan->setStretchLastSection(false);
    hedPlan->resizeSection(0, 260);
    hedPlan->resizeSection(1, 3);
    hedPlan->resizeSection(2, 80);
    hedPlan->resizeSection(3, 80);
    lstPlan->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lstPlan->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    planLayout->addWidget(lstPlan);
    spl1->addWidget(lstStat);
    spl1->addWidget(pnlPlan);
    spl1->setSizes({176, 300});
    body->addWidget(spl1);
    layout->addWidget(pnlBody, 1);

    qryData = std::make_unique<TqzFormQuery>(this);
    qryPlan = std::make_unique<TqzFormQuery>(this);

    connect(btnStat, &QToolButton::clicked, this, [this] { btnStatClick(); });
    connect(btnPlan, &QToolButton::clicked, this, [this] { btnPlanClick(); });
    connect(btnCopy, &QToolButton::clicked, this, [this] { btnCopyClick(); });
    connect(btnExcel, &QToolButton::clicked, this, [this] { btnExcelClick(); });
    connect(lstPlan, &QTreeWidget::itemDoubleClicked, this, [this] { lstPlanDblClick(); });
    connect(hedPlan, &QHeaderView::geometriesChanged, this, [this] { hedPlanResize(); });
}

void TfraExplan::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    hedPlanResize();
}

TfrmObject* TfraExplan::ConnectionWindow() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* form = qobject_cast<TqzForm*>(w)) {
            if (auto* cw = qobject_cast<TfrmObject*>(form->OwnerForm()))
                return cw;
            break;
        }
    qzo::platform::Abort();
}

void TfraExplan::SetSQL(const QString& sql) {
    qryData->Close();
    qryData->SetSQL(QString());
    QString text = sql.trimmed();
    if (text.endsWith(u';'))
        text.chop(1);
    qryData->SetParamCreate(!(text.left(6).toUpper() == QLatin1String("CREATE")));
    qryData->SetSQL(text);
    FSQL.clear();
    if (!text.isEmpty())
        for (const QString& line : text.split(QLatin1Char('\n')))
            FSQL += line + QLatin1Char('\n');
}

void TfraExplan::ShowData() {
    const auto clearStat = [this] {
        for (int i = 0; i < lstStat->topLevelItemCount(); ++i)
            lstStat->topLevelItem(i)->setText(1, QString());
    };
    if (btnPlan->isChecked()) {
        try {
            ShowPlan();
        } catch (...) {
            lstPlan->clear();
            clearStat();
            throw;
        }
    }
    if (btnStat->isChecked()) {
        try {
            ShowStat();
        } catch (...) {
            clearStat();
            throw;
        }
    }
}

void TfraExplan::InitStat() {
    lstStat->clear();
    const QStringList names = StatisticNames();
    const QStringList texts = StatisticDescriptions();
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QTreeWidgetItem(lstStat, {names.at(i), QString(), texts.at(i)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TfraExplan::hedPlanResize() {
    const int width = hedPlan->viewport()->width() - hedPlan->sectionSize(1) - hedPlan->sectionSize(2) -
                      hedPlan->sectionSize(3) - 20;
    const int want = std::max(width, 30);
    if (hedPlan->sectionSize(0) != want)
        hedPlan->resizeSection(0, want);
}

void TfraExplan::ShowPlan() {
    TfrmObject* cw = ConnectionWindow();
    const QString table = PlanTableSQLName(G_Option.PlanTable);
    const QString id = G_Option.PlanTableID;
    qzo::platform::WaitCursor wait;
    // The plan table's rows are rolled back below: a read-only connection lets
    // them be written, outside its read-only transaction.
    const qzo::connection::TOwnWork own(cw, {PlanDeleteSQL(table, id), ExplainPlanSQL(table, id, FSQL)});
    TOwnSavepoint savepoint(cw, kPlanSavepoint);
    try {
        cw->ExecuteSQL(PlanDeleteSQL(table, id));
    } catch (const qzo::db::DbError& e) {
        // Esc stopped the statement: the plan table is there all the same.
        if (qzo::platform::isUserCancel(e)) {
            savepoint.RollBackQuietly();
            throw;
        }
        ShowMessageBox(
            PlanTableUnusableText(G_Option.PlanTable, qzo::platform::exceptionText(std::current_exception())),
            mb::OK | mb::ICONWARNING);
        savepoint.RollBackQuietly();
        return;
    }
    try {
        cw->ExecuteSQL(ExplainPlanSQL(table, id, FSQL));
        std::vector<TPlanRow> rows;
        lstPlan->setUpdatesEnabled(false);
        const auto end = qScopeGuard([this] {
            qryPlan->Close();
            lstPlan->setUpdatesEnabled(true);
        });
        lstPlan->clear();
        hedPlan->resizeSection(1, 300);
        hedPlan->resizeSection(2, 80);
        hedPlan->resizeSection(3, 120);
        hedPlanResize();
        qryPlan->Close();
        qryPlan->SetParamCreate(false);
        qryPlan->SetSQL(PlanSelectSQL(
            table, id, !cw->VerStr(app::release::kOracle7_3, QStringLiteral("1"), QString()).isEmpty()));
        qryPlan->Open();
        while (!qryPlan->Eof()) {
            TPlanRow row;
            row.level = qryPlan->Fields(0).AsString();
            row.operation = qryPlan->Fields(1).AsString();
            row.options = qryPlan->Fields(2).AsString();
            row.owner = qryPlan->Fields(3).AsString();
            row.name = qryPlan->Fields(4).AsString();
            row.cost = qryPlan->Fields(5).AsString();
            row.bytes = qryPlan->Fields(6).AsString();
            row.optimizer = qryPlan->Fields(7).AsString();
            rows.push_back(std::move(row));
            qryPlan->Next();
        }
        BuildPlanTree(lstPlan, rows);
    } catch (...) {
        savepoint.RollBackQuietly();
        throw;
    }
    savepoint.RollBack();
}

bool TfraExplan::ReadSessionStats(std::vector<qint64>& values) {
    TfrmObject* cw = ConnectionWindow();
    const QStringList names = StatisticNames();
    values.assign(10, 0);
    qzo::db::Query& q = cw->qryExecBG;
    q.Close();
    q.SetParamCreate(false);
    q.SetSQL(SessionStatSQL(cw->MYSID));
    qzo::db::QueryCloser closer{q};
    q.Open();
    while (!q.Eof()) {
        const int i = int(names.indexOf(q.Fields(0).AsString()));
        if (i >= 0 && i < 10) {
            bool ok = false;
            const qint64 v = q.Fields(1).AsString().toLongLong(&ok);
            values[size_t(i)] = ok ? v : 0;
        }
        q.Next();
    }
    return true;
}

qint64 TfraExplan::ExecuteForStatistics() {
    const auto end = qScopeGuard([this] {
        qryData->Close();
        app::DefaultStatus();
    });
    qryData->Prepare();
    if (qzo::db::returnsRows(qryData->GetCommandKind())) {
        qryData->Open();
        app::SetStatus(LoopText(0, 0));
        qint64 rows = 0;
        while (!qryData->Eof()) {
            ++rows;
            if (IsEscapePressed())
                break;
            qryData->Next();
        }
        return rows;
    }
    qryData->ExecSQL();
    return qryData->RowsAffected();
}

void TfraExplan::ShowStat() {
    TfrmObject* cw = ConnectionWindow();
    if (!TakesStatistics(qzo::db::commandKind(FSQL))) {
        for (int i = 0; i < lstStat->topLevelItemCount(); ++i)
            lstStat->topLevelItem(i)->setText(1, QString());
        ShowMessageBox(NoStatisticsText(), mb::OK | mb::ICONINFORMATION);
        return;
    }
    qzo::platform::WaitCursor wait;
    // A read-only transaction refuses a savepoint, and has nothing to roll back:
    // only a query gets past a read-only connection.
    std::optional<TOwnSavepoint> savepoint;
    if (!cw->dbsMain() || !cw->dbsMain()->ReadOnlyTransactions())
        savepoint.emplace(cw, kStatSavepoint);
    const auto back = [&savepoint] {
        if (savepoint)
            savepoint->RollBack();
    };
    try {
        qzo::db::Connection* bg = cw->dbsBG();
        if (bg && !bg->Connected()) {
            try {
                bg->Open();
            } catch (const qzo::Error&) {
            }
        }
        if (!bg || !bg->Connected()) {
            ShowMessageBox(tr("統計用セッションの接続に失敗しました。"), mb::OK | mb::ICONWARNING);
            back();
            return;
        }
        std::vector<qint64> before, after;
        try {
            ReadSessionStats(before);
        } catch (const qzo::db::EOracleError&) {
            ShowMessageBox(tr("権限が不足している為、情報を表示する事が出来ません。"),
                           mb::OK | mb::ICONWARNING);
            back();
            return;
        }
        const qint64 rows = ExecuteForStatistics();
        ReadSessionStats(after);
        for (int i = 0; i < 10; ++i)
            lstStat->topLevelItem(i)->setText(1, QString::number(after[size_t(i)] - before[size_t(i)]));
        lstStat->topLevelItem(10)->setText(1, QString::number(rows));
    } catch (...) {
        if (savepoint)
            savepoint->RollBackQuietly();
        throw;
    }
    back();
}

void TfraExplan::btnPlanClick() {
    const bool on = btnPlan->isChecked();
    pnlPlan->setVisible(on);
    btnExcel->setEnabled(on);
    btnCopy->setEnabled(on);
}

void TfraExplan::btnStatClick() {
    const bool on = btnStat->isChecked();
    lstStat->setVisible(on);
    spl1->handle(1)->setVisible(on);
}

void TfraExplan::btnCopyClick() {
    bool comma = G_Option.PasteColumn == 1;
    if (G_Option.PasteDialog) {
        if (ShowMessageDlgCheck(tr("結果をクリップボードにコピーしますか？"), mb::YESNO | mb::ICONQUESTION,
                                {{tr("カンマ区切りにする(非チェック時はタブ区切り)"), &comma}}) != mb::IDYES)
            return;
    }
    G_Option.PasteColumn = comma ? 1 : 0;
    QApplication::clipboard()->clear();
    QString text;
    {
        qzo::platform::WaitCursor wait;
        int copied = 0;
        text = PlanCopyText(lstPlan, lstPlan->columnCount(),
                            comma ? QStringLiteral(",") : QStringLiteral("\t"), &copied);
    }
    QApplication::clipboard()->setText(text);
    if (G_Option.PasteCompDialog) {
        ShowMessageBox(tr("クリップボードに出力しました。"), mb::OK | mb::ICONINFORMATION);
        app::DefaultStatus();
    } else {
        app::SetStatus(tr("クリップボードに出力しました。"));
    }
}

void TfraExplan::btnExcelClick() {
    const QString ext = G_Option.ExcelExt.isEmpty() ? QStringLiteral(".xlsx") : G_Option.ExcelExt.toLower();
    const QString dir = G_Option.ExcelDir;
    QString path = qzo::platform::AskSaveFile(
        this, tr("名前を付けて保存"), dir,
        {ext == QLatin1String(".xlsx") ? tr("Excelファイル(*.xlsx)") : tr("Excelファイル(*.xls)"),
         tr("すべてのファイル(*.*)")},
        QFileInfo(GetUniqueFileName(QDir(dir).filePath(QStringLiteral("EXECUTEPLAN") + ext))).fileName(),
        QStringLiteral("dlgSaveExcel"));
    if (path.isEmpty())
        return;
    path = app::CompletedSaveName(path, ext);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).completeBaseName().trimmed().isEmpty()) {
        ShowMessageBox(tr("ファイル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        return;
    }
    const auto end = qScopeGuard([] { app::DefaultStatus(); });
    try {
        qzo::platform::WaitCursor wait;
        namespace xl = qzo::platform::excel;
        xl::Application excel;
        const auto quit = qScopeGuard([&a = excel] { a.Quit(); });
        xl::Workbook book = excel.WorkBooks().Add();
        xl::Worksheet sheet = book.ActiveSheet();
        sheet.Activate();
        sheet.Columns(1).SetColumnWidth(50);
        sheet.Columns(2).SetColumnWidth(50);
        const int columns = lstPlan->columnCount();
        for (int c = 0; c < columns; ++c)
            sheet.Cells(1, c + 1).SetValue(lstPlan->headerItem()->text(c));
        const std::vector<TqzTreeNode*> nodes = AllNodes(lstPlan);
        for (size_t n = 0; n < nodes.size(); ++n) {
            const int row = int(n) + 2;
            sheet.Cells(row, 1).SetValue(CellText(PlanIndentedText(nodes[n])));
            const QStringList sub = nodes[n]->SubItems();
            for (int j = 0; j < 3 && j < sub.size(); ++j)
                sheet.Cells(row, j + 2).SetValue(CellText(sub.at(j)));
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        book.SaveAs(path);
    } catch (const qzo::platform::excel::ExcelError& e) {
        ShowMessageBox(tr("ファイルを書き込めませんでした。\r\n%1").arg(e.message()),
                       mb::OK | mb::ICONWARNING);
        return;
    }
    ShowMessageBox(tr("ファイルに出力しました。"), mb::OK | mb::ICONINFORMATION);
    G_Option.ExcelDir = QDir::toNativeSeparators(QFileInfo(path).absolutePath()) + QDir::separator();
}

void TfraExplan::lstPlanDblClick() {
    TqzTreeNode* node = lstPlan->Selected();
    if (!node)
        return;
    const QStringList sub = node->SubItems();
    const QString object = sub.isEmpty() ? QString() : sub.first().trimmed();
    if (object.isEmpty())
        return;
    QString owner, name = object;
    if (const int dot = int(object.indexOf(u'.')); dot >= 0) {
        owner = object.left(dot);
        name = object.mid(dot + 1);
    }
    try {
        TfrmObject* cw = ConnectionWindow();
        std::vector<std::pair<QString, int>> found;
        {
            qzo::platform::WaitCursor wait;
            TqzFormQuery q(this);
            q.SetSQL(PlanObjectLookupSQL(!owner.isEmpty()));
            q.ParamByName(QStringLiteral("NAME")).SetAsString(name);
            // Without an owner in the plan line the login user's schema is meant.
            q.ParamByName(QStringLiteral("OWNER")).SetAsString(owner.isEmpty() ? cw->UserName() : owner);
            q.Open();
            while (!q.Eof()) {
                found.emplace_back(q.Fields(0).AsString(), GetObjectTypeCode(q.Fields(1).AsString()));
                q.Next();
            }
            q.Close();
        }
        for (const auto& [objOwner, code] : found)
            if (code != 73 && code != 74)
                cw->OpenObject(code, objOwner, name, G_Option.OpenMode, true, 0);
    } catch (...) {
        // An object that cannot be looked up or opened is simply not opened.
    }
}

}  // namespace qzo::sql
