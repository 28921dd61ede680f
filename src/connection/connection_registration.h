#pragma once
// What the connection window's subsystem gives the rest of the program: the
// logon service and the commands that act on the connection in front.

#include "app/connection_mgr.h"
#include "app/db_form.h"

namespace qzo::connection {

class TfrmObject;

// Provides the logon service and registers the commands; called once at start.
void RegisterConnection();

// The logon step: connects with the request's values and opens the connection
// window (an OS logon passes no user name). A newPassword changes the
// request's expired password as the window logs on. Errors reach the caller; no
// window stays behind then.
TfrmObject* LogonConnect(const qzo::app::TLogonRequest& request,
                         qzo::app::TColor color = qzo::colors::clBtnFace,
                         const QString& newPassword = QString());

}  // namespace qzo::connection
