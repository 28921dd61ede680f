#include "tools/comments/comment_window.h"

#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "db/errors.h"
#include "editors/common/object_editor.h"
#include "platform/application.h"
#include "platform/excel/excel.h"
#include "platform/wait_cursor.h"
#include "toolkit/list_output.h"
#include "tools/comments/comment_scan.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tools {

using controls::TqzStringGrid;
namespace excel = platform::excel;

namespace {

const char* const kTitle = QT_TRANSLATE_NOOP("qzo::tools::TfrmComment", "コメントチェック");

QString withoutLineEnd(QString text) {
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QString flat(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

// Column 3: the line in its comment colours.
class TCommentDelegate : public QStyledItemDelegate {
public:
    explicit TCommentDelegate(TqzStringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int row = m_grid->RowOf(index), col = m_grid->ColOf(index);
        if (col != 3 || row < 1) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        p->save();
        if (option.state & QStyle::State_Selected)
            p->fillRect(option.rect, option.palette.highlight());
        else
            p->fillRect(option.rect, option.palette.base());
        const QFontMetrics fm(m_grid->font());
        p->setFont(m_grid->font());
        int x = option.rect.left() + 2;
        const int y = option.rect.top() + 1 + fm.ascent();
        const QVariant state = m_grid->Objects(3, row);
        for (const TCommentRun& run :
             CommentRuns(m_grid->Cells(3, row), state.toInt(), G_EditorSettings.TabSize)) {
            p->setPen(
                run.color == TCommentColor::Red     ? qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText)
                : run.color == TCommentColor::Green ? qzo::app::SchemeColor(qzo::app::TSchemeRole::GoodText)
                                                    : option.palette.color(QPalette::Text));
            p->drawText(x, y, run.text);
            x += fm.horizontalAdvance(run.text);
        }
        p->restore();
    }

private:
    TqzStringGrid* m_grid;
};

}  // namespace

void WriteCommentWorkbook(const QList<QStringList>& rows, const QString& file) {
    excel::Application app;
    app.SetSheetsInNewWorkbook(1);
    excel::Workbook book = app.WorkBooks().Add();
    excel::Worksheet sheet = book.ActiveSheet();
    sheet.Activate();
    sheet.Columns(4).SetColumnWidth(100);
    int columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, int(row.size()));
    if (!rows.isEmpty() && columns > 0) {
        excel::ValueBlock block(int(rows.size()), columns);
        block.setLiteralText(true);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isEmpty())
                    block.at(r, c) = flat(rows[r][c]);
        sheet.Range(sheet.Cells(1, 1), sheet.Cells(int(rows.size()), columns)).SetValues(block);
    }
    book.SaveAs(file);
    app.Quit();
}

TfrmComment* TfrmComment::ShowWindow(TqzDBForm* owner) {
    return CreateForm<TfrmComment>(owner);
}

TfrmComment::TfrmComment()
    : TfrmGridToolWindow(
          {tr("一覧の内容を最新の状態に更新します。"), tr("出力(&P)"), tr("表の結果を外部に出力します。"),
           tr("エクセル出力|実行結果をEXCELに出力します。"), tr("表の内容をクリップボードにコピーします。"),
           tr("終了|画面を閉じます。"), tr(kTitle)}) {
    setObjectName(QStringLiteral("TfrmComment"));
    setWindowTitle(tr(kTitle));
    resize(720, 480);

    mnuSource = new QAction(tr("ソースを表示(&V)"), this);
    mnuSource->setObjectName(QStringLiteral("mnuSource"));
    mnuSource->setStatusTip(tr("該当のソースを表示します。"));
    mnuSource->setToolTip(tr("該当のソースを表示します。"));
    connect(mnuSource, &QAction::triggered, this, [this] { platform::Guard([this] { mnuSourceClick(); }); });
    popComment = new QMenu(this);
    popComment->setObjectName(QStringLiteral("popComment"));
    popComment->addAction(mnuSource);

    pnlDesc = new QWidget(this);
    pnlDesc->setObjectName(QStringLiteral("pnlDesc"));
    auto* desc = new QVBoxLayout(pnlDesc);
    lblComment1 = new QLabel(tr("ソースからコメント行のみ抽出し一覧表示します。※不要なコメントの消し忘れや、"
                                "コメント規約の確認などに使用することができます。"),
                             pnlDesc);
    lblComment1->setObjectName(QStringLiteral("lblComment1"));
    lblComment1->setWordWrap(true);
    desc->addWidget(lblComment1);
    Body()->addWidget(pnlDesc);

    grdComment = new TqzStringGrid(this);
    grdComment->setObjectName(QStringLiteral("grdComment"));
    grdComment->setEditing(false);
    grdComment->setColCount(4);
    grdComment->setRowCount(2);
    grdComment->setFixedRows(1);
    grdComment->setFixedCols(0);
    grdComment->setItemDelegate(new TCommentDelegate(grdComment));
    grdComment->setContextMenuPolicy(Qt::CustomContextMenu);
    grdComment->viewport()->installEventFilter(this);
    connect(grdComment, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popComment->popup(grdComment->viewport()->mapToGlobal(pos)); });
    Body()->addWidget(grdComment, 1);

    qrySource = std::make_unique<TqzFormQuery>(this);
}

TfrmComment::~TfrmComment() = default;

void TfrmComment::AfterCreate() {
    CreateTaskButton();
    SetTaskImage(88);
    if (TfrmObject* owner = ConnectionWindow()) {
        controls::TqzListView* list = owner->lstObject;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            if (item->isSelected())
                ProgramList.append({item->text(1), item->text(0), item->text(2),
                                    connection::TObjectNavigator::EntryCode(item)});
        }
    }
    PaintPersonalColor();
    Reload();
}

void TfrmComment::resizeEvent(QResizeEvent* e) {
    TqzForm::resizeEvent(e);
    FitLastColumn();
}

void TfrmComment::FitLastColumn() {
    const int used = grdComment->columnWidth(0) + grdComment->columnWidth(1) + grdComment->columnWidth(2);
    grdComment->setColumnWidth(3, std::max(20, grdComment->viewport()->width() - used - 3));
}

bool TfrmComment::eventFilter(QObject* watched, QEvent* e) {
    if (watched == grdComment->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::RightButton) {
                // The pop-up menu acts on the row under the mouse.
                const QModelIndex index = grdComment->indexAt(me->position().toPoint());
                if (index.isValid())
                    grdComment->setCurrentCell(grdComment->ColOf(index), grdComment->RowOf(index));
                return false;
            }
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            platform::Guard([this] { mnuSourceClick(); });
            return true;
        }
    }
    return TqzForm::eventFilter(watched, e);
}

void TfrmComment::Reload() {
    TfrmObject* owner = ConnectionWindow();
    if (!owner)
        return;
    ShowConnectionCaption();
    grdComment->setEditing(false);
    grdComment->setHeader({tr("プログラム名"), tr("タイプ"), tr("行番号"), tr("コメント")});
    grdComment->setColumnWidth(0, 150);
    grdComment->setColumnWidth(1, 100);
    grdComment->setColumnWidth(2, 50);
    FitLastColumn();
    ShowRows({});
    if (ProgramList.isEmpty())
        return;

    QList<TCommentRow> rows;
    platform::WaitCursor wait;
    db::Query& q = *qrySource;
    // Whatever happens, the rows read so far are shown.
    const auto finish = qScopeGuard([this, &rows, &q] {
        q.Close();
        ShowRows(rows);
    });
    const bool zeroBase = G_EditorSettings.LBarZeroBase;
    // A list cut short by Esc must not pass for the whole check.
    bool stopped = false;
    try {
        for (const TCommentProgram& program : std::as_const(ProgramList)) {
            if (Escape()) {
                stopped = true;
                break;
            }
            int state = csCode;
            bool listed = false;
            const bool binds = CommentSourceSqlBinds(owner->DBVer);
            q.Close();
            q.SetParamCreate(binds);
            q.SetSQL(CommentSourceSql(owner->DBVer, program.owner, program.name, program.type));
            if (binds) {
                q.ParamByName(QStringLiteral("OWNER")).SetAsString(program.owner);
                q.ParamByName(QStringLiteral("NAME")).SetAsString(program.name);
                q.ParamByName(QStringLiteral("TYPE")).SetAsString(program.type);
            }
            q.Open();
            for (; !q.Eof(); q.Next()) {
                const QString line = q.Fields(1).AsString();
                if (state == csLine)
                    state = csCode;
                const int atStart = state;
                if (!ScanCommentLine(line, state))
                    continue;
                bool whole = false;
                const qint64 number = q.Fields(0).AsString().toLongLong(&whole);
                TCommentRow row;
                row.cells = {listed ? QString() : program.name, listed ? QString() : program.type,
                             whole ? QString::number(zeroBase ? number - 1 : number) : QStringLiteral("0"),
                             withoutLineEnd(line)};
                row.name = program.name;
                row.code = program.code;
                row.owner = program.owner;
                row.state = atStart;
                rows.append(row);
                listed = true;
            }
            q.Close();
            if (!listed)
                rows.append({{program.name, program.type, QStringLiteral("-"), NoCommentText()},
                             program.name,
                             program.code,
                             program.owner,
                             -1});
        }
    } catch (const std::exception& e) {
        // Esc during a long read cancels it on the server: a stop, as between
        // programs, with the rows read so far.
        if (!platform::isUserCancel(e))
            throw;
        stopped = true;
    }
    if (stopped)
        app::CancelledStatus();
}

void TfrmComment::ShowRows(const QList<TCommentRow>& rows) {
    TqzStringGrid* g = grdComment;
    g->setUpdatesEnabled(false);
    // Two rows first (the titles keep their fixed row), so that no cell of an
    // earlier list stays behind.
    g->setRowCount(2);
    for (int c = 0; c < 4; ++c) {
        g->setCells(c, 1, QString());
        g->setObjects(c, 1, QVariant());
    }
    g->setRowCount(std::max(2, int(rows.size()) + 1));
    g->setFixedRows(1);
    for (int i = 0; i < rows.size(); ++i) {
        const TCommentRow& row = rows[i];
        for (int c = 0; c < 4; ++c)
            g->setCells(c, i + 1, row.cells.value(c));
        g->setObjects(0, i + 1, row.name);
        g->setObjects(1, i + 1, row.code);
        g->setObjects(2, i + 1, row.owner);
        g->setObjects(3, i + 1, row.state >= 0 ? QVariant(row.state) : QVariant());
    }
    g->setUpdatesEnabled(true);
    g->viewport()->update();
}

void TfrmComment::mnuSourceClick() {
    TfrmObject* owner = ConnectionWindow();
    const int row = grdComment->Row();
    if (!owner || row < 1 || !grdComment->Objects(0, row).isValid())
        return;
    const QString name = grdComment->Objects(0, row).toString();
    const int code = grdComment->Objects(1, row).toInt();
    const QString schema = grdComment->Objects(2, row).toString();
    const QString caption = GetObjectTypeName(code) + QStringLiteral(" - ") + schema + QLatin1Char('.') +
                            name + QStringLiteral(" @ ") + owner->DatabaseName();
    QWidget* window = nullptr;
    if (TqzMainServices* m = qzMain())
        window = m->FindWindow(&TqzForm::staticMetaObject, caption, true);
    if (!window) {
        app::TOpenRequest request;
        request.objectType = code;
        request.schema = schema;
        request.objectName = name;
        request.openMode = omSource;
        try {
            window = app::catalog().OpenObject(owner, request);
        } catch (...) {
            // an editor that cannot open says nothing here, and no jump follows
            return;
        }
        if (!window && qzMain())
            window = qzMain()->FindWindow(&TqzForm::staticMetaObject, caption, false);
    }
    bool whole = false;
    const int line = grdComment->Cells(2, row).toInt(&whole);
    auto* editor = qobject_cast<editors::TfrmObjectEditor*>(window);
    if (!whole || !editor || !editor->pagObject)
        return;
    // The source page: the second of the trigger editor, the first of the others.
    if (editor->pagObject->currentIndex() != (code == otTrigger ? 1 : 0))
        return;
    if (auto* memo = editor->pagObject->currentWidget()->findChild<TqzMemo*>())
        memo->Jump(line);
}

QList<QStringList> TfrmComment::OutputRows(bool titles) const {
    QList<QStringList> rows;
    for (int r = titles ? 0 : 1; r < grdComment->RowCount(); ++r) {
        QStringList row = grdComment->Rows(r);
        for (QString& cell : row)
            cell = flat(cell);
        rows << row;
    }
    return rows;
}

void TfrmComment::actCopyExecute() {
    CopyRows(OutputRows(false));
}

void TfrmComment::actExcelExecute() {
    SaveWorkbook(
        QStringLiteral("COMMENT"), tr("ファイルに出力しました。"),
        [this](const QString& file, const toolkit::TRowStop&) {
            WriteCommentWorkbook(OutputRows(true), file);
        },
        grdComment->RowCount());
}

}  // namespace qzo::tools
