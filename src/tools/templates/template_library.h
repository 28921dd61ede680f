#pragma once
// One SQL template file: its lines, the index of its entries, the tree of
// categories and entries, an entry's display with the entries it includes, and
// the search over the displays. No widgets: the browser only shows what this
// gives.
//
// The file's lines are of three kinds:
// - a category line begins with "%%%"; the category is the rest of the line;
// - an entry line begins with "【 "; the entry's name runs from its third
//   character up to the first " 】" (empty without one);
// - any other line is a body line of the nearest entry line above it, unless a
//   category line stands between them (then it belongs to nothing).
// Inside body lines "<name>" includes the entry of that name (any case).

#include <QString>
#include <QStringList>

#include <vector>

namespace qzo::tools {

struct TTemplateIndexItem {
    QString name;
    int line = 0;
};

struct TTemplateNode {
    QString caption;
    bool category = false;
    int line = 0;                         // the category or entry line
    std::vector<TTemplateNode> children;  // the entries of a category
};

class TTemplateLibrary {
public:
    // The lines of a template file: UTF-8, a leading byte-order mark skipped,
    // line breaks CR LF, CR or LF. Throws the platform's file error when the
    // file cannot be read.
    static QStringList ReadFile(const QString& path);

    // Takes the lines and rebuilds the index.
    void SetLines(const QStringList& lines);
    const QStringList& Lines() const { return FTplData; }
    // One item per entry line, in file order.
    const std::vector<TTemplateIndexItem>& Index() const { return FIndex; }
    // The line of the first entry of that name (any case), or -1.
    int FindEntry(const QString& name) const;

    // Categories in file order with their entries; entries above the first
    // category stand at the top level.
    std::vector<TTemplateNode> Tree() const;
    // The tree without the entries below a category whose display does not hold
    // the search text exactly (case-sensitive); nothing is left out for a blank
    // search. Categories stay, also when they lose every entry.
    std::vector<TTemplateNode> FilteredTree(const QString& search) const;

    // The display of an entry: its line and body, then each entry it includes,
    // depth first, each once. Nothing for a name that names no entry.
    QStringList ShowEntry(const QString& entryName) const;

    static bool IsCategoryLine(const QString& line);
    static bool IsEntryLine(const QString& line);
    static QString EntryName(const QString& line);

private:
    void Collect(int entryLine, std::vector<int>& collected) const;
    // The body lines of the entry at that line: up to the next entry or category line.
    int BodyEnd(int entryLine) const;

    QStringList FTplData;
    std::vector<TTemplateIndexItem> FIndex;
};

// Which of the template versions (names as the list shows them, sorted, such as
// "Oracle12c", "Oracle19c", "Oracle23ai") fits a server release (DBVer): the
// newest whose release number is not above the server's; the oldest for an older
// server; the last one without a server (dbVer 0) or without numbered names.
int TemplateVersionFor(const QStringList& names, int dbVer);

}  // namespace qzo::tools
