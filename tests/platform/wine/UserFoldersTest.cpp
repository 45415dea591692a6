// The session's folders as the program reads them: what the zip notice and the VirtualStore
// lookup compare paths with.
#include "platform/WindowsPaths.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32UserFolders.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace zt {
namespace {

TEST(UserFolders, ExplorersZipCopyLiesInTempAndBothProgramFilesAreKnown) {
    const UserFolders folders = ReadUserFolders();
    wchar_t temp[MAX_PATH + 1];
    ASSERT_GT(GetTempPathW(MAX_PATH + 1, temp), 0u);
    EXPECT_TRUE(IsInsideFolder(ToUtf8(temp) + "Temp1_zenitrack.zip\\zenitrack.exe", folders.temp))
        << folders.temp;
    EXPECT_EQ(folders.ownSettings, folders.localAppData + "\\Zenitrack");
    auto known = folders.programFiles;
    std::sort(known.begin(), known.end());
    EXPECT_EQ(known, (std::vector<std::string>{"C:\\Program Files", "C:\\Program Files (x86)"}));
}

} // namespace
} // namespace zt
