#include "sqltext/sqlplus_commands.h"

#include "sqltext/sql_lex.h"

#include <array>
#include <iterator>

namespace qzo::sqltext {

namespace sqlplus {

namespace {

struct Command {
    QStringView name;  // the full name, upper case
    int shortest;      // the length of the shortest form SQL*Plus accepts
};

// The command reference's list with its abbreviations (the bracketed part of
// ACC[EPT] may be left off, wholly or from its end). Buffer editing commands
// (A, C, DEL, I, L, R, ...) belong here too: a script may hold them.
constexpr Command kCommands[] = {
    {u"ACCEPT", 3},   {u"APPEND", 1},     {u"ARCHIVE", 7},  {u"ARGUMENT", 8},  {u"ATTRIBUTE", 9},
    {u"BREAK", 3},    {u"BTITLE", 3},     {u"CHANGE", 1},   {u"CLEAR", 2},     {u"COLUMN", 3},
    {u"COMPUTE", 4},  {u"CONNECT", 4},    {u"COPY", 4},     {u"DEFINE", 3},    {u"DEL", 3},
    {u"DESCRIBE", 4}, {u"DISCONNECT", 4}, {u"EDIT", 2},     {u"EXECUTE", 4},   {u"EXIT", 4},
    {u"GET", 3},      {u"HELP", 4},       {u"HISTORY", 4},  {u"HOST", 2},      {u"INPUT", 1},
    {u"LIST", 1},     {u"PASSWORD", 5},   {u"PAUSE", 3},    {u"PRINT", 3},     {u"PROMPT", 3},
    {u"QUIT", 4},     {u"RECOVER", 7},    {u"REMARK", 3},   {u"REPFOOTER", 4}, {u"REPHEADER", 4},
    {u"RUN", 1},      {u"SAVE", 3},       {u"SET", 3},      {u"SHOW", 3},      {u"SHUTDOWN", 8},
    {u"SPOOL", 3},    {u"START", 3},      {u"STARTUP", 7},  {u"STORE", 5},     {u"TIMING", 4},
    {u"TTITLE", 3},   {u"UNDEFINE", 5},   {u"VARIABLE", 3}, {u"WHENEVER", 8},  {u"XQUERY", 6},
};

constexpr int kCommandCount = int(std::size(kCommands));

// Where the commands of each first letter start in the list (it is sorted by
// name): a line's first word is looked up among those of its letter only.
constexpr std::array<int, 27> kLetterStart = [] {
    std::array<int, 27> t{};
    int k = 0;
    for (int letter = 0; letter < 26; ++letter) {
        t[size_t(letter)] = k;
        while (k < kCommandCount && kCommands[k].name.front() == QChar(char16_t(u'A' + letter)))
            ++k;
    }
    t[26] = k;
    return t;
}();
static_assert(kLetterStart[26] == kCommandCount, "the command list is sorted by name");

}  // namespace

QStringView CommandName(QStringView word) {
    if (word.isEmpty())
        return {};
    const char16_t first = sqllex::AsciiUpper(word[0]).unicode();
    if (first < u'A' || first > u'Z')
        return {};
    for (int k = kLetterStart[size_t(first - u'A')]; k < kLetterStart[size_t(first - u'A' + 1)]; ++k) {
        const Command& c = kCommands[k];
        if (word.size() < c.shortest || word.size() > c.name.size())
            continue;
        if (sqllex::MatchesAt(word, 0, c.name.left(word.size())))
            return c.name;
    }
    return {};
}

QStringView CommandWord(QStringView text) {
    qsizetype e = 0;
    while (e < text.size() && sqllex::IsWordChar(text[e]))
        ++e;
    return text.left(e);
}

bool IsCommandStart(QStringView first, QStringView second) {
    const QStringView name = CommandName(first);
    if (name.isEmpty())
        return false;
    if (name == u"SET") {
        for (QStringView sql : {u"TRANSACTION", u"ROLE", u"CONSTRAINT", u"CONSTRAINTS"})
            if (sqllex::EqualsKeyword(second, sql))
                return false;
    }
    return true;
}

bool IsExecute(QStringView word) {
    return CommandName(word) == u"EXECUTE";
}

}  // namespace sqlplus

}  // namespace qzo::sqltext
