// A rule that climbs up into the window.
#include "../app/mainwindow.h"
