/*
 * Works out the settings file's path: the executable's name with ".xml", kept beside the
 * executable or placed in the user's folder.
 */
#include "settings/SettingsLocation.h"

#include "settings/XMLDocumentFile.h"
#include "settings/XMLErrors.h"

namespace zt {

std::string SettingsBesideExecutable(const std::string& exePath) {
    const auto dot = exePath.find_last_of('.');
    const auto slash = exePath.find_last_of("\\/:");
    // A dot before the last separator belongs to a folder. So "/opt/my.app/tool" becomes
    // "/opt/my.app/tool.xml", while "C:\app\tool.exe" becomes "C:\app\tool.xml".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return exePath + ".xml";
    return exePath.substr(0, dot) + ".xml";
}

std::string SettingsFileFor(IFileSystem& files, const std::string& exePath,
                            const std::string& userFolder) {
    const std::string beside = SettingsBesideExecutable(exePath);
    const auto slash = beside.find_last_of("\\/");
    if (userFolder.empty() || slash == std::string::npos ||
        files.CanCreateIn(beside.substr(0, slash)))
        return beside;
    // The separator is kept, so own is userFolder, a separator and the file's name. Any
    // file-system or save failure below falls back to the path beside the executable.
    const std::string own = userFolder + beside.substr(slash);
    try {
        files.CreateFolder(userFolder);
        if (!files.Exists(own) && files.Exists(beside))
            ReplaceFileContents(files, own, files.ReadAll(beside));
        return own;
    } catch (const EFileSystemError&) {
    } catch (const EXMLDocError&) {
    }
    return beside;
}

} // namespace zt
