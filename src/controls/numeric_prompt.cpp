#include "controls/numeric_prompt.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/services.h"
#include "controls/input_controls.h"

namespace qzo::controls {

void RegisterNumericPromptEdit() {
    qzo::app::catalog().Provide<qzo::app::SvcNumericEdit>([](QWidget* parent, bool allowMinus) -> QLineEdit* {
        auto* edit = new TqzNumEdit(parent);
        edit->setAllowMinus(allowMinus);
        return edit;
    });
}

}  // namespace qzo::controls
