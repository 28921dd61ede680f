// Find and replace of TqzMemo.
#include "controls/find_replace_dialogs.h"
#include "controls/memo.h"

#include "platform/dialogs.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>

using B = QsciScintillaBase;

namespace {

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// With line ends and blanks ignored, blanks in the search text are dropped and
// any run of blanks and line ends may stand between its characters.
QRegularExpression blankTolerantPattern(const QString& value, TSearchOptions options) {
    QStringList parts;
    for (QChar c : value)
        if (!c.isSpace())
            parts << QRegularExpression::escape(QString(c));
    QString pattern = parts.join(QStringLiteral("\\s*"));
    if (options.has(sfrWholeWord))
        pattern = QStringLiteral("(?<!\\w)") + pattern + QStringLiteral("(?!\\w)");
    QRegularExpression::PatternOptions po = QRegularExpression::UseUnicodePropertiesOption;
    if (!options.has(sfrMatchCase))
        po |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(pattern, po);
}

bool ignoresBlanks(TSearchOptions o) { return o.has(sfrIncludeCRLF) || o.has(sfrIncludeSpace); }

}  // namespace

bool TqzMemo::findFrom(const QString& value, TSearchOptions options, int from, bool down, int* mStart,
                       int* mEnd) const {
    if (value.isEmpty())
        return false;
    const int len = docLength();
    from = std::clamp(from, 0, len);
    if (ignoresBlanks(options)) {
        const QRegularExpression re = blankTolerantPattern(value, options);
        if (re.pattern().isEmpty())
            return false;
        if (down) {
            const QString tail = textRange(from, len);
            const auto m = re.match(tail);
            if (!m.hasMatch())
                return false;
            *mStart = posAfterChars(from, int(m.capturedStart()));
            *mEnd = posAfterChars(from, int(m.capturedEnd()));
            return true;
        }
        const QString head = textRange(0, from);
        qsizetype s = -1, e = -1;
        auto it = re.globalMatch(head);
        while (it.hasNext()) {
            const auto m = it.next();
            s = m.capturedStart();
            e = m.capturedEnd();
        }
        if (s < 0)
            return false;
        *mStart = posAfterChars(0, int(s));
        *mEnd = posAfterChars(0, int(e));
        return true;
    }
    int flags = 0;
    if (options.has(sfrMatchCase))
        flags |= SCFIND_MATCHCASE;
    if (options.has(sfrWholeWord))
        flags |= SCFIND_WHOLEWORD;
    const QByteArray needle = value.toUtf8();
    SendScintilla(SCI_SETSEARCHFLAGS, flags);
    SendScintilla(SCI_SETTARGETSTART, from);
    SendScintilla(SCI_SETTARGETEND, down ? len : 0);
    const int found = int(SendScintilla(SCI_SEARCHINTARGET, needle.size(), needle.constData()));
    if (found < 0)
        return false;
    *mStart = found;
    *mEnd = int(SendScintilla(SCI_GETTARGETEND));
    return true;
}

bool TqzMemo::Search(const QString& value, TSearchOptions options) {
    const int a = int(SendScintilla(SCI_GETANCHOR));
    const int c = int(SendScintilla(SCI_GETCURRENTPOS));
    const bool down = options.has(sfrDown);
    int s = 0, e = 0;
    if (!findFrom(value, options, down ? std::max(a, c) : std::min(a, c), down, &s, &e))
        return false;
    selectRange(s, e);
    ScrollCaret();
    return true;
}

void TqzMemo::showNotFound() {
    if (!NotFindMsg)
        return;
    qzo::platform::MessageRequest request;
    request.caption = QGuiApplication::applicationDisplayName();
    request.text = QStringLiteral("検索文字列  「") + SearchValue + QStringLiteral("」\r\nは見つかりませんでした。");
    request.flags = qzo::platform::mb::OK;
    qzo::platform::showMessage(request);
}

// A failed search tries once more from the other end of the text. The trial
// runs on the text without touching the caret, so the editor stays as it was
// when the text has no match at all.
bool TqzMemo::wrapAround(bool down) {
    int s = 0, e = 0;
    if (!findFrom(SearchValue, SearchOptions, down ? 0 : docLength(), down, &s, &e)) {
        showNotFound();
        return false;
    }
    SendScintilla(SCI_SETEMPTYSELECTION, down ? 0 : docLength());
    return true;
}

int TqzMemo::NextSearch() {
    SearchOptions.include(sfrDown);
    if (Search(SearchValue, SearchOptions))
        return 6;
    if (SearchValue.isEmpty())
        return 7;
    if (Research) {
        if (!wrapAround(true))
            return 7;
        return Search(SearchValue, SearchOptions) ? 6 : 7;
    }
    showNotFound();
    return 7;
}

int TqzMemo::PrevSearch() {
    SearchOptions.exclude(sfrDown);
    if (Search(SearchValue, SearchOptions))
        return 6;
    if (SearchValue.isEmpty())
        return 7;
    if (Research) {
        if (!wrapAround(false))
            return 7;
        return Search(SearchValue, SearchOptions) ? 6 : 7;
    }
    showNotFound();
    return 7;
}

void TqzMemo::ClearSearch(bool i_bSearchValCrear) {
    SetHitText(QString());
    CleanSelection();
    if (i_bSearchValCrear)
        SearchValue.clear();
}

void TqzMemo::ShowSearchDialog() {
    const QString remembered = SearchValue;
    const bool hadSelection = hasSelectedText();
    const int selStart = std::min<int>(int(SendScintilla(SCI_GETANCHOR)), int(SendScintilla(SCI_GETCURRENTPOS)));
    if (hadSelection)
        SearchValue = selectedText();
    QString text = SearchValue;
    TSearchOptions options;
    bool notFindMsg = NotFindMsg, research = Research;
    if (!TfrmEditSearch::Execute(text, options, notFindMsg, research, this)) {
        SearchValue = remembered;
        return;
    }
    SearchValue = text;
    NotFindMsg = notFindMsg;
    Research = research;
    ClearSearch(false);
    if (!options.has(sfrMatchCase) && !options.has(sfrWholeWord))
        SetHitText(SearchValue);
    bool found = Search(SearchValue, options);
    // Clearing the selection put the caret before the current match, so the
    // first search found that match again: look for the next one.
    if (found && options.has(sfrDown) && SearchValue == remembered && hadSelection &&
        std::min<int>(int(SendScintilla(SCI_GETANCHOR)), int(SendScintilla(SCI_GETCURRENTPOS))) == selStart)
        found = Search(SearchValue, options);
    SearchOptions = options;
    if (!found) {
        if (Research) {
            if (wrapAround(options.has(sfrDown)))
                Search(SearchValue, SearchOptions);
        } else {
            showNotFound();
        }
    }
}

void TqzMemo::replaceCurrent() {
    const int a = int(SendScintilla(SCI_GETANCHOR));
    const int c = int(SendScintilla(SCI_GETCURRENTPOS));
    const int start = std::min(a, c);
    const QByteArray bytes = ReplaceValue.toUtf8();
    SendScintilla(SCI_REPLACESEL, bytes.constData());
    const int end = start + int(bytes.size());
    // the inserted text is selected, the caret at its start
    SendScintilla(SCI_SETSEL, end, start);
}

int TqzMemo::ReplaceAll(const QString& value, const QString& replacement, TSearchOptions options) {
    if (value.isEmpty() || isReadOnly())
        return 0;
    WaitCursor wait;
    BeginUpdate();
    beginUndoAction();
    int count = 0;
    int lastStart = -1, lastEnd = -1;
    if (!ignoresBlanks(options)) {
        // Find every match on the unchanged text, then put the new text in with
        // one replacement: editing match by match costs time per line of text.
        int flags = 0;
        if (options.has(sfrMatchCase))
            flags |= SCFIND_MATCHCASE;
        if (options.has(sfrWholeWord))
            flags |= SCFIND_WHOLEWORD;
        const QByteArray needle = value.toUtf8();
        const QByteArray repl = replacement.toUtf8();
        SendScintilla(SCI_SETSEARCHFLAGS, flags);
        const int len = docLength();
        QList<QPair<int, int>> matches;
        int pos = 0;
        while (pos < len) {
            SendScintilla(SCI_SETTARGETSTART, pos);
            SendScintilla(SCI_SETTARGETEND, len);
            const int found = int(SendScintilla(SCI_SEARCHINTARGET, needle.size(), needle.constData()));
            if (found < 0)
                break;
            const int end = int(SendScintilla(SCI_GETTARGETEND));
            matches.append({found, end});
            pos = std::max(end, found + 1);
        }
        if (!matches.isEmpty()) {
            const int from = matches.first().first, to = matches.last().second;
            const char* doc = reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, from, to - from));
            QByteArray out;
            out.reserve((to - from) + matches.size() * (repl.size() - needle.size()) + 16);
            int at = from;
            for (const auto& m : matches) {
                out.append(doc + (at - from), m.first - at);
                out.append(repl);
                at = m.second;
            }
            SendScintilla(SCI_SETTARGETSTART, from);
            SendScintilla(SCI_SETTARGETEND, to);
            SendScintilla(SCI_REPLACETARGET, out.size(), out.constData());
            count = int(matches.size());
            lastEnd = from + int(out.size());
            lastStart = lastEnd - int(repl.size());
        }
    } else {
        SendScintilla(SCI_SETEMPTYSELECTION, 0);
        const QString saved = ReplaceValue;
        ReplaceValue = replacement;
        options.include(sfrDown);
        while (Search(value, options)) {
            replaceCurrent();
            ++count;
        }
        ReplaceValue = saved;
    }
    endUndoAction();
    if (lastStart >= 0)
        SendScintilla(SCI_SETSEL, lastEnd, lastStart);
    EndUpdate();
    return count;
}

void TqzMemo::ShowReplaceDialog() {
    SearchOptions = TSearchOptions{sfrDown};
    ReplaceValue.clear();
    bool initial = true;
    const QString remembered = SearchValue;
    if (hasSelectedText())
        SearchValue = selectedText();
    for (;;) {
        QString text = SearchValue, replacement = ReplaceValue;
        TSearchOptions options = SearchOptions;
        bool notFindMsg = NotFindMsg, research = Research;
        if (!TfrmEditReplace::Execute(text, replacement, options, notFindMsg, research, this)) {
            if (initial)
                SearchValue = remembered;
            return;
        }
        SearchValue = text;
        ReplaceValue = replacement;
        SearchOptions = options;
        NotFindMsg = notFindMsg;
        Research = research;
        SetHitText(options.has(sfrMatchCase) || options.has(sfrWholeWord) ? QString() : SearchValue);

        if (options.has(sfrReplaceAll)) {
            const int count = ReplaceAll(SearchValue, ReplaceValue, SearchOptions);
            if (count == 0)
                showNotFound();
            ClearSearch(false);
            return;
        }
        if (options.has(sfrReplace)) {
            if (isReadOnly())
                return;
            if (initial && !hasSelectedText()) {
                if (NextSearch() == 7)
                    return;
                initial = false;
            }
            replaceCurrent();
            if (Search(SearchValue, SearchOptions))
                continue;
            if (!Research) {
                showNotFound();
                return;
            }
            if (!wrapAround(SearchOptions.has(sfrDown)) || !Search(SearchValue, SearchOptions))
                return;
            continue;
        }
        if ((options.has(sfrDown) ? NextSearch() : PrevSearch()) == 6)
            initial = false;
    }
}
