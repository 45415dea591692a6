// Where the settings file lives.
#pragma once

#include "platform/IFileSystem.h"

#include <string>

namespace zt {

// The executable's path with ".xml" for its extension: the portable place.
std::string SettingsBesideExecutable(const std::string& exePath);

// Beside the executable wherever a file can be made in its folder, so a copy on a stick keeps
// its settings. Elsewhere (Program Files, a read-only share) in the user's own folder
// (userFolder, made when missing), which starts from the file beside the executable if one
// lies there, so nothing set before is lost. Beside the executable, too, when userFolder is
// empty or cannot be made or filled: the start then reports what stands in the way.
std::string SettingsFileFor(IFileSystem& files, const std::string& exePath,
                            const std::string& userFolder);

} // namespace zt
