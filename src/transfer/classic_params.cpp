#include "transfer/classic_params.h"

#include "app/system_info.h"
#include "app/tool_runner.h"
#include "transfer/impdp_params.h"

#include <QDir>
#include <algorithm>

using namespace qzo::app;

namespace qzo::transfer {

namespace {

qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString escapedQuoted(const QString& text) {
    return QStringLiteral("\\\"") + text + QStringLiteral("\\\"");
}

QString yesNo(const char* key, bool on) {
    return QString::fromLatin1(key) + (on ? QStringLiteral("=Y") : QStringLiteral("=N"));
}

// BUFFER and RECORDLENGTH, each only when its value is not 0.
QStringList sizeLines(const QString& bufSize, const QString& recSize) {
    QStringList lines;
    if (const int buffer = ClassicNumber(bufSize))
        lines << QStringLiteral("BUFFER=") + QString::number(buffer);
    if (const int record = ClassicNumber(recSize))
        lines << QStringLiteral("RECORDLENGTH=") + QString::number(record);
    return lines;
}

// A head line, the entries with "," after every one but the last, and ")".
QStringList trailingCommaList(const QString& head, const QStringList& entries) {
    QStringList lines{head};
    for (int i = 0; i < entries.size(); ++i)
        lines << entries[i] + (i + 1 < entries.size() ? QStringLiteral(",") : QString());
    lines << QStringLiteral(")");
    return lines;
}

QString impTableEntry(const QString& entry, bool useLowerName) {
    const QString text = entry.trimmed();
    if (!useLowerName)
        return quoted(text);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return escapedQuoted(text);
    return escapedQuoted(text.left(dot).trimmed()) + QLatin1Char('.') +
           escapedQuoted(text.mid(dot + 1).trimmed());
}

}  // namespace

QString ClassicFileArgument(const QString& field) {
    const qsizetype sep = lastSeparator(field);
    if (sep < 0)
        return field;
    // The root folder "/" keeps its one separator.
    const QString folder = sep == 0 ? field.left(1) : field.left(sep);
    return GetShortPath(folder) + field.mid(sep + 1);
}

QString MissingFolder(const QString& field, const QString& documentsFolder) {
    const qsizetype sep = lastSeparator(field);
    if (sep <= 0)
        return QString();
    const QString folder = field.left(sep);
    if (!GetShortPath(folder).isEmpty())
        return QString();
    if (!documentsFolder.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(documentsFolder) &&
        QDir().mkpath(folder))
        return QString();
    return folder;
}

int ClassicNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString ExpListEntry(int mode, const TListEntry& entry, bool useLowerName) {
    const QString owner = entry.first.trimmed();
    const QString name = entry.second.trimmed();
    switch (mode) {
    case emSchemas: return useLowerName ? escapedQuoted(owner) : quoted(owner);
    case emTablespaces: return quoted(owner);
    case emTables: {
        const QString whole = owner + QLatin1Char('.') + name;
        if (whole == whole.toUpper())
            return quoted(whole);
        const auto q = [useLowerName](const QString& part) {
            return useLowerName ? escapedQuoted(part) : quoted(part);
        };
        return owner.isEmpty() ? q(name) : q(owner) + QLatin1Char('.') + q(name);
    }
    default: return QString();
    }
}

QStringList ExpParameterLines(const TExpRun& run) {
    QStringList lines;
    lines << QStringLiteral("FILE=") + quoted(ClassicFileArgument(run.file));
    if (run.log)
        lines << QStringLiteral("LOG=") + quoted(ClassicFileArgument(run.logFile));
    lines << sizeLines(run.bufSize, run.recSize);
    lines << yesNo("COMPRESS", run.compress) << yesNo("GRANTS", run.grants) << yesNo("INDEXES", run.indexes)
          << yesNo("ROWS", run.rows) << yesNo("CONSTRAINTS", run.constraints);
    static const char* const incTypes[] = {"", "COMPLETE", "CUMULATIVE", "INCREMENTAL"};
    if (run.incType >= 1 && run.incType <= 3)
        lines << QStringLiteral("INCTYPE=") + QString::fromLatin1(incTypes[run.incType]);
    lines << yesNo("RECORD", run.record) << yesNo("CONSISTENT", run.consistent);
    static const char* const statistics[] = {"NONE", "ESTIMATE", "COMPUTE"};
    lines << QStringLiteral("STATISTICS=") +
                 QString::fromLatin1(statistics[std::clamp(run.statistics, 0, 2)]);
    if (run.mode == emFull) {
        lines << QStringLiteral("FULL=Y");
        return lines;
    }
    if (run.mode < emSchemas || run.mode > emTablespaces)
        return lines;
    static const char* const heads[] = {"", "OWNER=(", "TABLES=(", "TABLESPACES=("};
    lines << QString::fromLatin1(heads[run.mode]);
    for (int i = 0; i < run.entries.size(); ++i) {
        if (i > 0)
            lines << QStringLiteral(",");
        lines << ExpListEntry(run.mode, run.entries[i], run.useLowerName);
    }
    lines << QStringLiteral(")");
    return lines;
}

QStringList ImpParameterLines(const TImpRun& run) {
    QStringList lines;
    lines << QStringLiteral("FILE=") + quoted(ClassicFileArgument(run.file));
    if (run.log)
        lines << QStringLiteral("LOG=") + quoted(ClassicFileArgument(run.logFile));
    lines << sizeLines(run.bufSize, run.recSize);
    lines << yesNo("GRANTS", run.grants) << yesNo("INDEXES", run.indexes) << yesNo("ROWS", run.rows)
          << yesNo("CONSTRAINTS", run.constraints);
    if (run.incType == 1)
        lines << QStringLiteral("INCTYPE=RESTORE");
    else if (run.incType == 2)
        lines << QStringLiteral("INCTYPE=SYSTEM");
    if (!run.indexFile.trimmed().isEmpty())
        lines << QStringLiteral("INDEXFILE=") + quoted(run.indexFile);
    lines << yesNo("IGNORE", run.ignore) << yesNo("COMMIT", run.commit) << yesNo("DESTROY", run.destroy);
    if (run.mode == imFull) {
        lines << QStringLiteral("FULL=Y");
        return lines;
    }
    QStringList from;
    QStringList to;
    for (const QString& entry : run.userEntries) {
        from << quoted(MappingFromUser(entry));
        to << quoted(MappingToUser(entry));
    }
    lines << trailingCommaList(QStringLiteral("FROMUSER=("), from);
    lines << trailingCommaList(QStringLiteral("TOUSER=("), to);
    if (run.mode == imTables) {
        QStringList tables;
        for (const QString& entry : run.tables)
            tables << impTableEntry(entry, run.useLowerName);
        lines << trailingCommaList(QStringLiteral("TABLES=("), tables);
    }
    return lines;
}

QString SaveDialogName(const QString& chosen, const QString& extension) {
    return HasKnownFileExt(chosen) ? chosen : chosen + extension;
}

}  // namespace qzo::transfer
