#pragma once

#include "TColor.h"

// Resolves a system colour (top bit set) to the RGB colour the application's palette
// gives for that desktop colour number; any other value comes back as it is.
TColor ResolveSystemColor(TColor color);
