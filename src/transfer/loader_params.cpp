#include "transfer/loader_params.h"

#include "app/tool_runner.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::transfer {

namespace {

bool Blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The path with its extension (the part of its file name from the last ".")
// replaced, or the extension added when it has none.
QString ChangeFileExt(const QString& path, const QString& extension) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? path.left(dot) : path) + extension;
}

// The control text without its comments. A comment runs from "--" to
// the end of its line, but not inside a quoted string, which SQL*Loader takes
// literally (a double-quoted one may hold \" for a quote).
QString WithoutComments(const QString& text) {
    QString out;
    out.reserve(text.size());
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            out += c;
            if (quote == QLatin1Char('"') && c == QLatin1Char('\\') && i + 1 < text.size() &&
                text[i + 1] == QLatin1Char('"'))
                out += text[++i];
            else if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('-') && i + 1 < text.size() && text[i + 1] == QLatin1Char('-')) {
            while (i + 1 < text.size() && text[i + 1] != QLatin1Char('\n'))
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

QString ControlFileInfile(const QString& controlText) {
    static const QRegularExpression infile(
        QStringLiteral("(?:^|\\s)INFILE\\s+(?:'([^']*)'|\"([^\"]*)\"|([^\\s'\"]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = WithoutComments(controlText);
    const QRegularExpressionMatch m = infile.match(text);
    if (!m.hasMatch())
        return QString();
    const QString name = !m.captured(1).isNull()   ? m.captured(1)
                         : !m.captured(2).isNull() ? m.captured(2)
                                                   : m.captured(3);
    return name == QLatin1String("*") ? QString() : name;
}

bool IsControlFilesOwnData(const QString& controlFile, const QString& controlText, const QString& dataFile) {
    const QString infile = ControlFileInfile(controlText);
    if (infile.isEmpty() || dataFile.trimmed().isEmpty())
        return false;
    const QFileInfo own(QFileInfo(controlFile).absoluteDir(), infile);
    const QFileInfo given(dataFile.trimmed());
    if (own.exists() && given.exists())
        return own.canonicalFilePath() == given.canonicalFilePath();
    return QDir::cleanPath(own.absoluteFilePath()) == QDir::cleanPath(given.absoluteFilePath());
}

QString LoaderPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return path;
    return GetShortPath(path.left(slash + 1)) + path.mid(slash + 1);
}

QStringList LoaderParameterLines(const TLoaderRun& run) {
    const auto quoted = [](const QString& path) {
        return QLatin1Char('"') + LoaderPath(path) + QLatin1Char('"');
    };
    QStringList lines{QStringLiteral("CONTROL=") + quoted(run.controlFile)};
    // clang-format off
    const std::pair<const char*, const QString*> files[] = {
        {"DATA=", &run.dataFile}, {"LOG=", &run.logFile}, {"BAD=", &run.badFile}, {"DISCARD=", &run.discardFile},
    };
    // The count of discarded records the load tolerates is DISCARDMAX: DISCARD
    // names the discard file.
    const std::pair<const char*, const QString*> numbers[] = {
        {"DISCARDMAX=", &run.discard}, {"SKIP=", &run.skip}, {"LOAD=", &run.load},
        {"ERRORS=", &run.errors}, {"ROWS=", &run.rows}, {"BINDSIZE=", &run.bindSize},
    };
    // clang-format on
    for (const auto& [key, value] : files)
        if (!Blank(*value))
            lines << QString::fromLatin1(key) + quoted(*value);
    for (const auto& [key, value] : numbers)
        if (!Blank(*value))
            lines << QString::fromLatin1(key) + *value;
    if (run.direct)
        lines << QStringLiteral("DIRECT=TRUE");
    return lines;
}

TControlDefaults ControlFileDefaults(const QString& controlFile, const QString& storedLogFile,
                                     const QString& workFolder) {
    TControlDefaults d;
    d.dataFile = ChangeFileExt(controlFile, QStringLiteral(".DAT"));
    const qsizetype logSlash = storedLogFile.lastIndexOf(QLatin1Char('/'));
    QString folder = logSlash >= 0 ? storedLogFile.left(logSlash + 1) : workFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString name = controlFile.mid(controlFile.lastIndexOf(QLatin1Char('/')) + 1);
    d.logFile = folder + ChangeFileExt(name, QStringLiteral(".LOG"));
    return d;
}

}  // namespace qzo::transfer
