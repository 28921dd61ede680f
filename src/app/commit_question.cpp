#include "app/commit_question.h"

#include "app/message_boxes.h"
#include "db/connection.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace qzo::app {

namespace mb = qzo::platform::mb;

bool ConfirmCommit(const db::Connection* conn, const QString& action) {
    if (!conn || !conn->InTransaction())
        return true;
    return ShowMessageBox(
               QCoreApplication::translate("qzo::app::ConfirmCommit",
                                           "コミットされていない変更があります。%"
                                           "1はCOMMITを実行するため、その変更も確定されます。続行しますか？")
                   .arg(action),
               mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) == mb::IDYES;
}

}  // namespace qzo::app
