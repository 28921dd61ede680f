#pragma once
// A dialog responder for tests: answers each message box and modal dialog in the
// order the test scripted, records what was shown, and fails the test on a box
// or dialog it was not told about (or one it was told about that never came).
// Installs itself for its lifetime.

#include "platform/dialogs.h"
#include "support/checked_list.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace qzo::test {

struct ShownMessage {
    QString caption;
    QString text;
    unsigned flags = 0;
    QStringList checks;
    QList<bool> checkStates;  // as they were when the box was shown
    QStringList buttonCaptions;

    unsigned buttons() const { return flags & 0xF; }
    unsigned icon() const { return flags & 0xF0; }
    unsigned defaultButton() const { return flags & 0xF00; }
};

struct ShownDialog {
    QString className;
    QString objectName;
    QString title;
};

class ScriptedResponder : public platform::DialogResponder {
public:
    ScriptedResponder();
    ~ScriptedResponder() override;
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    // The next message box is answered with this button id; when checkStates is
    // given, the boxes' check states are set to it first.
    ScriptedResponder& answer(int buttonId, QList<bool> checkStates = {});

    // The next modal dialog is answered by the callback, which may fill its
    // controls and returns the dialog's result.
    ScriptedResponder& answerDialog(std::function<int(QDialog*)> callback);
    ScriptedResponder& answerDialog(int result);

    // The same for a dialog of a given class: another class fails the test.
    template <class D> ScriptedResponder& answerDialogOf(std::function<int(D*)> callback) {
        return answerDialog([callback](QDialog* dialog) -> int {
            D* typed = dynamic_cast<D*>(dialog);
            if (!typed) {
                failWrongDialog(dialog);
                return QDialog::Rejected;
            }
            return callback(typed);
        });
    }

    const CheckedList<QList<ShownMessage>>& messages() const { return m_messages; }
    const CheckedList<QList<ShownDialog>>& dialogs() const { return m_dialogs; }
    int pending() const { return int(m_script.size()); }

    // Leftover answers are a failure by default; call this when a test does not
    // mind whether the scripted boxes came.
    void allowUnused() { m_allowUnused = true; }

    // Called as each message box comes, before it is answered: for a test that
    // looks at what a window shows while the box is up.
    std::function<void()> atMessage;

    int answerMessage(platform::MessageRequest& request) override;
    int answerDialog(QDialog* dialog) override;

private:
    struct Step {
        bool isDialog = false;
        int button = 0;
        QList<bool> checkStates;
        std::function<int(QDialog*)> dialog;
    };
    static void failWrongDialog(QDialog* dialog);

    std::deque<Step> m_script;
    CheckedList<QList<ShownMessage>> m_messages;
    CheckedList<QList<ShownDialog>> m_dialogs;
    platform::DialogResponder* m_previous = nullptr;
    bool m_allowUnused = false;
};

}  // namespace qzo::test
