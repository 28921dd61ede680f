#include "controls/macro_list.h"

#include "platform/atomic_file.h"

#include <QStringDecoder>

namespace qzo::controls {

TqzMacroList::~TqzMacroList() {
    Clear();
}

void TqzMacroList::Clear() {
    m_items.clear();
    FIMECharCount = 0;
}

PKeyMacroData TqzMacroList::Add(quint32 msg, quint16 wParam, qint32 lParam, quint8 shift, quint8 ctrl,
                                quint8 alt) {
    if (msg == macro_msg::WM_IME_CHAR) {
        ++FIMECharCount;
    } else if (msg == macro_msg::CN_CHAR && FIMECharCount > 0) {
        // the character that the input-method character produces once more
        --FIMECharCount;
        return nullptr;
    }
    return Add(TKeyMacroData{msg, wParam, lParam, shift, ctrl, alt});
}

PKeyMacroData TqzMacroList::Add(const TKeyMacroData& i_wMacroData) {
    m_items.push_back(std::make_unique<TKeyMacroData>(i_wMacroData));
    return m_items.back().get();
}

bool TqzMacroList::WriteFile(const QString& path, QString* error) const {
    QByteArray out;
    for (const auto& r : m_items) {
        out += '"' + QByteArray::number(r->Msg) + "\",\"" + QByteArray::number(r->CharCode) + "\",\"" +
               QByteArray::number(r->KeyData) + "\",\"" + QByteArray::number(r->Shift) + "\",\"" +
               QByteArray::number(r->Ctrl) + "\",\"" + QByteArray::number(r->Alt) + "\"\r\n";
    }
    const auto written = qzo::platform::writeFileAtomically(path, out);
    if (!written.ok && error)
        *error = written.reason;
    return written.ok;
}

namespace {

// Splits a line as a comma-separated list: commas, and blanks outside double
// quotes, separate fields; quotes around a field are removed ("" inside quotes
// is one quote).
QStringList splitFields(const QString& line) {
    QStringList fields;
    QString cur;
    bool inQuotes = false, any = false;
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < n && line[i + 1] == u'"') {
                    cur += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cur += c;
            }
            ++i;
            continue;
        }
        if (c == u'"') {
            inQuotes = true;
            any = true;
        } else if (c == u',') {
            fields << cur;
            cur.clear();
            any = true;
        } else if (c.unicode() <= 32) {
            // a blank ends a field unless the field is still empty
            if (!cur.isEmpty()) {
                fields << cur;
                cur.clear();
                // a comma right after the blank belongs to this separation
                while (i + 1 < n && line[i + 1].unicode() <= 32)
                    ++i;
                if (i + 1 < n && line[i + 1] == u',')
                    ++i;
            }
        } else {
            cur += c;
            any = true;
        }
        ++i;
    }
    if (any || !cur.isEmpty())
        fields << cur;
    return fields;
}

}  // namespace

bool TqzMacroList::ParseFile(const QByteArray& content, QList<TKeyMacroData>* records) {
    QString text;
    auto encoding = QStringConverter::encodingForData(content);
    if (encoding) {
        QStringDecoder decoder(*encoding);
        text = decoder(content);
        if (!text.isEmpty() && text[0] == QChar(0xFEFF))
            text.remove(0, 1);
    } else {
        // digits, quotes and commas read the same in every code page
        text = QString::fromLocal8Bit(content);
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList f = splitFields(line);
        if (f.size() != 6)
            return false;
        qint64 v[6];
        for (int i = 0; i < 6; ++i) {
            bool ok = false;
            v[i] = f[i].toLongLong(&ok, 10);
            if (f[i].isEmpty() || !ok)
                return false;
        }
        records->append(TKeyMacroData{quint32(v[0]), quint16(v[1]), qint32(quint32(v[2])), quint8(v[3]),
                                      quint8(v[4]), quint8(v[5])});
    }
    return true;
}

}  // namespace qzo::controls
