#include "tools/testdata/col_params.h"

#include <QCoreApplication>

namespace qzo::tools {

const std::array<const char*, kSetTypeCount> SetTypeNames = {
    QT_TRANSLATE_NOOP("qzo::tools::SetTypes", "未指定"),
    QT_TRANSLATE_NOOP("qzo::tools::SetTypes", "連番"),
    QT_TRANSLATE_NOOP("qzo::tools::SetTypes", "連番(日付)"),
    QT_TRANSLATE_NOOP("qzo::tools::SetTypes", "乱数値(数値)"),
    QT_TRANSLATE_NOOP("qzo::tools::SetTypes", "乱数値(文字)"),
    QT_TRANSLATE_NOOP("qzo::tools::SetTypes", "乱数値(日時)"),
    QT_TRANSLATE_NOOP("qzo::tools::SetTypes", "選択値"),
    QT_TRANSLATE_NOOP("qzo::tools::SetTypes", "固定値"),
    QT_TRANSLATE_NOOP("qzo::tools::SetTypes", "テンプレート"),
    QT_TRANSLATE_NOOP("qzo::tools::SetTypes", "リンクテーブル値"),
    QT_TRANSLATE_NOOP("qzo::tools::SetTypes", "親テーブル値"),
};

QString SetTypeName(TSetType kind) {
    return QCoreApplication::translate("qzo::tools::SetTypes", SetTypeNames.at(kind));
}

// clang-format off
const std::array<QString, 71> FullWidthChars = {
    QStringLiteral("０"), QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"), QStringLiteral("４"),
    QStringLiteral("５"), QStringLiteral("６"), QStringLiteral("７"), QStringLiteral("８"), QStringLiteral("９"),
    QStringLiteral("あ"), QStringLiteral("い"), QStringLiteral("う"), QStringLiteral("え"), QStringLiteral("お"),
    QStringLiteral("か"), QStringLiteral("き"), QStringLiteral("く"), QStringLiteral("け"), QStringLiteral("こ"),
    QStringLiteral("さ"), QStringLiteral("し"), QStringLiteral("す"), QStringLiteral("せ"), QStringLiteral("そ"),
    QStringLiteral("た"), QStringLiteral("ち"), QStringLiteral("つ"), QStringLiteral("て"), QStringLiteral("と"),
    QStringLiteral("な"), QStringLiteral("に"), QStringLiteral("ぬ"), QStringLiteral("ね"), QStringLiteral("の"),
    QStringLiteral("は"), QStringLiteral("ま"), QStringLiteral("や"), QStringLiteral("ら"), QStringLiteral("わ"),
    QStringLiteral("ア"), QStringLiteral("イ"), QStringLiteral("ウ"), QStringLiteral("エ"), QStringLiteral("オ"),
    QStringLiteral("カ"), QStringLiteral("キ"), QStringLiteral("ク"), QStringLiteral("ケ"), QStringLiteral("コ"),
    QStringLiteral("サ"), QStringLiteral("シ"), QStringLiteral("ス"), QStringLiteral("セ"), QStringLiteral("ソ"),
    QStringLiteral("タ"), QStringLiteral("チ"), QStringLiteral("ツ"), QStringLiteral("テ"), QStringLiteral("ト"),
    QStringLiteral("ナ"), QStringLiteral("ニ"), QStringLiteral("ヌ"), QStringLiteral("ネ"), QStringLiteral("ノ"),
    QStringLiteral("ハ"), QStringLiteral("マ"), QStringLiteral("ヤ"), QStringLiteral("ラ"), QStringLiteral("ワ"),
    QStringLiteral("\u3000"),
};
// clang-format on

const std::array<QString, 6> DomainSuffixes = {
    QStringLiteral(".com"),   QStringLiteral(".co.jp"), QStringLiteral(".ne.jp"),
    QStringLiteral(".ac.jp"), QStringLiteral(".jp"),    QStringLiteral(".net"),
};

bool IsDateTimeType(const QString& dataType) {
    return dataType == QLatin1String("DATE") || dataType.startsWith(QLatin1String("TIMESTAMP"));
}

bool IsNumberType(const QString& dataType) {
    // The binary floating-point types take numbers as NUMBER does; letters,
    // which a string rule would give them, fail every row.
    return dataType == QLatin1String("NUMBER") || dataType == QLatin1String("FLOAT") ||
           dataType == QLatin1String("BINARY_FLOAT") || dataType == QLatin1String("BINARY_DOUBLE");
}

bool IsIntervalType(const QString& dataType) {
    return dataType.startsWith(QLatin1String("INTERVAL "));
}

bool IsBinaryType(const QString& dataType) {
    return dataType == QLatin1String("RAW") || dataType == QLatin1String("LONG RAW") ||
           dataType == QLatin1String("BLOB");
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

}  // namespace qzo::tools
