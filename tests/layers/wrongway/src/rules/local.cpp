// Found in this file's own folder first, so a header of the rules, not the window's.
#include "app/mainwindow.h"
