#include "admin/memory_advice.h"

#include "admin/db_info_sql.h"
#include "app/color_scheme.h"
#include "app/db_form.h"
#include "app/status_text.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "controls/tree_view.h"
#include "db/connection.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <memory>

using namespace qzo::app;

namespace qzo::admin {

using qzo::controls::TqzStringGrid;

}  // namespace qzo::admin

namespace qzo::admin {

namespace {

// Draws the marked data rows' texts blue.
class MarkedRowDelegate : public QStyledItemDelegate {
public:
    MarkedRowDelegate(TqzStringGrid* grid, const QList<int>* marked)
        : QStyledItemDelegate(grid), m_grid(grid), m_marked(marked) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_marked->contains(m_grid->RowOf(index)))
            option->palette.setColor(QPalette::Text,
                                     qzo::app::SchemeColor(qzo::app::TSchemeRole::NoticeText));
    }

private:
    TqzStringGrid* m_grid;
    const QList<int>* m_marked;
};

// Runs sql on the owner's connection and hands each row to row.
void ForEachRow(TqzDBForm* owner, const QString& sql, const std::function<void(db::Query&)>& row) {
    db::Query q(owner->dbsMain());
    q.SetSQL(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        row(q);
}

// The step's failure leaves what it filled and is not reported; Esc is no
// failure and stops the whole read. Nor is the loss of the session, which the
// connection window tells once: advice read on no session would pass for a
// server that keeps none.
void Silently(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        if (qzo::platform::isUserCancel(e) || db::isLostConnection(e))
            throw;
    } catch (...) {
    }
}

void CenterOn(QDialog* dialog, QWidget* owner) {
    if (owner)
        dialog->move(owner->frameGeometry().center() - dialog->rect().center());
}

template <class D> void ShowAdvice(TqzDBForm* owner, qint64 currentSize) {
    auto dialog = std::make_unique<D>(owner, currentSize);
    try {
        qzo::platform::WaitCursor wait;
        dialog->Fill();
    } catch (const std::exception& e) {
        // Stopped with Esc: no advice from part of the figures.
        if (qzo::app::TellIfCancelled(e))
            return;
        throw;
    }
    CenterOn(dialog.get(), owner);
    qzo::platform::execModal(dialog.get());
}

}  // namespace

TfrmAdviceBase::TfrmAdviceBase(TqzDBForm* owner, qint64 currentSize, const QString& caption, QSize minimum)
    : QDialog(owner), FOwner(owner), FCurrentSize(WholeMegabytes(currentSize)) {
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(minimum);
    resize(minimum);
    auto* layout = new QVBoxLayout(this);
    Q_UNUSED(layout);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* TfrmAdviceBase::AddText(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    layout()->addWidget(label);
    return label;
}

TqzStringGrid* TfrmAdviceBase::MakeGrid(const char* name, const QStringList& header, int columnWidth) {
    auto* grid = new TqzStringGrid(this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setColCount(int(header.size()));
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    grid->setRowCount(2);
    grid->setHeader(header);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(18);
    if (columnWidth > 0)
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->setColumnWidth(c, columnWidth);
    layout()->addWidget(grid);
    return grid;
}

void TfrmAdviceBase::AddRow(TqzStringGrid* grid, int& filled, const QStringList& cells) {
    if (filled > 0)
        grid->setRowCount(grid->RowCount() + 1);
    ++filled;
    for (int c = 0; c < cells.size(); ++c)
        grid->setCells(c, filled, cells.at(c));
}

void TfrmAdviceBase::MarkRows(int col, const std::function<bool(const QString&)>& match) {
    m_marked.clear();
    for (int r = 1; r < grdData->RowCount(); ++r)
        if (!grdData->Cells(col, r).trimmed().isEmpty() && match(grdData->Cells(col, r)))
            m_marked << r;
    grdData->setItemDelegate(new MarkedRowDelegate(grdData, &m_marked));
    grdData->viewport()->update();
}

// --- shared pool ------------------------------------------------------------------

void TfrmSharedAdvice::ShowWindow(TqzDBForm* owner, qint64 currentSize) {
    ShowAdvice<TfrmSharedAdvice>(owner, currentSize);
}

TfrmSharedAdvice::TfrmSharedAdvice(TqzDBForm* owner, qint64 currentSize)
    : TfrmAdviceBase(owner, currentSize, tr("詳細情報 - 共有プールサイズ"), QSize(608, 515)) {
    setObjectName(QStringLiteral("frmSharedAdvice"));
    AddText(tr("◆現在のキャッシュヒット率"));
    grdHits = MakeGrid("grdHits",
                       {tr("名前空間"), tr("要求数"), tr("ヒット数"), tr("ヒット率"), tr("リロード")}, 0);
    AddText(tr("ヒット率が低い場合は、プールサイズが足りていない可能性があります。"));
    AddText(tr("◆節約時間の推定"));
    grdData = MakeGrid("grdData", {tr("サイズ(MB)"), tr("サイズ係数"), tr("節約時間"), tr("時間係数")}, 110);
    AddText(tr("プールサイズを変更した際の、節約時間推定情報が表示されます。"));
    AddText(tr("サイズ変更時にどれだけ効果があるかは、時間係数で判断します。"));
    layout()->addWidget(btnOk);
}

void TfrmSharedAdvice::Fill() {
    int hits = 0;
    // Sums read as 64-bit: a busy instance's pins pass the 32-bit range.
    ForEachRow(FOwner,
               QStringLiteral("SELECT NAMESPACE, SUM(PINS), SUM(PINHITS), SUM(RELOADS) FROM V$LIBRARYCACHE "
                              "GROUP BY NAMESPACE"),
               [&](db::Query& q) {
                   const qint64 pins = q.Fields(1).AsLargeInt();
                   const qint64 pinHits = q.Fields(2).AsLargeInt();
                   AddRow(grdHits, hits,
                          {q.Fields(0).AsString(), AdviceCountText(pins), AdviceCountText(pinHits),
                           pins > 0 ? AdviceFactorText(double(pinHits) / double(pins) * 100) : QString(),
                           AdviceCountText(q.Fields(3).AsLargeInt())});
               });
    int rows = 0;
    Silently([&] {
        ForEachRow(
            FOwner,
            QStringLiteral("SELECT SHARED_POOL_SIZE_FOR_ESTIMATE, SHARED_POOL_SIZE_FACTOR, "
                           "ESTD_LC_TIME_SAVED, ESTD_LC_TIME_SAVED_FACTOR FROM V$SHARED_POOL_ADVICE "
                           "ORDER BY SHARED_POOL_SIZE_FOR_ESTIMATE"),
            [&](db::Query& q) {
                AddRow(grdData, rows,
                       {AdviceCountText(q.Fields(0).AsLargeInt()), AdviceFactorText(q.Fields(1).AsFloat()),
                        AdviceCountText(q.Fields(2).AsLargeInt()), AdviceFactorText(q.Fields(3).AsFloat())});
            });
    });
    MarkRows(1, IsFactorOne);
}

// --- buffer cache -----------------------------------------------------------------

void TfrmCacheAdvice::ShowWindow(TqzDBForm* owner, qint64 currentSize) {
    ShowAdvice<TfrmCacheAdvice>(owner, currentSize);
}

TfrmCacheAdvice::TfrmCacheAdvice(TqzDBForm* owner, qint64 currentSize)
    : TfrmAdviceBase(owner, currentSize, tr("詳細情報 - バッファキャッシュサイズ"), QSize(528, 515)) {
    setObjectName(QStringLiteral("frmCacheAdvice"));
    AddText(tr("◆現在のキャッシュヒット率"));
    auto pair = [this](const QString& caption, const char* name, const QString& note) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(caption, this));
        auto* value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(120);
        row->addWidget(value);
        if (!note.isEmpty())
            row->addWidget(new QLabel(note, this));
        row->addStretch(1);
        static_cast<QVBoxLayout*>(layout())->addLayout(row);
        return value;
    };
    pnlLogicalReads2 = pair(tr("アクセス要求数"), "pnlLogicalReads2", QString());
    pnlPhysicalReads2 = pair(tr("ディスク読込数"), "pnlPhysicalReads2", tr("※ダイレクト読込を除く"));
    pnlHitRate2 = pair(tr("キャッシュヒット率"), "pnlHitRate2", QString());
    AddText(tr("ヒット率が低い場合は、バッファサイズが足りていない可能性があります。"));
    chkCacheAdvice = new qzo::controls::TqzCheckBox(tr("推定計算 "), this);
    chkCacheAdvice->setObjectName(QStringLiteral("chkCacheAdvice"));
    chkCacheAdvice->setEnabled(false);
    layout()->addWidget(chkCacheAdvice);
    AddText(tr("◆物理読込の推定"));
    grdData = MakeGrid(
        "grdData", {tr("キャッシュサイズ(MB)"), tr("バッファサイズ(MB)"), tr("物理読込"), tr("物理読込係数")},
        150);
    AddText(tr("バッファキャッシュサイズを変更した際の、物理読込推定情報が表示されます。"));
    AddText(tr("サイズ変更時にどれだけ効果があるかは、読込係数で判断します。"));
    layout()->addWidget(btnOk);
}

void TfrmCacheAdvice::Fill() {
    qint64 logical = 0, physical = 0, direct = 0, directLob = 0;
    ForEachRow(
        FOwner,
        QStringLiteral("SELECT NAME, VALUE FROM V$SYSSTAT WHERE NAME IN ('session logical reads','physical "
                       "reads','physical reads direct','physical reads direct (lob)')"),
        [&](db::Query& q) {
            const QString name = q.Fields(0).AsString();
            const qint64 value = q.Fields(1).AsLargeInt();
            if (name == QLatin1String("session logical reads"))
                logical = value;
            else if (name == QLatin1String("physical reads"))
                physical = value;
            else if (name == QLatin1String("physical reads direct"))
                direct = value;
            else if (name == QLatin1String("physical reads direct (lob)"))
                directLob = value;
        });
    physical -= direct + directLob;
    pnlLogicalReads2->setText(QString::number(logical).rightJustified(10));
    pnlPhysicalReads2->setText(QString::number(physical).rightJustified(10));
    // Nothing read yet gives rate 0 rather than a failed division.
    pnlHitRate2->setText(CacheHitRateText(logical, physical));
    int rows = 0;
    Silently([&] {
        chkCacheAdvice->setChecked(false);
        ForEachRow(
            FOwner, QStringLiteral("SELECT VALUE FROM V$PARAMETER WHERE NAME = 'db_cache_advice'"),
            [&](db::Query& q) { chkCacheAdvice->setChecked(q.Fields(0).AsString() == QLatin1String("ON")); });
        ForEachRow(
            FOwner,
            QStringLiteral("SELECT SIZE_FOR_ESTIMATE, BUFFERS_FOR_ESTIMATE, ESTD_PHYSICAL_READS, "
                           "ESTD_PHYSICAL_READ_FACTOR FROM V$DB_CACHE_ADVICE ORDER BY SIZE_FOR_ESTIMATE"),
            [&](db::Query& q) {
                AddRow(grdData, rows,
                       {AdviceCountText(q.Fields(0).AsLargeInt()), AdviceCountText(q.Fields(1).AsLargeInt()),
                        AdviceCountText(q.Fields(2).AsLargeInt()), AdviceFactorText(q.Fields(3).AsFloat())});
            });
    });
    MarkRows(3, IsFactorOne);
}

// --- PGA --------------------------------------------------------------------------

void TfrmPGAAdvice::ShowWindow(TqzDBForm* owner, qint64 currentSize) {
    ShowAdvice<TfrmPGAAdvice>(owner, currentSize);
}

TfrmPGAAdvice::TfrmPGAAdvice(TqzDBForm* owner, qint64 currentSize)
    : TfrmAdviceBase(owner, currentSize, tr("詳細情報 - PGAサイズ"), QSize(608, 515)) {
    setObjectName(QStringLiteral("frmPGAAdvice"));
    AddText(tr("◆キャッシュヒット率の推定"));
    grdData = MakeGrid("grdData", {tr("サイズ(MB)"), tr("ヒット率"), tr("オーバーフロー")}, 110);
    AddText(tr("PGAサイズを変更した際の、ヒット率推定情報が表示されます。"));
    layout()->addWidget(btnOk);
}

void TfrmPGAAdvice::Fill() {
    int rows = 0;
    Silently([&] {
        ForEachRow(
            FOwner,
            QStringLiteral("SELECT PGA_TARGET_FOR_ESTIMATE, ESTD_PGA_CACHE_HIT_PERCENTAGE, "
                           "ESTD_OVERALLOC_COUNT FROM V$PGA_TARGET_ADVICE ORDER BY PGA_TARGET_FOR_ESTIMATE"),
            [&](db::Query& q) {
                AddRow(grdData, rows,
                       {AdviceCountText(WholeMegabytes(q.Fields(0).AsLargeInt())),
                        AdviceFactorText(q.Fields(1).AsFloat()), AdviceCountText(q.Fields(2).AsLargeInt())});
            });
    });
    const qint64 current = FCurrentSize;
    MarkRows(0, [current](const QString& cell) {
        bool ok = false;
        const qint64 mb = cell.trimmed().toLongLong(&ok);
        return ok && mb == current;
    });
}

// --- name and value tree ----------------------------------------------------------

void TfrmPerformHint::ShowWindow(QWidget* owner, const QStringList& names, const QList<bool>& isChild,
                                 const QStringList& values) {
    auto dialog = std::make_unique<TfrmPerformHint>(owner);
    dialog->Fill(names, isChild, values);
    CenterOn(dialog.get(), owner);
    qzo::platform::execModal(dialog.get());
}

TfrmPerformHint::TfrmPerformHint(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmPerformHint"));
    setWindowTitle(tr("詳細情報 - SGAサイズ"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(520, 480);
    auto* layout = new QVBoxLayout(this);
    lstValues = new qzo::controls::TqzTreeView(this);
    lstValues->setObjectName(QStringLiteral("lstValues"));
    lstValues->setColumnCount(2);
    lstValues->setHeaderLabels({tr("名前"), tr("値")});
    lstValues->header()->setObjectName(QStringLiteral("hedValues"));
    lstValues->header()->resizeSection(0, 240);
    lstValues->header()->setStretchLastSection(true);
    layout->addWidget(lstValues);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(btnOk, 0, Qt::AlignRight);
}

void TfrmPerformHint::Fill(const QStringList& names, const QList<bool>& isChild, const QStringList& values) {
    lstValues->setUpdatesEnabled(false);
    lstValues->clear();
    for (const THintNode& top : HintTree(names, isChild, values)) {
        auto* node = new qzo::controls::TqzTreeNode(lstValues);
        node->setText(top.name);
        node->setSubItems({top.value});
        for (const THintNode& child : top.children) {
            auto* sub = new qzo::controls::TqzTreeNode(node);
            sub->setText(child.name);
            sub->setSubItems({child.value});
        }
    }
    lstValues->expandAll();
    if (lstValues->topLevelItemCount() > 0)
        lstValues->scrollToItem(lstValues->topLevelItem(0), QAbstractItemView::PositionAtTop);
    lstValues->setUpdatesEnabled(true);
}

}  // namespace qzo::admin
