#pragma once
// Colouring of SQL text in TqzMemo: "--" line comments, "/* */" comments,
// single-quoted strings and q-quoted ones (q'[...]', also over lines), numbers, symbols and the reserved
// words of the list. When the first word of the list contains "QZSTS" a word is reserved when its STATSPACK
// phrase (the row's text up to it, the word and the run of phrase characters after it) is in the list with
// the QZSTS prefix.

#include <Qsci/qscilexercustom.h>

#include <QByteArray>
#include <QSet>
#include <QStringList>

namespace qzo::controls {

class TqzMemoLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    enum Style { Default = 0, Comment = 1, BlockComment = 2, Str = 3, Symbol = 4, Int = 5, Reserve = 6 };

    explicit TqzMemoLexer(QObject* parent = nullptr);

    const char* language() const override { return "SQL"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;

    void setReserveWordList(const QStringList& words);
    // The first bracket pair: the text from left to right is drawn in the
    // bracket colour ("/*" and "*/" unless set otherwise).
    void setBracketPair(const QString& left, const QString& right);
    const QStringList& reserveWordList() const { return m_words; }

private:
    QStringList m_words;
    QSet<QByteArray> m_set;  // upper-cased UTF-8
    bool m_phraseMode = false;
    QByteArray m_left = "/*";  // UTF-8
    QByteArray m_right = "*/";
};

}  // namespace qzo::controls
