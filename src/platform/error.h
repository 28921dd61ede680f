#pragma once
// The root of the program's own errors: every exception the program raises for
// the user to read (a database error, a settings file that cannot be written, a
// statement that cannot be parsed, a window kind nobody registered, ...) derives
// from qzo::Error and carries its message as QString. The silent abort
// (platform::EAbort) is one too. Header-only, so every layer can use it without
// linking the platform library.

#include <QString>

#include <exception>
#include <string>

namespace qzo {

class Error : public std::exception {
public:
    explicit Error(QString message) : m_message(std::move(message)), m_what(m_message.toStdString()) {}
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.c_str(); }

    // Set when whoever owns what failed tells the user of it itself (the
    // connection window of a lost session asks for a new logon, naming this
    // error): the general handler then shows no box of its own.
    void SetToldByOwner() const { m_toldByOwner = true; }
    bool ToldByOwner() const { return m_toldByOwner; }

    // Set on the error a call ends with because the user pressed Esc while it
    // ran: the work stopped where the user asked, nothing failed. The general
    // handler then says so in the status bar instead of showing a box. The same
    // error code sent for another reason (another session's cancel, the
    // resource manager) does not carry it and is shown as any error.
    void SetCancelledByUser() const { m_cancelledByUser = true; }
    bool CancelledByUser() const { return m_cancelledByUser; }

private:
    QString m_message;
    std::string m_what;
    mutable bool m_toldByOwner = false;
    mutable bool m_cancelledByUser = false;
};

}  // namespace qzo
