#pragma once

#include "app/uRecord.h"
#include "platform/IFileSystem.h"
#include "platform/IIniFile.h"
#include "platform/IMessageBox.h"
#include "platform/LocaleFormats.h"
#include "platform/UserFolders.h"

#include <string>

namespace zt {

// Reads the observer's offset of local time from UTC from the parent application's INI file.
class TTimeOffsetReader {
public:
    // folders: where Windows keeps the writes of an old program installed under Program Files.
    TTimeOffsetReader(IFileSystem& files, IIniFile& ini, IMessageBox& messages,
                      LocaleFormats formats, UserFolders folders = {});

    // Fills ObsPoint.TimeOffset (days) and ObsPoint.LocalTimeStr by parentApp ("CALSAT32",
    // "CALSAT99", "KSAT"); any other name keeps them. A missing file is reported as
    // "<path> Not found" and keeps them too. A file under a Program Files folder is read
    // from the user's VirtualStore where a copy lies there: a 32-bit program without a
    // manifest writes its INI there, and the one in Program Files is stale.
    void ReadTimeOffset(const std::string& parentApp, const std::string& parentInifile,
                        TObservationPoint& ObsPoint);

private:
    std::string VirtualStoreCopy(const std::string& path) const;
    void ReadKsat(const std::string& path, TObservationPoint& ObsPoint);

    IFileSystem& Files;
    IIniFile& Ini;
    IMessageBox& Messages;
    LocaleFormats Formats;
    UserFolders Folders;
};

} // namespace zt
