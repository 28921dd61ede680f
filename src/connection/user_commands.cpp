#include "connection/user_commands.h"

#include <QXmlStreamReader>

namespace qzo::connection {

namespace {

bool ReadBool(const QXmlStreamAttributes& attrs, const char* name, bool& out) {
    if (!attrs.hasAttribute(QLatin1String(name)))
        return false;
    const QString v = attrs.value(QLatin1String(name)).toString().trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("-1")) {
        out = true;
        return true;
    }
    if (v == QLatin1String("false") || v == QLatin1String("0")) {
        out = false;
        return true;
    }
    return false;
}

}  // namespace

bool ParseUserCommand(const QByteArray& xml, TUserCommand& command) {
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("QZDOC"))
        return false;
    bool ok = false;
    const double version = reader.attributes().value(QLatin1String("QZDOC-VERSION")).toString().toDouble(&ok);
    if (!ok || version > 2)
        return false;
    TUserCommand read = command;
    bool found = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("USERCMD")) {
            const QXmlStreamAttributes attrs = reader.attributes();
            if (!ReadBool(attrs, "DIALOG", read.dialog) || !ReadBool(attrs, "SQLWINDOW", read.sqlWindow) ||
                !ReadBool(attrs, "ERROR", read.error))
                return false;
            read.sql = attrs.value(QLatin1String("SQL")).toString();
            found = true;
            break;
        }
        reader.skipCurrentElement();
    }
    if (!found) {
        // the rest of the document must still be well formed
        while (!reader.atEnd())
            reader.readNext();
    }
    if (reader.hasError() && !found)
        return false;
    command = read;
    return true;
}

QString UserCommandPath(const QString& dataDir, const QString& name) {
    QString dir = dataDir;
    if (!dir.isEmpty() && !dir.endsWith(u'/') && !dir.endsWith(u'\\'))
        dir += u'/';
    return dir + QStringLiteral("USERCMD/") + name + QStringLiteral(".cmd");
}

QString ReplacePlaceholders(const QString& sql, const QStringList& columns) {
    static const struct {
        QLatin1String word;
        int column;
    } words[] = {{QLatin1String("NAME"), 0}, {QLatin1String("OWNER"), 1}, {QLatin1String("TYPE"), 2}};
    const auto column = [&](int k) { return k < columns.size() ? columns[k] : QString(); };
    QString out;
    out.reserve(sql.size());
    for (int i = 0; i < sql.size();) {
        if (sql[i] != u'&') {
            out += sql[i++];
            continue;
        }
        const QStringView rest = QStringView(sql).mid(i + 1);
        bool done = false;
        for (const auto& w : words) {
            if (rest.startsWith(w.word, Qt::CaseInsensitive)) {
                out += column(w.column);
                i += 1 + int(w.word.size());
                done = true;
                break;
            }
        }
        if (done)
            continue;
        int digits = 0;
        while (digits < rest.size() && rest[digits].isDigit() && rest[digits].unicode() < 128)
            ++digits;
        if (digits > 0 && rest[0] == u'0') {
            out += column(0);
            i += 2;
            continue;
        }
        // the longest prefix of the digit run that names a column
        int used = 0, k = 0;
        for (int len = digits; len > 0; --len) {
            const int value = rest.left(len).toInt();
            if (value >= 1 && value < columns.size()) {
                used = len;
                k = value;
                break;
            }
        }
        if (used == 0) {
            out += sql[i++];
            continue;
        }
        out += column(k);
        i += 1 + used;
    }
    return out;
}

}  // namespace qzo::connection
