#include "toolkit/guard.h"

#include "platform/application.h"

namespace qzo::toolkit {

void Guard(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
}

}  // namespace qzo::toolkit
