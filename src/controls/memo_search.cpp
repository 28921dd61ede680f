// Find and replace of TqzMemo.
#include "controls/find_replace_dialogs.h"
#include "controls/memo.h"

#include "app/text_services.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sqltext/sql_lex.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

using namespace qzo::app;

namespace qzo::controls {

using B = QsciScintillaBase;
using qzo::platform::WaitCursor;

namespace {

bool ignoresBlanks(TSearchOptions o) {
    return o.has(sfrIncludeCRLF) || o.has(sfrIncludeSpace);
}

// The editor component folds the case of ASCII letters only: ignoring case, a
// full-width or accented letter of the search text would never meet its other
// case. Such a search, and one ignoring blanks, runs on the text itself.
bool searchesByPattern(const QString& value, TSearchOptions options) {
    if (ignoresBlanks(options))
        return true;
    return !options.has(sfrMatchCase) &&
           std::any_of(value.begin(), value.end(), [](QChar c) { return c.unicode() > 0x7F; });
}

// With line ends and blanks ignored, blanks in the search text are dropped and
// any run of blanks and line ends may stand between its characters; a
// character beyond 16 bits stays whole.
QRegularExpression searchPattern(const QString& value, TSearchOptions options) {
    QString pattern;
    if (ignoresBlanks(options)) {
        QStringList parts;
        for (qsizetype i = 0; i < value.size();) {
            const qsizetype n =
                value.at(i).isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate() ? 2
                                                                                                          : 1;
            const QString one = value.mid(i, n);
            i += n;
            if (!one.at(0).isSpace())
                parts << QRegularExpression::escape(one);
        }
        pattern = parts.join(QStringLiteral("\\s*"));
    } else {
        pattern = QRegularExpression::escape(value);
    }
    // "$" and "#" belong to an Oracle name as letters do
    if (!pattern.isEmpty() && options.has(sfrWholeWord))
        pattern = QStringLiteral("(?<![\\w$#])") + pattern + QStringLiteral("(?![\\w$#])");
    QRegularExpression::PatternOptions po = QRegularExpression::UseUnicodePropertiesOption;
    if (!options.has(sfrMatchCase))
        po |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(pattern, po);
}

}  // namespace

bool TqzMemo::findFrom(const QString& value, TSearchOptions options, int from, bool down, int* mStart,
                       int* mEnd) const {
    if (value.isEmpty())
        return false;
    const int len = docLength();
    from = std::clamp(from, 0, len);
    if (searchesByPattern(value, options)) {
        const QRegularExpression re = searchPattern(value, options);
        if (re.pattern().isEmpty())
            return false;
        // The whole text is matched, so that a whole word is told by the
        // characters on both sides of the caret.
        const QString all = textRange(0, len);
        const qsizetype at = charCount(0, from);
        qsizetype s = -1, e = -1;
        if (down) {
            const auto m = re.match(all, at);
            if (m.hasMatch()) {
                s = m.capturedStart();
                e = m.capturedEnd();
            }
        } else {
            auto it = re.globalMatch(all);
            while (it.hasNext()) {
                const auto m = it.next();
                if (m.capturedEnd() > at)
                    break;
                s = m.capturedStart();
                e = m.capturedEnd();
            }
        }
        if (s < 0)
            return false;
        *mStart = posAfterChars(0, int(s));
        *mEnd = posAfterChars(0, int(e));
        return true;
    }
    const int flags = options.has(sfrMatchCase) ? SCFIND_MATCHCASE : 0;
    const int found =
        searchInTarget(value.toUtf8(), flags, options.has(sfrWholeWord), from, down ? len : 0, mEnd);
    if (found < 0)
        return false;
    *mStart = found;
    return true;
}

// The component's own whole-word test takes "$" and "#" for word ends, which
// would find EMP inside EMP$HIST: the word ends are tested here, with the
// characters of a name.
int TqzMemo::searchInTarget(const QByteArray& needle, int flags, bool wholeWord, int from, int to,
                            int* end) const {
    SendScintilla(SCI_SETSEARCHFLAGS, flags);
    for (;;) {
        SendScintilla(SCI_SETTARGETSTART, from);
        SendScintilla(SCI_SETTARGETEND, to);
        const int found = int(SendScintilla(SCI_SEARCHINTARGET, needle.size(), needle.constData()));
        if (found < 0)
            return -1;
        *end = int(SendScintilla(SCI_GETTARGETEND));
        if (!wholeWord || standsAsWord(found, *end))
            return found;
        from = int(SendScintilla(to >= from ? SCI_POSITIONAFTER : SCI_POSITIONBEFORE, found));
        if (from == found)
            return -1;
    }
}

bool TqzMemo::standsAsWord(int start, int end) const {
    auto isWord = [](const QString& c) {
        return !c.isEmpty() && (c.size() == 1 ? sqltext::sqllex::IsWordChar(c[0])
                                              : QChar::isLetterOrNumber(c.toUcs4().value(0)));
    };
    const int before = int(SendScintilla(SCI_POSITIONBEFORE, start));
    const int after = int(SendScintilla(SCI_POSITIONAFTER, end));
    return !isWord(textRange(before, start)) && !isWord(textRange(end, after));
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
    request.text = tr("検索文字列  「%1」\r\nは見つかりませんでした。").arg(SearchValue);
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
    const int selStart =
        std::min<int>(int(SendScintilla(SCI_GETANCHOR)), int(SendScintilla(SCI_GETCURRENTPOS)));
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
    QPointer<TqzMemo> self(this);
    // The matches are gathered on the unchanged text and the new text goes in
    // with one replacement: editing match by match costs time per line of text.
    // Esc stops the gathering; what was found until then is replaced. The text
    // stays read-only meanwhile, since the Esc test lets other input through.
    QElapsedTimer sinceCheck;
    auto escape = [&] {
        if (sinceCheck.isValid() && sinceCheck.elapsed() < 50)
            return false;
        setReadOnly(true);
        const bool pressed = IsEscapePressed();
        if (!self)
            return true;
        setReadOnly(false);
        sinceCheck.start();
        return pressed;
    };
    int count = 0;
    int from = 0, to = 0;  // the replaced span (QScintilla positions), from the first match to the last
    QByteArray out;        // and what takes its place
    if (!searchesByPattern(value, options)) {
        const int flags = options.has(sfrMatchCase) ? SCFIND_MATCHCASE : 0;
        const QByteArray needle = value.toUtf8();
        QList<QPair<int, int>> matches;
        int pos = 0;
        while (!escape()) {
            const int len = docLength();
            if (pos >= len)
                break;
            int end = 0;
            const int found = searchInTarget(needle, flags, options.has(sfrWholeWord), pos, len, &end);
            if (found < 0)
                break;
            matches.append({found, end});
            pos = std::max(end, found + 1);
        }
        if (!self)
            return 0;
        if (!matches.isEmpty()) {
            count = int(matches.size());
            from = matches.first().first;
            to = matches.last().second;
            const char* doc =
                reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, from, to - from));
            const QByteArray repl = replacement.toUtf8();
            out.reserve((to - from) + matches.size() * (repl.size() - needle.size()) + 16);
            int at = from;
            for (const auto& m : matches) {
                out.append(doc + (at - from), m.first - at);
                out.append(repl);
                at = m.second;
            }
        }
    } else {
        const QRegularExpression re = searchPattern(value, options);
        const QString all = text();
        if (!re.pattern().isEmpty()) {
            QList<QPair<qsizetype, qsizetype>> found;  // UTF-16 offsets
            auto it = re.globalMatch(all);
            while (!escape() && it.hasNext()) {
                const auto m = it.next();
                if (m.capturedLength() == 0)
                    continue;
                found.append({m.capturedStart(), m.capturedEnd()});
            }
            if (!self)
                return 0;
            if (!found.isEmpty()) {
                QString newText;
                qsizetype at = found.first().first;
                for (const auto& m : found) {
                    newText += QStringView(all).mid(at, m.first - at);
                    newText += replacement;
                    at = m.second;
                }
                out = newText.toUtf8();
                count = int(found.size());
                from = posAfterChars(0, int(found.first().first));
                to = posAfterChars(0, int(found.last().second));
            }
        }
    }
    if (count == 0)
        return 0;
    BeginUpdate();
    beginUndoAction();
    SendScintilla(SCI_SETTARGETSTART, from);
    SendScintilla(SCI_SETTARGETEND, to);
    SendScintilla(SCI_REPLACETARGET, out.size(), out.constData());
    endUndoAction();
    // the last replacement is selected, the caret at its start
    const int lastEnd = from + int(out.size());
    SendScintilla(SCI_SETSEL, lastEnd, lastEnd - int(replacement.toUtf8().size()));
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
            // A read-only text is not changed; saying "not found" would be untrue.
            if (isReadOnly())
                return;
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

}  // namespace qzo::controls
