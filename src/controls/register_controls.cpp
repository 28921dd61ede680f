#include "controls/register_controls.h"

#include "controls/memo_settings.h"
#include "controls/numeric_prompt.h"

namespace qzo::controls {

void RegisterControls() {
    RegisterMemoSettings();
    RegisterNumericPromptEdit();
}

}  // namespace qzo::controls
