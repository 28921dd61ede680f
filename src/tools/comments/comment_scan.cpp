#include "tools/comments/comment_scan.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "sqltext/sql_lex.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::tools {

const QString kNoComment =
    QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::TfrmComment", "（コメントはありません）"));

QString NoCommentText() {
    return QCoreApplication::translate("qzo::tools::TfrmComment", kNoComment.toUtf8().constData());
}

bool ScanCommentLine(const QString& line, int& state) {
    if (state == csLine)
        state = csCode;
    // A q-literal carries its closing delimiter in the state's upper bits.
    QChar qClose(char16_t(state >> 8));
    state &= 0xFF;
    bool marked = false;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = line[i];
        const QChar next = i + 1 < n ? line[i + 1] : QChar();
        if (state == csQString) {
            if (ch == qClose && next == u'\'') {
                state = csCode;
                ++i;
            }
        } else if (ch == u'\'' && state == csCode && sqltext::sqllex::IsQQuoteStart(line, i)) {
            // The delimiter that opens the literal is passed over with the quote.
            qClose = sqltext::sqllex::QQuoteCloser(next);
            state = csQString;
            ++i;
        } else if (ch == u'\'') {
            if (state == csCode)
                state = csString;
            else if (state == csString)
                state = csCode;
        } else if (ch == u'"') {
            if (state == csCode)
                state = csQuoted;
            else if (state == csQuoted)
                state = csCode;
        } else if (ch == u'-' && state == csCode && next == u'-') {
            state = csLine;
            marked = true;
            ++i;
        } else if (ch == u'/' && state == csCode && next == u'*') {
            state = csBlock;
            marked = true;
            ++i;
        } else if (ch == u'*' && state == csBlock && next == u'/') {
            state = csCode;
            marked = true;
            ++i;
        }
    }
    if (state == csQString)
        state |= int(qClose.unicode()) << 8;
    return marked || state == csBlock;
}

bool CommentSourceSqlBinds(int dbVer) {
    return dbVer < app::release::kOracle12_1;
}

QString CommentSourceSql(int dbVer, const QString& owner, const QString& name, const QString& type) {
    if (CommentSourceSqlBinds(dbVer))
        return QStringLiteral("SELECT LINE, TEXT FROM ALL_SOURCE WHERE OWNER = :OWNER AND NAME = :NAME AND "
                              "TYPE = :TYPE ORDER BY LINE");
    return QStringLiteral("SELECT LINE, TEXT FROM ALL_SOURCE WHERE OWNER = ") + QuoteStr(owner) +
           QStringLiteral(" AND NAME = ") + QuoteStr(name) + QStringLiteral(" AND TYPE = ") + QuoteStr(type) +
           QStringLiteral(" ORDER BY LINE");
}

QList<TCommentRun> CommentRuns(const QString& text, int startState, int tabSize) {
    if (text == NoCommentText())
        return {{text, TCommentColor::Red}};
    const int tab = std::max(1, tabSize);
    QList<TCommentRun> runs;
    int column = 0;
    auto put = [&](QChar ch, TCommentColor color) {
        if (runs.isEmpty() || runs.back().color != color)
            runs.append({QString(), color});
        if (ch == u'\t') {
            const int blanks = tab - column % tab;
            runs.back().text += QString(blanks, u' ');
            column += blanks;
        } else {
            runs.back().text += ch;
            ++column;
        }
    };
    // A line that begins inside a block comment is green up to the "*/" that
    // closes it, as the scan of a block comment draws it; one that begins
    // inside a literal or a quoted name goes on in it up to its close, so
    // that a quote there closes it rather than opening another.
    QChar qClose(char16_t(startState >> 8));
    int state = startState & 0xFF;
    if (state == csLine)
        state = csCode;
    TCommentColor color = state == csBlock ? TCommentColor::Green : TCommentColor::Black;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text[i];
        if (ch == u'\r' || ch == u'\n')
            break;
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (state == csQString) {
            if (ch == qClose && next == u'\'') {
                put(ch, color);
                put(next, color);
                ++i;
                state = csCode;
                continue;
            }
        } else if (ch == u'\'' && state == csCode && sqltext::sqllex::IsQQuoteStart(text, i)) {
            qClose = sqltext::sqllex::QQuoteCloser(next);
            state = csQString;
            put(ch, color);
            put(next, color);
            ++i;
            continue;
        } else if (ch == u'\'' && (state == csCode || state == csString)) {
            state = state == csCode ? csString : csCode;
        } else if (ch == u'"' && (state == csCode || state == csQuoted)) {
            state = state == csCode ? csQuoted : csCode;
        } else if (state == csCode && ((ch == u'-' && next == u'-') || (ch == u'/' && next == u'*'))) {
            state = ch == u'-' ? csLine : csBlock;
            color = TCommentColor::Green;
            put(ch, color);
            put(next, color);
            ++i;
            continue;
        } else if (state == csBlock && ch == u'*' && next == u'/') {
            put(ch, color);
            put(next, color);
            ++i;
            state = csCode;
            color = TCommentColor::Black;
            continue;
        }
        put(ch, color);
    }
    return runs;
}

}  // namespace qzo::tools
