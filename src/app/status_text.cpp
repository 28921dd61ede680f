#include "app/status_text.h"

#include "app/base_form.h"

namespace qzo::app {

void SetStatus(const QString& text) {
    if (TqzMainServices* main = qzMain())
        main->SetStatusText(text);
}

void DefaultStatus() {
    if (TqzMainServices* main = qzMain())
        main->SetDefMessage();
}

}  // namespace qzo::app
