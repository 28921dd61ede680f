#pragma once
// The program's input controls: each keeps a baseline of its content (Save) so a
// window can ask what the user changed (IsChanged) and whether a text is blank
// (IsNull). The edits, combo boxes, check boxes and radio buttons also move the
// focus with Enter, and the edits and combo boxes with the arrow keys at the
// edges of their text, so a form can be filled without the mouse.

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QString>

#include "controls/input_keys.h"

namespace qzo::controls {

// Text to a floating value with the program's number format ('.' as decimal
// separator); Default when the text is not a number, the empty text included.
double TextToFloatDef(const QString& text, double defaultValue);

// The text's content with leading and trailing characters of code 0 to 32
// removed is empty. Other white space (U+3000 in particular) is content.
bool IsBlankText(const QString& text);

// Decimal form of a double with up to 15 significant digits and never an
// exponent, so the number edit's filter cannot mangle it. Empty for NaN/inf.
QString FloatToPlainText(double value);

// Makes an edit show what the user types in capitals (the caret stays where it
// was), as the search boxes over dictionary names do.
void ShowTypedTextInCapitals(QLineEdit* edit);

class TqzStrEdit : public TKeyedInput<QLineEdit> {
    Q_OBJECT
public:
    explicit TqzStrEdit(QWidget* parent = nullptr);

    void Save() { m_saveValue = text(); }
    bool IsChanged() const { return text() != m_saveValue; }
    bool IsNull() const { return IsBlankText(text()); }
    QString SaveValue() const { return m_saveValue; }
    void setSaveValue(const QString& value) { m_saveValue = value; }

signals:
    // Raised on gaining the focus, before the AutoSave baseline is taken.
    void entered();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void Entered() override { emit entered(); }
    void TakeBaseline() override { Save(); }

    QString m_saveValue;
};

class TqzNumEdit : public TqzStrEdit {
    Q_OBJECT
public:
    explicit TqzNumEdit(QWidget* parent = nullptr);

    bool AllowMinus() const { return m_allowMinus; }
    void setAllowMinus(bool on) { m_allowMinus = on; }

    double ValueFloat() const { return TextToFloatDef(text(), 0); }
    void setValueFloat(double value);
    int ValueInt() const;
    void setValueInt(int value);

    // The filter every text change runs through: digits and the rightmost '.'
    // remain, with a leading '-' when the text held one and minus is allowed.
    static QString FilterText(const QString& text, bool allowMinus);

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    friend class NumTextFilter;
    QString m_acceptedText;  // the text before the change being filtered
    bool m_allowMinus = false;
};

// A box either takes free text with its list as suggestions (csDropDown) or
// offers only its items (csDropDownList). Give the kind when making the box:
// a drop-down list made as one is far cheaper than one switched later.
class TqzComboBox : public TKeyedInput<QComboBox> {
    Q_OBJECT
public:
    enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
    enum class TStyle { csDropDown, csDropDownList };

    explicit TqzComboBox(QWidget* parent = nullptr);
    explicit TqzComboBox(TStyle style, QWidget* parent = nullptr);

    // The text of the edit part, or of the current item in a drop-down list.
    QString Text() const { return currentText(); }
    void setText(const QString& text);

    void Save() { m_saveValue = Text(); }
    bool IsChanged() const { return Text() != m_saveValue; }
    bool IsNull() const { return IsBlankText(Text()); }
    QString SaveValue() const { return m_saveValue; }
    void setSaveValue(const QString& value) { m_saveValue = value; }

    TEditCharCase CharCase() const { return m_charCase; }
    void setCharCase(TEditCharCase charCase);

    // Switches between the drop-down style (free text) and the drop-down list.
    void setDropDownList(bool on);
    bool isDropDownList() const { return !isEditable(); }

    void showPopup() override;

signals:
    void entered();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void Entered() override { emit entered(); }
    void TakeBaseline() override { Save(); }

private:
    void prepareLineEdit();
    QString m_saveValue;
    TEditCharCase m_charCase = TEditCharCase::ecNormal;
};

class TqzCheckBox : public TKeyedInput<QCheckBox> {
    Q_OBJECT
public:
    explicit TqzCheckBox(QWidget* parent = nullptr);
    explicit TqzCheckBox(const QString& text, QWidget* parent = nullptr);

    void Save() { m_saveValue = checkState(); }
    bool IsChanged() const { return checkState() != m_saveValue; }
    Qt::CheckState SaveValue() const { return m_saveValue; }
    void setSaveValue(Qt::CheckState value) { m_saveValue = value; }

signals:
    void entered();

protected:
    void Entered() override { emit entered(); }
    void TakeBaseline() override { Save(); }

private:
    Qt::CheckState m_saveValue = Qt::Unchecked;
};

class TqzRadioButton : public TKeyedInput<QRadioButton> {
    Q_OBJECT
public:
    explicit TqzRadioButton(QWidget* parent = nullptr);
    explicit TqzRadioButton(const QString& text, QWidget* parent = nullptr);

    void Save() { m_saveValue = isChecked(); }
    bool IsChanged() const { return isChecked() != m_saveValue; }
    bool SaveValue() const { return m_saveValue; }
    void setSaveValue(bool value) { m_saveValue = value; }

signals:
    void entered();

protected:
    void Entered() override { emit entered(); }
    void TakeBaseline() override { Save(); }

private:
    bool m_saveValue = false;
};

// The list box answers the main window's select-all command (the selectAll
// slot) by selecting every item when multiple selection is on.
class TqzListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TqzListBox(QWidget* parent = nullptr);

    int ItemIndex() const { return currentRow(); }
    bool MultiSelect() const;
    void setMultiSelect(bool on);
};

}  // namespace qzo::controls
