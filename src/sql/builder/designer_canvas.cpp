#include "sql/builder/designer_canvas.h"

#include "app/message_boxes.h"
#include "platform/dialogs.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace qzo::sql {

TqzSQLDesignerCanvas::TqzSQLDesignerCanvas(TqzSQLDesigner* model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("SQLDesign"));
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    resize(1024, 1024);
    m_model->CanvasWidth = 1024;
    m_model->DefaultBoxHeight = 5 * kItemHeight + kHeaderHeight + kAliasHeight + 8;
}

void TqzSQLDesignerCanvas::LayoutBox(TqzSQLBuildTable* box) const {
    box->ListTop = kHeaderHeight + kAliasHeight;
    box->ItemHeight = kItemHeight;
    box->ListClientHeight = std::max(0, box->Bounds.height() - box->ListTop - 4);
}

void TqzSQLDesignerCanvas::LayoutBoxes() const {
    for (const auto& box : m_model->Tables())
        LayoutBox(box.get());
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
        p.setPen(Qt::black);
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
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QRect header(r.left(), r.top(), r.width(), kHeaderHeight);
        p.fillRect(header, palette().color(selected ? QPalette::Highlight : QPalette::Button));
        p.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::ButtonText));
        p.drawText(header.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, box->HeaderText());
        // boxes are greyed while the editor holds text not yet taken over
        const QColor text =
            m_model->Stale() ? palette().color(QPalette::Disabled, QPalette::Text) : QColor(Qt::black);
        p.setPen(text);
        p.drawText(QRect(r.left() + 2, r.top() + kHeaderHeight, r.width() - 4, kAliasHeight),
                   Qt::AlignVCenter | Qt::AlignLeft, box->AliasText);
        for (int i = box->TopIndex; i < box->Items.size(); ++i) {
            const int top = (i - box->TopIndex) * box->ItemHeight;
            if (top >= box->ListClientHeight)
                break;
            QFont f = p.font();
            f.setBold(box->Items[i].key);
            p.setFont(f);
            p.drawText(QRect(r.left() + 2, r.top() + box->ListTop + top + 2, r.width() - 4, box->ItemHeight),
                       Qt::AlignLeft | Qt::AlignTop, box->Items[i].name);
        }
        QFont f = p.font();
        f.setBold(false);
        p.setFont(f);
    }
}

void TqzSQLDesignerCanvas::mousePressEvent(QMouseEvent* e) {
    setFocus();
    int row = -1;
    TqzSQLBuildTable* box = BoxAt(e->position().toPoint(), &row);
    m_dragBox = nullptr;
    m_dragRow = -1;
    if (!box) {
        QWidget::mousePressEvent(e);
        return;
    }
    m_model->SetSelected(box);
    const int y = e->position().toPoint().y() - box->Bounds.top();
    if (y < kHeaderHeight) {
        FState = TqzDesignState::dsMoving;
        FDragStartPos = e->position().toPoint();
    } else if (row >= 0) {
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
        update();
        return;
    }
    setCursor(m_model->ConnectAt(pos) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TqzSQLDesignerCanvas::mouseReleaseEvent(QMouseEvent* e) {
    FState = TqzDesignState::dsNormal;
    if (m_dragBox && GridWidget && GridWidget->isVisible() &&
        GridWidget->rect().contains(GridWidget->mapFromGlobal(e->globalPosition().toPoint()))) {
        m_model->AddColumnRows(m_dragBox, {m_dragBox->Items[m_dragRow].name});
    } else if (m_dragBox) {
        int row = -1;
        TqzSQLBuildTable* target = BoxAt(e->position().toPoint(), &row);
        if (target && target != m_dragBox && row >= 0) {
            const QString from = m_dragBox->Items[m_dragRow].name;
            const QString to = target->Items[row].name;
            if (from != QLatin1String("*") && to != QLatin1String("*"))
                m_model->AddConnect(m_dragBox, target, from, to);
            m_model->DesignToSQL();
            update();
        }
    }
    m_dragBox = nullptr;
    m_dragRow = -1;
}

void TqzSQLDesignerCanvas::mouseDoubleClickEvent(QMouseEvent* e) {
    int row = -1;
    TqzSQLBuildTable* box = BoxAt(e->position().toPoint(), &row);
    if (box && row >= 0) {
        m_model->AddColumnRows(box, {box->Items[row].name});
        return;
    }
    if (TqzSQLBuildConnect* c = m_model->ConnectAt(e->position().toPoint()))
        if (OnConnectDblClick)
            OnConnectDblClick(c);
}

void TqzSQLDesignerCanvas::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    try {
        m_model->SQLToDesign();
    } catch (const ESQLParseError& error) {
        ShowMessageBox(error.message(), qzo::platform::mb::OK | qzo::platform::mb::ICONWARNING);
    }
    update();
}

}  // namespace qzo::sql
