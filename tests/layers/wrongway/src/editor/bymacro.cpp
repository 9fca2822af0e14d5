// An include whose file only the preprocessor knows.
#define STATE_HEADER "numbers/numbertext.h"
#include STATE_HEADER
