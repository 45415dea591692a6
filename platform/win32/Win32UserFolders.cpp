/*
 * Collects the user's local application data, settings, temporary and program folders as UTF-8
 * strings. Missing values are left empty.
 */
#include "platform/win32/Win32UserFolders.h"

#include "platform/win32/Utf16.h"

#include <windows.h>

#include <algorithm>

namespace zt {
namespace {

std::string Environment(const wchar_t* name) {
    std::wstring value(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetEnvironmentVariableW(name, value.data(), DWORD(value.size()));
        if (n == 0)
            return {};
        if (n < value.size())
            return ToUtf8(std::wstring_view(value.data(), n));
        // When the buffer is too small, the call returns the size it needs including the
        // terminator, so the next pass fits.
        value.resize(n);
    }
}

std::string WithoutTrailingBackslash(std::string path) {
    // The size test keeps a drive root such as "C:\" whole.
    if (path.size() > 3 && path.back() == '\\')
        path.pop_back();
    return path;
}

} // namespace

UserFolders ReadUserFolders() {
    UserFolders folders;
    folders.localAppData = Environment(L"LOCALAPPDATA");
    if (!folders.localAppData.empty())
        folders.ownSettings = folders.localAppData + "\\Zenitrack";
    wchar_t temp[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    // A result above MAX_PATH means the path did not fit, and temp stays empty.
    if (n > 0 && n <= MAX_PATH)
        folders.temp = WithoutTrailingBackslash(ToUtf8(std::wstring_view(temp, n)));
    // A 64-bit process sees both; "ProgramW6432" is the 64-bit one from either side.
    for (const wchar_t* name : {L"ProgramW6432", L"ProgramFiles", L"ProgramFiles(x86)"}) {
        const std::string folder = Environment(name);
        auto& known = folders.programFiles;
        // Variables that name the same folder are added only once, in the order tried.
        if (!folder.empty() && std::find(known.begin(), known.end(), folder) == known.end())
            known.push_back(folder);
    }
    return folders;
}

} // namespace zt
