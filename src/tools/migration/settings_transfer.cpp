#include "tools/migration/settings_transfer.h"

#include <QRegularExpression>

namespace qzo::tools {

using platform::RegDataType;
using platform::RegRoot;
using platform::RegValue;

namespace {

const QString kRegHeader = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kUserRoot = QStringLiteral("HKEY_CURRENT_USER");
const QString kMakerSection = QStringLiteral("[HKEY_CURRENT_USER\\Software\\Brakmoor\\");
constexpr int kLineGroups = 19;  // three-byte groups before each CR LF
constexpr int kHexLineWidth = 76;

const QStringList kNeverExported = {QStringLiteral("\"Version\""), QStringLiteral("\"NewQzInfoTime\"")};
const QStringList kFolderValues = {
    QStringLiteral("\"SaveBeforeSrcDir\""), QStringLiteral("\"SaveAfterSrcDir\""),
    QStringLiteral("\"FileDir\""),          QStringLiteral("\"ExcelDir\""),
    QStringLiteral("\"ScrExecDir\""),       QStringLiteral("\"ExcelFormMatrix\""),
    QStringLiteral("\"CSVDir\""),           QStringLiteral("\"AlertLogPas\""),
    QStringLiteral("\"OracleHome\""),       QStringLiteral("\"SQLPlus\""),
    QStringLiteral("\"TempDir\"")};
const QStringList kFontValues = {QStringLiteral("\"DataFontName\""), QStringLiteral("\"DiagramFontName\""),
                                 QStringLiteral("\"GridFontName\""), QStringLiteral("\"FontName\"")};

bool matchesAny(const QString& line, const QStringList& names) {
    for (const QString& name : names)
        if (line.contains(name))
            return true;
    return false;
}

bool isSection(const QString& line) {
    return line.startsWith(u'[');
}

bool continues(const QString& line) {
    return line.endsWith(u'\\') && !isSection(line);
}

// The lines kept by a judgement of each value line; a continuation line shares
// the fate of the value line it continues.
QStringList keepLines(const QStringList& lines, const std::function<bool(const QString&)>& keep) {
    QStringList out;
    bool inValue = false, keptValue = true;
    for (const QString& line : lines) {
        const bool kept = inValue ? keptValue : keep(line);
        if (kept)
            out << line;
        keptValue = kept;
        inValue = continues(line);
    }
    return out;
}

QString quoted(const QString& text) {
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'"', QStringLiteral("\\\""));
    return u'"' + out + u'"';
}

QByteArray utf16Bytes(const QString& text, bool terminated) {
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    if (terminated)
        bytes.append(2, '\0');
    return bytes;
}

QString utf16Text(const QByteArray& bytes) {
    QString text;
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8))));
    return text;
}

// A hex value in lines of at most 76 characters, each but the last ended by "\".
QStringList hexLines(const QString& head, const QByteArray& bytes) {
    QStringList lines;
    QString line = head;
    for (int i = 0; i < bytes.size(); ++i) {
        const QString item = QStringLiteral("%1").arg(quint8(bytes[i]), 2, 16, QLatin1Char('0')) +
                             (i + 1 < bytes.size() ? QStringLiteral(",") : QString());
        if (line.size() + item.size() > kHexLineWidth - 1) {
            lines << line + u'\\';
            line = QStringLiteral("  ");
        }
        line += item;
    }
    lines << line;
    return lines;
}

QStringList valueLines(const QString& name, const RegValue& v) {
    const QString head = name.isEmpty() ? QStringLiteral("@=") : quoted(name) + u'=';
    switch (v.type) {
    case RegDataType::Integer:
        return {head + QStringLiteral("dword:%1").arg(v.dword, 8, 16, QLatin1Char('0'))};
    case RegDataType::String:
        // A text with line breaks or other control characters stays whole in hex form.
        for (QChar c : v.text)
            if (c.unicode() < 0x20)
                return hexLines(head + QStringLiteral("hex(1):"), utf16Bytes(v.text, true));
        return {head + quoted(v.text)};
    case RegDataType::ExpandString:
        return hexLines(head + QStringLiteral("hex(2):"), utf16Bytes(v.text, true));
    case RegDataType::Binary: return hexLines(head + QStringLiteral("hex:"), v.binary);
    case RegDataType::Unknown: break;
    }
    return {};
}

void exportKey(const platform::RegistryStore& store, const QString& path, QStringList* lines) {
    *lines << u'[' + kUserRoot + u'\\' + path + u']';
    for (const QString& name : store.valueNames(RegRoot::CurrentUser, path)) {
        RegValue v;
        if (store.value(RegRoot::CurrentUser, path, name, &v))
            *lines << valueLines(name, v);
    }
    *lines << QString();
    for (const QString& sub : store.subKeyNames(RegRoot::CurrentUser, path))
        exportKey(store, path + u'\\' + sub, lines);
}

// A quoted text from position i (at the opening quote); i ends after the closing one.
bool readQuoted(const QString& s, int& i, QString* out) {
    if (i >= s.size() || s[i] != u'"')
        return false;
    out->clear();
    for (++i; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size() && (s[i + 1] == u'\\' || s[i + 1] == u'"'))
            out->append(s[++i]);
        else if (s[i] == u'"') {
            ++i;
            return true;
        } else
            out->append(s[i]);
    }
    return false;
}

bool readHex(const QString& text, QByteArray* bytes) {
    bytes->clear();
    const QString compact = QString(text).remove(u' ');
    if (compact.isEmpty())
        return true;
    for (const QString& item : compact.split(u',')) {
        bool ok = false;
        const uint b = item.toUInt(&ok, 16);
        if (!ok || item.size() != 2 || b > 0xFF)
            return false;
        bytes->append(char(b));
    }
    return true;
}

bool readValue(const QString& data, RegValue* v) {
    if (data.startsWith(u'"')) {
        int i = 0;
        v->type = RegDataType::String;
        return readQuoted(data, i, &v->text) && i == data.size();
    }
    if (data.startsWith(QLatin1String("dword:"))) {
        const QString digits = data.mid(6);
        bool ok = false;
        v->type = RegDataType::Integer;
        v->dword = digits.toUInt(&ok, 16);
        return ok && digits.size() == 8;
    }
    QByteArray bytes;
    for (const auto& [prefix, type] : {std::pair{QStringLiteral("hex:"), RegDataType::Binary},
                                       std::pair{QStringLiteral("hex(1):"), RegDataType::String},
                                       std::pair{QStringLiteral("hex(2):"), RegDataType::ExpandString}}) {
        if (!data.startsWith(prefix))
            continue;
        if (!readHex(data.mid(prefix.size()), &bytes))
            return false;
        v->type = type;
        if (type == RegDataType::Binary) {
            v->binary = bytes;
            return true;
        }
        // The text and its terminating NUL.
        if (bytes.size() % 2 != 0 || (bytes.size() >= 2 && !bytes.endsWith(QByteArray(2, '\0'))))
            return false;
        v->text = utf16Text(bytes.left(qMax(0, int(bytes.size()) - 2)));
        return true;
    }
    // Deletions ("-") and the kinds the settings do not hold are refused.
    return false;
}

}  // namespace

QString ReleaseKeyPath(int release) {
    return QStringLiteral("Software\\Brakmoor\\") +
           (release > 17 ? QStringLiteral("QZO") : QStringLiteral("QZ")) + QString::number(release);
}

QStringList InstalledReleases(const std::function<bool(const QString&)>& keyExists) {
    QStringList entries;
    for (int n = kCurrentRelease; n >= 10; --n) {
        if (n == 20 || !keyExists(ReleaseKeyPath(n)))
            continue;
        entries << (n > 17 ? QStringLiteral("Zentrove for Oracle ")
                           : QStringLiteral("Zentrove for Oracle ver.")) +
                       QString::number(n);
    }
    return entries;
}

int ReleaseOfEntry(const QString& entry) {
    static const QRegularExpression twoDigits(QStringLiteral("[0-9][0-9]"));
    const QRegularExpressionMatch m = twoDigits.match(entry);
    return m.hasMatch() ? m.captured().toInt() : 0;
}

QString EncodeLine(const QString& line) {
    const QByteArray bytes = utf16Bytes(line, false);
    const int whole = int(bytes.size()) / 3 * 3;
    QByteArray text;
    for (int i = 0; i < whole; i += 3 * kLineGroups)
        text += bytes.mid(i, qMin(3 * kLineGroups, whole - i)).toBase64() +
                (whole - i >= 3 * kLineGroups ? QByteArray("\r\n") : QByteArray());
    text += bytes.mid(whole).toBase64();
    // Base64 and CR LF come in pairs of characters: the count is always even.
    return utf16Text(text);
}

QString DecodeLine(const QString& line) {
    const QByteArray bytes = utf16Bytes(line, false);
    QByteArray base64;
    for (char c : bytes)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
            c == '/' || c == '=')
            base64.append(c);
    return utf16Text(QByteArray::fromBase64(base64));
}

QByteArray QzDatBytes(const QStringList& lines) {
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : lines)
        bytes += utf16Bytes(EncodeLine(line) + QStringLiteral("\r\n"), false);
    return bytes;
}

bool QzDatLines(const QByteArray& bytes, QStringList* lines) {
    if (!bytes.startsWith("\xFF\xFE") || bytes.size() % 2 != 0)
        return false;
    QStringList parts = utf16Text(bytes.mid(2)).split(QStringLiteral("\r\n"));
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    *lines = parts;
    return true;
}

QStringList FilterRegExport(const QStringList& regLines) {
    static const QRegularExpression releaseKey(QStringLiteral("^.*QZ.?[0-9][0-9].?\\]$"));
    static const QRegularExpression keptSubkey(QStringLiteral("^.*(EDITOR|RESERVE|SHORTCUT)\\]$"));
    bool keep = true;  // the header line and the blank line after it
    return keepLines(regLines, [&](const QString& line) {
        if (isSection(line))
            keep = releaseKey.match(line).hasMatch() || keptSubkey.match(line).hasMatch();
        return keep && !matchesAny(line, kNeverExported);
    });
}

bool FilterImportLines(const QStringList& decoded, bool withPaths, bool withFonts, QStringList* out) {
    static const QRegularExpression wholeSection(QStringLiteral("^\\[.*\\]$"));
    static const QRegularExpression releaseSection(QStringLiteral("^\\[.*QZ.?[0-9][0-9].*\\]$"));
    static const QRegularExpression release(QStringLiteral("QZ.?[0-9][0-9]"));
    if (decoded.isEmpty() || !decoded.first().contains(QLatin1String("Windows Registry Editor")))
        return false;
    // Only the maker's own keys, and no deleting section ("[-...]").
    for (int i = 1; i < decoded.size(); ++i)
        if (wholeSection.match(decoded[i]).hasMatch() && !decoded[i].startsWith(kMakerSection))
            return false;
    QStringList lines = keepLines(decoded, [&](const QString& line) {
        return (withPaths || !matchesAny(line, kFolderValues)) &&
               (withFonts || !matchesAny(line, kFontValues));
    });
    const QString current = QStringLiteral("QZO") + QString::number(kCurrentRelease);
    for (QString& line : lines)
        if (releaseSection.match(line).hasMatch())
            line.replace(release, current);
    *out = lines;
    return true;
}

bool ExportRegText(const platform::RegistryStore& store, const QString& keyPath, QStringList* lines) {
    if (!store.keyExists(RegRoot::CurrentUser, keyPath))
        return false;
    *lines = {kRegHeader, QString()};
    exportKey(store, keyPath, lines);
    return true;
}

bool ParseRegText(const QStringList& lines, QList<TRegImportItem>* items, int* badLine) {
    items->clear();
    QString key;
    bool haveKey = false;
    for (int i = 0; i < lines.size(); ++i) {
        *badLine = i + 1;
        QString line = lines[i];
        if (i == 0) {
            if (!line.startsWith(QLatin1String("Windows Registry Editor")))
                return false;
            continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        if (isSection(line)) {
            const QString prefix = u'[' + kUserRoot + u'\\';
            if (!line.startsWith(prefix) || !line.endsWith(u']') || line.size() <= prefix.size() + 1)
                return false;
            key = line.mid(prefix.size(), line.size() - prefix.size() - 1);
            haveKey = true;
            items->append({key, false, {}, {}});
            continue;
        }
        // A value and its continuation lines.
        while (line.endsWith(u'\\') && i + 1 < lines.size())
            line = line.chopped(1) + lines[++i].trimmed();
        if (!haveKey)
            return false;
        TRegImportItem item{key, true, {}, {}};
        int pos = 0;
        if (line.startsWith(QLatin1String("@=")))
            pos = 1;
        else if (!readQuoted(line, pos, &item.name) || pos >= line.size() || line[pos] != u'=')
            return false;
        if (!readValue(line.mid(pos + 1), &item.value))
            return false;
        items->append(item);
    }
    *badLine = 0;
    return !lines.isEmpty();
}

namespace {

// What an import changes, as it was before: the values it sets and the first
// missing key of each path it makes, so that a failed import can be taken back.
class ImportUndo {
public:
    ImportUndo(platform::RegistryStore& store, const QList<TRegImportItem>& items) : m_store(store) {
        for (const TRegImportItem& item : items) {
            const QStringList parts = item.keyPath.split(u'\\', Qt::SkipEmptyParts);
            for (int n = 1; n <= parts.size(); ++n) {
                const QString path = parts.mid(0, n).join(u'\\');
                if (!store.keyExists(RegRoot::CurrentUser, path)) {
                    if (!m_keys.contains(path, Qt::CaseInsensitive))
                        m_keys << path;
                    break;
                }
            }
            if (item.valueItem) {
                Prior prior{item.keyPath, item.name, false, {}};
                prior.had = store.value(RegRoot::CurrentUser, item.keyPath, item.name, &prior.value);
                m_values << prior;
            }
        }
    }
    void undo() {
        for (auto it = m_values.crbegin(); it != m_values.crend(); ++it) {
            if (it->had)
                m_store.setValue(RegRoot::CurrentUser, it->keyPath, it->name, it->value);
            else
                m_store.deleteValue(RegRoot::CurrentUser, it->keyPath, it->name);
        }
        for (const QString& path : m_keys)
            m_store.deleteKey(RegRoot::CurrentUser, path);
    }

private:
    struct Prior {
        QString keyPath, name;
        bool had;
        RegValue value;
    };
    platform::RegistryStore& m_store;
    QStringList m_keys;
    QList<Prior> m_values;
};

}  // namespace

bool ApplyRegImport(platform::RegistryStore& store, const QList<TRegImportItem>& items, QString* error) {
    // A store whose write failed keeps its changes for the next write: an import
    // reported as failed must not arrive that way, in part or whole.
    ImportUndo undo(store, items);
    const auto fail = [&] {
        *error = store.lastError();
        undo.undo();
        return false;
    };
    platform::RegistryBatch batch(store);
    for (const TRegImportItem& item : items) {
        const bool ok = item.valueItem
                            ? store.setValue(RegRoot::CurrentUser, item.keyPath, item.name, item.value)
                            : store.createKey(RegRoot::CurrentUser, item.keyPath);
        if (!ok)
            return fail();
    }
    if (!batch.commit())
        return fail();
    return true;
}

}  // namespace qzo::tools
