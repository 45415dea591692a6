/*
 * Compares paths character by character, with ASCII letters folded and either slash matching
 * either slash.
 */
#include "platform/WindowsPaths.h"

#include <algorithm>

namespace zt {
namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

char Fold(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

bool IsInsideFolder(std::string_view path, std::string_view folder) {
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.remove_suffix(1);
    // Folder "C:\Data\" trims to 7 characters. "c:/data/x" has '/' at index 7 and passes, while
    // "C:\Data\" itself is too short and fails.
    if (folder.empty() || path.size() <= folder.size() + 1 || !IsSeparator(path[folder.size()]))
        return false;
    return std::equal(folder.begin(), folder.end(), path.begin(), [](char a, char b) {
        return Fold(a) == Fold(b) || (IsSeparator(a) && IsSeparator(b));
    });
}

} // namespace zt
