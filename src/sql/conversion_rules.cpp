/*
 * Converts between SQL lines and source lines and keeps the user rules in the settings. The
 * conversion functions work on plain values without any widget: a text is split by
 * ConversionLines(), each line is wrapped or unwrapped and run through the escape pairs of the
 * rule, and the result is joined with CR LF. The caller passes on whether the text ended with a
 * break, because splitting drops that information. The settings functions open and close their key
 * around each access to the registry object they share.
 */
#include "sql/conversion_rules.h"

#include "app/qz_registry.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::sql {

namespace {

const QString kRuleEditorKey = kQzRegKey + QStringLiteral("\\EDITOR");

// The second pair defaults to empty texts and the third stays empty; ApplyPairs() skips such
// pairs.
TRuleDetails Rule(const char* name, const char* rowSt, const char* rowEd, const char* strChar, bool head,
                  const char* b1, const char* a1, const char* b2 = "", const char* a2 = "") {
    TRuleDetails r;
    r.sRuleNm = QString::fromUtf8(name);
    r.sRowSt = QString::fromUtf8(rowSt);
    r.sRowEd = QString::fromUtf8(rowEd);
    r.sStrChar = QString::fromUtf8(strChar);
    r.bHdSpaceOn = head;
    r.sBefore1 = QString::fromUtf8(b1);
    r.sAfter1 = QString::fromUtf8(a1);
    r.sBefore2 = QString::fromUtf8(b2);
    r.sAfter2 = QString::fromUtf8(a2);
    return r;
}

// Escapes of the C family: backslash first, so the added backslashes stay single.
TRuleDetails CRule(const char* name, const char* rowSt, const char* rowEd, bool head) {
    // Example: the SQL text \" first becomes \\" and then \\\". With the pairs swapped, the
    // backslash added for the quote would be doubled too, and the quote would end the literal.
    return Rule(name, rowSt, rowEd, "\"", head, "\\", "\\\\", "\"", "\\\"");
}

// The scripting languages read variables out of a double-quoted string: PHP
// takes the "$SESSION" of "V$SESSION" for one, and Ruby "#{", "#$" and "#@"
// for an interpolation, so the program would send other SQL than the line. The
// one more escape keeps those characters. Perl reads both "$" and "@" ("EMP@REMOTE"),
// which is one escape more than a rule holds: its strings are single-quoted,
// where only the backslash and the quote are read.
TRuleDetails ScriptRule(const char* name, const char* rowSt, const char* rowEd, const char* sign) {
    TRuleDetails r = CRule(name, rowSt, rowEd, true);
    // As the third pair it runs after the backslashes were doubled, so its own backslash stays
    // single: for PHP, V$SESSION becomes V\$SESSION.
    r.sBefore3 = QString::fromUtf8(sign);
    r.sAfter3 = QLatin1Char('\\') + r.sBefore3;
    return r;
}
TRuleDetails SingleQuotedScriptRule(const char* name, const char* rowSt, const char* rowEd) {
    return Rule(name, rowSt, rowEd, "'", true, "\\", "\\\\", "'", "\\'");
}

// Applies the pairs one after another to the whole line, in the same order both ways, so a later
// pair sees the result of the earlier ones. Undoing \\\" with the C pairs gives \\" and then \",
// the text it came from.
void ApplyPairs(QString& line, const TRuleDetails& r, bool forward) {
    const std::array<std::pair<const QString*, const QString*>, 3> pairs{
        {{&r.sBefore1, &r.sAfter1}, {&r.sBefore2, &r.sAfter2}, {&r.sBefore3, &r.sAfter3}}};
    for (const auto& [before, after] : pairs) {
        if (before->isEmpty() && after->isEmpty())
            continue;
        const QString& from = forward ? *before : *after;
        const QString& to = forward ? *after : *before;
        // An empty search text would make QString::replace() insert the other text around every
        // character. A pair with an empty after text therefore deletes its before text on the way
        // to source and does nothing on the way back.
        if (!from.isEmpty())
            line.replace(from, to);
    }
}

QString SlotKey(int n) {
    return kRuleEditorKey + QStringLiteral("\\USER_RULE") + QString::number(n);
}

}  // namespace

// The position of a rule is its identity: the panel finds it by index and stores that index in the
// settings, so reordering would make a saved choice point to another rule. If kBuiltinRuleCount is
// raised without a new entry, the array is filled up with empty rules and still compiles.
const std::array<TRuleDetails, kBuiltinRuleCount>& BuiltinRules() {
    // The names are shown through the translation (the list is read by index).
    // clang-format off
    static const std::array<TRuleDetails, kBuiltinRuleCount> rules{
        CRule(QT_TRANSLATE_NOOP("qzo::sql::TConvertPanel", "Java、C++"),               "sql = sql + ", ";",  true),
        CRule(QT_TRANSLATE_NOOP("qzo::sql::TConvertPanel", "Java（StringBuilder）"),   "sb.Append(",   ");", false),
        Rule ("VB.net",                  "sql = sql & ", "",   "\"", true,  "\"", "\"\""),
        Rule (QT_TRANSLATE_NOOP("qzo::sql::TConvertPanel", "VB.net（StringBuilder）"), "sb.Append(",   ")",  "\"", false, "\"", "\"\""),
        CRule("C#",                      "sql = sql + ", ";",  true),
        CRule(QT_TRANSLATE_NOOP("qzo::sql::TConvertPanel", "C#（StringBuilder）"),     "sb.Append(",   ");", false),
        Rule (QT_TRANSLATE_NOOP("qzo::sql::TConvertPanel", "Delphi、Pascal"),          "sql := sql + ", ";", "'",  true,  "'", "''"),
        Rule (QT_TRANSLATE_NOOP("qzo::sql::TConvertPanel", "Delphi（TString）"),       "sb.Add(",      ");", "'",  false, "'", "''"),
        ScriptRule("Ruby",               "sql = sql + ", "",   "#"),
        SingleQuotedScriptRule("Perl",   "$sql = $sql . ", ";"),
        ScriptRule("PHP",                "$sql = $sql . ", ";", "$"),
    };
    // clang-format on
    return rules;
}

QStringList ConversionLines(const QString& text) {
    // CR LF stands first in the pattern so that it counts as one break; matched singly it would
    // yield an extra empty line. "a\r\nb\r\n" splits into a, b and an empty text, which is then
    // removed. An empty text gives one empty line, not none.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (EndsWithLineBreak(text))
        lines.removeLast();
    return lines;
}

bool EndsWithLineBreak(const QString& text) {
    return text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'));
}

QString SqlToSource(const QStringList& lines, const TRuleDetails& rule, bool endsWithLineBreak) {
    QString head;
    // The literals hold no line breaks, so without a blank the last word of one line would run
    // into the first of the next. One line without a blank is enough to give all lines the extra
    // one, which keeps their relative indentation: "select 1" and " from t" become " select 1" and
    // "  from t".
    if (rule.bHdSpaceOn)
        for (const QString& line : lines)
            if (!line.startsWith(QLatin1Char(' '))) {
                head = QStringLiteral(" ");
                break;
            }
    QStringList out;
    for (QString line : lines) {
        // Only the SQL text is escaped, before it is wrapped, so the delimiters and the row texts
        // go out as the rule has them.
        ApplyPairs(line, rule, true);
        out << rule.sRowSt + rule.sStrChar + head + line + rule.sStrChar + rule.sRowEd;
    }
    QString result = out.join(QStringLiteral("\r\n"));
    if (endsWithLineBreak)
        result += QStringLiteral("\r\n");
    return result;
}

QString SourceToSql(const QStringList& lines, const TRuleDetails& rule, bool endsWithLineBreak) {
    QStringList out;
    for (QString line : lines) {
        // The delimiters go before the escapes are undone: a line that ends with
        // a backslash ends with an escaped one, which would otherwise take the
        // closing quote for an escaped one and lose itself.
        if (!rule.sStrChar.isEmpty()) {
            // For sql = sql + "a = \"b\""; the first cut leaves a = \"b\""; and the second a =
            // \"b\", which is then undone to a = "b". A line without a delimiter is kept whole,
            // and one with a single delimiter keeps what follows it. A head blank stays in the
            // SQL, so a later output finds every such line already starting with a blank.
            const int first = line.indexOf(rule.sStrChar);
            if (first >= 0)
                line = line.mid(first + rule.sStrChar.size());
            const int last = line.lastIndexOf(rule.sStrChar);
            if (last >= 0)
                line = line.left(last);
        }
        ApplyPairs(line, rule, false);
        out << line;
    }
    QString result = out.join(QStringLiteral("\r\n"));
    if (endsWithLineBreak)
        result += QStringLiteral("\r\n");
    return result;
}

TLineSel WidenToWholeLines(const QStringList& lines, TLineSel sel) {
    sel.startIndex = 0;
    const bool endsWithBreak = sel.endIndex == 0 && sel.endLine > sel.startLine;
    if (!endsWithBreak && sel.endLine >= 0 && sel.endLine < lines.size())
        sel.endIndex = int(lines.at(sel.endLine).size());
    return sel;
}

TRuleInf LoadUserRules() {
    TRuleInf inf;
    TqzRegistry& reg = qzRegistry();
    for (int n = 0; n < kUserRuleCount; ++n) {
        TRuleDetails& d = inf.wRuleDtl[size_t(n)];
        // A slot whose key cannot be opened keeps its default values; its empty name makes it
        // count as free.
        if (!reg.OpenKey(SlotKey(n), true))
            continue;
        // The value names are the storage format and must match those in SaveUserRules(); a name
        // changed on one side only would make stored rules read as empty.
        d.sRuleNm = reg.GetString(QStringLiteral("RuleNm"), {});
        d.sRowSt = reg.GetString(QStringLiteral("RowSt"), {});
        d.sRowEd = reg.GetString(QStringLiteral("RowEd"), {});
        d.sStrChar = reg.GetString(QStringLiteral("StrChar"), {});
        d.bHdSpaceOn = reg.GetBool(QStringLiteral("HdSpaceOn"), false);
        d.sBefore1 = reg.GetString(QStringLiteral("Before1"), {});
        d.sAfter1 = reg.GetString(QStringLiteral("After1"), {});
        d.sBefore2 = reg.GetString(QStringLiteral("Before2"), {});
        d.sAfter2 = reg.GetString(QStringLiteral("After2"), {});
        d.sBefore3 = reg.GetString(QStringLiteral("Before3"), {});
        d.sAfter3 = reg.GetString(QStringLiteral("After3"), {});
        reg.CloseKey();
    }
    inf.iItemIndex = LoadRuleIndex();
    return inf;
}

// Writes all slots, the free ones too, so that a deleted rule is overwritten with empty values.
// iItemIndex is not written here; SaveRuleIndex() does that.
void SaveUserRules(const TRuleInf& inf) {
    TqzRegistry& reg = qzRegistry();
    for (int n = 0; n < kUserRuleCount; ++n) {
        const TRuleDetails& d = inf.wRuleDtl[size_t(n)];
        if (!reg.OpenKey(SlotKey(n), true))
            continue;
        reg.WriteString(QStringLiteral("RuleNm"), d.sRuleNm);
        reg.WriteString(QStringLiteral("RowSt"), d.sRowSt);
        reg.WriteString(QStringLiteral("RowEd"), d.sRowEd);
        reg.WriteString(QStringLiteral("StrChar"), d.sStrChar);
        reg.WriteBool(QStringLiteral("HdSpaceOn"), d.bHdSpaceOn);
        reg.WriteString(QStringLiteral("Before1"), d.sBefore1);
        reg.WriteString(QStringLiteral("After1"), d.sAfter1);
        reg.WriteString(QStringLiteral("Before2"), d.sBefore2);
        reg.WriteString(QStringLiteral("After2"), d.sAfter2);
        reg.WriteString(QStringLiteral("Before3"), d.sBefore3);
        reg.WriteString(QStringLiteral("After3"), d.sAfter3);
        reg.CloseKey();
    }
}

// Gives 0, the first built-in rule, when the key cannot be opened or holds no index. The value is
// not checked against the list; TConvertPanel::Load() does that once it knows how many entries
// there are.
int LoadRuleIndex() {
    TqzRegistry& reg = qzRegistry();
    int index = 0;
    if (reg.OpenKey(kRuleEditorKey, true)) {
        index = reg.GetInteger(QStringLiteral("ItemIndex"), 0);
        reg.CloseKey();
    }
    return index;
}

void SaveRuleIndex(int index) {
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kRuleEditorKey, true)) {
        reg.WriteInteger(QStringLiteral("ItemIndex"), index);
        reg.CloseKey();
    }
}

}  // namespace qzo::sql
