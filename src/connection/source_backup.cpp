#include "connection/source_backup.h"

#include "app/object_types.h"
#include "app/options.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_actions.h"
#include "connection/object_window.h"
#include "connection/script_output.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace qzo::app;

namespace qzo::connection {

namespace {

// The base folder as the options keep it may end with a Windows separator.
QString TrimFolder(QString dir) {
    while (dir.size() > 1 && (dir.endsWith(u'/') || dir.endsWith(u'\\')))
        dir.chop(1);
    return dir;
}

// One path part that cannot name a parent folder, an absolute path or a subfolder.
QString SafePart(const QString& part) {
    return qzo::app::SanitizeFileName(part);
}

// Splits schema.table at the first point outside double quotes.
QStringList SplitReference(const QString& ref) {
    bool quoted = false;
    for (int i = 0; i < ref.size(); ++i) {
        if (ref[i] == u'"')
            quoted = !quoted;
        else if (ref[i] == u'.' && !quoted)
            return {ref.left(i), ref.mid(i + 1)};
    }
    return {QString(), ref};
}

}  // namespace

TBackupSettings BackupSettings(bool after) {
    TBackupSettings s;
    if (after) {
        s = {G_Option.SaveAfterSrc,     G_Option.SaveAfterSrcDialog, G_Option.SaveAfterSrcRenum,
             G_Option.SaveAfterSrcHead, G_Option.SaveAfterSrcDir,    G_Option.SaveAfterSrcRenumMax};
    } else {
        s = {G_Option.SaveBeforeSrc,     G_Option.SaveBeforeSrcDialog, G_Option.SaveBeforeSrcRenum,
             G_Option.SaveBeforeSrcHead, G_Option.SaveBeforeSrcDir,    G_Option.SaveBeforeSrcRenumMax};
    }
    return s;
}

QString BackupFolder(const QString& baseDir, const QString& schema, const QString& typeName) {
    QString folder = TrimFolder(baseDir);
    for (const QString& part : {schema, typeName}) {
        const QString safe = SafePart(part);
        if (!safe.isEmpty())
            folder += u'/' + safe;
    }
    return folder;
}

int NextBackupNumber(const QString& folder, const QString& baseName) {
    const QString prefix = baseName.toLower() + u'_';
    QSet<int> used;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString lower = name.toLower();
        if (!lower.startsWith(prefix) || !lower.endsWith(QLatin1String(".sql")))
            continue;
        const QStringView digits = QStringView(lower).mid(prefix.size(), lower.size() - prefix.size() - 4);
        if (digits.size() < 3)
            continue;
        bool ok = false;
        const int n = digits.toInt(&ok);
        // "%.3d" writes 7 as 007 and 1234 as 1234: only that spelling counts.
        if (ok && n > 0 && QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) == digits)
            used.insert(n);
    }
    int i = 1;
    while (used.contains(i))
        ++i;
    return i;
}

QString BackupFilePath(const QString& folder, const QString& baseName, bool renum, int number) {
    const QString base = SafePart(baseName);
    if (!renum)
        return folder + u'/' + base + QStringLiteral(".sql");
    return folder + u'/' + base + u'_' + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')) +
           QStringLiteral(".sql");
}

QString BackupHeaderLine(const QDateTime& at, bool after) {
    // The program's date-time format: the date and the time format of the options.
    QString format = (G_Option.DateFormat.isEmpty() ? QStringLiteral("yyyy/MM/dd") : G_Option.DateFormat) +
                     u' ' +
                     (G_Option.TimeFormat.isEmpty() ? QStringLiteral("HH:mm:ss") : G_Option.TimeFormat);
    return QStringLiteral("-- ") + at.toString(format) +
           (after ? QStringLiteral(" 変更後ソース") : QStringLiteral(" 変更前ソース")) +
           QStringLiteral("\r\n");
}

QString NameTableFor(const QStringList& nameTable, const QString& database) {
    for (const QString& line : nameTable) {
        const int eq = line.indexOf(u'=');
        if (eq > 0 && line.left(eq).trimmed().compare(database.trimmed(), Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return QString();
}

QString ScriptNameQuery(const QString& tableRef) {
    const QStringList parts = SplitReference(tableRef.trimmed());
    const QString owner = qzo::app::UnquoteName(parts[0].trimmed());
    const QString table = qzo::app::UnquoteName(parts[1].trimmed());
    // A table reached through a public synonym is written PUBLIC.name, as the
    // option dialog returns it; quoting PUBLIC would look for a user's table.
    const QString ref =
        owner.compare(QLatin1String("PUBLIC"), Qt::CaseInsensitive) == 0 && !parts[0].contains(u'"')
            ? QStringLiteral("PUBLIC.") + qzo::app::QuoteName(table)
            : qzo::app::QualifyName(owner, table, 1);
    return QStringLiteral("SELECT SCRIPT_NAME FROM ") + ref +
           QStringLiteral(
               " WHERE OWNER = :OWNER AND OBJECT_NAME = :OBJECT_NAME AND OBJECT_TYPE = :OBJECT_TYPE");
}

QString DialogFileName(const QString& chosen, int filterIndex) {
    if (chosen.isEmpty() || qzo::app::HasKnownFileExt(chosen))
        return chosen;
    return chosen + (filterIndex == 1 ? QStringLiteral(".txt") : QStringLiteral(".sql"));
}

QString TSourceBackup::ScriptName(const QString& schema, const QString& objectName, const QString& typeName) {
    const QString table = NameTableFor(G_ScriptOption.NameTable, m_form->DatabaseName());
    if (table.isEmpty())
        return objectName;
    QString name;
    {
        qzo::platform::WaitCursor wait;
        qzo::db::Query* q = m_form->OpenSQL(ScriptNameQuery(table), {schema, objectName, typeName});
        if (!q->Eof())
            name = q->Fields(0).AsString();
        m_form->qryExec.Close();
    }
    return name.isEmpty() ? objectName : name;
}

QString TSourceBackup::AskFileName(const QString& proposed) {
    const QStringList filters{
        QCoreApplication::translate("qzo::connection::SourceBackup", "SQLファイル(*.sql)"),
        QCoreApplication::translate("qzo::connection::SourceBackup", "テキストファイル(*.txt)"),
        QCoreApplication::translate("qzo::connection::SourceBackup", "すべてのファイル(*.*)")};
    QString chosenFilter;
    const QString chosen = qzo::platform::AskSaveFile(
        m_form->window(), QCoreApplication::translate("qzo::connection::SourceBackup", "名前を付けて保存"),
        QFileInfo(proposed).path(), filters, QFileInfo(proposed).fileName(), QStringLiteral("dlgSaveSource"),
        &chosenFilter);
    if (chosen.isEmpty())
        return QString();
    return DialogFileName(chosen, int(filters.indexOf(chosenFilter)));
}

QString TSourceBackup::Save(bool after, const QString& schema, const QString& objectName, int objectType,
                            const QDateTime& at) {
    const TBackupSettings settings = BackupSettings(after);
    if (!settings.enabled)
        return QString();
    const QString typeName = qzo::app::GetObjectTypeName(objectType);
    const QString folder = BackupFolder(settings.dir, schema, typeName);
    if (!QDir().mkpath(folder))
        throw qzo::platform::Exception(
            QCoreApplication::translate("qzo::connection::SourceBackup", "フォルダ %1 を作成できません。")
                .arg(folder));
    const QString base = ScriptName(schema, objectName, typeName);
    QString path = BackupFilePath(folder, base, settings.renum,
                                  settings.renum ? NextBackupNumber(folder, SafePart(base)) : 0);
    if (settings.dialog) {
        path = AskFileName(path);
        if (path.isEmpty())
            return QString();
    }
    // Read before the file is touched: a definition that cannot be read is no
    // backup, and must not replace an earlier one with an empty file.
    QString failure;
    const QString script =
        m_form->ObjectActions()->ScriptText(objectType, schema, objectName, QString(), QString(), &failure);
    if (!failure.isEmpty())
        throw qzo::platform::Exception(
            QCoreApplication::translate(
                "qzo::connection::SourceBackup",
                "%1 の定義を読み込めなかったため、ソースを保存できませんでした。\r\n%2")
                .arg(schema.isEmpty() ? objectName : schema + u'.' + objectName, failure));
    QString text;
    if (settings.head)
        text = BackupHeaderLine(at, after);
    text += script;
    // The header goes through the same encoder as the script, so a UTF-16 or
    // UTF-7 file holds one encoding from its first byte.
    const qzo::platform::EncodedText encoded = qzo::platform::encodeText(text, qzo::app::GetFileEncoding());
    // A backup with "?" for what the encoding cannot hold would not give the
    // source back: refused, and an earlier backup of that name stays.
    if (!encoded.ok())
        throw qzo::platform::Exception(UnencodableFileText(encoded.unencodable, path));
    const qzo::platform::AtomicWriteResult result = qzo::platform::writeFileAtomically(path, encoded.bytes);
    if (!result.ok)
        throw qzo::platform::Exception(result.error);
    return path;
}

}  // namespace qzo::connection
