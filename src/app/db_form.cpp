#include "app/db_form.h"

#include <limits>

int G_nAssumedDBVer = 0;
bool G_bDebugMode = false;

bool ApplyAssumedDBVersion(TqzDBForm* form) {
    if (!form || G_nAssumedDBVer < 1)
        return false;
    form->DBVer = G_nAssumedDBVer;
    // A version too large for the extended scale keeps the largest number there.
    form->DBVerEx = G_nAssumedDBVer > std::numeric_limits<int>::max() / 100 ? std::numeric_limits<int>::max()
                                                                            : G_nAssumedDBVer * 100;
    return true;
}
