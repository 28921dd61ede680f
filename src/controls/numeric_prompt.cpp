#include "controls/numeric_prompt.h"

#include "app/message_boxes.h"
#include "controls/input_controls.h"

namespace qzo::controls {

void RegisterNumericPromptEdit() {
    SetNumericEditFactory([](QWidget* parent, bool allowMinus) -> QLineEdit* {
        auto* edit = new TqzNumEdit(parent);
        edit->setAllowMinus(allowMinus);
        return edit;
    });
}

}  // namespace qzo::controls
