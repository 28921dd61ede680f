#include "app/shell/user_menus.h"

#include "app/qzdoc.h"
#include "app/report_items.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The user-command menu reads a file without a version as an old one.
constexpr double kCommandMissingVersion = 0;

// A file the menus leave out: not XML at all, or XML that is not one of ours.
bool isForeign(const QString& path, TQzDocElement* root) {
    try {
        *root = LoadXmlDocument(path);
    } catch (const EQzDocFormat&) {
        return true;
    }
    return root->Name != kQzDocRoot;
}

}  // namespace

QStringList ListDataFiles(const QString& folder, const QString& pattern) {
    QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({pattern}, QDir::Files | QDir::Readable | QDir::NoDotAndDotDot, QDir::Unsorted);
    QStringList names;
    for (const QFileInfo& info : files)
        names << info.fileName();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

void OrderBySeq(QList<TUserCommandEntry>& list) {
    for (int i = 0; i + 1 < list.size(); ++i)
        for (int j = i + 1; j < list.size(); ++j)
            if (list[j].Seq < list[i].Seq)
                list.swapItemsAt(i, j);
}

QList<TUserCommandEntry> ReadUserCommands(const QString& dataDir, QStringList* skipped) {
    const QString folder = QDir(dataDir).filePath(QStringLiteral("USERCMD"));
    QList<TUserCommandEntry> list;
    for (const QString& file : ListDataFiles(folder, QStringLiteral("*.cmd"))) {
        TUserCommandEntry entry;
        entry.FileName = QDir(folder).filePath(file);
        entry.Name = QFileInfo(file).completeBaseName();
        TQzDocElement root;
        if (isForeign(entry.FileName, &root)) {
            if (skipped)
                skipped->append(entry.FileName);
            continue;
        }
        if (QzDocVersion(root, kCommandMissingVersion) <= kQzDocVersion)
            if (const TQzDocElement* cmd = root.FirstChild(QStringLiteral("USERCMD"))) {
                entry.Seq = cmd->Int(QStringLiteral("SEQ"), 0);
                entry.ShortCut = cmd->Int(QStringLiteral("SHORTCUT"), 0);
            }
        list.append(entry);
    }
    OrderBySeq(list);
    return list;
}

QList<TReportEntry> ReadReportDefinitions(const QString& dataDir, QStringList* skipped) {
    const QString folder = QDir(dataDir).filePath(QStringLiteral("xlsdef"));
    QList<TReportEntry> list;
    for (const QString& file : ListDataFiles(folder, QStringLiteral("*.def"))) {
        TReportEntry entry;
        entry.FileName = QDir(folder).filePath(file);
        entry.Name = QFileInfo(file).completeBaseName();
        TQzDocElement root;
        if (isForeign(entry.FileName, &root)) {
            if (skipped)
                skipped->append(entry.FileName);
            continue;
        }
        if (QzDocVersion(root) <= kQzDocVersion)
            if (const TQzDocElement* def = root.FirstChild(QStringLiteral("XLSDEF")))
                if (GetRepData(def->Text(QStringLiteral("TYPE")), 1) != rtObject)
                    entry.Tag = def->Int(QStringLiteral("OUTPUTTYPE"), 0) + 1;
        list.append(entry);
    }
    return list;
}

QKeySequence ShortCutFromCode(int code) {
    const int vk = code & 0xFF;
    int key = 0;
    if ((vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A))
        key = vk;  // digits and letters share their codes
    else if (vk >= 0x70 && vk <= 0x87)
        key = Qt::Key_F1 + (vk - 0x70);
    else if (vk >= 0x60 && vk <= 0x69)
        key = (Qt::Key_0 + (vk - 0x60)) | Qt::KeypadModifier;
    else {
        static const std::pair<int, int> keys[] = {
            {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},    {0x0D, Qt::Key_Return}, {0x1B, Qt::Key_Escape},
            {0x20, Qt::Key_Space},     {0x21, Qt::Key_PageUp}, {0x22, Qt::Key_PageDown}, {0x23, Qt::Key_End},
            {0x24, Qt::Key_Home},      {0x25, Qt::Key_Left},   {0x26, Qt::Key_Up},     {0x27, Qt::Key_Right},
            {0x28, Qt::Key_Down},      {0x2D, Qt::Key_Insert}, {0x2E, Qt::Key_Delete}, {0x6A, Qt::Key_Asterisk},
            {0x6B, Qt::Key_Plus},      {0x6D, Qt::Key_Minus},  {0x6E, Qt::Key_Period}, {0x6F, Qt::Key_Slash},
            {0xBA, Qt::Key_Colon},     {0xBB, Qt::Key_Semicolon}, {0xBC, Qt::Key_Comma}, {0xBD, Qt::Key_Minus},
            {0xBE, Qt::Key_Period},    {0xBF, Qt::Key_Slash},  {0xC0, Qt::Key_At},     {0xDB, Qt::Key_BracketLeft},
            {0xDC, Qt::Key_Backslash}, {0xDD, Qt::Key_BracketRight}, {0xDE, Qt::Key_AsciiCircum},
        };
        for (const auto& [code2, qt] : keys)
            if (code2 == vk)
                key = qt;
    }
    if (key == 0 || code <= 0)
        return QKeySequence();
    if (code & 0x2000)
        key |= Qt::SHIFT;
    if (code & 0x4000)
        key |= Qt::CTRL;
    if (code & 0x8000)
        key |= Qt::ALT;
    return QKeySequence(key);
}

QString SkippedFilesMessage(const QStringList& files) {
    return QStringLiteral("指定されたファイルの形式を認識できません。") + QStringLiteral("\r\n") +
           files.join(QStringLiteral("\r\n"));
}
