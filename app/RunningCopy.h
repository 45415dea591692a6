// What a second start of the program does before it ends.
#pragma once

#include "platform/IWindows.h"

namespace zt {

// Brings the running copy's strip (or the dialog it has open) to the front: a user starts the
// program again when the strip is out of sight. Windows lets the program the user has just
// started set the foreground, and not the copy that runs in the background, so this copy
// does it. False when no strip is found (the running copy has not shown it yet).
bool ShowRunningCopy(IWindows& windows);

} // namespace zt
