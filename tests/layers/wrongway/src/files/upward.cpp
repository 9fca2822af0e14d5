// The file layer stands on no other layer: not even on the settings it serves.
#include "settings/storefile.h"
#include </usr/include/stdio.h>
