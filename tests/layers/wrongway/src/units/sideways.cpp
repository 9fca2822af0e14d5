// A unit that climbs out of its folder and across into the editor's state.
#include "../editor/editorstate.h"
