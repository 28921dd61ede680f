#include "toolkit/status.h"

#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::toolkit {

bool PollEscape(const std::function<bool()>& poll) {
    return poll ? poll() : IsEscapePressed();
}

}  // namespace qzo::toolkit
