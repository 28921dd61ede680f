#include "app/scramble.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qzo::app {

namespace {

constexpr int kMinPlainLength = 64;

int alphabetPosition(char c) {
    const int index = ScrambleAlphabet().indexOf(c);
    return index < 0 ? 0 : index + 1;
}

char alphabetChar(int position) {
    return ScrambleAlphabet().at(position - 1);
}

int mod16(int value) {
    return ((value % 16) + 16) % 16;
}

// The system ANSI code page of the program's users is CP932 (Windows Shift-JIS).
QByteArray toAnsi(const QString& text) {
    QStringEncoder encoder("CP932");
    if (!encoder.isValid())
        encoder = QStringEncoder("Shift_JIS");
    if (!encoder.isValid())
        return text.toLatin1();
    return encoder.encode(text);
}

QString fromAnsi(const QByteArray& bytes) {
    QStringDecoder decoder("CP932");
    if (!decoder.isValid())
        decoder = QStringDecoder("Shift_JIS");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

}  // namespace

const QByteArray& ScrambleAlphabet() {
    static const QByteArray alphabet("QzX8kR3mVt6WpH2n");
    return alphabet;
}

QByteArray ScrambleTextWithKey(const QByteArray& source, int key, const std::array<int, 3>& fillers) {
    if (source.isEmpty())
        return QByteArray();
    QByteArray plain = source;
    if (plain.size() < kMinPlainLength)
        plain.append(QByteArray(kMinPlainLength - plain.size(), ' '));
    const int n = int(plain.size());
    QByteArray high(n, ' ');
    QByteArray low(n, ' ');
    for (int i = 1; i <= n; ++i) {
        const int b = static_cast<unsigned char>(plain.at(i - 1));
        high[n - i] = alphabetChar(mod16(b / 16 + key + i) + 1);  // the last byte's half comes first
        low[i - 1] = alphabetChar(mod16(b % 16 + key + i) + 1);
    }
    QByteArray result;
    result.reserve(2 * n + 4);
    result.append(alphabetChar(fillers[1]));
    result.append(high);
    result.append(alphabetChar(key));
    result.append(alphabetChar(fillers[0]));
    result.append(low);
    result.append(alphabetChar(fillers[2]));
    return result;
}

QByteArray ScrambleText(const QByteArray& source) {
    QRandomGenerator* random = QRandomGenerator::global();
    const int key = int(random->bounded(16)) + 1;
    const std::array<int, 3> fillers{int(random->bounded(16)) + 1, int(random->bounded(16)) + 1,
                                     int(random->bounded(16)) + 1};
    return ScrambleTextWithKey(source, key, fillers);
}

QByteArray UnscrambleText(const QByteArray& source) {
    const int length = int(source.size());
    const int m = length / 2;
    if (m - 2 < 1)
        return QByteArray();
    const int key = alphabetPosition(source.at(m - 1));
    if (key == 0)
        return QByteArray();
    QByteArray result;
    result.reserve(m - 2);
    for (int i = 1; i <= m - 2; ++i) {
        const int p = alphabetPosition(source.at(m - i - 1));
        const int q = alphabetPosition(source.at(m + i));
        if (p == 0 || q == 0)
            return QByteArray();
        result.append(char(16 * mod16(p - 1 - key - i) + mod16(q - 1 - key - i)));
    }
    int first = 0;
    int last = int(result.size()) - 1;
    while (first <= last && static_cast<unsigned char>(result.at(first)) <= 32)
        ++first;
    while (last >= first && static_cast<unsigned char>(result.at(last)) <= 32)
        --last;
    return result.mid(first, last - first + 1);
}

// A password CP932 cannot hold whole goes as UTF-8 behind the byte-order mark,
// which no CP932 text begins with; every other password keeps the CP932 form
// that other releases read.
namespace {
const QByteArray& utf8Mark() {
    static const QByteArray mark("\xEF\xBB\xBF");
    return mark;
}
}  // namespace

QString ScramblePassword(const QString& password) {
    QByteArray plain = toAnsi(password);
    if (fromAnsi(plain) != password)
        plain = utf8Mark() + password.toUtf8();
    return QString::fromLatin1(ScrambleText(plain));
}

QString UnscramblePassword(const QString& scrambled) {
    // Scrambled texts are pure ASCII; anything else is not ours and gives "".
    for (QChar c : scrambled)
        if (c.unicode() > 0x7F)
            return QString();
    const QByteArray plain = UnscrambleText(scrambled.toLatin1());
    if (plain.startsWith(utf8Mark())) {
        // Without the blanks and control characters before it, as the CP932 form.
        QByteArrayView text = QByteArrayView(plain).sliced(utf8Mark().size());
        while (!text.isEmpty() && static_cast<unsigned char>(text.front()) <= 32)
            text = text.sliced(1);
        return QString::fromUtf8(text);
    }
    return fromAnsi(plain);
}

bool LooksScrambled(const QString& text) {
    if (text.size() < 2 * kMinPlainLength + 4 || text.size() % 2 != 0)
        return false;
    for (QChar c : text)
        if (c.unicode() > 0x7F || alphabetPosition(char(c.unicode())) == 0)
            return false;
    return true;
}

}  // namespace qzo::app
