#include "app/status_text.h"

#include "app/base_form.h"
#include "platform/application.h"

#include <QCoreApplication>

namespace qzo::app {

void SetStatus(const QString& text) {
    if (TqzMainServices* main = qzMain())
        main->SetStatusText(text);
}

void DefaultStatus() {
    if (TqzMainServices* main = qzMain())
        main->SetDefMessage();
}

void CancelledStatus() {
    SetStatus(QCoreApplication::translate("qzo::app::StatusText", "処理を中断しました。"));
}

bool TellIfCancelled(const std::exception& error) {
    if (!platform::isUserCancel(error))
        return false;
    CancelledStatus();
    return true;
}

}  // namespace qzo::app
