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
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QDialog;
class QPushButton;
class QTabWidget;

namespace qzo::controls {

class TqzNumEdit;

class TFormBindings {
public:
    // A check gives the message to show, or an empty string when the value is right.
    using Check = std::function<QString()>;

    // The general form: any load and store, with an optional check and the
    // control to focus when the check fails.
    void Add(std::function<void()> load, std::function<void()> store, Check check = {},
             QWidget* control = nullptr);

    template <class R> void Bool(QAbstractButton* button, R& record, bool R::*field) {
        Add([button, &record, field] { button->setChecked(record.*field); },
            [button, &record, field] { record.*field = button->isChecked(); });
    }
    template <class R> void Text(QLineEdit* edit, R& record, QString R::*field) {
        Add([edit, &record, field] { edit->setText(record.*field); },
            [edit, &record, field] { record.*field = edit->text(); });
    }
    template <class R> void Index(QComboBox* box, R& record, int R::*field) {
        Add([box, &record, field] { box->setCurrentIndex(record.*field); },
            [box, &record, field] { record.*field = box->currentIndex(); });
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

    // Puts every value into its control; Loading() is true meanwhile, so change
    // handlers can tell a load from the user's edit.
    void Load();
    bool Loading() const { return m_loading; }
    // Runs the checks in binding order. On the first failure: the page of pages
    // that holds its control comes up, the control takes the focus and the
    // message is shown (a warning box). True when every check passed.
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
