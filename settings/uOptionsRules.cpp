/*
 * Splits a box's path into the open dialog's start folder and file name, and checks a file setting
 * before it is kept, reporting the reason through the given message box.
 */
#include "settings/uOptionsRules.h"

namespace zt {

PickerStart SplitPickerPath(const std::string& text) {
    const auto cut = text.find_last_of("\\:");
    // With no "\" or ":", the folder is empty and the whole text is the name.
    if (cut == std::string::npos)
        return {"", text};
    // "C:\sat\a.ini" gives "C:\sat" and "a.ini", while "C:\a.ini" keeps "C:\".
    std::string folder = text.substr(0, cut + 1);
    // "C:\" and "\" stay roots; "C:\dir\" loses its separator.
    if (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':' &&
        folder[folder.size() - 2] != '\\')
        folder.pop_back();
    return {folder, text.substr(cut + 1)};
}

bool CheckFile(IFileSystem& files, IMessageBox& messages, const std::string& label,
               const std::string& path) {
    // Emptiness is checked first, so FileExists never sees an empty path.
    if (path.empty()) {
        messages.Show(label + "の指定が空白です", MessageKind::Error, true);
        return false;
    }
    if (!files.FileExists(path)) {
        messages.Show(label + "の" + path + " ファイルが見つかりません", MessageKind::Error, true);
        return false;
    }
    return true;
}

} // namespace zt
