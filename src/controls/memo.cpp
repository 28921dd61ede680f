#include "controls/memo.h"

#include "app/color_scheme.h"
#include "app/text_services.h"

#include "controls/code_assist.h"
#include "controls/key_map.h"
#include "controls/macro_list.h"
#include "controls/memo_lexer.h"
#include "controls/memo_prop.h"
#include "platform/wait_cursor.h"
#include "sqltext/sql_lex.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

using namespace qzo::sqltext;

using namespace qzo::app;

namespace qzo::controls {

using B = QsciScintillaBase;

}  // namespace qzo::controls

// Declared by Qt for its test library: gives the application's shortcuts the
// first chance at a key press, as a key typed by the user gets.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace qzo::controls {

namespace {

constexpr int kMarkMargin = 1;
constexpr int kRowMarkMask = 0x3FF;  // markers 0 to 9
constexpr int kHitIndicator = 8;
constexpr int kSpaceIndicator = 9;
// The text over a find mark in the hit colour: the mark itself is only a box
// under the text, on which the text's own colour may not read.
constexpr int kHitTextIndicator = 10;

// The caret of a Windows thread belongs to one control at a time; an editor
// keeps showing its caret after losing the focus until another editor takes it.
QPointer<TqzMemo> g_caretOwner;

}  // namespace

// The ruler above the text: a tick per column, a number every gauge range and
// a mark at the caret's column.
class TqzMemoRuler : public QWidget {
public:
    explicit TqzMemoRuler(TqzMemo* memo) : QWidget(memo), m_memo(memo) {}
    QColor color{0, 0, 0}, bkColor{0xE6, 0xE6, 0xE6}, markColor{0x80, 0x00, 0x80};
    int gaugeRange = 10;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), bkColor);
        const int charW =
            std::max<int>(1, int(m_memo->SendScintilla(B::SCI_TEXTWIDTH, B::STYLE_DEFAULT, "M")));
        int textLeft = 0;
        for (int m = 0; m < 5; ++m)
            textLeft += int(m_memo->SendScintilla(B::SCI_GETMARGINWIDTHN, m));
        textLeft += int(m_memo->SendScintilla(B::SCI_GETMARGINLEFT));
        const int xOffset = int(m_memo->SendScintilla(B::SCI_GETXOFFSET));
        const int caretCol = m_memo->Col();
        p.setPen(color);
        QFont f = font();
        f.setPixelSize(std::max(6, height() - 6));
        p.setFont(f);
        for (int col = std::max(0, xOffset / charW);; ++col) {
            const int x = textLeft + col * charW - xOffset;
            if (x > width())
                break;
            if (col == caretCol)
                p.fillRect(x, 0, charW, height(), markColor);
            const bool major = gaugeRange > 0 && col % gaugeRange == 0;
            p.drawLine(x, height() - (major ? height() / 2 : 3), x, height() - 1);
            if (major && col > 0)
                p.drawText(x + 2, height() - 4, QString::number(col));
        }
    }

private:
    TqzMemo* m_memo;
};

TqzMemo::TqzMemo(QWidget* parent) : QsciScintilla(parent) {
    setObjectName(QStringLiteral("TqzMemo"));
    connect(qzo::app::TSchemeNotifier::instance(), &qzo::app::TSchemeNotifier::changed, this, [this] {
        if (m_propAssigned)
            AssignProp(TqzMemoProp(m_prop));
    });
    setUtf8(true);
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    SendScintilla(SCI_SETRECTANGULARSELECTIONMODIFIER, SCMOD_ALT);
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, SCVS_RECTANGULARSELECTION);
    SendScintilla(SCI_SETMULTIPLESELECTION, 0);
    SendScintilla(SCI_SETADDITIONALSELECTIONTYPING, 1);
    setEolMode(EolWindows);
    // Row marks 0 to 9 in a narrow margin of their own.
    setMarginType(kMarkMargin, SymbolMargin);
    setMarginWidth(kMarkMargin, 12);
    setMarginMarkerMask(kMarkMargin, kRowMarkMask);
    setMarginSensitivity(kMarkMargin, false);
    for (int i = 0; i < 10; ++i)
        SendScintilla(SCI_MARKERDEFINE, i, SC_MARK_CHARACTER + '0' + i);
    // Line numbers by default.
    setMarginType(0, NumberMargin);
    setMarginMarkerMask(0, 0);
    SendScintilla(SCI_INDICSETSTYLE, kHitIndicator, INDIC_STRAIGHTBOX);
    SendScintilla(SCI_INDICSETUNDER, kHitIndicator, 1);
    SendScintilla(SCI_INDICSETALPHA, kHitIndicator, 255);
    SendScintilla(SCI_INDICSETSTYLE, kSpaceIndicator, INDIC_BOX);
    SendScintilla(SCI_INDICSETSTYLE, kHitTextIndicator, INDIC_TEXTFORE);

    m_lexer = new TqzMemoLexer(this);
    setLexer(m_lexer);
    m_ruler = new TqzMemoRuler(this);

    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) {
        refreshDecorations();
        updateLineNumbers();
        if (m_ruler && m_ruler->isVisible())
            m_ruler->update();
    });
    connect(this, &QsciScintilla::textChanged, this, [this] {
        if (m_updateCount == 0)
            emit Change();
    });
    connect(this, &QsciScintilla::linesChanged, this, [this] { updateLineNumbers(); });

    // The wait after "." runs as a timer of the editor, so nothing is left to
    // fire once the editor is gone; moving the caret drops the request.
    m_assistDelay = new QTimer(this);
    m_assistDelay->setSingleShot(true);
    connect(m_assistDelay, &QTimer::timeout, this, [this] {
        if (Row() == m_assistRow && Col() == m_assistCol && !CodeAssist && !isReadOnly())
            requestCodeAssist();
    });
    connect(this, &QsciScintilla::cursorPositionChanged, this, [this](int, int) { checkAssistDelay(); });
    // A scroll by the user closes the completion list (not one that follows the caret).
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this](int) { CloseCodeAssist(); });

    TqzMemoProp defaults;
    AssignProp(defaults);
    m_defaultSelectMode = m_selectionMode;
    m_defaultCaretFreeCaret = m_freeCaret;
}

TqzMemo::~TqzMemo() {
    if (m_macroList) {
        if (m_macroList->Status() == TqzMacroStatus::msRecording)
            EndMacroRec();
        else if (m_macroList->Status() == TqzMacroStatus::msRunning)
            CancelMacroExec();
    }
}

// ---------------------------------------------------------------- baseline

void TqzMemo::Save() {
    m_saveValue = text();
}

bool TqzMemo::IsChanged() const {
    return text() != m_saveValue;
}

bool TqzMemo::IsNull() const {
    const QString t = text();
    for (QChar c : t)
        if (c.unicode() > 32)
            return false;
    return true;
}

void TqzMemo::BeginUpdate() {
    if (m_updateCount++ == 0)
        viewport()->setUpdatesEnabled(false);
}

void TqzMemo::EndUpdate() {
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0) {
        viewport()->setUpdatesEnabled(true);
        viewport()->update();
        emit Change();
    }
}

void TqzMemo::SetUtf8Text(const QByteArray& utf8) {
    // A screen reader is told of the inserted text, which takes it as UTF-16: the
    // usual route then.
    if (QAccessible::isActive()) {
        setText(QString::fromUtf8(utf8));
        return;
    }
    // As setText does: the text replaced even when read-only, the undo left empty.
    const bool readOnly = isReadOnly();
    if (readOnly)
        setReadOnly(false);
    const int linesBefore = lines();
    const bool hadText = HasText();
    // The modification notifications copy the whole text once more for the
    // bindings and widen it for accessibility (none is sent: an event also counts
    // when only its "performed by the user" flag is in the mask); undo would keep a
    // copy that is then dropped; the UTF-16 line index is built faster once over
    // the whole text than line by line as it arrives.
    const auto mask = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    const bool collectUndo = SendScintilla(SCI_GETUNDOCOLLECTION);
    // setText leaves the text modified: its edits leave the save point and emptying
    // the undo does not bring it back. One blank put in while undo is kept does the
    // same here, and is replaced with the rest.
    if (collectUndo && (hadText || !utf8.isEmpty()))
        SendScintilla(SCI_INSERTTEXT, 0UL, " ");
    SendScintilla(SCI_SETUNDOCOLLECTION, false);
    const bool utf16Index = SendScintilla(SCI_GETLINECHARACTERINDEX) & SC_LINECHARACTERINDEX_UTF16;
    if (utf16Index)
        SendScintilla(SCI_RELEASELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    SendScintilla(SCI_SETTEXT, utf8.constData());
    if (utf16Index)
        SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    SendScintilla(SCI_SETUNDOCOLLECTION, collectUndo);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETMODEVENTMASK, mask);
    setReadOnly(readOnly);
    // What the notifications would have said: the old text deleted, the new inserted.
    if (hadText) {
        emit textChanged();
        if (linesBefore > 1)
            emit linesChanged();
    }
    if (HasText()) {
        emit textChanged();
        if (lines() > 1)
            emit linesChanged();
    }
}

// ---------------------------------------------------------------- positions

int TqzMemo::docLength() const {
    return int(SendScintilla(SCI_GETLENGTH));
}

bool TqzMemo::wrapped() const {
    return wrapMode() != WrapNone;
}

QString TqzMemo::textRange(int from, int to) const {
    if (to <= from)
        return QString();
    QByteArray buf(to - from + 1, '\0');
    struct {
        struct {
            long cpMin, cpMax;
        } chrg;
        char* lpstrText;
    } tr{{from, to}, buf.data()};
    SendScintilla(SCI_GETTEXTRANGE, 0, static_cast<void*>(&tr));
    return QString::fromUtf8(buf.constData(), to - from);
}

int TqzMemo::charCount(int from, int to) const {
    if (to <= from)
        return 0;
    return int(SendScintilla(SCI_COUNTCODEUNITS, from, to));
}

int TqzMemo::posAfterChars(int from, int chars) const {
    if (chars <= 0)
        return from;
    const int len = docLength();
    const int p = int(SendScintilla(SCI_POSITIONRELATIVECODEUNITS, from, chars));
    // Scintilla answers 0 for a count beyond the end of the text
    if (p == 0 && from + chars > 0)
        return len;
    return std::min(p, len);
}

TqzMemo::RowInfo TqzMemo::rowInfo(int row) const {
    RowInfo info;
    const int lineCount = int(SendScintilla(SCI_GETLINECOUNT));
    if (!wrapped()) {
        info.line = std::clamp(row, 0, lineCount - 1);
        info.startPos = int(SendScintilla(SCI_POSITIONFROMLINE, info.line));
        info.endPos = int(SendScintilla(SCI_GETLINEENDPOSITION, info.line));
        info.endsLine = true;
        return info;
    }
    info.line = std::clamp(int(SendScintilla(SCI_DOCLINEFROMVISIBLE, std::max(0, row))), 0, lineCount - 1);
    const int lineStart = int(SendScintilla(SCI_POSITIONFROMLINE, info.line));
    const int lineEnd = int(SendScintilla(SCI_GETLINEENDPOSITION, info.line));
    const int wraps = std::max(1, int(SendScintilla(SCI_WRAPCOUNT, info.line)));
    const int sub = std::clamp(row - int(SendScintilla(SCI_VISIBLEFROMDOCLINE, info.line)), 0, wraps - 1);
    if (wraps == 1) {
        info.startPos = lineStart;
        info.endPos = lineEnd;
        return info;
    }
    const int h = std::max(1, int(SendScintilla(SCI_TEXTHEIGHT, info.line)));
    const int y0 = int(SendScintilla(SCI_POINTYFROMPOSITION, 0, lineStart));
    auto subOf = [&](int pos) { return (int(SendScintilla(SCI_POINTYFROMPOSITION, 0, pos)) - y0) / h; };
    auto firstPosOfSub = [&](int s) {
        int lo = lineStart, hi = lineEnd;
        while (lo < hi) {
            int mid = lo + (hi - lo) / 2;
            mid = int(SendScintilla(SCI_POSITIONBEFORE, int(SendScintilla(SCI_POSITIONAFTER, mid))));
            if (mid < lo)
                mid = lo;
            if (subOf(mid) >= s)
                hi = mid;
            else
                lo = int(SendScintilla(SCI_POSITIONAFTER, mid));
        }
        return lo;
    };
    info.startPos = sub == 0 ? lineStart : firstPosOfSub(sub);
    info.endPos = sub == wraps - 1 ? lineEnd : firstPosOfSub(sub + 1);
    info.endsLine = sub == wraps - 1;
    return info;
}

int TqzMemo::rowOfPos(int pos) const {
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, pos));
    if (!wrapped())
        return line;
    const int first = int(SendScintilla(SCI_VISIBLEFROMDOCLINE, line));
    const int lineStart = int(SendScintilla(SCI_POSITIONFROMLINE, line));
    const int h = std::max(1, int(SendScintilla(SCI_TEXTHEIGHT, line)));
    const int dy = int(SendScintilla(SCI_POINTYFROMPOSITION, 0, pos)) -
                   int(SendScintilla(SCI_POINTYFROMPOSITION, 0, lineStart));
    return first + std::max(0, dy / h);
}

int TqzMemo::RowCount() const {
    const int lines = int(SendScintilla(SCI_GETLINECOUNT));
    if (!wrapped())
        return lines;
    return int(SendScintilla(SCI_VISIBLEFROMDOCLINE, lines - 1)) +
           std::max(1, int(SendScintilla(SCI_WRAPCOUNT, lines - 1)));
}

QString TqzMemo::RowText(int row) const {
    const RowInfo r = rowInfo(row);
    return textRange(r.startPos, r.endPos);
}

int TqzMemo::ColToChar(int row, int col) const {
    const QString t = RowText(row);
    const int tw = std::max(1, tabWidth());
    int c = 0;
    for (int i = 0; i < t.size(); ++i) {
        const int w = t[i] == u'\t' ? tw - c % tw : (t[i].isLowSurrogate() ? 0 : 1);
        if (c + w > col)
            return i;
        c += w;
    }
    return int(t.size()) + std::max(0, col - c);
}

int TqzMemo::CharToCol(int row, int index) const {
    const QString t = RowText(row);
    const int tw = std::max(1, tabWidth());
    int c = 0;
    const int n = std::min<int>(index, int(t.size()));
    for (int i = 0; i < n; ++i)
        c += t[i] == u'\t' ? tw - c % tw : (t[i].isLowSurrogate() ? 0 : 1);
    return c + std::max(0, index - n);
}

int TqzMemo::RowIndexToPos(int row, int index) const {
    const RowInfo r = rowInfo(row);
    return std::min(posAfterChars(r.startPos, index), r.endPos);
}

void TqzMemo::PosToRowIndex(int pos, int* row, int* index) const {
    const int r = rowOfPos(pos);
    if (row)
        *row = r;
    if (index)
        *index = charCount(rowInfo(r).startPos, pos);
}

int TqzMemo::Row() const {
    return rowOfPos(int(SendScintilla(SCI_GETCURRENTPOS)));
}

int TqzMemo::Col() const {
    int row = 0, index = 0;
    PosToRowIndex(int(SendScintilla(SCI_GETCURRENTPOS)), &row, &index);
    const int main = int(SendScintilla(SCI_GETMAINSELECTION));
    return CharToCol(row, index) + int(SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main));
}

void TqzMemo::SetRowCol(int row, int col) {
    const int sx = int(SendScintilla(SCI_GETXOFFSET));
    const int sy = firstVisibleLine();
    row = std::clamp(row, 0, std::max(0, RowCount() - 1));
    const RowInfo r = rowInfo(row);
    const int rowLen = charCount(r.startPos, r.endPos);
    int index = ColToChar(row, std::max(0, col));
    int virtualSpace = 0;
    if (index > rowLen) {
        if (m_freeCaret && r.endsLine)
            virtualSpace = CharToCol(row, index) - CharToCol(row, rowLen);
        index = rowLen;
    }
    const int pos = posAfterChars(r.startPos, index);
    SendScintilla(SCI_SETEMPTYSELECTION, std::min(pos, r.endPos));
    SendScintilla(SCI_CHOOSECARETX);
    if (virtualSpace > 0) {
        SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, virtualSpace);
        SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, virtualSpace);
    }
    if (m_lockScrollCaret) {
        setFirstVisibleLine(sy);
        SendScintilla(SCI_SETXOFFSET, sx);
    } else {
        ScrollCaret();
    }
}

int TqzMemo::TopRow() const {
    return firstVisibleLine();
}

void TqzMemo::SetTopRow(int row) {
    setFirstVisibleLine(std::max(0, row));
}

bool TqzMemo::PosToRowCol(const QPoint& point, int* row, int* col, int* index) const {
    if (docLength() == 0)
        return false;
    const int pos = int(SendScintilla(SCI_POSITIONFROMPOINT, point.x(), point.y()));
    if (pos < 0)
        return false;
    int r = 0, i = 0;
    PosToRowIndex(pos, &r, &i);
    if (row)
        *row = r;
    if (index)
        *index = i;
    if (col)
        *col = CharToCol(r, i);
    return true;
}

QPoint TqzMemo::CaretClientPos() const {
    const int pos = int(SendScintilla(SCI_GETCURRENTPOS));
    int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0, pos));
    const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0, pos));
    const int main = int(SendScintilla(SCI_GETMAINSELECTION));
    const int vs = int(SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main));
    if (vs > 0)
        x += vs * int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, " "));
    return QPoint(x, y);
}

void TqzMemo::ScrollCaret() {
    if (m_lockScrollCaret)
        return;
    SendScintilla(SCI_SCROLLCARET);
}

// ---------------------------------------------------------------- helpers

int TqzMemo::RowOfLine(int line) const {
    return rowOfPos(int(SendScintilla(SCI_POSITIONFROMLINE, line)));
}

void TqzMemo::Jump(int Line) {
    setFocus();
    const int target = std::clamp(m_zeroBase ? Line : Line - 1, 0, std::max(0, LineNumberCount() - 1));
    // A line above the target that word wrap shows in several rows moves it down.
    const int row = RowOfLine(target);
    // Show the target with some rows of context above it.
    SetRowCol(row + 10, 0);
    SetRowCol(row - 10, 0);
    SetRowCol(row, 0);
}

void TqzMemo::SetSelIndex(int StartRow, int SelIndex) {
    const int rows = RowCount();
    if (StartRow >= rows) {
        const int end = docLength();
        SendScintilla(SCI_SETEMPTYSELECTION, end);
        ScrollCaret();
        return;
    }
    int row = std::max(0, StartRow);
    int index = std::max(0, SelIndex);
    for (;;) {
        const RowInfo r = rowInfo(row);
        const int len = charCount(r.startPos, r.endPos);
        const bool last = row >= rows - 1;
        if (last)
            break;
        const int rowLen = r.endsLine ? len + 2 : len;  // a line end counts as CR LF
        if (index < rowLen)
            break;
        index -= rowLen;
        ++row;
    }
    const RowInfo r = rowInfo(row);
    const int pos = std::min(posAfterChars(r.startPos, index), r.endPos);
    SendScintilla(SCI_SETEMPTYSELECTION, pos);
    SendScintilla(SCI_CHOOSECARETX);
    ScrollCaret();
}

void TqzMemo::selectRange(int anchorPos, int caretPos) {
    const int sx = int(SendScintilla(SCI_GETXOFFSET));
    const int sy = firstVisibleLine();
    SendScintilla(SCI_SETSEL, anchorPos, caretPos);
    if (m_lockScrollCaret) {
        setFirstVisibleLine(sy);
        SendScintilla(SCI_SETXOFFSET, sx);
    }
}

void TqzMemo::MultiLineSelect(int SP, int EP) {
    CleanSelection();
    const int rows = RowCount();
    SP = std::clamp(SP, 0, rows - 1);
    EP = std::clamp(EP, 0, rows - 1);
    if (EP < SP)
        std::swap(SP, EP);
    const int start = rowInfo(SP).startPos;
    const int end = EP + 1 < rows ? rowInfo(EP + 1).startPos : docLength();
    selectRange(start, end);
}

void TqzMemo::CleanSelection() {
    const int a = int(SendScintilla(SCI_GETANCHOR));
    const int c = int(SendScintilla(SCI_GETCURRENTPOS));
    SendScintilla(SCI_SETEMPTYSELECTION, std::min(a, c));
    m_keyDownAltKey = false;
}

static void convertSelection(TqzMemo* memo, bool upper) {
    if (memo->isReadOnly() || !memo->hasSelectedText() || memo->length() == 0)
        return;
    qzo::platform::WaitCursor wait;
    const int a = int(memo->SendScintilla(B::SCI_GETANCHOR));
    const int c = int(memo->SendScintilla(B::SCI_GETCURRENTPOS));
    const QString sel = memo->selectedText();
    const QString conv = upper ? QLocale().toUpper(sel) : QLocale().toLower(sel);
    if (conv == sel)
        return;
    const QByteArray bytes = conv.toUtf8();
    const int start = std::min(a, c);
    memo->SendScintilla(B::SCI_REPLACESEL, bytes.constData());
    const int end = start + int(bytes.size());
    if (a <= c)
        memo->SendScintilla(B::SCI_SETSEL, start, end);
    else
        memo->SendScintilla(B::SCI_SETSEL, end, start);
    memo->ScrollCaret();
}

void TqzMemo::SelUpperCase() {
    convertSelection(this, true);
}

void TqzMemo::SelLowerCase() {
    convertSelection(this, false);
}

void TqzMemo::WMUndo(int wParam) {
    if (isReadOnly())
        return;
    if (wParam == 1)
        redo();
    else
        undo();
}

// ---------------------------------------------------------------- row marks

// Which numbers are in use is read from the rows themselves: with all ten in use a
// number can sit on two rows, and deleted lines take their marks with them, so
// separate flags would drift from what the text shows.
bool TqzMemo::rowMarkInUse(int number) const {
    return int(SendScintilla(SCI_MARKERNEXT, 0, 1 << number)) >= 0;
}

bool TqzMemo::UsingRowMark() const {
    return int(SendScintilla(SCI_MARKERNEXT, 0, kRowMarkMask)) >= 0;
}

QList<int> TqzMemo::GetListRowMarks(int row) const {
    QList<int> marks;
    const int mask = int(SendScintilla(SCI_MARKERGET, rowInfo(row).line)) & kRowMarkMask;
    for (int i = 0; i < 10; ++i)
        if (mask & (1 << i))
            marks << i;
    return marks;
}

void TqzMemo::SetRowMark() {
    const int line = rowInfo(Row()).line;
    const int mask = int(SendScintilla(SCI_MARKERGET, line)) & kRowMarkMask;
    if (mask) {
        SendScintilla(SCI_MARKERDELETE, line, std::countr_zero(unsigned(mask)));
        return;
    }
    int number = 0;  // 0 again when all ten are in use
    for (int i = 0; i < 10; ++i)
        if (!rowMarkInUse(i)) {
            number = i;
            break;
        }
    SendScintilla(SCI_MARKERADD, line, number);
}

void TqzMemo::NextRowMark() {
    const int line = rowInfo(Row()).line;
    const int next = int(SendScintilla(SCI_MARKERNEXT, line + 1, kRowMarkMask));
    if (next >= 0 && next > line)
        SetRowCol(rowOfPos(int(SendScintilla(SCI_POSITIONFROMLINE, next))), 0);
}

void TqzMemo::PrevRowMark() {
    const int line = rowInfo(Row()).line;
    if (line == 0)
        return;
    const int prev = int(SendScintilla(SCI_MARKERPREVIOUS, line - 1, kRowMarkMask));
    if (prev >= 0 && prev < line)
        SetRowCol(rowOfPos(int(SendScintilla(SCI_POSITIONFROMLINE, prev))), 0);
}

// ---------------------------------------------------------------- words

bool TqzMemo::IsWordDelimiter(QChar c) {
    return sqllex::IsEditorWordDelimiter(c);
}

static void selectWordAt(TqzMemo* memo, int row, int index) {
    const QString t = memo->RowText(row);
    if (t.isEmpty() || index <= 0 || index > t.size())
        return;
    if (TqzMemo::IsWordDelimiter(t[index - 1]))
        return;
    int s = index - 1;
    while (s > 0 && !TqzMemo::IsWordDelimiter(t[s - 1]))
        --s;
    int e = index;
    while (e < t.size() && !TqzMemo::IsWordDelimiter(t[e]))
        ++e;
    memo->SendScintilla(B::SCI_SETSEL, memo->RowIndexToPos(row, s), memo->RowIndexToPos(row, e));
}

void TqzMemo::SelectWordFromCaret() {
    if (docLength() == 0)
        return;
    int row = 0, index = 0;
    PosToRowIndex(int(SendScintilla(SCI_GETCURRENTPOS)), &row, &index);
    selectWordAt(this, row, index);
}

void TqzMemo::SelectWordFromPos(const QPoint& pos) {
    int row = 0, col = 0, index = 0;
    if (!PosToRowCol(pos, &row, &col, &index))
        return;
    selectWordAt(this, row, index);
}

// ---------------------------------------------------------------- selection modes

void TqzMemo::SetFreeCaret(bool on) {
    m_freeCaret = on;
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, SCVS_RECTANGULARSELECTION | (on ? SCVS_USERACCESSIBLE : 0));
}

void TqzMemo::SetSelectionMode(TSelectionMode mode) {
    m_selectionMode = mode;
}

void TqzMemo::resetSelectionModes() {
    m_selectionMode = m_defaultSelectMode;
    SetFreeCaret(m_defaultCaretFreeCaret);
    m_keyDownAltKey = false;
}

void TqzMemo::decideSelectionMode() {
    if (!m_keyDownAltKey) {
        m_selectionMode = m_defaultSelectMode;
        SetFreeCaret(m_defaultCaretFreeCaret);
    } else if (m_defaultSelectMode == smBox) {
        m_selectionMode = smLine;
        SetFreeCaret(m_defaultCaretFreeCaret);
    } else {
        m_selectionMode = smBox;
        SetFreeCaret(true);  // a box may reach past the line ends
    }
}

void TqzMemo::ChangingSelectModeAltKey() {
    if (!hasSelectedText() && m_defaultSelectMode == smLine) {
        m_selectionMode = smBox;
        SetFreeCaret(true);
    }
}

void TqzMemo::ChangedSelectModeAltKey() {
    if (!hasSelectedText() && m_selectionMode != m_defaultSelectMode) {
        m_selectionMode = m_defaultSelectMode;
        SetFreeCaret(m_defaultCaretFreeCaret);
    }
}

// ---------------------------------------------------------------- settings

void TqzMemo::SetZeroBase(bool on) {
    m_zeroBase = on;
    updateLineNumbers();
}

void TqzMemo::updateLineNumbers() {
    if (!m_lineNumbersVisible) {
        setMarginWidth(0, 0);
        return;
    }
    const int lines = int(SendScintilla(SCI_GETLINECOUNT));
    const int digits = std::max(4, int(QString::number(lines).size()));
    const int width =
        int(SendScintilla(SCI_TEXTWIDTH, STYLE_LINENUMBER, QByteArray(digits, '9').constData())) + 4;
    if (!m_zeroBase && !m_zeroLead) {
        if (marginType(0) != NumberMargin)
            setMarginType(0, NumberMargin);
        setMarginWidth(0, width);
        return;
    }
    // Own numbers, written for the rows on screen only so large texts stay fast.
    if (marginType(0) != TextMarginRightJustified)
        setMarginType(0, TextMarginRightJustified);
    setMarginWidth(0, width);
    const int first = int(SendScintilla(SCI_DOCLINEFROMVISIBLE, firstVisibleLine()));
    const int last = std::min(lines - 1, first + int(SendScintilla(SCI_LINESONSCREEN)) + 1);
    for (int line = first; line <= last; ++line) {
        const int n = m_zeroBase ? line : line + 1;
        QString s = QString::number(n);
        if (m_zeroLead)
            s = s.rightJustified(digits, u'0');
        const QByteArray b = s.toLatin1();
        SendScintilla(SCI_MARGINSETTEXT, line, b.constData());
        SendScintilla(SCI_MARGINSETSTYLE, line, STYLE_LINENUMBER);
    }
}

void TqzMemo::SetReserveWordList(const QStringList& words) {
    m_lexer->setReserveWordList(words);
}

void TqzMemo::SetBracketPair(const QString& left, const QString& right) {
    m_lexer->setBracketPair(left, right);
}

QStringList TqzMemo::ReserveWordList() const {
    return m_lexer->reserveWordList();
}

void TqzMemo::AssignProp(const TqzMemoProp& given) {
    // Kept as given, so that a change of the colour scheme shows it again.
    m_prop = given;
    m_propAssigned = true;
    const TqzMemoProp prop = given.ForScheme(qzo::app::DarkScheme());
    QFont font(prop.FontName.isEmpty() ? QStringLiteral("Monospace") : MapFontFamily(prop.FontName));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(std::max(1, prop.FontSize));
    const QColor paper =
        prop.Color.isValid() ? prop.Color : qzo::app::SchemeColor(qzo::app::TSchemeRole::EditorPaper);
    const QColor ink =
        prop.FontColor.isValid() ? prop.FontColor : qzo::app::SchemeColor(qzo::app::TSchemeRole::EditorText);
    m_lexer->setDefaultFont(font);
    m_lexer->setDefaultColor(ink);
    m_lexer->setDefaultPaper(paper);
    m_lexer->setFont(font, -1);
    m_lexer->setColor(ink, -1);
    m_lexer->setPaper(paper, -1);
    auto applyItem = [&](int style, const TqzMemoColorItem& item) {
        QFont f = font;
        if (item.Visible) {
            f.setBold(item.Bold);
            f.setUnderline(item.ULine);
            m_lexer->setColor(item.Color.isValid() ? item.Color : ink, style);
            m_lexer->setPaper(item.BkColor.isValid() ? item.BkColor : paper, style);
        }
        m_lexer->setFont(f, style);
    };
    applyItem(TqzMemoLexer::Comment, prop.Comment);
    TqzMemoColorItem bracket = prop.Comment;
    if (prop.BracketColor.isValid())
        bracket.Color = prop.BracketColor;
    applyItem(TqzMemoLexer::BlockComment, bracket);
    applyItem(TqzMemoLexer::Str, prop.Str);
    applyItem(TqzMemoLexer::Symbol, prop.Symbol);
    applyItem(TqzMemoLexer::Int, prop.Int);
    applyItem(TqzMemoLexer::Reserve, prop.Reserve);
    setFont(font);
    setPaper(paper);
    setColor(ink);
    // The caret in the text's colour: the editor's own black one is lost on a
    // dark paper.
    setCaretForegroundColor(ink);

    if (prop.Select.Visible) {
        setSelectionForegroundColor(prop.Select.Color.isValid() ? prop.Select.Color : ink);
        setSelectionBackgroundColor(prop.Select.BkColor.isValid() ? prop.Select.BkColor : paper);
    }
    m_hitFore = prop.Hit.Color;
    m_hitBack = prop.Hit.Visible && prop.Hit.BkColor.isValid() ? prop.Hit.BkColor : QColor();
    if (m_hitBack.isValid())
        SendScintilla(SCI_INDICSETFORE, kHitIndicator, m_hitBack);
    if (m_hitFore.isValid())
        SendScintilla(SCI_INDICSETFORE, kHitTextIndicator, m_hitFore);

    // caret
    setAutoIndent(prop.AutoIndent);
    setBackspaceUnindents(prop.BackSpaceUnIndent);
    setTabIndents(prop.TabIndent);
    setIndentationsUseTabs(!prop.SoftTab);
    setTabWidth(std::max(1, prop.TabSize));
    SetFreeCaret(prop.FreeCaret);

    // margins and line spacing
    SendScintilla(SCI_SETMARGINLEFT, 0, prop.MarginLeft);
    SendScintilla(SCI_SETEXTRADESCENT, prop.MarginLine);
    SendScintilla(SCI_SETEXTRAASCENT, 0);

    // line-number bar
    m_lineNumbersVisible = prop.LBarVisible;
    m_zeroBase = prop.LBarZeroBase;
    m_zeroLead = prop.LBarZeroLead;
    const QColor marginInk = prop.LBarColor.isValid() ? prop.LBarColor : ink;
    const QColor marginPaper = prop.LBarBkColor.isValid() ? prop.LBarBkColor : paper;
    setMarginsForegroundColor(marginInk);
    setMarginsBackgroundColor(marginPaper);
    // The row marks' digits in the margin's colours: the editor's own are black
    // on a white box, a light patch on the dark margin.
    for (int i = 0; i < 10; ++i) {
        SendScintilla(SCI_MARKERSETFORE, i, marginInk);
        SendScintilla(SCI_MARKERSETBACK, i, marginPaper);
    }
    setMarginsFont(font);
    updateLineNumbers();

    // ruler
    m_ruler->color = prop.RulerColor.isValid() ? prop.RulerColor : ink;
    m_ruler->bkColor = prop.RulerBkColor.isValid() ? prop.RulerBkColor : paper;
    m_ruler->markColor = prop.RulerMarkColor.isValid()
                             ? prop.RulerMarkColor
                             : qzo::app::SchemeColor(qzo::app::TSchemeRole::EditorCaretLine);
    m_ruler->gaugeRange = prop.RulerSize == 8 ? 8 : 10;
    m_ruler->setVisible(prop.RulerVisible);
    updateRulerGeometry();

    // marks
    // The line-break mark is drawn over the text (paintEvent): the editor's own
    // end-of-line marks take the colour of the text and not the mark's.
    setEolVisibility(false);
    m_crMarkVisible = prop.CRMark.Visible;
    m_crMarkColor = prop.CRMark.Color.isValid() ? prop.CRMark.Color : ink;
    const bool blanks = prop.TABMark.Visible || prop.SemiSpaceMark.Visible;
    setWhitespaceVisibility(blanks ? WsVisible : WsInvisible);
    const QColor wsColor =
        prop.TABMark.Visible && prop.TABMark.Color.isValid() ? prop.TABMark.Color : prop.SemiSpaceMark.Color;
    if (wsColor.isValid())
        setWhitespaceForegroundColor(wsColor);
    m_eofMarkVisible = prop.EOFMark.Visible;
    m_eofMarkColor = prop.EOFMark.Color.isValid() ? prop.EOFMark.Color : ink;
    m_spaceMarkVisible = prop.SpaceMark.Visible;
    m_spaceMarkColor = prop.SpaceMark.Color.isValid() ? prop.SpaceMark.Color : ink;
    SendScintilla(SCI_INDICSETFORE, kSpaceIndicator, m_spaceMarkColor);
    setCaretLineVisible(prop.ULMark.Visible);
    if (prop.ULMark.Visible) {
        SendScintilla(SCI_SETCARETLINEFRAME, 1);
        setCaretLineBackgroundColor(prop.ULMark.Color.isValid() ? prop.ULMark.Color : ink);
    }

    // layout
    m_wrapByte = prop.WrapByte;
    setWrapMode(prop.WordWrap ? WrapCharacter : WrapNone);
    const auto policy = prop.ScrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);

    SetReserveWordList(prop.ReserveWordList);
    if (m_afterAssign)
        m_afterAssign();
    viewport()->update();
}

void TqzMemo::SetAfterAssign(std::function<void()> adjust) {
    m_afterAssign = std::move(adjust);
    if (m_afterAssign)
        m_afterAssign();
}

void TqzMemo::updateRulerGeometry() {
    if (!m_ruler)
        return;
    const int h = m_ruler->isVisibleTo(this) ? fontMetrics().height() + 4 : 0;
    setViewportMargins(0, h, 0, 0);
    const QRect vp = viewport()->geometry();
    m_ruler->setGeometry(vp.left(), vp.top() - h, vp.width(), h);
}

void TqzMemo::refreshDecorations() {
    const int first = int(SendScintilla(SCI_DOCLINEFROMVISIBLE, firstVisibleLine()));
    const int lines = int(SendScintilla(SCI_GETLINECOUNT));
    const int last = std::min(lines - 1, first + int(SendScintilla(SCI_LINESONSCREEN)) + 1);
    const int from = int(SendScintilla(SCI_POSITIONFROMLINE, first));
    const int to = int(SendScintilla(SCI_GETLINEENDPOSITION, last));
    SendScintilla(SCI_SETINDICATORCURRENT, kHitIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0, docLength());
    SendScintilla(SCI_SETINDICATORCURRENT, kSpaceIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0, docLength());
    SendScintilla(SCI_SETINDICATORCURRENT, kHitTextIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0, docLength());
    if (to <= from)
        return;
    if (m_spaceMarkVisible) {
        QByteArray buf(to - from + 1, '\0');
        struct {
            struct {
                long cpMin, cpMax;
            } chrg;
            char* lpstrText;
        } tr{{from, to}, buf.data()};
        SendScintilla(SCI_GETTEXTRANGE, 0, static_cast<void*>(&tr));
        static const QByteArray ideographicSpace("\xE3\x80\x80");
        SendScintilla(SCI_SETINDICATORCURRENT, kSpaceIndicator);
        for (qsizetype i = buf.indexOf(ideographicSpace); i >= 0 && i < to - from;
             i = buf.indexOf(ideographicSpace, i + 3))
            SendScintilla(SCI_INDICATORFILLRANGE, from + int(i), 3);
    }
    if (!m_hitText.isEmpty() && m_hitBack.isValid()) {
        const bool hitFore = m_hitFore.isValid();
        const QByteArray needle = m_hitText.toUtf8();
        SendScintilla(SCI_SETSEARCHFLAGS, 0);
        int pos = from;
        while (pos < to) {
            SendScintilla(SCI_SETTARGETSTART, pos);
            SendScintilla(SCI_SETTARGETEND, to);
            const int found = int(SendScintilla(SCI_SEARCHINTARGET, needle.size(), needle.constData()));
            if (found < 0)
                break;
            const int end = int(SendScintilla(SCI_GETTARGETEND));
            const int length = std::max(1, end - found);
            SendScintilla(SCI_SETINDICATORCURRENT, kHitIndicator);
            SendScintilla(SCI_INDICATORFILLRANGE, found, length);
            if (hitFore) {
                SendScintilla(SCI_SETINDICATORCURRENT, kHitTextIndicator);
                SendScintilla(SCI_INDICATORFILLRANGE, found, length);
            }
            pos = std::max(end, found + 1);
        }
        // A selected match (the one the search found) shows as the selection:
        // the mark under it would hide the selection's background and leave the
        // selection's text colour on the mark.
        const int selections = int(SendScintilla(SCI_GETSELECTIONS));
        for (int i = 0; i < selections; ++i) {
            const int start = int(SendScintilla(SCI_GETSELECTIONNSTART, i));
            const int length = int(SendScintilla(SCI_GETSELECTIONNEND, i)) - start;
            if (length <= 0)
                continue;
            for (const int indicator : {kHitIndicator, kHitTextIndicator}) {
                SendScintilla(SCI_SETINDICATORCURRENT, indicator);
                SendScintilla(SCI_INDICATORCLEARRANGE, start, length);
            }
        }
    }
}

void TqzMemo::SetHitText(const QString& text) {
    m_hitText = text;
    refreshDecorations();
}

// ---------------------------------------------------------------- events

bool TqzMemo::event(QEvent* e) {
    // The first sight of a typed key, before the window's shortcuts: a key that
    // a shortcut takes is recorded too, so that playing it back runs the
    // shortcut again. Its character (if the editor gets the key) follows with
    // the key press.
    if (e->type() == QEvent::ShortcutOverride && m_macroList &&
        m_macroList->Status() == TqzMacroStatus::msRecording) {
        auto* k = static_cast<QKeyEvent*>(e);
        recordKey(k, true);
        m_recordedKeyDown = {k->key(), k->modifiers(), k->timestamp(), true};
    }
    return QsciScintilla::event(e);
}

void TqzMemo::recordKey(QKeyEvent* e, bool keyDownOnly) {
    using qzo::controls::virtualKeyFromQt;
    const Qt::KeyboardModifiers mods = e->modifiers();
    const quint8 shift = (mods & Qt::ShiftModifier) ? 0x80 : 0;
    const quint8 ctrl = (mods & Qt::ControlModifier) ? 0x80 : 0;
    const quint8 alt = (mods & Qt::AltModifier) ? 0x80 : 0;
    const auto key = virtualKeyFromQt(e->key(), mods & Qt::KeypadModifier);
    const qint32 data = qzo::controls::keyMessageData(key, e->isAutoRepeat());
    // The key down was recorded when the key was first seen (shortcut check).
    const RecordedKeyDown& seen = m_recordedKeyDown;
    const bool downSeen = !keyDownOnly && seen.valid && seen.key == e->key() && seen.mods == mods &&
                          seen.timestamp == e->timestamp();
    m_recordedKeyDown.valid = false;
    if (key.vk && !downSeen)
        m_macroList->Add(macro_msg::CN_KEYDOWN, quint16(key.vk), data, shift, ctrl, alt);
    if (keyDownOnly)
        return;
    // The character messages that the platform derives from the key.
    if (alt && !ctrl)
        return;  // a system character, not a typed one
    QString chars;
    if (ctrl && !alt) {
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
            chars = QChar(e->key() - Qt::Key_A + 1);
    } else {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: chars = QChar(13); break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: chars = QChar(9); break;
        case Qt::Key_Backspace: chars = QChar(8); break;
        case Qt::Key_Escape: chars = QChar(27); break;
        case Qt::Key_Delete: break;
        default:
            chars = e->text();
            if (chars.size() == 1 && chars[0].unicode() < 32)
                chars.clear();
        }
    }
    for (QChar c : chars)
        m_macroList->Add(macro_msg::CN_CHAR, c.unicode(), data, shift, ctrl, alt);
}

void TqzMemo::requestCodeAssist() {
    if (m_codeAssistTargetSet && !m_codeAssistTarget)
        return;
    QObject* target = m_codeAssistTarget ? m_codeAssistTarget.data() : static_cast<QObject*>(window());
    if (!target || target == this)
        return;
    const QPoint p = CaretClientPos();
    TqzCodeAssistRequestEvent ev(this, p.x(), p.y());
    QCoreApplication::sendEvent(target, &ev);
}

bool TqzMemo::CodeAssistPending() const {
    return m_assistDelay->isActive();
}

void TqzMemo::checkAssistDelay() {
    if (m_assistDelay->isActive() && (Row() != m_assistRow || Col() != m_assistCol))
        m_assistDelay->stop();
}

void TqzMemo::CloseCodeAssist() {
    if (!CodeAssist)
        return;
    TqzCodeAssist* list = CodeAssist;
    CodeAssist = nullptr;
    CASize.Width = list->width();
    CASize.Height = list->height();
    CASize.ColumnWidth = {list->columnWidth(0), list->columnWidth(1)};
    // Closed before it gives up the focus, so the focus loss does not close it again.
    list->Detach();
    setFocus();
}

namespace {
bool isMovementKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}
}  // namespace

bool TqzMemo::insertEachCharacter(QKeyEvent* e) {
    // A compose sequence or an input path can hand over several characters in
    // one key event; the editor component takes the text of a key as one
    // character and fails on more, and drops a character beyond the 16-bit
    // range (a surrogate pair is not printable to it). Each goes in on its own.
    const QString text = e->text();
    const bool wide = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
    if (text.size() < 2 && !wide)
        return false;
    const QPointer<TqzMemo> self(this);
    for (qsizetype i = 0; i < text.size() && self;) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString one = text.mid(i, pair ? 2 : 1);
        i += one.size();
        if (pair) {
            if (!isReadOnly())
                replaceSelectedText(one);
            continue;
        }
        QKeyEvent key(e->type(), Qt::Key_unknown, e->modifiers(), one, e->isAutoRepeat());
        QsciScintilla::keyPressEvent(&key);
    }
    e->accept();
    return true;
}

void TqzMemo::keyPressEvent(QKeyEvent* e) {
    // Any key that moves the caret drops a request still waiting after ".".
    const auto delayCheck = qScopeGuard([memo = QPointer<TqzMemo>(this)] {
        if (memo)
            memo->checkAssistDelay();
    });
    if (m_macroList && m_macroList->Status() == TqzMacroStatus::msRecording)
        recordKey(e);
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (e->key() == Qt::Key_Alt) {
        m_keyDownAltKey = true;
        QsciScintilla::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_F6) {
        requestCodeAssist();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Space && (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (!isReadOnly())
            requestCodeAssist();
        e->accept();
        return;
    }
    // Shift with a movement key: a selection in the mode chosen at its start.
    if ((mods & Qt::ShiftModifier) && !(mods & Qt::ControlModifier) && isMovementKey(e->key())) {
        if (!hasSelectedText())
            decideSelectionMode();
        const bool box = m_selectionMode == smBox;
        int cmd = 0;
        switch (e->key()) {
        case Qt::Key_Left: cmd = box ? SCI_CHARLEFTRECTEXTEND : SCI_CHARLEFTEXTEND; break;
        case Qt::Key_Right: cmd = box ? SCI_CHARRIGHTRECTEXTEND : SCI_CHARRIGHTEXTEND; break;
        case Qt::Key_Up: cmd = box ? SCI_LINEUPRECTEXTEND : SCI_LINEUPEXTEND; break;
        case Qt::Key_Down: cmd = box ? SCI_LINEDOWNRECTEXTEND : SCI_LINEDOWNEXTEND; break;
        case Qt::Key_Home: cmd = box ? SCI_VCHOMERECTEXTEND : SCI_VCHOMEEXTEND; break;
        case Qt::Key_End: cmd = box ? SCI_LINEENDRECTEXTEND : SCI_LINEENDEXTEND; break;
        case Qt::Key_PageUp: cmd = box ? SCI_PAGEUPRECTEXTEND : SCI_PAGEUPEXTEND; break;
        case Qt::Key_PageDown: cmd = box ? SCI_PAGEDOWNRECTEXTEND : SCI_PAGEDOWNEXTEND; break;
        }
        SendScintilla(cmd);
        e->accept();
        return;
    }
    const bool dot = e->text() == QLatin1String(".") && !(mods & (Qt::ControlModifier | Qt::AltModifier));
    if (insertEachCharacter(e))
        return;
    QsciScintilla::keyPressEvent(e);
    if (dot && CodeAssistCallOfDot && !isReadOnly() && !CodeAssist) {
        if (CodeAssistDelayShow) {
            // Sent when the caret is still here after the delay (at most 10 s).
            m_assistRow = Row();
            m_assistCol = Col();
            m_assistDelay->start(std::clamp(CodeAssistDelayTime, 0, 10000));
            return;
        }
        requestCodeAssist();
    }
}

void TqzMemo::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Alt)
        m_keyDownAltKey = false;
    QsciScintilla::keyReleaseEvent(e);
}

void TqzMemo::inputMethodEvent(QInputMethodEvent* e) {
    if (m_macroList && m_macroList->Status() == TqzMacroStatus::msRecording && !e->commitString().isEmpty()) {
        const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
        const quint8 shift = (mods & Qt::ShiftModifier) ? 0x80 : 0;
        const quint8 ctrl = (mods & Qt::ControlModifier) ? 0x80 : 0;
        const quint8 alt = (mods & Qt::AltModifier) ? 0x80 : 0;
        for (QChar c : e->commitString()) {
            m_macroList->Add(macro_msg::WM_IME_CHAR, c.unicode(), 1, shift, ctrl, alt);
            // the character echo that follows an input-method character
            m_macroList->Add(macro_msg::CN_CHAR, c.unicode(), 1, shift, ctrl, alt);
        }
    }
    QsciScintilla::inputMethodEvent(e);
}

static QMouseEvent withModifiers(QMouseEvent* e, Qt::KeyboardModifiers mods) {
    return QMouseEvent(e->type(), e->position(), e->scenePosition(), e->globalPosition(), e->button(),
                       e->buttons(), mods, e->pointingDevice());
}

// QScintilla draws a box while the mouse is dragged with Ctrl held: give it the
// mode chosen at the press instead of the keys really held.
static Qt::KeyboardModifiers dragModifiers(Qt::KeyboardModifiers mods, bool box) {
    mods &= ~(Qt::AltModifier | Qt::ControlModifier);
    return box ? (mods | Qt::ControlModifier) : mods;
}

void TqzMemo::mousePressEvent(QMouseEvent* e) {
    CloseCodeAssist();
    Qt::KeyboardModifiers mods = e->modifiers();
    if (e->button() == Qt::LeftButton && !(mods & Qt::ShiftModifier)) {
        if (mods & Qt::AltModifier)
            m_keyDownAltKey = true;
        decideSelectionMode();
        m_boxDrag = m_selectionMode == smBox;
    }
    QMouseEvent ev = withModifiers(e, dragModifiers(mods, m_boxDrag));
    QsciScintilla::mousePressEvent(&ev);
    e->setAccepted(ev.isAccepted());
}

void TqzMemo::mouseMoveEvent(QMouseEvent* e) {
    QMouseEvent ev = withModifiers(e, dragModifiers(e->modifiers(), m_boxDrag));
    QsciScintilla::mouseMoveEvent(&ev);
}

void TqzMemo::mouseReleaseEvent(QMouseEvent* e) {
    QMouseEvent ev = withModifiers(e, dragModifiers(e->modifiers(), m_boxDrag));
    QsciScintilla::mouseReleaseEvent(&ev);
    checkAssistDelay();
    if (e->button() == Qt::RightButton)
        CloseCodeAssist();
    if (e->button() != Qt::LeftButton)
        return;
    if (m_doubleClickAt) {
        selectWordForDoubleClick(*m_doubleClickAt);
        m_doubleClickAt.reset();
        return;
    }
    emit Click();
}

// Scintilla takes the second press as a word selection of its own and applies
// it again on the release; ours replaces it both times.
void TqzMemo::selectWordForDoubleClick(const QPoint& pt) {
    SendScintilla(SCI_SETEMPTYSELECTION, SendScintilla(SCI_POSITIONFROMPOINT, pt.x(), pt.y()));
    SelectWordFromPos(pt);
}

void TqzMemo::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QsciScintilla::mouseDoubleClickEvent(e);
        return;
    }
    const QPoint pt = e->position().toPoint();
    selectWordForDoubleClick(pt);
    m_doubleClickAt = pt;
    e->accept();
    emit DblClick();
}

void TqzMemo::focusInEvent(QFocusEvent* e) {
    if (g_caretOwner && g_caretOwner != this)
        g_caretOwner->SendScintilla(SCI_SETFOCUS, false);
    g_caretOwner = this;
    QsciScintilla::focusInEvent(e);
    resetSelectionModes();
}

void TqzMemo::focusOutEvent(QFocusEvent* e) {
    resetSelectionModes();
    if (CodeAssist && QApplication::focusWidget() != CodeAssist.data())
        CloseCodeAssist();
    // The caret stays where it is, shown, until another editor takes it.
    QAbstractScrollArea::focusOutEvent(e);
}

void TqzMemo::wheelEvent(QWheelEvent* e) {
    QWidget* under = QApplication::widgetAt(e->globalPosition().toPoint());
    if (under != this && under != viewport() && !(under && isAncestorOf(under)) &&
        !testAttribute(Qt::WA_UnderMouse)) {
        e->ignore();
        return;
    }
    CloseCodeAssist();
    const int dy = e->angleDelta().y();
    if (dy < 0)
        SetTopRow(TopRow() + 1);
    else if (dy > 0)
        SetTopRow(TopRow() - 1);
    e->accept();
}

void TqzMemo::paintEvent(QPaintEvent* e) {
    QsciScintilla::paintEvent(e);
    if (!m_eofMarkVisible && !m_crMarkVisible)
        return;
    QPainter p(viewport());
    p.setFont(font());
    const int h = int(SendScintilla(SCI_TEXTHEIGHT, 0));
    if (m_crMarkVisible) {
        // A bent arrow after the last character of every line that has a break.
        const int lines = int(SendScintilla(SCI_GETLINECOUNT));
        const int first = int(SendScintilla(SCI_DOCLINEFROMVISIBLE, firstVisibleLine()));
        const int last = std::min(lines - 2, first + int(SendScintilla(SCI_LINESONSCREEN)) + 1);
        p.setPen(m_crMarkColor);
        for (int line = first; line <= last; ++line) {
            const int end = int(SendScintilla(SCI_GETLINEENDPOSITION, line));
            const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0, end));
            const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0, end));
            if (y > viewport()->height())
                break;
            if (y + h < 0 || x < 0)
                continue;
            p.drawText(QRect(x + 1, y, h, h), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("\u21B5"));
        }
    }
    if (!m_eofMarkVisible)
        return;
    const int len = docLength();
    const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0, len));
    const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0, len));
    if (y + h < 0 || y > viewport()->height())
        return;
    p.setPen(m_eofMarkColor);
    p.drawText(QRect(x + 2, y, 200, h), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("[EOF]"));
}

void TqzMemo::resizeEvent(QResizeEvent* e) {
    CloseCodeAssist();
    QsciScintilla::resizeEvent(e);
    updateRulerGeometry();
}

void TqzMemo::scrollContentsBy(int dx, int dy) {
    QsciScintilla::scrollContentsBy(dx, dy);
    if (m_ruler)
        m_ruler->update();
}

// ---------------------------------------------------------------- macros

void TqzMemo::BeginMacroRec() {
    if (!m_macroList)
        return;
    const auto s = m_macroList->Status();
    if (s == TqzMacroStatus::msRecording || s == TqzMacroStatus::msRunning)
        return;
    m_macroList->Clear();
    m_macroList->SetStatus(TqzMacroStatus::msRecording);
}

void TqzMemo::EndMacroRec() {
    if (m_macroList && m_macroList->Status() == TqzMacroStatus::msRecording)
        m_macroList->SetStatus(TqzMacroStatus::msWaiting);
}

void TqzMemo::CancelMacroRec() {
    if (!m_macroList || m_macroList->Status() != TqzMacroStatus::msRecording)
        return;
    EndMacroRec();
    m_macroList->Clear();
    m_macroList->SetStatus(TqzMacroStatus::msNone);
}

void TqzMemo::CancelMacroExec() {
    if (m_macroList && m_macroList->Status() == TqzMacroStatus::msRunning)
        m_macroList->SetStatus(TqzMacroStatus::msWaiting);
}

void TqzMemo::playRecord(const TKeyMacroData& r) {
    Qt::KeyboardModifiers mods;
    if (r.Shift & 0x80)
        mods |= Qt::ShiftModifier;
    if (r.Ctrl & 0x80)
        mods |= Qt::ControlModifier;
    if (r.Alt & 0x80)
        mods |= Qt::AltModifier;
    const bool autoRepeat = (quint32(r.KeyData) >> 30) & 1;
    switch (r.Msg) {
    case macro_msg::CN_KEYDOWN:
    case macro_msg::WM_KEYDOWN: {
        bool keypad = false;
        const int key = qzo::controls::qtKeyFromVirtualKey(r.CharCode, &keypad);
        if (!key)
            return;
        if (keypad)
            mods |= Qt::KeypadModifier;
        // The notification form lets shortcuts act first; the plain form follows
        // when nothing took the key.
        if (r.Msg == macro_msg::CN_KEYDOWN &&
            qt_sendShortcutOverrideEvent(this, 0, key, mods, QString(), autoRepeat, 1))
            return;
        QKeyEvent ev(QEvent::KeyPress, key, mods, QString(), autoRepeat);
        QCoreApplication::sendEvent(this, &ev);
        return;
    }
    case macro_msg::CN_CHAR:
    case macro_msg::WM_CHAR: {
        const QChar c(r.CharCode);
        // Control characters come with their key-down, which the editor has acted on.
        if (c.unicode() < 32 || c.unicode() == 127 || c.isHighSurrogate())
            return;
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_unknown, mods & Qt::ShiftModifier, QString(c), autoRepeat);
        QCoreApplication::sendEvent(this, &ev);
        return;
    }
    case macro_msg::WM_IME_CHAR: {
        QInputMethodEvent ev;
        ev.setCommitString(QString(QChar(r.CharCode)));
        QCoreApplication::sendEvent(this, &ev);
        return;
    }
    default: return;
    }
}

void TqzMemo::ExecMacro() {
    if (!m_macroList || m_macroList->Status() != TqzMacroStatus::msWaiting || m_macroList->IsEmpty())
        return;
    // A played key may close the editor's window: nothing of the editor is
    // touched once it is gone (its destructor has cancelled the playback).
    QPointer<TqzMemo> self(this);
    BeginUpdate();
    m_macroList->SetStatus(TqzMacroStatus::msRunning);
    const auto restore = qScopeGuard([self, list = m_macroList] {
        if (!self)
            return;
        list->SetStatus(TqzMacroStatus::msWaiting);
        self->EndUpdate();
    });
    QList<TKeyMacroData> records;
    for (int i = 0; i < m_macroList->Count(); ++i)
        records << m_macroList->Item(i);
    QString pendingHigh;
    for (const TKeyMacroData& r : records) {
        // a cancel (or the editor's end) stops after the message being sent
        if (!self || !m_macroList || m_macroList->Status() != TqzMacroStatus::msRunning)
            break;
        if (r.Msg == macro_msg::CN_CHAR || r.Msg == macro_msg::WM_CHAR || r.Msg == macro_msg::WM_IME_CHAR) {
            const QChar c(r.CharCode);
            if (c.isHighSurrogate()) {
                pendingHigh = QString(c);
                continue;
            }
            if (c.isLowSurrogate() && !pendingHigh.isEmpty()) {
                const QString pair = pendingHigh + c;
                pendingHigh.clear();
                if (r.Msg == macro_msg::WM_IME_CHAR) {
                    QInputMethodEvent ev;
                    ev.setCommitString(pair);
                    QCoreApplication::sendEvent(this, &ev);
                } else {
                    QKeyEvent ev(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, pair);
                    QCoreApplication::sendEvent(this, &ev);
                }
                continue;
            }
        }
        playRecord(r);
    }
}

bool TqzMemo::SaveMacroFile(const QString& i_sFilePath, QString* error) {
    if (!m_macroList || m_macroList->IsEmpty())
        return true;
    EndMacroRec();
    return m_macroList->WriteFile(i_sFilePath, error);
}

bool TqzMemo::LoadMacroFile(const QString& i_sFilePath) {
    if (!m_macroList)
        return false;
    BeginMacroRec();
    QFile file(i_sFilePath);
    if (file.open(QIODevice::ReadOnly)) {
        QList<TKeyMacroData> records;
        if (TqzMacroList::ParseFile(file.readAll(), &records)) {
            for (const TKeyMacroData& r : records)
                m_macroList->Add(r);
        } else {
            m_macroList->Clear();
        }
    } else {
        m_macroList->Clear();
    }
    EndMacroRec();
    return !m_macroList->IsEmpty();
}

}  // namespace qzo::controls
