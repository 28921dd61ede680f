#pragma once
// The reading of a connection list file as the user runs it from the logon
// dialog: the question answered, the file chosen in the open dialog, and the
// box that follows (the completion or the refusal) acknowledged.

#include "connection/connection_file.h"
#include "logon_fixture.h"

#include <QFileDialog>

#include <functional>

class ConnectionFileTest : public LogonTest {
protected:
    static bool readListFile(qzo::test::ScriptedResponder& responder, const QString& file, bool overwrite,
                             const std::function<void()>& reload = {}) {
        answerCheck(responder, overwrite, qzo::platform::mb::IDYES);
        responder.answerDialogOf<QFileDialog>([file](QFileDialog* d) {
            d->selectFile(file);
            return int(QDialog::Accepted);
        });
        responder.answer(qzo::platform::mb::IDOK);
        return qzo::connection::ReadConnectionListFile(nullptr, reload);
    }
};
