/*
 * Checks IsInsideFolder against a table. A path counts as inside only when it lies strictly below
 * the folder on the same drive, ignoring letter case and any trailing separator on the folder.
 */
#include "platform/WindowsPaths.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// The folder itself is never inside itself, C:\Temp2 is not inside C:\Temp, and an empty folder
// contains nothing.
TEST(WindowsPaths, InsideAFolderIgnoringCaseAndTrailingSeparators) {
    const struct {
        const char* path;
        const char* folder;
        bool inside;
    } cases[] = {
        {"C:\\Users\\me\\AppData\\Local\\Temp\\Temp1_zt.zip\\zenitrack.exe",
         "C:\\Users\\me\\AppData\\Local\\Temp", true},
        {"c:\\program files (x86)\\Calsat32\\CALSAT32.INI", "C:\\Program Files (x86)\\", true},
        {"C:\\Program Files (x86)\\Calsat32\\CALSAT32.INI", "C:\\Program Files", false},
        {"C:\\Program Files\\x", "C:\\Program Files", true},
        {"C:\\Program Files", "C:\\Program Files", false},
        {"C:\\Program Files\\", "C:\\Program Files", false},
        {"D:\\Program Files\\x", "C:\\Program Files", false},
        {"C:\\Temp2\\x.exe", "C:\\Temp", false},
        {"C:\\x.exe", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsInsideFolder(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
}

} // namespace
} // namespace zt
