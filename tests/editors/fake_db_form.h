#pragma once
// The editors' tests take their connection window stand-in from the support library.

#include "support/stand_ins.h"
