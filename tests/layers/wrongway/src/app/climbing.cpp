// Down the layers, but by a path that climbs: refused all the same.
#include "./grid/../../rules/steprules.h"
