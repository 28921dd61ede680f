#include "sql/sql_history.h"

#include "app/options.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/atomic_file.h"

#include <QDir>

namespace qzo::sql {

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    qzo::platform::AtomicWriteOptions options;
    options.privateFile = true;
    const qzo::platform::AtomicWriteResult result = qzo::platform::writeFileAtomically(path, bytes, options);
    if (!result.ok)
        throw qzo::platform::Exception(result.error);
}

QByteArray WithBom(const QString& text) {
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace

QString HistoryFolder() {
    QString folder = G_Option.TempDir;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

void WriteIndexFile(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    WriteFile(path, WithBom(text));
}

QString AddHistoryEntry(QStringList& index, const QString& folder, int size, const QString& text) {
    if (size <= 0)
        return {};
    QStringList next = index;
    while (next.size() >= size)
        next.removeLast();
    QDir().mkpath(folder);
    for (int n = 1; n <= size; ++n) {
        const QString name = QStringLiteral("SQLLOG") + QString::number(n) + QStringLiteral(".SQL");
        if (next.contains(name, Qt::CaseInsensitive))
            continue;
        next.prepend(name);
        QString body = text;
        body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        body.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        WriteFile(folder + name, body.toUtf8());
        WriteIndexFile(folder + QStringLiteral("SQLLOG.IDX"), next);
        index = next;
        return name;
    }
    return {};
}

void AddSQLHistory(const QString& text) {
    // Without a folder the files would land wherever the program was started.
    if (G_Option.TempDir.trimmed().isEmpty())
        return;
    AddHistoryEntry(G_SQLLogIndex, HistoryFolder(), G_Option.SQLBuf, text);
}

void WriteHistoryIndexes() {
    if (G_Option.TempDir.trimmed().isEmpty())
        return;
    const QString folder = HistoryFolder();
    QDir().mkpath(folder);
    WriteIndexFile(folder + QStringLiteral("SQLLOG.IDX"), G_SQLLogIndex);
    WriteIndexFile(folder + QStringLiteral("SQLLOGF.IDX"), G_SQLLogFIndex);
}

}  // namespace qzo::sql
