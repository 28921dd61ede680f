#include "tools/usercmd/user_command.h"

#include "tools/document_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace qzo::app;

namespace qzo::tools {

QString UserCommandFolder(const QString& dataDir) {
    return QDir(dataDir).filePath(QStringLiteral("USERCMD"));
}

QString UserCommandFile(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name + QStringLiteral(".cmd"));
}

QList<TUserCommandEntry> ListUserCommands(const QString& folder) {
    QList<TUserCommandEntry> list;
    for (const QString& file : ListDataFiles(folder, QStringLiteral("*.cmd"))) {
        TUserCommandEntry entry;
        entry.FileName = QDir(folder).filePath(file);
        entry.Name = QFileInfo(file).completeBaseName();
        try {
            const TQzDocElement root = ReadQzDoc(entry.FileName);
            if (const TQzDocElement* cmd = root.FirstChild(kUserCmdElement)) {
                entry.Seq = cmd->Int(QStringLiteral("SEQ"), 0);
                entry.ShortCut = cmd->Int(QStringLiteral("SHORTCUT"), 0);
            }
        } catch (const qzo::Error&) {
            // Still listed: showing it says what is wrong with it.
        }
        list << entry;
    }
    SortCommandEntries(list);
    return list;
}

TUserCommand ReadUserCommand(const QString& path, const QString& name) {
    const TQzDocElement root = ReadQzDoc(path);
    TUserCommand c;
    c.name = name;
    if (const TQzDocElement* cmd = root.FirstChild(kUserCmdElement)) {
        c.seq = cmd->Int(QStringLiteral("SEQ"), 0);
        c.shortCut = cmd->Int(QStringLiteral("SHORTCUT"), 0);
        c.dialog = cmd->Int(QStringLiteral("DIALOG"), 0) != 0;
        c.sqlWindow = cmd->Int(QStringLiteral("SQLWINDOW"), 0) != 0;
        c.error = cmd->Int(QStringLiteral("ERROR"), 0) != 0;
        c.sql = cmd->Text(QStringLiteral("SQL"));
    }
    return c;
}

TQzDocElement BuildUserCommandDocument(const TUserCommand& c) {
    TQzDocElement cmd(kUserCmdElement);
    cmd.SetAttribute(QStringLiteral("SEQ"), c.seq);
    cmd.SetAttribute(QStringLiteral("NAME"), c.name);
    cmd.SetAttribute(QStringLiteral("SHORTCUT"), c.shortCut);
    cmd.SetAttribute(QStringLiteral("DIALOG"), c.dialog ? 1 : 0);
    cmd.SetAttribute(QStringLiteral("SQLWINDOW"), c.sqlWindow ? 1 : 0);
    cmd.SetAttribute(QStringLiteral("ERROR"), c.error ? 1 : 0);
    cmd.SetAttribute(QStringLiteral("SQL"), c.sql);
    return cmd;
}

QString CheckUserCommand(const TUserCommand& c, int* field) {
    *field = 0;
    if (c.name.trimmed().isEmpty())
        return QCoreApplication::translate("qzo::tools::UserCommands", "名前を入力して下さい。");
    // The name is the file's name: no separator may take it into another folder.
    if (const QString bad = FileNameFault(c.name); !bad.isEmpty())
        return QCoreApplication::translate("qzo::tools::UserCommands", "名前に「%1」記号は使用できません。")
            .arg(bad);
    *field = 1;
    if (c.sql.trimmed().isEmpty())
        return QCoreApplication::translate("qzo::tools::UserCommands", "ＳＱＬ文を入力して下さい。");
    return {};
}

}  // namespace qzo::tools
