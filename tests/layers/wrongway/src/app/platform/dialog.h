#pragma once

// A platform header the window names from its own folder.
#include "numbers/numbertext.h" // one; two
