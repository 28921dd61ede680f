#pragma once
// The form kit: what every settings window and editor window repeats.
//
// - TFormBindings binds controls to the fields of a record: Load puts the
//   values into the controls, Validate runs the field checks in order (the
//   first failure brings its page up, focuses its control and says why) and
//   Store takes the values back.
// - TDialogButtonRow is the OK / Cancel / Help row: OK closes only when the
//   window's own OK step agrees, Help and F1 show the window's help topic.
//
// Record fields are reached through pointers to members, so one binding line
// names the control, the record and the field.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QString>
#include <QWidget>

#include "controls/input_controls.h"
#include "platform/dialogs.h"

#include <functional>
#include <vector>

class QDialog;
class QPushButton;
class QTabWidget;

namespace qzo::controls {

class TFormBindings {
public:
    // A check gives the message to show, or an empty string when the value is right.
    using Check = std::function<QString()>;

    // The general form: any load and store, with an optional check and the
    // control to focus when the check fails.
    void Add(std::function<void()> load, std::function<void()> store, Check check = {},
             QWidget* control = nullptr);

    // A field shown by a control's setter and read back by its getter.
    template <class W, class R, class T, class Set, class Get>
    void Field(W* control, R& record, T R::*field, Set set, Get get) {
        Add([control, &record, field, set] { (control->*set)(record.*field); },
            [control, &record, field, get] { record.*field = (control->*get)(); });
    }
    template <class R> void Bool(QAbstractButton* button, R& record, bool R::*field) {
        Field(button, record, field, &QAbstractButton::setChecked, &QAbstractButton::isChecked);
    }
    template <class R> void Text(QLineEdit* edit, R& record, QString R::*field) {
        Field(edit, record, field, &QLineEdit::setText, &QLineEdit::text);
    }
    template <class R> void Index(QComboBox* box, R& record, int R::*field) {
        Field(box, record, field, &QComboBox::setCurrentIndex, &QComboBox::currentIndex);
    }
    template <class R> void Spin(QSpinBox* box, R& record, int R::*field) {
        Field(box, record, field, &QSpinBox::setValue, &QSpinBox::value);
    }
    // A whole number in the program's number edit, which reads an empty field as 0.
    template <class R> void Int(TqzNumEdit* edit, R& record, int R::*field) {
        Field(edit, record, field, &TqzNumEdit::setValueInt, &TqzNumEdit::ValueInt);
    }
    // A whole number that must lie within min..max; message says so when not.
    template <class R>
    void Number(QLineEdit* edit, R& record, int R::*field, int min, int max, const QString& message) {
        Add([edit, &record, field] { edit->setText(QString::number(record.*field)); },
            [edit, &record, field] { record.*field = edit->text().trimmed().toInt(); },
            [edit, min, max, message] {
                bool ok = false;
                const int value = edit->text().trimmed().toInt(&ok);
                return ok && value >= min && value <= max ? QString() : message;
            },
            edit);
    }

    // A check of its own, run in the order it was added; control takes the focus
    // when it fails, and the message is shown with the given box flags.
    void AddCheck(QWidget* control, Check check, unsigned flags = qzo::platform::mb::ICONWARNING);
    // The number edit's value (an empty field counts as 0) must lie within min..max.
    void AddRange(TqzNumEdit* edit, int min, int max, const QString& message);

    // Puts every value into its control; Loading() is true meanwhile, so change
    // handlers can tell a load from the user's edit.
    void Load();
    bool Loading() const { return m_loading; }
    // Runs the checks in binding order. On the first failure: the page of pages
    // that holds its control comes up, the control takes the focus and the
    // message is shown (a warning box unless the check says otherwise); a page
    // that scrolls brings the control into view. True when every check passed.
    bool Validate(QTabWidget* pages = nullptr) const;
    // Takes every value back into its record, in binding order.
    void Store() const;

    int Count() const { return int(m_bindings.size()); }

private:
    struct Binding {
        std::function<void()> load;
        std::function<void()> store;
        Check check;
        QPointer<QWidget> control;
        unsigned flags = qzo::platform::mb::ICONWARNING;
    };
    std::vector<Binding> m_bindings;
    bool m_loading = false;
};

// The OK / Cancel / Help row at the foot of a dialog ("OK", "キャンセル",
// "ヘルプ"; object names btnOk, btnCancel, btnHelp). OK is the default button.
class TDialogButtonRow : public QWidget {
    Q_OBJECT
public:
    // helpTopic 0: no Help button and F1 does nothing.
    TDialogButtonRow(QDialog* dialog, int helpTopic);
    // The usual row of a settings window: OK accepts once form's checks pass
    // (the first failure brings up its page of pages).
    TDialogButtonRow(QDialog* dialog, int helpTopic, const TFormBindings& form, QTabWidget* pages);

    // Runs on OK; the dialog is accepted only when it returns true (typically
    // bindings.Validate() and then bindings.Store()). Null: OK always accepts.
    std::function<bool()> OnOk;

    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

    // Shows the help topic through the catalog's help service.
    void ShowHelp() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QDialog* m_dialog;
    int m_helpTopic;
};

}  // namespace qzo::controls
