#include "toolkit/status.h"

#include "app/base_form.h"
#include "app/text_services.h"

namespace qzo::toolkit {

void SetStatus(const QString& text) {
    if (TqzMainServices* main = qzMain())
        main->SetStatusText(text);
}

void DefaultStatus() {
    if (TqzMainServices* main = qzMain())
        main->SetDefMessage();
}

bool PollEscape(const std::function<bool()>& poll) {
    return poll ? poll() : IsEscapePressed();
}

}  // namespace qzo::toolkit
