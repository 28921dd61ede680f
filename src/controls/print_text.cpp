#include "controls/print_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPicture>
#include <QRect>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

namespace qzo::controls {

namespace {

// The first window of a long line that is laid out at once; doubled until it
// holds what a page needs.
constexpr int kFirstWindow = 4096;

}  // namespace

QStringList splitParagraphs(const QString& line) {
    QStringList parts;
    int start = 0;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            parts << line.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    parts << line.mid(start);
    return parts;
}

TextPageLayout::TextPageLayout(const QFont& font, QPaintDevice* device, int tabChars, int bodyWidth,
                               int bodyHeight)
    : m_font(font, device), m_device(device), m_bodyWidth(qMax(1, bodyWidth)), m_bodyHeight(bodyHeight) {
    const QFontMetrics metrics(m_font, device);
    // Line height with the font's external leading, as the lines are placed.
    m_lineSpacing = qMax(1, metrics.lineSpacing());
    // Text whose bottom reaches the body's bottom no longer fits: a page holds
    // the lines that end above it.
    m_linesPerPage = qMax(1, (m_bodyHeight - 1) / m_lineSpacing);
    // A layout on a device scales tab stops from the default resolution to
    // the device's; the stop is given in those default units.
    static const QPicture reference;
    const qreal scale = device ? qreal(reference.logicalDpiY()) / qMax(1, device->logicalDpiY()) : 1.0;
    m_tabDistance = qMax(1, tabChars) * metrics.averageCharWidth() * scale;
}

TextPageLayout::~TextPageLayout() = default;

std::unique_ptr<QTextLayout> TextPageLayout::layOut(const QString& text, int maxLines) const {
    auto layout = std::make_unique<QTextLayout>(text, m_font, m_device);
    QTextOption option;
    // Words that are wider than the body are broken anywhere rather than cut
    // off at its right edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(m_tabDistance);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    int y = 0;
    while (maxLines < 0 || layout->lineCount() < maxLines) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(m_bodyWidth);
        line.setPosition(QPointF(0, y));
        y += m_lineSpacing;
    }
    layout->endLayout();
    return layout;
}

int TextPageLayout::lineCount(const QString& piece) const {
    if (piece.isEmpty())
        return 1;
    return qMax(1, layOut(piece, -1)->lineCount());
}

TextPageLayout::Fit TextPageLayout::fit(const QString& paragraph, int start, int room) const {
    const int size = int(paragraph.size());
    for (qsizetype window = kFirstWindow;; window *= 2) {
        const int end = int(qMin<qsizetype>(size, start + window));
        const bool whole = end == size;
        // Lines up to `room` are wanted; the one after shows where the page
        // ends, and one more proves the window did not cut that one short.
        const auto layout = layOut(paragraph.mid(start, end - start), room + 2);
        const int lines = layout->lineCount();
        if (lines <= room) {
            if (whole)
                return {qMax(1, lines), size};
            continue;
        }
        if (!whole && lines < room + 2)
            continue;
        const QTextLine next = layout->lineAt(room);
        const int cut = start + next.textStart();
        const int lastStart = start + layout->lineAt(room - 1).textStart();
        const int limit = start + next.textStart() + next.textLength();
        return {room, extendIntoNextLine(paragraph, lastStart, cut, limit)};
    }
}

// The page ends on the line starting at lineStart. Characters of the next
// line's first word still go on it as far as they fit beside it: the page
// holds the longest part of the text that fits.
int TextPageLayout::extendIntoNextLine(const QString& paragraph, int lineStart, int cut, int limit) const {
    int wordEnd = cut;
    while (wordEnd < limit && !paragraph.at(wordEnd).isSpace())
        ++wordEnd;
    const auto fitsOnOneLine = [&](int end) {
        return layOut(paragraph.mid(lineStart, end - lineStart), 2)->lineCount() <= 1;
    };
    int lo = cut;  // always fits: it is the line as broken
    int hi = wordEnd;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (fitsOnOneLine(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    // The page ends between two characters as they are read, never between the
    // halves of a character beyond 16 bits or before a combining mark: each
    // half would print as a box. Whatever fits up to lo fits up to the
    // boundary before it, and the line as broken ends on one.
    if (lo > cut) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme,
                                       QStringView(paragraph).mid(lineStart, limit - lineStart));
        characters.setPosition(lo - lineStart);
        if (!characters.isAtBoundary())
            lo = qMax(cut, lineStart + int(characters.toPreviousBoundary()));
    }
    return lo;
}

QStringList TextPageLayout::paginate(const QStringList& source) const {
    QStringList pages;
    QString page;
    int used = 0;
    const auto flush = [&] {
        pages << page;
        page.clear();
        used = 0;
    };
    for (const QString& line : source) {
        for (const QString& paragraph : splitParagraphs(line)) {
            int start = 0;
            for (;;) {
                const int rest = int(paragraph.size()) - start;
                // A blank line adds nothing to an empty page, and a line's
                // last part may just have been placed.
                if (rest == 0 && (start > 0 || page.isEmpty()))
                    break;
                const int room = m_linesPerPage - used;
                if (room <= 0) {
                    flush();
                    continue;
                }
                const Fit placed = rest == 0 ? Fit{1, start} : fit(paragraph, start, room);
                if (!page.isEmpty())
                    page += QLatin1String("\r\n");
                page += QStringView(paragraph).mid(start, placed.end - start);
                used += placed.lines;
                start = placed.end;
                if (start < paragraph.size())
                    flush();
                else
                    break;
            }
        }
    }
    if (!page.isEmpty())
        flush();
    return pages;
}

void TextPageLayout::draw(QPainter& painter, const QString& pageText, const QRect& body) const {
    painter.save();
    painter.setClipRect(body);
    painter.setFont(m_font);
    int y = body.top();
    for (const QString& piece : pageText.split(QLatin1String("\r\n"))) {
        if (piece.isEmpty()) {
            y += m_lineSpacing;
            continue;
        }
        const auto layout = layOut(piece, -1);
        layout->draw(&painter, QPointF(body.left(), y));
        y += layout->lineCount() * m_lineSpacing;
        if (y >= body.bottom() + 1 + m_lineSpacing)
            break;
    }
    painter.restore();
}

}  // namespace qzo::controls
