#include "app/user_documents.h"

#include "app/qzdoc.h"
#include "app/report_items.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace qzo::app {

namespace {

// A command file without a version cannot run (its reader takes the missing
// version for an unknown newer one), so the menu does not offer it either.
constexpr double kCommandMissingVersion = kQzDocUnknownVersion;

enum class Document { QzDoc, Foreign, Unreadable };

// The document of a command or report file. A foreign root still gets its menu
// item with the default values; a file that is no readable XML gets none (its
// reader would only fail on it) and the caller names it.
Document loadDocument(const QString& path, TQzDocElement* root) {
    try {
        *root = LoadXmlDocument(path);
    } catch (const EQzDocFormat&) {
        return Document::Unreadable;
    }
    return root->Name == kQzDocRoot ? Document::QzDoc : Document::Foreign;
}

// False (and the file named) for a file the menus leave out as unreadable.
bool keepReadable(Document document, const QString& path, QStringList* unreadable) {
    if (document != Document::Unreadable)
        return true;
    if (unreadable)
        unreadable->append(path);
    return false;
}

}  // namespace

namespace {

// Names as the menus show them, ignoring case.
bool nameBefore(const QString& a, const QString& b) {
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b) < 0;
}

}  // namespace

QStringList ListDataFiles(const QString& folder, const QString& pattern) {
    QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({pattern}, QDir::Files | QDir::Readable | QDir::NoDotAndDotDot, QDir::Unsorted);
    QStringList names;
    for (const QFileInfo& info : files)
        names << info.fileName();
    // By the names the menu shows (without the extension), so "a.cmd" comes
    // before "a-b.cmd" as "a" comes before "a-b".
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return nameBefore(QFileInfo(a).completeBaseName(), QFileInfo(b).completeBaseName());
    });
    return names;
}

void SortCommandEntries(QList<TUserCommandEntry>& list) {
    std::stable_sort(list.begin(), list.end(), [](const TUserCommandEntry& a, const TUserCommandEntry& b) {
        return nameBefore(a.Name, b.Name);
    });
    OrderBySeq(list);
}

void OrderBySeq(QList<TUserCommandEntry>& list) {
    for (int i = 0; i + 1 < list.size(); ++i)
        for (int j = i + 1; j < list.size(); ++j)
            if (list[j].Seq < list[i].Seq)
                list.swapItemsAt(i, j);
}

QList<TUserCommandEntry> ReadUserCommands(const QString& dataDir, QStringList* unreadable) {
    const QString folder = QDir(dataDir).filePath(QStringLiteral("USERCMD"));
    QList<TUserCommandEntry> list;
    for (const QString& file : ListDataFiles(folder, QStringLiteral("*.cmd"))) {
        TUserCommandEntry entry;
        entry.FileName = QDir(folder).filePath(file);
        entry.Name = QFileInfo(file).completeBaseName();
        TQzDocElement root;
        const Document document = loadDocument(entry.FileName, &root);
        if (!keepReadable(document, entry.FileName, unreadable))
            continue;
        if (document == Document::QzDoc) {
            // A command document of a version its run refuses is not offered.
            if (QzDocVersion(root, kCommandMissingVersion) > kQzDocVersion)
                continue;
            if (const TQzDocElement* cmd = root.FirstChild(QStringLiteral("USERCMD"))) {
                entry.Seq = cmd->Int(QStringLiteral("SEQ"), 0);
                entry.ShortCut = cmd->Int(QStringLiteral("SHORTCUT"), 0);
            }
        }
        list.append(entry);
    }
    OrderBySeq(list);
    return list;
}

QList<TReportEntry> ReadReportDefinitions(const QString& dataDir, QStringList* unreadable) {
    const QString folder = QDir(dataDir).filePath(QStringLiteral("xlsdef"));
    QList<TReportEntry> list;
    for (const QString& file : ListDataFiles(folder, QStringLiteral("*.def"))) {
        TReportEntry entry;
        entry.FileName = QDir(folder).filePath(file);
        entry.Name = QFileInfo(file).completeBaseName();
        TQzDocElement root;
        const Document document = loadDocument(entry.FileName, &root);
        if (!keepReadable(document, entry.FileName, unreadable))
            continue;
        if (document == Document::QzDoc && QzDocVersion(root) <= kQzDocVersion)
            if (const TQzDocElement* def = root.FirstChild(QStringLiteral("XLSDEF")))
                if (GetRepData(def->Text(QStringLiteral("TYPE")), 1) != rtObject)
                    entry.Tag = def->Int(QStringLiteral("OUTPUTTYPE"), 0) + 1;
        list.append(entry);
    }
    return list;
}

}  // namespace qzo::app
