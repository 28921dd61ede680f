/*
 * Turns a text file of marked lines into a two-level tree of categories and entries, and expands
 * an entry with the entries it refers to. ReadFile yields the lines and SetLines stores and
 * indexes them; the lookups, tree and expansion work on that state, identifying an entry by its
 * line number. TemplateVersionFor stands apart and picks a version from a list of names.
 */
#include "tools/templates/template_library.h"

#include "platform/application.h"
#include "platform/regular_file.h"

#include <QRegularExpression>

#include <QCoreApplication>
#include <algorithm>

namespace qzo::tools {

namespace {

const QString kCategoryHead = QStringLiteral("%%%");
const QString kEntryHead = QStringLiteral("【 ");
const QString kEntryTail = QStringLiteral(" 】");

}  // namespace

// Throws with the path and the reason if the file cannot be read; an empty file gives an empty
// list.
QStringList TTemplateLibrary::ReadFile(const QString& path) {
    // Whatever stands in the template folder under a template's name: only a
    // regular file of a sensible size is read.
    platform::RegularFileContent content = platform::readRegularFile(path);
    if (!content.ok)
        throw platform::Exception(
            QCoreApplication::translate("qzo::tools::TTemplateLibrary", "ファイルを開けません。\r\n%1\r\n%2")
                .arg(path, content.error));
    QByteArray bytes = std::move(content.bytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString text = QString::fromUtf8(bytes);
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty())
        return {};
    // The two-character break comes first in the pattern, or it would count as two. "a\r\nb\n"
    // splits into "a", "b" and an empty rest, which is then dropped.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // A final line break ends the last line; it does not start another.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool TTemplateLibrary::IsCategoryLine(const QString& line) {
    return line.startsWith(kCategoryHead);
}

bool TTemplateLibrary::IsEntryLine(const QString& line) {
    return line.startsWith(kEntryHead);
}

// In "【 abc 】" the tail is found at 5, so three characters from position 2 give "abc". Without a
// tail, or with head and tail sharing one space, the name is empty.
QString TTemplateLibrary::EntryName(const QString& line) {
    const int end = int(line.indexOf(kEntryTail));
    return end < 2 ? QString() : line.mid(2, end - 2);
}

// The index stores positions in FTplData, so both are replaced together.
void TTemplateLibrary::SetLines(const QStringList& lines) {
    FTplData = lines;
    FIndex.clear();
    for (int i = 0; i < FTplData.size(); ++i)
        if (IsEntryLine(FTplData.at(i)))
            FIndex.push_back({EntryName(FTplData.at(i)), i});
}

// Ignores case; of several entries with the same name the first in the file wins.
int TTemplateLibrary::FindEntry(const QString& name) const {
    for (const TTemplateIndexItem& item : FIndex)
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return item.line;
    return -1;
}

std::vector<TTemplateNode> TTemplateLibrary::Tree() const {
    std::vector<TTemplateNode> top;
    // An index rather than a pointer, since growing the vector may move its elements. While it is
    // -1, entries go to the top level.
    int category = -1;  // index in top of the category the entries go under
    for (int i = 0; i < FTplData.size(); ++i) {
        const QString& line = FTplData.at(i);
        if (IsCategoryLine(line)) {
            top.push_back({line.mid(kCategoryHead.size()), true, i, {}});
            category = int(top.size()) - 1;
        } else if (IsEntryLine(line)) {
            TTemplateNode entry{EntryName(line), false, i, {}};
            if (category < 0)
                top.push_back(std::move(entry));
            else
                top[size_t(category)].children.push_back(std::move(entry));
        }
    }
    return top;
}

std::vector<TTemplateNode> TTemplateLibrary::FilteredTree(const QString& search) const {
    std::vector<TTemplateNode> tree = Tree();
    const QString text = search.trimmed();
    if (text.isEmpty())
        return tree;
    for (TTemplateNode& node : tree) {
        // Only entries inside a category are filtered. A category stays even when none of its
        // entries match.
        if (!node.category)
            continue;
        auto& entries = node.children;
        entries.erase(
            std::remove_if(entries.begin(), entries.end(),
                           [&](const TTemplateNode& entry) {
                               // Searches the expanded text, so an entry also matches through one
                               // it refers to. Case counts here, unlike in FindEntry.
                               return !ShowEntry(entry.caption).join(QLatin1Char('\n')).contains(text);
                           }),
            entries.end());
    }
    return tree;
}

// Returns the line after the body: the next entry or category line, or the end of the file.
int TTemplateLibrary::BodyEnd(int entryLine) const {
    int end = entryLine + 1;
    while (end < FTplData.size() && !IsEntryLine(FTplData.at(end)) && !IsCategoryLine(FTplData.at(end)))
        ++end;
    return end;
}

void TTemplateLibrary::Collect(int entryLine, std::vector<int>& collected) const {
    // Noted before its references are followed, so entries that refer to each other end the
    // recursion: A with <B> and B with <A> give A, B.
    collected.push_back(entryLine);
    const int end = BodyEnd(entryLine);
    for (int i = entryLine + 1; i < end; ++i) {
        const QString& line = FTplData.at(i);
        // The search resumes just after the last '<', not after its '>'. In "a<b<c>" the name
        // "b<c" is tried first, then "c".
        for (int open = int(line.indexOf(QLatin1Char('<'))); open >= 0;
             open = int(line.indexOf(QLatin1Char('<'), open + 1))) {
            const int close = int(line.indexOf(QLatin1Char('>'), open + 1));
            if (close < 0)
                break;
            const int target = FindEntry(line.mid(open + 1, close - open - 1));
            if (target >= 0 && std::find(collected.begin(), collected.end(), target) == collected.end())
                Collect(target, collected);
        }
    }
}

QStringList TTemplateLibrary::ShowEntry(const QString& entryName) const {
    QStringList out;
    const int first = FindEntry(entryName);
    if (first < 0)
        return out;
    std::vector<int> collected;
    Collect(first, collected);
    for (int entryLine : collected)
        for (int i = entryLine; i < BodyEnd(entryLine); ++i)
            out << FTplData.at(i);
    return out;
}

// Picks the highest release not above the database's, else the oldest, else the last name. For
// "8", "9" and "12", version 100005 gives major 10 and so "9"; version 70000 gives "8". An unknown
// version takes the last name, and an empty list gives -1.
int TemplateVersionFor(const QStringList& names, int dbVer) {
    const int last = int(names.size()) - 1;
    if (dbVer <= 0 || last < 0)
        return last;
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    const int major = dbVer / 10000;
    int best = -1, bestRelease = -1, oldest = -1, oldestRelease = 0;
    for (int i = 0; i <= last; ++i) {
        const QRegularExpressionMatch m = number.match(names.at(i));
        if (!m.hasMatch())
            continue;
        // Only the first number in a name counts, so "9.6" is release 9. Of equal releases the
        // first is kept.
        const int release = m.captured(1).toInt();
        if (release <= major && release > bestRelease) {
            best = i;
            bestRelease = release;
        }
        if (oldest < 0 || release < oldestRelease) {
            oldest = i;
            oldestRelease = release;
        }
    }
    return best >= 0 ? best : oldest >= 0 ? oldest : last;
}

}  // namespace qzo::tools
