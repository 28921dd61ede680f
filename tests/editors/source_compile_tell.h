#pragma once
// A compile of a stored unit's editor with its message boxes answered in order.

#include "editors/source/source_editor.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QStringList>

#include <initializer_list>

namespace source_test {

// The texts of the messages the compile showed.
inline QStringList CompileAndTell(qzo::editors::TfrmSource* w,
                                  std::initializer_list<int> answers = {qzo::platform::mb::IDOK}) {
    qzo::test::ScriptedResponder responder;
    for (const int answer : answers)
        responder.answer(answer);
    w->Compile();
    QStringList told;
    for (const auto& message : responder.messages())
        told << message.text;
    return told;
}

}  // namespace source_test
