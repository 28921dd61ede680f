#include "editors/misc/load_steps.h"

#include "app/message_boxes.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"

namespace qzo::editors {

void OpenDefinition(const TqzForm* form, qzo::db::Query& query) {
    query.Open();
    if (!query.Eof())
        return;
    if (form->SourceMode == TSourceMode::smShow)
        ShowMessageBox(QStringLiteral("定義情報を読み込めませんでした。"),
                       qzo::platform::mb::OK | qzo::platform::mb::ICONERROR);
    qzo::platform::Abort();
}

}  // namespace qzo::editors
