#include "sql/builder/designer_canvas.h"

#include "app/message_boxes.h"
#include "platform/dialogs.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

using namespace qzo::sqltext;

using namespace qzo::app;

namespace qzo::sql {

namespace {

constexpr int kScrollBarWidth = 14;

}  // namespace

TqzSQLDesignerCanvas::TqzSQLDesignerCanvas(TqzSQLDesigner* model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("SQLDesign"));
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    resize(1024, 1024);
    m_model->CanvasWidth = 1024;
    m_model->DefaultBoxHeight = 5 * kItemHeight + kHeaderHeight + kAliasHeight + 8;
}

QScrollArea* TqzSQLDesignerCanvas::MakeScrollBox(TqzSQLDesignerCanvas* canvas, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("SQLDesignScroll"));
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setWidgetResizable(false);
    area->setWidget(canvas);
    area->horizontalScrollBar()->setSingleStep(32);
    area->verticalScrollBar()->setSingleStep(32);
    area->horizontalScrollBar()->setTracking(true);
    area->verticalScrollBar()->setTracking(true);
    return area;
}

void TqzSQLDesignerCanvas::LayoutBox(TqzSQLBuildTable* box) const {
    box->ListTop = kHeaderHeight + kAliasHeight;
    box->ItemHeight = kItemHeight;
    box->ListClientHeight = std::max(0, box->Bounds.height() - box->ListTop - 4);
    // the list never scrolls past its last page
    box->TopIndex = std::clamp(box->TopIndex, 0, std::max(0, int(box->Items.size()) - VisibleRows(box)));
}

void TqzSQLDesignerCanvas::LayoutBoxes() const {
    for (const auto& box : m_model->Tables())
        LayoutBox(box.get());
    if (!InSync())
        QTimer::singleShot(0, const_cast<TqzSQLDesignerCanvas*>(this),
                           [c = const_cast<TqzSQLDesignerCanvas*>(this)] { c->SyncBoxes(); });
}

int TqzSQLDesignerCanvas::VisibleRows(const TqzSQLBuildTable* box) const {
    return box->ItemHeight > 0 ? std::max(1, box->ListClientHeight / box->ItemHeight) : 1;
}

TqzSQLDesignerCanvas::TBoxWidgets* TqzSQLDesignerCanvas::Widgets(const TqzSQLBuildTable* box) {
    auto it = m_widgets.find(box);
    return it == m_widgets.end() ? nullptr : &it->second;
}

const TqzSQLDesignerCanvas::TBoxWidgets* TqzSQLDesignerCanvas::Widgets(const TqzSQLBuildTable* box) const {
    auto it = m_widgets.find(box);
    return it == m_widgets.end() ? nullptr : &it->second;
}

QLineEdit* TqzSQLDesignerCanvas::AliasEdit(const TqzSQLBuildTable* box) const {
    const TBoxWidgets* w = Widgets(box);
    return w ? w->alias.data() : nullptr;
}

QScrollBar* TqzSQLDesignerCanvas::ListScrollBar(const TqzSQLBuildTable* box) const {
    const TBoxWidgets* w = Widgets(box);
    return w ? w->scroll.data() : nullptr;
}

QList<int> TqzSQLDesignerCanvas::SelectedRows(const TqzSQLBuildTable* box) const {
    const TBoxWidgets* w = Widgets(box);
    if (!w)
        return {};
    QList<int> rows(w->selected.begin(), w->selected.end());
    std::sort(rows.begin(), rows.end());
    return rows;
}

TqzSQLBuildTable* TqzSQLDesignerCanvas::BoxOfWidget(const QObject* w) const {
    for (const auto& [box, widgets] : m_widgets)
        if (widgets.alias == w || widgets.scroll == w)
            for (const auto& owned : m_model->Tables())
                if (owned.get() == box)
                    return owned.get();
    return nullptr;
}

bool TqzSQLDesignerCanvas::InSync() const {
    if (m_widgets.size() != m_model->Tables().size())
        return false;
    for (const auto& box : m_model->Tables()) {
        const TBoxWidgets* w = Widgets(box.get());
        if (!w || !w->alias)
            return false;
    }
    return true;
}

void TqzSQLDesignerCanvas::SyncBoxes() {
    // Boxes gone from the model take their widgets with them.
    for (auto it = m_widgets.begin(); it != m_widgets.end();) {
        const bool alive = std::any_of(m_model->Tables().begin(), m_model->Tables().end(),
                                       [&](const auto& box) { return box.get() == it->first; });
        if (alive) {
            ++it;
            continue;
        }
        // Unwatched first: a widget being destroyed still sends events, and this
        // filter must not meet it half gone.
        for (QWidget* widget : {static_cast<QWidget*>(it->second.alias.data()),
                                static_cast<QWidget*>(it->second.scroll.data())})
            if (widget) {
                widget->removeEventFilter(this);
                delete widget;
            }
        it = m_widgets.erase(it);
    }
    for (const auto& owned : m_model->Tables()) {
        TqzSQLBuildTable* box = owned.get();
        LayoutBox(box);
        TBoxWidgets& w = m_widgets[box];
        if (!w.alias) {
            w.alias = new QLineEdit(this);
            w.alias->setObjectName(QStringLiteral("FAlias"));
            w.alias->setFrame(false);
            w.alias->installEventFilter(this);
            w.prevAlias = box->Alias();
            connect(w.alias, &QLineEdit::textEdited, this,
                    [this, edit = w.alias.data()](const QString& text) {
                        if (TqzSQLBuildTable* b = BoxOfWidget(edit))
                            AliasEdited(b, text);
                    });
        }
        if (!w.scroll) {
            w.scroll = new QScrollBar(Qt::Vertical, this);
            w.scroll->setObjectName(QStringLiteral("FItemListScroll"));
            connect(w.scroll, &QScrollBar::valueChanged, this, [this, bar = w.scroll.data()](int value) {
                if (TqzSQLBuildTable* b = BoxOfWidget(bar)) {
                    b->TopIndex = value;
                    update();  // the join lines follow the scrolled rows
                }
            });
        }
        const QRect r = box->Bounds;
        w.alias->setGeometry(r.left() + 1, r.top() + kHeaderHeight, r.width() - 2, kAliasHeight);
        if (!w.alias->hasFocus() && w.alias->text() != box->AliasText)
            w.alias->setText(box->AliasText);
        // greyed while the editor holds text not taken over into the design
        w.alias->setEnabled(!m_model->Stale() || w.alias->hasFocus());
        const int hidden = int(box->Items.size()) - VisibleRows(box);
        if (hidden > 0) {
            const QSignalBlocker block(w.scroll);
            w.scroll->setRange(0, hidden);
            w.scroll->setPageStep(VisibleRows(box));
            w.scroll->setValue(box->TopIndex);
            w.scroll->setGeometry(r.right() - kScrollBarWidth, r.top() + box->ListTop, kScrollBarWidth,
                                  box->ListClientHeight);
            w.scroll->show();
        } else {
            w.scroll->hide();
        }
        w.alias->show();
        w.alias->raise();
        // a selection of rows the list no longer has is dropped
        for (auto it = w.selected.begin(); it != w.selected.end();)
            it = *it < box->Items.size() ? std::next(it) : w.selected.erase(it);
    }
    update();
}

TqzSQLBuildTable* TqzSQLDesignerCanvas::BoxAt(QPoint p, int* row) const {
    TqzSQLBuildTable* found = nullptr;
    for (const auto& box : m_model->Tables())
        if (box->Bounds.contains(p))
            found = box.get();  // the last drawn is on top
    if (row) {
        *row = -1;
        if (found) {
            const int y = p.y() - found->Bounds.top() - found->ListTop;
            if (y >= 0 && y < found->ListClientHeight) {
                const int index = found->TopIndex + y / found->ItemHeight;
                if (index < found->Items.size())
                    *row = index;
            }
        }
    }
    return found;
}

void TqzSQLDesignerCanvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), palette().color(QPalette::Button));
    LayoutBoxes();
    for (const auto& c : m_model->Connects()) {
        c->CalcLines(QPoint(0, 0));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawPolyline(c->FLines.data(), 4);
        const QString label = c->Label();
        const QFontMetrics fm(p.font());
        const int x =
            c->FLines[1].x() + (c->FLines[2].x() - c->FLines[1].x()) / 2 - fm.horizontalAdvance(label) / 2;
        const int y = c->FLines[1].y() + (c->FLines[2].y() - c->FLines[1].y()) / 2 - fm.height() / 2;
        p.drawText(QRect(x, y, fm.horizontalAdvance(label) + 1, fm.height()), label);
    }
    for (const auto& box : m_model->Tables()) {
        const QRect r = box->Bounds;
        const bool selected = box.get() == m_model->Selected();
        p.fillRect(r, palette().color(QPalette::Base));
        p.setPen(palette().color(QPalette::Text));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QRect header(r.left(), r.top(), r.width(), kHeaderHeight);
        p.fillRect(header, palette().color(selected ? QPalette::Highlight : QPalette::Button));
        p.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::ButtonText));
        p.drawText(header.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, box->HeaderText());
        const TBoxWidgets* w = Widgets(box.get());
        const bool scrolls = w && w->scroll && !w->scroll->isHidden();
        const int listWidth = r.width() - 2 - (scrolls ? kScrollBarWidth : 0);
        // boxes are greyed while the editor holds text not yet taken over
        const QColor text = m_model->Stale() ? palette().color(QPalette::Disabled, QPalette::Text)
                                             : palette().color(QPalette::Text);
        for (int i = box->TopIndex; i < box->Items.size(); ++i) {
            const int top = (i - box->TopIndex) * box->ItemHeight;
            if (top >= box->ListClientHeight)
                break;
            const QRect item(r.left() + 1, r.top() + box->ListTop + top, listWidth,
                             std::min(box->ItemHeight, box->ListClientHeight - top));
            const bool on = w && w->selected.contains(i);
            if (on)
                p.fillRect(item, palette().color(QPalette::Highlight));
            p.setPen(on ? palette().color(QPalette::HighlightedText) : text);
            QFont f = p.font();
            f.setBold(box->Items[i].key);
            p.setFont(f);
            p.drawText(item.adjusted(1, 2, -1, 0), Qt::AlignLeft | Qt::AlignTop, box->Items[i].name);
        }
        QFont f = p.font();
        f.setBold(false);
        p.setFont(f);
    }
}

void TqzSQLDesignerCanvas::ClearOtherSelections(const TqzSQLBuildTable* keep) {
    // a column list that is left loses its selection
    for (auto& [box, w] : m_widgets)
        if (box != keep)
            w.selected.clear();
}

void TqzSQLDesignerCanvas::SelectRow(TqzSQLBuildTable* box, int row, Qt::KeyboardModifiers mods) {
    TBoxWidgets* w = Widgets(box);
    if (!w)
        return;
    if (mods & Qt::ShiftModifier) {
        const int from = w->anchor >= 0 ? w->anchor : row;
        if (!(mods & Qt::ControlModifier))
            w->selected.clear();
        for (int i = std::min(from, row); i <= std::max(from, row); ++i)
            w->selected.insert(i);
        return;
    }
    w->anchor = row;
    if (mods & Qt::ControlModifier) {
        if (!w->selected.remove(row))
            w->selected.insert(row);
        return;
    }
    w->selected = {row};
}

void TqzSQLDesignerCanvas::mousePressEvent(QMouseEvent* e) {
    setFocus();
    if (!InSync())
        SyncBoxes();
    int row = -1;
    TqzSQLBuildTable* box = BoxAt(e->position().toPoint(), &row);
    m_dragBox = nullptr;
    m_dragRow = -1;
    m_dragged = false;
    m_collapsePending = false;
    ClearOtherSelections(box);
    if (!box) {
        QWidget::mousePressEvent(e);
        update();
        return;
    }
    m_model->SetSelected(box);
    const int y = e->position().toPoint().y() - box->Bounds.top();
    if (y < kHeaderHeight) {
        FState = TqzDesignState::dsMoving;
        FDragStartPos = e->position().toPoint();
    } else if (row >= 0) {
        const TBoxWidgets* w = Widgets(box);
        // A plain press on a selected row keeps the selection for a drag of
        // several columns; without a drag it selects that row alone on release.
        if (e->modifiers() == Qt::NoModifier && w && w->selected.contains(row))
            m_collapsePending = true;
        else
            SelectRow(box, row, e->modifiers());
        m_dragBox = box;
        m_dragRow = row;
    }
    update();
}

void TqzSQLDesignerCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (FState == TqzDesignState::dsMoving && m_model->Selected()) {
        QRect& r = m_model->Selected()->Bounds;
        const QPoint moved = r.topLeft() + (pos - FDragStartPos);
        r.moveTo(std::max(0, moved.x()), std::max(0, moved.y()));
        FDragStartPos = pos;
        SyncBoxes();
        return;
    }
    if (m_dragBox && (e->buttons() & Qt::LeftButton))
        m_dragged = true;
    setCursor(m_model->ConnectAt(pos) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TqzSQLDesignerCanvas::mouseReleaseEvent(QMouseEvent* e) {
    FState = TqzDesignState::dsNormal;
    if (m_dragBox && m_collapsePending && !m_dragged)
        SelectRow(m_dragBox, m_dragRow, Qt::NoModifier);
    if (m_dragBox && GridWidget && GridWidget->isVisible() &&
        GridWidget->rect().contains(GridWidget->mapFromGlobal(e->globalPosition().toPoint()))) {
        // every selected column, in list order
        QStringList columns;
        for (int row : SelectedRows(m_dragBox))
            columns << m_dragBox->Items[row].name;
        if (columns.isEmpty())
            columns << m_dragBox->Items[m_dragRow].name;
        m_model->AddColumnRows(m_dragBox, columns);
    } else if (m_dragBox) {
        int row = -1;
        TqzSQLBuildTable* target = BoxAt(e->position().toPoint(), &row);
        if (target && target != m_dragBox && row >= 0) {
            const QString from = m_dragBox->Items[m_dragRow].name;
            const QString to = target->Items[row].name;
            if (from != QLatin1String("*") && to != QLatin1String("*"))
                m_model->AddConnect(m_dragBox, target, from, to);
            m_model->DesignToSQL();
        }
    }
    m_dragBox = nullptr;
    m_dragRow = -1;
    m_collapsePending = false;
    update();
}

void TqzSQLDesignerCanvas::mouseDoubleClickEvent(QMouseEvent* e) {
    int row = -1;
    TqzSQLBuildTable* box = BoxAt(e->position().toPoint(), &row);
    if (box && row >= 0) {
        if (m_model->SQLDesign)
            return;
        QStringList columns;
        for (int selected : SelectedRows(box))
            columns << box->Items[selected].name;
        if (columns.isEmpty())
            columns << box->Items[row].name;
        m_model->AddColumnRows(box, columns);
        return;
    }
    if (TqzSQLBuildConnect* c = m_model->ConnectAt(e->position().toPoint()))
        if (OnConnectDblClick)
            OnConnectDblClick(c);
}

void TqzSQLDesignerCanvas::wheelEvent(QWheelEvent* e) {
    int row = -1;
    TqzSQLBuildTable* box = BoxAt(e->position().toPoint(), &row);
    const int y = box ? e->position().toPoint().y() - box->Bounds.top() - box->ListTop : -1;
    QScrollBar* bar = box ? ListScrollBar(box) : nullptr;
    if (!bar || bar->isHidden() || y < 0) {
        e->ignore();  // the scroll box scrolls the canvas
        return;
    }
    const int steps = e->angleDelta().y() / 120;
    bar->setValue(bar->value() - (steps != 0 ? steps : (e->angleDelta().y() > 0 ? 1 : -1)));
    e->accept();
}

void TqzSQLDesignerCanvas::AliasEdited(TqzSQLBuildTable* box, const QString& text) {
    TBoxWidgets* w = Widgets(box);
    if (!w)
        return;
    box->SetAlias(text);
    // The references of the old alias in the grid follow the new one.
    if (m_model->AliasChanged(box, w->prevAlias))
        w->prevAlias = box->Alias();
    update();
}

bool TqzSQLDesignerCanvas::eventFilter(QObject* watched, QEvent* e) {
    // Only the boxes' own line edits are watched; anything else (one that is
    // being destroyed is no line edit any more) is passed on untouched.
    if (!qobject_cast<QLineEdit*>(watched))
        return QWidget::eventFilter(watched, e);
    if (TqzSQLBuildTable* box = BoxOfWidget(watched)) {
        if (e->type() == QEvent::FocusIn) {
            if (TBoxWidgets* w = Widgets(box))
                w->prevAlias = box->Alias();
            m_model->SetSelected(box);
            update();
        } else if (e->type() == QEvent::MouseButtonPress) {
            m_model->SetSelected(box);
            update();
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TqzSQLDesignerCanvas::DeleteSelected() {
    if (TqzSQLBuildTable* box = m_model->Selected()) {
        m_model->RemoveTable(box);
        SyncBoxes();
    }
}

void TqzSQLDesignerCanvas::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    try {
        m_model->SQLToDesign();
    } catch (const ESQLParseError& error) {
        ShowMessageBox(error.message(), qzo::platform::mb::OK | qzo::platform::mb::ICONWARNING);
    }
    SyncBoxes();
}

}  // namespace qzo::sql
