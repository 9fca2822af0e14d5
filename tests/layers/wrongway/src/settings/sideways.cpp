// A setting that reaches across into the units, which lie below the rules, not below it.
#include "editor/folders.h"
#include "units/unittypes.h"
