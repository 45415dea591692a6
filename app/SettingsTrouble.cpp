/*
 * Opens the settings file once at the start. A failure becomes a message naming the file and the
 * way out that suits the error.
 */
#include "app/SettingsTrouble.h"

#include "settings/XMLDocumentFile.h"
#include "settings/XMLErrors.h"
#include "settings/XMLInifile.h"

namespace zt {
namespace {

constexpr const char* OptionsWayOut =
    "を直すか、Options(Ctrl+Z)で新しい設定に置き換えるか、Exit(Ctrl+X)で終了してください";
constexpr const char* AccessWayOut = "を読めるようにして(アクセス権、ほかのプログラムのロック)"
                                     "起動し直すか、Exit(Ctrl+X)で終了してください";
constexpr const char* FolderWayOut =
    "を作れません。書き込めるフォルダーにZenitrackを移すか、Exit(Ctrl+X)で終了してください";

} // namespace

std::optional<std::string> SettingsTrouble(IFileSystem& files, const std::string& settingsFile,
                                           const LocaleFormats& formats) {
    // find_last_of gives npos when there is no separator, and npos + 1 wraps to 0, so a bare name
    // is kept whole.
    const std::string name = settingsFile.substr(settingsFile.find_last_of("\\/:") + 1);
    bool there = true;
    try {
        // Read before opening, so a document error can tell a file that exists from one that could
        // not be made.
        there = XmlFileExists(files, settingsFile);
        TXMLIniFile ini(files, settingsFile, formats);
        return std::nullopt;
    } catch (const EDOMParseError& e) {
        return e.what() + ("\r\n" + name) + OptionsWayOut;
    } catch (const EXMLDocError& e) {
        return e.what() + ("\r\n" + name) + (there ? AccessWayOut : FolderWayOut);
    }
}

} // namespace zt
