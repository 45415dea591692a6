// The folders of the user's session that tell where the program and CALSAT32's files live.
#pragma once

#include <string>
#include <vector>

namespace zt {

// Empty where the system does not say.
struct UserFolders {
    std::string localAppData;              // the user's own application data ("%LOCALAPPDATA%")
    std::string ownSettings;               // the program's folder in it, "%LOCALAPPDATA%\Zenitrack"
    std::string temp;                      // where opened zip members are unpacked ("%TEMP%")
    std::vector<std::string> programFiles; // both "Program Files" folders
};

} // namespace zt
