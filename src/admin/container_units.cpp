#include "admin/container_units.h"

#include "controls/input_controls.h"
#include "controls/list_view.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <optional>

namespace qzo::admin {

namespace {

using Int = __int128;

// 10^30 leaves room for the scaling below within 128 bits.
constexpr int kMaxDigits = 30;

Int pow10(int n) {
    Int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// value = mantissa / 10^scale
struct TDecimal {
    Int mantissa = 0;
    int scale = 0;
};

// An exact decimal text ("-12.50", "1E+3"); empty is 0; nullopt for a text that
// is no number or has more digits than the arithmetic holds.
std::optional<TDecimal> parse(const QString& text) {
    const QString t = text.trimmed();
    TDecimal d;
    if (t.isEmpty())
        return d;
    int i = 0;
    bool negative = false;
    if (t[i] == u'-' || t[i] == u'+')
        negative = t[i++] == u'-';
    int digits = 0;
    bool point = false, any = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > '9')
            break;
        any = true;
        if (digits == 0 && c == u'0' && !point)
            continue;
        if (digits >= kMaxDigits) {
            if (!point)
                return std::nullopt;
            continue;  // far below the places shown
        }
        d.mantissa = d.mantissa * 10 + (c.unicode() - '0');
        if (d.mantissa != 0)
            ++digits;
        if (point)
            ++d.scale;
    }
    if (!any)
        return std::nullopt;
    if (i < t.size()) {
        if (t[i] != u'E' && t[i] != u'e')
            return std::nullopt;
        bool ok = false;
        const int exponent = t.mid(i + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        d.scale -= exponent;
        if (d.scale < 0) {
            if (digits - d.scale > kMaxDigits)
                return std::nullopt;
            d.mantissa *= pow10(-d.scale);
            d.scale = 0;
        } else if (d.scale > kMaxDigits) {
            return TDecimal{};
        }
    }
    if (negative)
        d.mantissa = -d.mantissa;
    return d;
}

QString digitsOf(Int value) {
    if (value == 0)
        return QStringLiteral("0");
    QString s;
    while (value > 0) {
        s.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    }
    return s;
}

QString format(Int magnitude, bool negative, int decimals, bool grouped) {
    QString digits = digitsOf(magnitude);
    if (digits.size() <= decimals)
        digits = QString(decimals - digits.size() + 1, u'0') + digits;
    QString whole = digits.left(digits.size() - decimals);
    const QString fraction = digits.right(decimals);
    if (grouped)
        for (int at = int(whole.size()) - 3; at > 0; at -= 3)
            whole.insert(at, u',');
    QString out = (negative && magnitude != 0 ? QStringLiteral("-") : QString()) + whole;
    if (decimals > 0)
        out += u'.' + fraction;
    return out;
}

// Reduces both sides so that their product with the scaling stays in range.
void shrink(Int& a, int& scaleA) {
    while (scaleA > 0 && a % 10 == 0) {
        a /= 10;
        --scaleA;
    }
}

}  // namespace

void SetListColumns(controls::TqzListView* list, const QList<TListColumn>& columns) {
    QStringList captions;
    for (const TListColumn& c : columns)
        captions << c.caption;
    list->setHeaderLabels(captions);
    for (int i = 0; i < columns.size(); ++i) {
        list->setColumnWidth(i, columns[i].width);
        list->setColumnAlignment(i, columns[i].align);
    }
}

QStringList SizeUnitItems() {
    return {QStringLiteral("TB"), QStringLiteral("GB"), QStringLiteral("MB"), QStringLiteral("KB"),
            QStringLiteral("B")};
}

void AddSizeUnitBox(QWidget* parent, QBoxLayout* row, QLabel*& lblSize, controls::TqzComboBox*& cmbSize) {
    lblSize = new QLabel(QCoreApplication::translate("qzo::admin", "サイズ"), parent);
    lblSize->setObjectName(QStringLiteral("lblSize"));
    cmbSize = new controls::TqzComboBox(controls::TqzComboBox::TStyle::csDropDownList, parent);
    cmbSize->setObjectName(QStringLiteral("cmbSize"));
    const QSignalBlocker block(cmbSize);
    cmbSize->addItems(SizeUnitItems());
    cmbSize->setCurrentIndex(int(SizeUnitItems().indexOf(QStringLiteral("KB"))));
    row->addWidget(lblSize);
    row->addWidget(cmbSize);
}

TSizeUnit SizeUnitOf(const QString& text) {
    if (text == QLatin1String("B"))
        return {1, true};
    if (text == QLatin1String("MB"))
        return {qint64(1) << 20, false};
    if (text == QLatin1String("GB"))
        return {qint64(1) << 30, false};
    if (text == QLatin1String("TB"))
        return {qint64(1) << 40, false};
    return {1024, false};
}

QString DecimalQuotientText(const QString& numerator, const QString& denominator, int decimals, bool grouped,
                            int numeratorPow10) {
    std::optional<TDecimal> n = parse(numerator), d = parse(denominator);
    if (!n || !d) {
        // Not an exact decimal the arithmetic holds: the nearest double does.
        const double dn = numerator.trimmed().toDouble(), dd = denominator.trimmed().toDouble();
        const double q = dd == 0 ? 0 : dn * std::pow(10.0, numeratorPow10) / dd;
        const double scaled = std::round(std::abs(q) * std::pow(10.0, decimals));
        return format(Int(scaled), q < 0, decimals, grouped);
    }
    if (d->mantissa == 0)
        return format(0, false, decimals, grouped);
    shrink(n->mantissa, n->scale);
    shrink(d->mantissa, d->scale);
    // n / d * 10^(pow + decimals) = n.m * 10^(pow + decimals + d.scale) / (d.m * 10^n.scale)
    int up = numeratorPow10 + decimals + d->scale;
    int down = n->scale;
    const int common = std::min(up, down);
    up -= common;
    down -= common;
    const bool negative = (n->mantissa < 0) != (d->mantissa < 0);
    const Int a = (n->mantissa < 0 ? -n->mantissa : n->mantissa) * pow10(up);
    const Int b = (d->mantissa < 0 ? -d->mantissa : d->mantissa) * pow10(down);
    Int q = a / b;
    if ((a % b) * 2 >= b)
        ++q;
    return format(q, negative, decimals, grouped);
}

QString SizeText(const QString& bytes, const TSizeUnit& unit) {
    return DecimalQuotientText(bytes, QString::number(unit.divisor), unit.whole ? 0 : 2, true);
}

}  // namespace qzo::admin
