/*
 * Resolves the parent application's INI path, preferring a VirtualStore copy, then sets the
 * observer's time offset in days and its label: read from the file for CALSAT32 and KSAT, fixed at
 * nine hours for CALSAT99.
 */
#include "calsat/TimeOffsetReader.h"

#include "platform/WindowsPaths.h"

#include <cmath>
#include <utility>

namespace zt {

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double HoursPerDay = 24;

} // namespace

TTimeOffsetReader::TTimeOffsetReader(IFileSystem& files, IIniFile& ini, IMessageBox& messages,
                                     LocaleFormats formats, UserFolders folders)
    : Files(files), Ini(ini), Messages(messages), Formats(std::move(formats)),
      Folders(std::move(folders)) {}

std::string TTimeOffsetReader::VirtualStoreCopy(const std::string& path) const {
    // Only a drive path can map to a copy: the drive letter and colon are dropped and the rest
    // appended, so "C:\Program Files\X\a.ini" becomes localAppData + "\VirtualStore\Program
    // Files\X\a.ini".
    if (Folders.localAppData.empty() || path.size() < 3 || path[1] != ':')
        return {};
    for (const std::string& programFiles : Folders.programFiles)
        if (IsInsideFolder(path, programFiles)) {
            const std::string copy = Folders.localAppData + "\\VirtualStore" + path.substr(2);
            return Files.FileExists(copy) ? copy : std::string();
        }
    return {};
}

void TTimeOffsetReader::ReadTimeOffset(const std::string& parentApp,
                                       const std::string& inifileSetting,
                                       TObservationPoint& ObsPoint) {
    const std::string copy = VirtualStoreCopy(inifileSetting);
    const std::string& parentInifile = copy.empty() ? inifileSetting : copy;
    if (!Files.FileExists(parentInifile)) {
        Messages.Show(parentInifile + " Not found", MessageKind::Error);
        return;
    }
    if (parentApp == "CALSAT32") {
        // The INI holds seconds; dividing by 86400 gives days, so the default 32400 is 0.375 day,
        // nine hours.
        ObsPoint.TimeOffset =
            Ini.ReadInteger(parentInifile, "TIMEOFFSET", "TimeOffset", 32400) / SecondsPerDay;
        ObsPoint.LocalTimeStr = Ini.ReadString(parentInifile, "TIMEOFFSET", "ChrLST", "JST");
    } else if (parentApp == "CALSAT99") {
        ObsPoint.TimeOffset = 9 / HoursPerDay;
        ObsPoint.LocalTimeStr = "JST";
    } else if (parentApp == "KSAT") {
        ReadKsat(parentInifile, ObsPoint);
    }
}

// "JISA" is taken in hours, as its default of 9 (Japan) says; a value beyond a day's hours
// can only be seconds, so such a file works too. The name shows the offset in hours.
void TTimeOffsetReader::ReadKsat(const std::string& path, TObservationPoint& ObsPoint) {
    double hours = 9;
    try {
        // A value that fails to convert leaves the default of 9 hours.
        hours = ParseFloat(Ini.ReadString(path, "JIKAN", "JISA", ""), Formats);
    } catch (const EConvertError&) {
    }
    if (!std::isfinite(hours))
        hours = 9;
    else if (std::fabs(hours) > HoursPerDay)
        hours = hours / SecondsPerDay * HoursPerDay;
    if (hours == 0)
        hours = 0; // "-0" would show as "UTC+-0"
    ObsPoint.TimeOffset = hours / HoursPerDay;
    // Only a non-negative offset gets "+"; a negative one relies on the formatted number's own
    // minus sign.
    ObsPoint.LocalTimeStr = (hours >= 0 ? "UTC+" : "UTC") + FormatFloat(hours, Formats);
}

} // namespace zt
