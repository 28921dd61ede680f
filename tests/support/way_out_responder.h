#pragma once
// A dialog responder for tests that walk many windows and do not script each
// box: every message box gets its way out (いいえ to a question, OK to a notice,
// a cancel otherwise) and every modal dialog is declined (a question dialog by
// its No button, any other one cancelled). What was shown is kept in order so
// a test can compare two runs. Installs itself for its lifetime and puts back
// the responder that was there before, so it nests inside a scripted one.

#include "platform/dialogs.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace qzo::test {

class WayOutResponder : public platform::DialogResponder {
public:
    WayOutResponder() : m_previous(platform::dialogResponder()) { platform::setDialogResponder(this); }
    ~WayOutResponder() override { platform::setDialogResponder(m_previous); }
    WayOutResponder(const WayOutResponder&) = delete;
    WayOutResponder& operator=(const WayOutResponder&) = delete;

    int answerMessage(platform::MessageRequest& request) override {
        shown << request.text;
        switch (request.flags & 0xF) {
        case platform::mb::YESNO:
        case platform::mb::YESNOCANCEL: return platform::mb::IDNO;
        case platform::mb::OK: return platform::mb::IDOK;
        default: return platform::mb::IDCANCEL;
        }
    }
    int answerDialog(QDialog* dialog) override {
        QString seen = QStringLiteral("dialog ") + QString::fromLatin1(dialog->metaObject()->className());
        if (auto* message = dialog->findChild<QLabel*>(QStringLiteral("Message")))
            seen += QStringLiteral(": ") + message->text();
        shown << seen;
        return dialog->findChild<QPushButton*>(QStringLiteral("No")) ? platform::mb::IDNO
                                                                     : int(QDialog::Rejected);
    }

    // Each message box's text and each dialog as "dialog <class>[: <its message>]".
    QStringList shown;

private:
    platform::DialogResponder* m_previous;
};

}  // namespace qzo::test
