#include "support/dialog_responder.h"

#include <gtest/gtest.h>

namespace qzo::test {

namespace {
// What closing the box would give: Cancel when it has one, else its last button.
int closeResult(unsigned flags) {
    switch (flags & 0xF) {
    case platform::mb::OK: return platform::mb::IDOK;
    case platform::mb::ABORTRETRYIGNORE: return platform::mb::IDIGNORE;
    case platform::mb::YESNO: return platform::mb::IDNO;
    case platform::mb::OKCANCEL:
    case platform::mb::YESNOCANCEL:
    case platform::mb::RETRYCANCEL: return platform::mb::IDCANCEL;
    default: return platform::mb::IDOK;
    }
}
}  // namespace

ScriptedResponder::ScriptedResponder() : m_previous(platform::dialogResponder()) {
    platform::setDialogResponder(this);
}

ScriptedResponder::~ScriptedResponder() {
    platform::setDialogResponder(m_previous);
    if (!m_allowUnused && !m_script.empty())
        ADD_FAILURE() << m_script.size() << " scripted answer(s) were never asked for; the next was for a "
                      << (m_script.front().isDialog ? "dialog" : "message box");
}

ScriptedResponder& ScriptedResponder::answer(int buttonId, QList<bool> checkStates) {
    m_script.push_back(Step{false, buttonId, std::move(checkStates), {}});
    return *this;
}

ScriptedResponder& ScriptedResponder::answerDialog(std::function<int(QDialog*)> callback) {
    m_script.push_back(Step{true, 0, {}, std::move(callback)});
    return *this;
}

ScriptedResponder& ScriptedResponder::answerDialog(int result) {
    return answerDialog([result](QDialog*) { return result; });
}

int ScriptedResponder::answerMessage(platform::MessageRequest& request) {
    if (atMessage)
        atMessage();
    m_messages << ShownMessage{request.caption, request.text,        request.flags,
                               request.checks,  request.checkStates, request.buttonCaptions};
    if (m_script.empty() || m_script.front().isDialog) {
        ADD_FAILURE() << "Unexpected message box: \"" << request.text.toStdString() << "\" (caption \""
                      << request.caption.toStdString() << "\", flags 0x" << std::hex << request.flags << ")";
        return closeResult(request.flags);
    }
    Step step = std::move(m_script.front());
    m_script.pop_front();
    if (!step.checkStates.isEmpty()) {
        EXPECT_EQ(step.checkStates.size(), request.checks.size())
            << "scripted check states do not match the box's check boxes";
        for (int i = 0; i < step.checkStates.size() && i < request.checkStates.size(); ++i)
            request.checkStates[i] = step.checkStates[i];
    }
    return step.button;
}

int ScriptedResponder::answerDialog(QDialog* dialog) {
    m_dialogs << ShownDialog{QString::fromLatin1(dialog->metaObject()->className()), dialog->objectName(),
                             dialog->windowTitle()};
    if (m_script.empty() || !m_script.front().isDialog) {
        ADD_FAILURE() << "Unexpected modal dialog " << dialog->metaObject()->className() << " \""
                      << dialog->windowTitle().toStdString() << "\"";
        return QDialog::Rejected;
    }
    Step step = std::move(m_script.front());
    m_script.pop_front();
    return step.dialog(dialog);
}

void ScriptedResponder::failWrongDialog(QDialog* dialog) {
    ADD_FAILURE() << "The scripted answer was for another kind of dialog than "
                  << dialog->metaObject()->className();
}

}  // namespace qzo::test
