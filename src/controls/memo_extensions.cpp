// Line comments and STATSPACK phrases of TqzMemo.
#include "controls/memo.h"

#include <algorithm>

namespace qzo::controls {

using B = QsciScintillaBase;

namespace {

const QString kComment = QStringLiteral("--");

int expandedLength(const QString& s, int tabWidth) {
    int c = 0;
    for (QChar ch : s)
        c += ch == u'\t' ? tabWidth - c % tabWidth : 1;
    return c;
}

// Character index of a display column in a line; -1 when the line is shorter.
// Columns count characters as the editor component does: the two halves of a
// character beyond the 16-bit range are one, and no index falls between them.
int indexOfColumn(const QString& s, int col, int tabWidth) {
    int c = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i].isLowSurrogate() && i > 0 && s[i - 1].isHighSurrogate())
            continue;
        if (c >= col)
            return i;
        c += s[i] == u'\t' ? tabWidth - c % tabWidth : 1;
    }
    return c >= col ? int(s.size()) : -1;
}

}  // namespace

void TqzMemo::replaceLines(int firstLine, int lastLine, const QStringList& rows) {
    // One editing step for all rows; row marks survive the replacement.
    QList<int> marks;
    for (int l = firstLine; l <= lastLine; ++l)
        marks << int(SendScintilla(SCI_MARKERGET, l));
    const int from = int(SendScintilla(SCI_POSITIONFROMLINE, firstLine));
    const int to = int(SendScintilla(SCI_GETLINEENDPOSITION, lastLine));
    QString joined;
    const QString all = textRange(from, to);
    // keep each line's own line end
    qsizetype p = 0;
    for (int i = 0; i < rows.size(); ++i) {
        joined += rows[i];
        const qsizetype nl = all.indexOf(u'\n', p);
        if (i + 1 < rows.size()) {
            const bool cr = nl > 0 && all[nl - 1] == u'\r';
            joined += cr ? QStringLiteral("\r\n") : QStringLiteral("\n");
            p = nl + 1;
        }
    }
    const QByteArray bytes = joined.toUtf8();
    SendScintilla(SCI_SETTARGETSTART, from);
    SendScintilla(SCI_SETTARGETEND, to);
    SendScintilla(SCI_REPLACETARGET, bytes.size(), bytes.constData());
    for (int l = firstLine; l <= lastLine; ++l) {
        const int m = marks[l - firstLine];
        if (m)
            SendScintilla(SCI_MARKERADDSET, l, m);
    }
}

void TqzMemo::SelCommentOut() {
    if (docLength() == 0 || isReadOnly())
        return;
    if (SendScintilla(SCI_SELECTIONISRECTANGLE))
        commentOutBox();
    else
        commentOutLines();
}

void TqzMemo::commentOutLines() {
    const int anchor = int(SendScintilla(SCI_GETANCHOR));
    const int caret = int(SendScintilla(SCI_GETCURRENTPOS));
    const int selStart = std::min(anchor, caret), selEnd = std::max(anchor, caret);
    const int firstLine = int(SendScintilla(SCI_LINEFROMPOSITION, selStart));
    int lastLine = int(SendScintilla(SCI_LINEFROMPOSITION, selEnd));
    if (selEnd > selStart && lastLine > firstLine &&
        int(SendScintilla(SCI_POSITIONFROMLINE, lastLine)) == selEnd)
        --lastLine;  // a selection ending at a row start leaves that row out

    const int from = int(SendScintilla(SCI_POSITIONFROMLINE, firstLine));
    const int to = int(SendScintilla(SCI_GETLINEENDPOSITION, lastLine));
    QStringList rows = textRange(from, to).split(u'\n');
    for (QString& r : rows)
        if (r.endsWith(u'\r'))
            r.chop(1);

    bool commented = true;
    for (const QString& r : rows) {
        int i = 0;
        while (i < r.size() && r[i].unicode() <= 32)
            ++i;
        if (!QStringView(r).mid(i).startsWith(kComment)) {
            commented = false;
            break;
        }
    }

    // Selection positions as (line, char index) so they follow the edits.
    auto locate = [&](int pos, int* line, int* index) {
        *line = int(SendScintilla(SCI_LINEFROMPOSITION, pos));
        *index = charCount(int(SendScintilla(SCI_POSITIONFROMLINE, *line)), pos);
    };
    int aLine, aIndex, cLine, cIndex;
    locate(anchor, &aLine, &aIndex);
    locate(caret, &cLine, &cIndex);
    const bool wrap = wrapped();
    const int tw = std::max(1, tabWidth());
    QList<int> editAt(rows.size(), -1);  // where "--" went in or came out
    for (int i = 0; i < rows.size(); ++i) {
        QString& r = rows[i];
        if (wrap) {
            const int line = firstLine + i;
            if (SendScintilla(SCI_WRAPCOUNT, line) > 1 || expandedLength(r, tw) + 2 >= m_wrapByte)
                continue;
        }
        if (commented) {
            const int k = int(r.indexOf(kComment));
            r.remove(k, 2);
            editAt[i] = k;
        } else {
            r.prepend(kComment);
            editAt[i] = 0;
        }
    }
    auto adjust = [&](int line, int index) {
        const int i = line - firstLine;
        if (i < 0 || i >= rows.size() || editAt[i] < 0)
            return index;
        const int k = editAt[i];
        if (commented)
            return index >= k + 2 ? index - 2 : std::min(index, k);
        return index > k ? index + 2 : index;
    };
    aIndex = adjust(aLine, aIndex);
    cIndex = adjust(cLine, cIndex);

    beginUndoAction();
    replaceLines(firstLine, lastLine, rows);
    endUndoAction();
    auto posOf = [&](int line, int index) {
        const int start = int(SendScintilla(SCI_POSITIONFROMLINE, line));
        return std::min(posAfterChars(start, index), int(SendScintilla(SCI_GETLINEENDPOSITION, line)));
    };
    if (anchor == caret)
        SendScintilla(SCI_SETEMPTYSELECTION, posOf(cLine, cIndex));
    else
        SendScintilla(SCI_SETSEL, posOf(aLine, aIndex), posOf(cLine, cIndex));
}

void TqzMemo::commentOutBox() {
    const int anchor = int(SendScintilla(SCI_GETRECTANGULARSELECTIONANCHOR));
    const int caret = int(SendScintilla(SCI_GETRECTANGULARSELECTIONCARET));
    const int anchorVs = int(SendScintilla(SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE));
    const int caretVs = int(SendScintilla(SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE));
    const int aLine = int(SendScintilla(SCI_LINEFROMPOSITION, anchor));
    const int cLine = int(SendScintilla(SCI_LINEFROMPOSITION, caret));
    const int aCol = int(SendScintilla(SCI_GETCOLUMN, anchor)) + anchorVs;
    const int cCol = int(SendScintilla(SCI_GETCOLUMN, caret)) + caretVs;
    const int firstLine = std::min(aLine, cLine), lastLine = std::max(aLine, cLine);
    const int leftCol = std::min(aCol, cCol);
    const int tw = std::max(1, tabWidth());

    const int from = int(SendScintilla(SCI_POSITIONFROMLINE, firstLine));
    const int to = int(SendScintilla(SCI_GETLINEENDPOSITION, lastLine));
    QStringList rows = textRange(from, to).split(u'\n');
    for (QString& r : rows)
        if (r.endsWith(u'\r'))
            r.chop(1);
    QList<int> at(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        at[i] = indexOfColumn(rows[i], leftCol, tw);
    // The box is one selection per row, each starting where the box is drawn
    // on its row: that is the row's box column (a full-width character is as
    // wide as two others). A start in the virtual space past the row's end
    // marks a row that does not reach the box.
    const int selections = int(SendScintilla(SCI_GETSELECTIONS));
    for (int n = 0; n < selections && selections == int(rows.size()); ++n) {
        const int anchorPos = int(SendScintilla(SCI_GETSELECTIONNANCHOR, n));
        const int caretPos = int(SendScintilla(SCI_GETSELECTIONNCARET, n));
        const int anchorSpace = int(SendScintilla(SCI_GETSELECTIONNANCHORVIRTUALSPACE, n));
        const int caretSpace = int(SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, n));
        const bool anchorFirst = anchorPos < caretPos || (anchorPos == caretPos && anchorSpace <= caretSpace);
        const int start = anchorFirst ? anchorPos : caretPos;
        const int i = int(SendScintilla(SCI_LINEFROMPOSITION, start)) - firstLine;
        if (i >= 0 && i < rows.size())
            at[i] = (anchorFirst ? anchorSpace : caretSpace) > 0
                        ? -1
                        : charCount(int(SendScintilla(SCI_POSITIONFROMLINE, firstLine + i)), start);
    }
    // Rows too short for the box take no part, also in the toggle decision, so
    // that toggling twice gives the text back.
    bool commented = true, any = false;
    for (int i = 0; i < rows.size(); ++i) {
        if (at[i] < 0)
            continue;
        any = true;
        int k = at[i];
        while (k < rows[i].size() &&
               (rows[i][k] == u' ' || rows[i][k] == u'\t' || rows[i][k] == QChar(0x3000)))
            ++k;
        if (!QStringView(rows[i]).mid(k).startsWith(kComment))
            commented = false;
    }
    if (!any)
        commented = false;
    const bool wrap = wrapped();
    for (int i = 0; i < rows.size(); ++i) {
        if (at[i] < 0)
            continue;
        QString& r = rows[i];
        if (wrap &&
            (SendScintilla(SCI_WRAPCOUNT, firstLine + i) > 1 || expandedLength(r, tw) + 2 >= m_wrapByte))
            continue;
        if (commented) {
            int k = at[i];
            while (k < r.size() && (r[k] == u' ' || r[k] == u'\t' || r[k] == QChar(0x3000)))
                ++k;
            if (QStringView(r).mid(k).startsWith(kComment))
                r.remove(k, 2);
        } else {
            r.insert(at[i], kComment);
        }
    }
    beginUndoAction();
    replaceLines(firstLine, lastLine, rows);
    endUndoAction();
    // The box stays on the same rows and columns.
    auto place = [&](int line, int col, int* pos, int* vs) {
        *pos = int(SendScintilla(SCI_FINDCOLUMN, line, col));
        *vs = std::max(0, col - int(SendScintilla(SCI_GETCOLUMN, *pos)));
    };
    int ap, av, cp, cv;
    place(aLine, aCol, &ap, &av);
    place(cLine, cCol, &cp, &cv);
    SendScintilla(SCI_SETRECTANGULARSELECTIONANCHOR, ap);
    SendScintilla(SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, av);
    SendScintilla(SCI_SETRECTANGULARSELECTIONCARET, cp);
    SendScintilla(SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, cv);
}

// ---------------------------------------------------------------- STATSPACK

bool TqzMemo::IsPhraseChar(QChar c) {
    const ushort u = c.unicode();
    return u == '(' || u == ')' || u == '-' || (u >= '1' && u <= '9') || (u >= 'A' && u <= 'Z') ||
           (u >= 'a' && u <= 'z');
}

QString TqzMemo::TokenStringStatsPack(const QString& line, int tokenStart, int tokenLength) {
    tokenStart = std::clamp(tokenStart, 0, int(line.size()));
    tokenLength = std::clamp(tokenLength, 0, int(line.size()) - tokenStart);
    int k = tokenStart + tokenLength;
    while (k < line.size()) {
        if (IsPhraseChar(line[k]) || (line[k] == u' ' && k + 1 < line.size() && IsPhraseChar(line[k + 1])))
            ++k;
        else
            break;
    }
    return line.left(k);
}

namespace {

// The plain token split: words, numbers and single symbols; blanks skipped.
QList<QPair<int, int>> plainTokens(const QString& line) {
    QList<QPair<int, int>> tokens;
    int i = 0;
    const int n = int(line.size());
    auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; };
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        int j = i + 1;
        if (isWord(line[i]))
            while (j < n && isWord(line[j]))
                ++j;
        tokens.append({i, j - i});
        i = j;
    }
    return tokens;
}

}  // namespace

void TqzMemo::SelectWordFromPosStatsPack(const QPoint& pos) {
    int row = 0, col = 0, index = 0;
    if (!PosToRowCol(pos, &row, &col, &index))
        return;
    // the whole logical line of the row and the point's offset in it
    const RowInfo r = rowInfo(row);
    const int lineStart = int(SendScintilla(SCI_POSITIONFROMLINE, r.line));
    const QString line = textRange(lineStart, int(SendScintilla(SCI_GETLINEENDPOSITION, r.line)));
    const int offset = charCount(lineStart, r.startPos) + index;
    for (const auto& t : plainTokens(line)) {
        if (t.first > offset)
            break;
        const QString phrase = TokenStringStatsPack(line, t.first, t.second);
        if (t.first + int(phrase.size()) - 1 >= offset) {
            const int length = int(phrase.size()) - (phrase.startsWith(u' ') ? 1 : 0);
            const int s = posAfterChars(lineStart, t.first);
            SendScintilla(SCI_SETSEL, s, posAfterChars(s, length));
            return;
        }
    }
}

void TqzMemo::SelectWordFromCaretStatsPack() {
    SelectWordFromPosStatsPack(CaretClientPos());
}

}  // namespace qzo::controls
