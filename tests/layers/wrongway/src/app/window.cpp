// The window names the platform from its own folder.
#include "platform/dialog.h"
