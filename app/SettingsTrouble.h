// What stands in the way of the settings file at the start, told with a way out that helps.
#pragma once

#include "platform/IFileSystem.h"
#include "platform/LocaleFormats.h"

#include <optional>
#include <string>

namespace zt {

// Nothing when the file reads (or a missing one could be made). Otherwise the error and,
// after the file's name, the way out: Options for a file that does not parse (it can
// replace it); access for one that cannot be read or whose status cannot be told, and a
// writable folder for one that cannot be made, where Options would fail the same way.
std::optional<std::string> SettingsTrouble(IFileSystem& files, const std::string& settingsFile,
                                           const LocaleFormats& formats);

} // namespace zt
