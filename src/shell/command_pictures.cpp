#include "shell/command_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <functional>
#include <vector>

namespace qzo::shell {

namespace {

// The dark line colour of the theme's symbolic pictures, and the accents.
const QColor kInk(0x2e, 0x34, 0x36);
const QColor kGo(0x26, 0xa2, 0x69);
const QColor kHalt(0xc0, 0x1c, 0x28);
const QColor kPaper(0xfa, 0xfa, 0xfa);
const QColor kFolder(0xe5, 0xa5, 0x0a);
const QColor kBlue(0x35, 0x84, 0xe4);

using Draw = std::function<void(QPainter&)>;

QPen inkPen(qreal width = 1.5, const QColor& color = kInk) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A filled triangle pointing right (direction 1) or left (-1), its tip at x.
void triangle(QPainter& p, qreal tipX, qreal width, int direction, const QColor& color) {
    const qreal baseX = tipX - direction * width;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({QPointF(tipX, 8), QPointF(baseX, 8 - width), QPointF(baseX, 8 + width)}));
}

// Moves between two lists: one or two arrows, a bar behind them for "all".
void moveArrows(QPainter& p, int direction, bool all) {
    if (all) {
        triangle(p, direction > 0 ? 9.5 : 6.5, 5, direction, kInk);
        triangle(p, direction > 0 ? 14.5 : 1.5, 5, direction, kInk);
    } else {
        triangle(p, direction > 0 ? 12.5 : 3.5, 6, direction, kInk);
    }
}

// A sheet of paper with a folded corner.
void sheet(QPainter& p, const QRectF& r) {
    p.setPen(inkPen(1));
    p.setBrush(kPaper);
    const qreal fold = 4;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.drawPath(path);
    p.drawPolyline(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                              QPointF(r.right(), r.top() + fold)}));
}

void plusBadge(QPainter& p, const QPointF& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGo);
    p.drawEllipse(c, 4, 4);
    p.setPen(inkPen(1.5, Qt::white));
    p.drawLine(QPointF(c.x() - 2, c.y()), QPointF(c.x() + 2, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 2), QPointF(c.x(), c.y() + 2));
}

void drawNew(QPainter& p) {
    sheet(p, QRectF(2.5, 1.5, 9, 12));
    plusBadge(p, QPointF(11.5, 11.5));
}

void drawOpen(QPainter& p) {
    p.setPen(inkPen(1));
    p.setBrush(kFolder.darker(115));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(13.5, 5),
                             QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
    p.setBrush(kFolder);
    p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
}

void drawRun(QPainter& p) {
    p.setPen(inkPen(1, kGo.darker(140)));
    p.setBrush(kGo);
    p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(14, 8), QPointF(4, 14)}));
}

void drawStop(QPainter& p) {
    p.setPen(inkPen(1, kHalt.darker(140)));
    p.setBrush(kHalt);
    p.drawRoundedRect(QRectF(3, 3, 10, 10), 1.5, 1.5);
}

void drawStart(QPainter& p) {
    p.setPen(inkPen(1, kHalt.darker(140)));
    p.setBrush(kHalt);
    p.drawEllipse(QRectF(3, 3, 10, 10));
}

void clockFace(QPainter& p, const QPointF& c, qreal r) {
    p.setPen(inkPen(1.2));
    p.setBrush(kPaper);
    p.drawEllipse(c, r, r);
    p.drawLine(c, QPointF(c.x(), c.y() - r + 2));
    p.drawLine(c, QPointF(c.x() + r - 2.5, c.y()));
}

void drawHistory(QPainter& p) {
    clockFace(p, QPointF(8.5, 8.5), 5.5);
    // the arrow turning back around the face
    p.setPen(inkPen(1.3, kBlue));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(1, 1, 15, 15), 100 * 16, 110 * 16);
    triangle(p, 1.2, 2.5, -1, kBlue);
}

void magnifier(QPainter& p, const QPointF& c, qreal r) {
    p.setPen(inkPen(1.5));
    p.setBrush(QColor(0xdd, 0xe8, 0xf6));
    p.drawEllipse(c, r, r);
    p.setPen(inkPen(2.5));
    p.drawLine(c + QPointF(r * 0.72, r * 0.72), c + QPointF(r * 0.72 + 4, r * 0.72 + 4));
}

// Shows what was caught: a sheet under a magnifier.
void drawShow(QPainter& p) {
    sheet(p, QRectF(1.5, 1.5, 9, 12));
    magnifier(p, QPointF(9.5, 9), 3.5);
}

void drawPick(QPainter& p) {
    p.setPen(inkPen(1));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    p.setPen(inkPen(2, kGo));
    p.drawPolyline(QPolygonF({QPointF(4, 8.5), QPointF(7, 11.5), QPointF(12, 4.5)}));
}

void drawPrevious(QPainter& p) {
    triangle(p, 3, 5.5, -1, kInk);
    p.setPen(inkPen(2));
    p.drawLine(QPointF(8, 8), QPointF(13.5, 8));
}

void drawNext(QPainter& p) {
    triangle(p, 13, 5.5, 1, kInk);
    p.setPen(inkPen(2));
    p.drawLine(QPointF(2.5, 8), QPointF(8, 8));
}

// Takes a snapshot: a camera.
void drawSnapshot(QPainter& p) {
    p.setPen(inkPen(1));
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 1.5, 1.5);
    p.drawRect(QRectF(5, 2.5, 5, 2));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(8, 9), 3, 3);
    p.setBrush(kBlue);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(8, 9), 1.5, 1.5);
}

// Data Pump: a drum with an arrow going out (export) or coming in (import).
void dump(QPainter& p, bool out) {
    p.setPen(inkPen(1));
    p.setBrush(kBlue);
    p.drawRect(QRectF(1.5, 4, 8, 8.5));
    p.drawEllipse(QRectF(1.5, 10.5, 8, 3.5));
    p.setBrush(kBlue.lighter(140));
    p.drawEllipse(QRectF(1.5, 2.5, 8, 3.5));
    p.setPen(inkPen(1.8, out ? kGo : kFolder.darker(120)));
    p.drawLine(QPointF(8.5, 8.5), QPointF(13, 8.5));
    if (out)
        triangle(p, 15.5, 3, 1, kGo);
    else
        triangle(p, 8, 3, -1, kFolder.darker(120));
}

// Loads a file into a table: a sheet with an arrow into a grid.
void drawLoad(QPainter& p) {
    sheet(p, QRectF(1.5, 1.5, 7, 9));
    p.setPen(inkPen(1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(7.5, 8.5, 7, 6));
    p.drawLine(QPointF(7.5, 11.5), QPointF(14.5, 11.5));
    p.drawLine(QPointF(11, 8.5), QPointF(11, 14.5));
    p.setPen(inkPen(1.6, kBlue));
    p.drawLine(QPointF(5, 9), QPointF(5, 13));
    p.drawLine(QPointF(5, 13), QPointF(6.5, 13));
    triangle(p, 8.5, 2.2, 1, kBlue);
}

// Statistics reports: a line chart on a sheet.
void drawStatistics(QPainter& p) {
    sheet(p, QRectF(1.5, 1.5, 13, 13));
    p.setPen(inkPen(1.4, kBlue));
    p.drawPolyline(QPolygonF({QPointF(3.5, 12), QPointF(6.5, 8), QPointF(9, 10), QPointF(12.5, 5)}));
}

// Saves under a new name: a sheet with a pencil.
void drawSaveAs(QPainter& p) {
    sheet(p, QRectF(1.5, 1.5, 9, 12));
    p.setPen(inkPen(2.2, kFolder.darker(120)));
    p.drawLine(QPointF(8, 13), QPointF(14, 7));
    p.setPen(inkPen(1, kInk));
    p.drawLine(QPointF(6.5, 14.5), QPointF(8, 13));
}

// SQL templates: a sheet with braces.
void drawTemplate(QPainter& p) {
    sheet(p, QRectF(2.5, 1.5, 11, 13));
    p.setPen(inkPen(1.2, kBlue));
    p.setBrush(Qt::NoBrush);
    QPainterPath braces;
    braces.moveTo(6.5, 5);
    braces.quadTo(5, 5, 5, 7);
    braces.quadTo(5, 8, 4, 8.5);
    braces.quadTo(5, 9, 5, 10);
    braces.quadTo(5, 12, 6.5, 12);
    braces.moveTo(9.5, 5);
    braces.quadTo(11, 5, 11, 7);
    braces.quadTo(11, 8, 12, 8.5);
    braces.quadTo(11, 9, 11, 10);
    braces.quadTo(11, 12, 9.5, 12);
    p.drawPath(braces);
}

// Searches the source texts: text lines under a magnifier.
void drawGrep(QPainter& p) {
    p.setPen(inkPen(1.2));
    for (qreal y : {3.0, 6.0, 9.0, 12.0})
        p.drawLine(QPointF(1.5, y), QPointF(y < 7 ? 13.5 : 6.5, y));
    magnifier(p, QPointF(10, 10), 3);
}

// Tree orders and levels: a small tree whose nodes say what comes first.
void treeNodes(QPainter& p, const QColor& top, const QColor& leaf) {
    p.setPen(inkPen(1));
    p.drawLine(QPointF(4, 5), QPointF(4, 12.5));
    p.drawLine(QPointF(4, 8.5), QPointF(8, 8.5));
    p.drawLine(QPointF(4, 12.5), QPointF(8, 12.5));
    p.setPen(Qt::NoPen);
    p.setBrush(top);
    p.drawRect(QRectF(1.5, 1.5, 5, 4));
    p.setBrush(leaf);
    p.drawRect(QRectF(8, 6.5, 6.5, 4));
    p.drawRect(QRectF(8, 10.5, 6.5, 4));
}

void drawUserFirst(QPainter& p) {
    treeNodes(p, QColor(0x2f, 0x6d, 0xb5), QColor(0x2e, 0x8b, 0x57));
}

void drawObjectFirst(QPainter& p) {
    treeNodes(p, QColor(0x2e, 0x8b, 0x57), QColor(0x2f, 0x6d, 0xb5));
}

// The list beside the tree for the database level (a drum) or the user level (a figure).
void drawLevelDatabase(QPainter& p) {
    p.setPen(inkPen(1));
    p.setBrush(kBlue);
    p.drawRect(QRectF(1.5, 3, 6, 8));
    p.drawEllipse(QRectF(1.5, 9.5, 6, 3));
    p.setBrush(kBlue.lighter(140));
    p.drawEllipse(QRectF(1.5, 1.5, 6, 3));
    p.setPen(inkPen(1.2));
    for (qreal y : {5.0, 8.0, 11.0, 14.0})
        p.drawLine(QPointF(9.5, y), QPointF(14.5, y));
}

// A figure: a head and shoulders, the head centred at x, the shoulders down to bottom.
void figure(QPainter& p, qreal x, qreal headY, qreal radius, qreal halfWidth, qreal bottom,
            const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(x, headY), radius, radius);
    const qreal top = headY + radius + 0.5;
    QPainterPath body;
    body.moveTo(x - halfWidth, bottom);
    body.cubicTo(x - halfWidth, top, x + halfWidth, top, x + halfWidth, bottom);
    body.closeSubpath();
    p.drawPath(body);
}

void drawLevelUser(QPainter& p) {
    figure(p, 4.5, 4, 2.5, 4, 13, kInk);
    p.setPen(inkPen(1.2));
    for (qreal y : {5.0, 8.0, 11.0, 14.0})
        p.drawLine(QPointF(10, y), QPointF(14.5, y));
}

// Shows the matching fragments of a source: a sheet with marked lines.
void drawFragment(QPainter& p) {
    sheet(p, QRectF(2.5, 1.5, 11, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf6, 0xd3, 0x2d));
    p.drawRect(QRectF(4, 6.5, 8, 2.5));
    p.setPen(inkPen(1));
    for (qreal y : {4.5, 7.75, 11.0})
        p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
}

// Also the dictionary's own objects: the owner SYS's drum, marked.
void drawSysObjects(QPainter& p) {
    p.setPen(inkPen(1));
    p.setBrush(kHalt.lighter(130));
    p.drawRect(QRectF(2.5, 4, 11, 8.5));
    p.drawEllipse(QRectF(2.5, 10.5, 11, 4));
    p.setBrush(kHalt.lighter(160));
    p.drawEllipse(QRectF(2.5, 1.5, 11, 4));
    p.setPen(inkPen(1.6, Qt::white));
    QPainterPath ess;
    ess.moveTo(10, 7);
    ess.cubicTo(9, 5.5, 6, 6, 6.5, 8);
    ess.cubicTo(7, 9.5, 10, 9, 9.5, 11);
    ess.cubicTo(9, 12.5, 6.5, 12, 6, 11.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(ess);
}

// An execution plan: steps in a tree, each below the one it feeds.
void drawPlan(QPainter& p) {
    p.setPen(inkPen(1));
    p.drawPolyline(QPolygonF({QPointF(3.5, 4), QPointF(3.5, 8.5), QPointF(6.5, 8.5)}));
    p.drawPolyline(QPolygonF({QPointF(8, 10), QPointF(8, 13), QPointF(10, 13)}));
    p.setPen(Qt::NoPen);
    p.setBrush(kGo);
    p.drawRect(QRectF(1.5, 1, 8, 3.5));
    p.setBrush(kBlue);
    p.drawRect(QRectF(6, 6.75, 8, 3.5));
    p.setBrush(kFolder);
    p.drawRect(QRectF(10, 11.25, 5.5, 3.5));
}

// The dead-lock history: a padlock with a clock.
void drawDeadlockHistory(QPainter& p) {
    p.setPen(inkPen(1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(2.5, 1, 6, 7), 0, 180 * 16);
    p.drawLine(QPointF(2.5, 4.5), QPointF(2.5, 6));
    p.drawLine(QPointF(8.5, 4.5), QPointF(8.5, 6));
    p.setPen(inkPen(1));
    p.setBrush(kFolder);
    p.drawRoundedRect(QRectF(1, 6, 9, 7), 1, 1);
    clockFace(p, QPointF(11.5, 11.5), 4);
}

// Also the objects of PUBLIC: a group of figures.
void drawPublicObjects(QPainter& p) {
    figure(p, 11, 4.5, 2.3, 3.5, 12, kInk.lighter(200));
    figure(p, 5.5, 6, 2.6, 4, 14.5, kInk);
}

struct Look {
    int index;
    Draw draw;
};

// Image index -> drawing. The indexes are those of the main image list.
const std::vector<Look>& looks() {
    static const std::vector<Look> all = {
        {28, drawRun},
        {31, [](QPainter& p) { moveArrows(p, 1, true); }},
        {32, [](QPainter& p) { moveArrows(p, 1, false); }},
        {33, [](QPainter& p) { moveArrows(p, -1, false); }},
        {34, [](QPainter& p) { moveArrows(p, -1, true); }},
        {9, drawLoad},
        {18, drawSaveAs},
        {24, drawGrep},
        {75, drawUserFirst},
        {76, drawObjectFirst},
        {77, drawSysObjects},
        {78, drawPublicObjects},
        {89, drawPlan},
        {94, drawLevelDatabase},
        {95, drawLevelUser},
        {122, drawFragment},
        {157, drawTemplate},
        {17, drawOpen},
        {29, drawPrevious},
        {30, drawNext},
        {86, drawShow},
        {97, drawNew},
        {108, drawStart},
        {114, drawDeadlockHistory},
        {109, drawStop},
        {116, drawStatistics},
        {124, [](QPainter& p) { dump(p, true); }},
        {125, [](QPainter& p) { dump(p, false); }},
        {172, drawHistory},
        {175, drawStop},
        {178, drawPick},
        {179, drawSnapshot},
    };
    return all;
}

}  // namespace

QIcon CommandPicture(int index) {
    for (const Look& look : looks()) {
        if (look.index != index)
            continue;
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        look.draw(p);
        p.end();
        return QIcon(pixmap);
    }
    return {};
}

}  // namespace qzo::shell
