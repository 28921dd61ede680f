#pragma once
// Rules that wrap SQL lines into program-source string literals and unwrap them
// again, the built-in rules, and the user rules kept in the settings under
// EDITOR\USER_RULE0 .. USER_RULE29.

#include <QString>
#include <QStringList>

#include <array>

namespace qzo::sql {

enum TRuleType {
    rtJAVA,
    rtJAVA_BUILDER,
    rtVB,
    rtVB_BUILDER,
    rtC,
    rtC_BUILDER,
    rtDELPHI,
    rtDELPHI_BUILDER,
    rtRUBY,
    rtPERL,
    rtPHP
};

struct TRuleDetails {
    QString sRuleNm;  // empty: a free slot
    QString sRowSt;
    QString sRowEd;
    QString sStrChar;
    bool bHdSpaceOn = false;
    QString sBefore1, sAfter1;
    QString sBefore2, sAfter2;
    QString sBefore3, sAfter3;

    bool operator==(const TRuleDetails&) const = default;
};

constexpr int kBuiltinRuleCount = 11;
constexpr int kUserRuleCount = 30;

struct TRuleInf {
    int iItemIndex = 0;
    std::array<TRuleDetails, kUserRuleCount> wRuleDtl;
};

// The eleven built-in rules in list order (names included).
const std::array<TRuleDetails, kBuiltinRuleCount>& BuiltinRules();

// SQL lines to source lines, joined with CR LF; CR LF is appended when the
// converted text ended with one. The head blank is added only when the rule asks
// for it and some line does not begin with a blank.
QString SqlToSource(const QStringList& lines, const TRuleDetails& rule, bool endsWithLineBreak);
// Source lines back to SQL: the text between the first and the last delimiter
// kept, then its escapes undone.
QString SourceToSql(const QStringList& lines, const TRuleDetails& rule, bool endsWithLineBreak);

// The lines of a text as the conversion sees them (CR LF, LF or CR breaks); a
// text that ends with a break has no empty line after it.
QStringList ConversionLines(const QString& text);
bool EndsWithLineBreak(const QString& text);

// A selection widened to whole lines: the start goes to the start of its line;
// the end goes to the end of its line unless the selection ends with a line
// break (end index 0 on a later line). Lines and indexes in characters.
struct TLineSel {
    int startLine = 0, startIndex = 0, endLine = 0, endIndex = 0;
    bool operator==(const TLineSel&) const = default;
};
TLineSel WidenToWholeLines(const QStringList& lines, TLineSel sel);

// The user rules in the settings (all 30 slots, created when missing).
TRuleInf LoadUserRules();
void SaveUserRules(const TRuleInf& inf);
int LoadRuleIndex();
void SaveRuleIndex(int index);

}  // namespace qzo::sql
