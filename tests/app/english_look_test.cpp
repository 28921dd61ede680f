// How the English interface reads where a Japanese text counts things: a
// Japanese counter (個, 件, ファイル) reads the same for one thing and for many,
// while an English noun after the number does not, so "1 objects were dropped"
// reached the user whenever one object was counted.

#include "support/source_path.h"
#include "support/translation_messages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The numbered arguments of `source` that count things: those followed by a
// counter word.
QSet<QString> CountingArguments(const QString& source) {
    static const QRegularExpression counted(QStringLiteral("%(\\d)\\s*(?:個|件|ファイル|つ)"));
    QSet<QString> found;
    for (const auto& m : counted.globalMatch(source))
        found.insert(m.captured(1));
    return found;
}

// The translation as the user sees it when every counting argument is one (the
// other arguments stand as X).
QString WithCountOfOne(QString translation, const QSet<QString>& counting) {
    static const QRegularExpression argument(QStringLiteral("%(\\d)"));
    QString shown;
    qsizetype from = 0;
    for (const auto& m : argument.globalMatch(translation)) {
        shown += translation.mid(from, m.capturedStart() - from);
        shown += counting.contains(m.captured(1)) ? QStringLiteral("1") : QStringLiteral("X");
        from = m.capturedEnd();
    }
    return shown + translation.mid(from);
}

// "1 objects", "1 of 1 files": a plural noun after a count of one (verbs in -s
// after the number, as in "1 is", are not nouns).
bool ReadsPluralForOne(const QString& shown) {
    static const QRegularExpression plural(QStringLiteral(
        "(?<![\\w.,])1 (?:of (?:the )?1 )?(?!(?:was|is|has|does|this|its|as)\\b)[A-Za-z]+s\\b"));
    return plural.match(shown).hasMatch();
}

TEST(EnglishLook, ThePluralTestCatchesOnlyPluralNounsAfterOne) {
    const struct {
        const char* shown;
        bool plural;
    } cases[] = {
        {"Dropping the objects was stopped. 1 objects were dropped.", true},
        {"1 of 1 objects selected.", true},
        {"( 1 errors occurred )", true},
        {"1 of 1 files done", true},
        {"Objects dropped: 1.", false},
        {"Files done: 1 of 1", false},
        {"Line 1 is too long.", false},
        {"1.5 rows", false},
        {"Rows committed: 1 (elapsed: X)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadsPluralForOne(QString::fromUtf8(c.shown)), c.plural) << c.shown;
}

TEST(EnglishLook, CountsOfOneReadRightInEnglish) {
    const QString path =
        qzo::test::SourceFolderOf(__FILE__) + QStringLiteral("/../../translations/qzo_en.ts");
    QString error;
    const QList<qzo::test::TranslationMessage> messages = qzo::test::ReadTranslationMessages(path, error);
    ASSERT_TRUE(error.isEmpty()) << path.toStdString() << ": " << error.toStdString();
    QStringList wrong;
    int counting = 0;
    for (const qzo::test::TranslationMessage& m : messages) {
        const QSet<QString> counted = CountingArguments(m.source);
        if (counted.isEmpty())
            continue;
        ++counting;
        const QString shown = WithCountOfOne(m.translation, counted);
        if (ReadsPluralForOne(shown))
            wrong << m.context + QStringLiteral(": ") + shown.simplified();
    }
    // the counting texts are there to be looked at (a changed file layout would
    // otherwise pass unseen)
    EXPECT_GT(counting, 10);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
