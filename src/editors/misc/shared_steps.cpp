#include "editors/misc/shared_steps.h"

#include "app/message_boxes.h"
#include "app/text_services.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::editors {

void OpenDefinition(const TqzForm* form, qzo::db::Query& query) {
    query.Open();
    if (!query.Eof())
        return;
    if (form->SourceMode == TSourceMode::smShow)
        ShowMessageBox(
            QCoreApplication::translate("qzo::editors::SharedSteps", "定義情報を読み込めませんでした。"),
            qzo::platform::mb::OK | qzo::platform::mb::ICONERROR);
    qzo::platform::Abort();
}

void StopWhenNothingChanged(const QStringList& list) {
    if (!TrimBlank(list.join(QLatin1Char('\n'))).isEmpty())
        return;
    ShowMessageBox(
        QCoreApplication::translate("qzo::editors::SharedSteps", "変更箇所が見つかりませんでした。"),
        qzo::platform::mb::OK | qzo::platform::mb::ICONWARNING);
    qzo::platform::Abort();
}

}  // namespace qzo::editors
