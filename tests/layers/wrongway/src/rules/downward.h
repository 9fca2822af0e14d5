#pragma once

// A rule that stands on the numbers and the units.
#include "numbers/numbertext.h"
#include "units/unittypes.h"
#include <numbers/decimalseparator.h>
