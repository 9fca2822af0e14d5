#pragma once

// A number routine that reaches up into the rules.
#include "rules/steprules.h"
