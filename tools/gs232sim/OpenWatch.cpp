/*
 * OpenedByAnother scans /proc for another process that has the device among its open descriptors.
 * Opened turns this into an edge, returning true only on a poll where the device goes from unused
 * to used, and keeps the last result in FInUse.
 */
#include "OpenWatch.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace zt::gs232sim {

namespace fs = std::filesystem;

bool OpenedByAnother(const std::string& device) {
    const std::string self = std::to_string(getpid());
    // Processes of other users, and ones that end meanwhile, are passed over.
    std::error_code ec;
    // The error_code overloads end a loop quietly instead of throwing.
    for (fs::directory_iterator process("/proc", ec), end; !ec && process != end;
         process.increment(ec)) {
        const std::string pid = process->path().filename().string();
        if (pid == self || !std::isdigit(static_cast<unsigned char>(pid[0])))
            continue;
        std::error_code each;
        for (fs::directory_iterator fd(process->path() / "fd", each); !each && fd != end;
             fd.increment(each)) {
            std::error_code link;
            // A failed read gives an empty path and so no match.
            if (fs::read_symlink(fd->path(), link).string() == device)
                return true;
        }
    }
    return false;
}

bool OpenWatch::Opened() {
    const bool inUse = OpenedByAnother(FDevice);
    // Polls seeing used, used, unused, used return true, false, false, true.
    const bool opened = inUse && !FInUse;
    FInUse = inUse;
    return opened;
}

} // namespace zt::gs232sim
