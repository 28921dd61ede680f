#pragma once
// The editors' tests take their main window stand-in from the support library.

#include "support/stand_ins.h"
