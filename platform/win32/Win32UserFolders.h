#pragma once

#include "platform/UserFolders.h"

namespace zt {

// From the process environment and the system's temporary folder.
UserFolders ReadUserFolders();

} // namespace zt
