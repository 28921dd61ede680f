#pragma once
// Text pages: lines of text broken into pages of a body rectangle, with word
// wrapping and tab stops every N characters, and drawn onto a page.
//
// A page takes as much of the text as fits: whole lines while they fit, then
// as many characters of the next line as still fit, the rest of that line
// starting the next page. Blank lines that would open a page are dropped.
// Breaking is linear in the text: each line is laid out once, a long line only
// a page-sized window at a time.

#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class QPaintDevice;
class QTextLayout;
class QRect;

namespace qzo::controls {

class TextPageLayout {
public:
    // font and device measure the text (the device's resolution is the
    // printer's); the body is bodyWidth by bodyHeight pixels.
    TextPageLayout(const QFont& font, QPaintDevice* device, int tabChars, int bodyWidth, int bodyHeight);
    ~TextPageLayout();

    int lineSpacing() const { return m_lineSpacing; }
    // Visual lines a page holds; at least one, so text always moves on.
    int linesPerPage() const { return m_linesPerPage; }

    // The text of each page: the parts of the source lines on it, joined by
    // CR LF.
    QStringList paginate(const QStringList& source) const;

    // Draws the text of one page into the body rectangle, clipped to it.
    void draw(QPainter& painter, const QString& pageText, const QRect& body) const;

    // The number of visual lines a piece of text (without line breaks) takes.
    int lineCount(const QString& piece) const;

private:
    struct Fit {
        int lines = 0;
        int end = 0;
    };
    Fit fit(const QString& paragraph, int start, int room) const;
    int extendIntoNextLine(const QString& paragraph, int lineStart, int cut, int limit) const;
    std::unique_ptr<QTextLayout> layOut(const QString& text, int maxLines) const;

    QFont m_font;
    QPaintDevice* m_device;
    int m_bodyWidth;
    int m_bodyHeight;
    int m_lineSpacing = 1;
    int m_linesPerPage = 1;
    qreal m_tabDistance = 0;
};

// Splits text at CR LF, CR and LF.
QStringList splitParagraphs(const QString& line);

}  // namespace qzo::controls
