#include "controls/input_controls.h"

#include "app/color_scheme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QValidator>

#include <cmath>
#include <limits>

namespace qzo::controls {

double TextToFloatDef(const QString& text, double defaultValue) {
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?[ \\t]*$"));
    if (!number.match(text).hasMatch())
        return defaultValue;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? value : defaultValue;
}

bool IsBlankText(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 32)
            return false;
    return true;
}

void ShowTypedTextInCapitals(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int at = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(at);
    });
}

QString FloatToPlainText(double value) {
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0");
    // d.dddddddddddddde±x: 15 significant digits, then written out positionally.
    const QString sci = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = sci.indexOf(QLatin1Char('e'));
    QString digits = sci.left(ePos).remove(QLatin1Char('.'));
    const int exponent = sci.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    QString result;
    if (exponent >= 0) {
        if (digits.size() <= exponent + 1) {
            result = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
        } else {
            result = digits.left(exponent + 1) + QLatin1Char('.') + digits.mid(exponent + 1);
        }
    } else {
        result = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    }
    return value < 0 ? QLatin1Char('-') + result : result;
}

namespace {

// Selection start as the edit reports it: the caret when nothing is selected.
int selStart(const QLineEdit* e) {
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

// Disabled edits show the button face instead of the window colour, the face
// of the colour scheme in force: the colour is the control's own, which a
// change of the application's palette does not reach, so it is set again then.
void applyDisabledLook(QWidget* w) {
    const auto apply = [w] {
        QPalette p = w->palette();
        p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Button));
        w->setPalette(p);
    };
    apply();
    QObject::connect(qzo::app::TSchemeNotifier::instance(), &qzo::app::TSchemeNotifier::changed, w, apply);
}

}  // namespace

// ---------------------------------------------------------------- TqzStrEdit

TqzStrEdit::TqzStrEdit(QWidget* parent) : TKeyedInput(parent) {
    applyDisabledLook(this);
}

void TqzStrEdit::keyPressEvent(QKeyEvent* e) {
    if (ReturnMovesOn(e, [this] { focusNextPrevChild(true); }))
        return;
    int move = 0;  // -1 previous, +1 next
    if (WantArrow()) {
        switch (e->key()) {
        case Qt::Key_Left:
            if (cursorPosition() == 0 && !hasSelectedText())
                move = -1;
            break;
        case Qt::Key_Right:
            if (selStart(this) == text().size())
                move = 1;
            break;
        case Qt::Key_Up: move = -1; break;
        case Qt::Key_Down: move = 1; break;
        default: break;
        }
    }
    if (move != 0)
        focusNextPrevChild(move > 0);
    QLineEdit::keyPressEvent(e);
    if (move != 0)
        e->accept();  // the key belongs to this control, not to its parent
}

// ---------------------------------------------------------------- TqzNumEdit

class NumTextFilter : public QValidator {
public:
    explicit NumTextFilter(TqzNumEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int& pos) const override {
        const auto refuse = [this, &input, &pos] {
            const QString before = m_edit->m_acceptedText;
            pos = qBound(0, int(pos - (input.size() - before.size())), int(before.size()));
            input = before;
            return Acceptable;
        };
        // Figures, the point and the minus in full width, and a typographic
        // minus, are the ones they stand for, not characters to drop.
        for (QChar& c : input) {
            if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
                c = QChar(u'0' + (c.unicode() - 0xFF10));
            else if (c.unicode() == 0xFF0E)
                c = u'.';
            else if (c.unicode() == 0xFF0D || c.unicode() == 0x2212)
                c = u'-';
        }
        // A number written with an exponent ("1e5") becomes its decimal form,
        // not the digits left without the exponent's letter; one the edit
        // cannot show (or that its length would cut) is refused.
        static const QRegularExpression exponent(
            QStringLiteral("^[ \\t]*[+-]?(\\d+\\.?\\d*|\\.\\d+)[eE][+-]?\\d+[ \\t]*$"));
        if (exponent.match(input).hasMatch()) {
            const double value = TextToFloatDef(input, std::nan(""));
            const QString plain = FloatToPlainText(value);
            if (plain.isEmpty() || (value < 0 && !m_edit->m_allowMinus) || plain.size() > m_edit->maxLength())
                return refuse();
            input = plain;
            pos = int(plain.size());
            return Acceptable;
        }
        // A negative number is refused where no minus is allowed: keep the
        // text as it was instead of silently showing the absolute value.
        if (!m_edit->m_allowMinus && input.contains(QLatin1Char('-')))
            return refuse();
        const QString filtered = TqzNumEdit::FilterText(input, m_edit->m_allowMinus);
        if (filtered != input) {
            // Keep the caret after the same kept characters.
            const QString head = TqzNumEdit::FilterText(input.left(pos), false);
            pos = int(head.size()) + (filtered.startsWith(QLatin1Char('-')) ? 1 : 0);
            pos = qMin(pos, int(filtered.size()));
            input = filtered;
        }
        return Acceptable;
    }

private:
    TqzNumEdit* m_edit;
};

TqzNumEdit::TqzNumEdit(QWidget* parent) : TqzStrEdit(parent) {
    setValidator(new NumTextFilter(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { m_acceptedText = t; });
}

QString TqzNumEdit::FilterText(const QString& text, bool allowMinus) {
    QString result;
    bool pointKept = false;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.')) {
            if (pointKept)
                continue;
            pointKept = true;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            continue;
        }
        result.prepend(c);
    }
    if (allowMinus && text.contains(QLatin1Char('-')))
        result.prepend(QLatin1Char('-'));
    return result;
}

void TqzNumEdit::setValueFloat(double value) {
    if (value < 0 && !m_allowMinus)
        return;
    const QString formed = FloatToPlainText(value);
    if (formed.isEmpty()) {
        if (!text().isEmpty())
            setText(QStringLiteral("0"));
        return;
    }
    if (text().isEmpty() && formed == QLatin1String("0"))
        return;
    setText(formed);
}

int TqzNumEdit::ValueInt() const {
    // Halves go to the even neighbour: nearbyint under the default rounding mode.
    const double r = std::nearbyint(ValueFloat());
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

void TqzNumEdit::setValueInt(int value) {
    if (value < 0 && !m_allowMinus)
        return;
    if (text().isEmpty() && value == 0)
        return;
    setText(QString::number(value));
}

void TqzNumEdit::focusInEvent(QFocusEvent* e) {
    TqzStrEdit::focusInEvent(e);
    if (LastWasEntry())
        selectAll();
}

// ---------------------------------------------------------------- TqzComboBox

namespace {
class CharCaseFilter : public QValidator {
public:
    CharCaseFilter(TqzComboBox::TEditCharCase charCase, QObject* parent)
        : QValidator(parent), m_charCase(charCase) {}
    State validate(QString& input, int&) const override {
        if (m_charCase == TqzComboBox::TEditCharCase::ecUpperCase)
            input = input.toUpper();
        else if (m_charCase == TqzComboBox::TEditCharCase::ecLowerCase)
            input = input.toLower();
        return Acceptable;
    }

private:
    TqzComboBox::TEditCharCase m_charCase;
};

// QComboBox::setLineEdit gives an edit that has no completer one of its own,
// over the box's items, which these boxes never use. An edit handed over with
// this one set keeps what it has; the box then takes it off again, so it never
// completes anything and is shared by every box.
QCompleter* CompleterStandIn() {
    static QPointer<QCompleter> standIn;
    if (!standIn)
        standIn = new QCompleter(QCoreApplication::instance());
    return standIn;
}

}  // namespace

TqzComboBox::TqzComboBox(QWidget* parent) : TqzComboBox(TStyle::csDropDown, parent) {}

TqzComboBox::TqzComboBox(TStyle style, QWidget* parent) : TKeyedInput(parent) {
    setMaxVisibleItems(20);
    setInsertPolicy(QComboBox::NoInsert);
    if (style == TStyle::csDropDown) {
        // Not setEditable(true): that also builds the list's pop-up window at
        // once, and the completer the box would throw away.
        auto* edit = new QLineEdit(this);
        edit->setCompleter(CompleterStandIn());
        setLineEdit(edit);
        edit->setCompleter(nullptr);
    }
    applyDisabledLook(this);
}

void TqzComboBox::prepareLineEdit() {
    if (!isEditable())
        return;
    setCompleter(nullptr);
    if (m_charCase != TEditCharCase::ecNormal)
        lineEdit()->setValidator(new CharCaseFilter(m_charCase, lineEdit()));
    else
        lineEdit()->setValidator(nullptr);
}

void TqzComboBox::setDropDownList(bool on) {
    setEditable(!on);
    prepareLineEdit();
}

void TqzComboBox::showPopup() {
    // The list shows a scroll bar when its items overflow it. Qt turns the bar
    // off in a list that the style shows as a menu (Fusion's drop-down lists);
    // these boxes keep it, unless the style shows even a free-text box's list
    // as a menu.
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.editable = true;
    const bool menuEvenWhenEditable = style()->styleHint(QStyle::SH_ComboBox_Popup, &opt, this);
    view()->setVerticalScrollBarPolicy(isDropDownList() && menuEvenWhenEditable ? Qt::ScrollBarAlwaysOff
                                                                                : Qt::ScrollBarAsNeeded);
    QComboBox::showPopup();
}

void TqzComboBox::setCharCase(TEditCharCase charCase) {
    m_charCase = charCase;
    prepareLineEdit();
    if (isEditable())
        lineEdit()->setText(lineEdit()->text());  // runs the case filter on the present text
}

void TqzComboBox::setText(const QString& text) {
    if (isEditable())
        setEditText(text);
    else if (const int exact = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive); exact >= 0)
        setCurrentIndex(exact);  // names may differ in case only: the text's own item first
    else
        setCurrentIndex(findText(text, Qt::MatchFixedString));
}

void TqzComboBox::keyPressEvent(QKeyEvent* e) {
    if (ReturnMovesOn(e, [this] { focusNextPrevChild(true); }))
        return;
    int move = 0;
    if (WantArrow()) {
        const QLineEdit* le = lineEdit();
        if (e->key() == Qt::Key_Left && (!le || (le->cursorPosition() == 0 && !le->hasSelectedText())))
            move = -1;
        else if (e->key() == Qt::Key_Right && (!le || selStart(le) == le->text().size()))
            move = 1;
    }
    if (move != 0) {
        focusNextPrevChild(move > 0);
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

// ---------------------------------------------------------------- check box, radio button

TqzCheckBox::TqzCheckBox(QWidget* parent) : TKeyedInput(parent) {}
TqzCheckBox::TqzCheckBox(const QString& text, QWidget* parent) : TKeyedInput(text, parent) {}

TqzRadioButton::TqzRadioButton(QWidget* parent) : TKeyedInput(parent) {}
TqzRadioButton::TqzRadioButton(const QString& text, QWidget* parent) : TKeyedInput(text, parent) {}

// ---------------------------------------------------------------- TqzListBox

TqzListBox::TqzListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool TqzListBox::MultiSelect() const {
    return selectionMode() == QAbstractItemView::ExtendedSelection ||
           selectionMode() == QAbstractItemView::MultiSelection;
}

void TqzListBox::setMultiSelect(bool on) {
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

}  // namespace qzo::controls
