/*
 * Win32 implementation of IFileSystem: UTF-8 paths in, wide-character calls out. Failures of
 * reading, writing, replacing, making folders, following links and unclear existence checks are
 * thrown as EFileSystemError.
 */
#pragma once

#include "platform/IFileSystem.h"

namespace zt {

class Win32FileSystem : public IFileSystem {
public:
    bool FileExists(const std::string& path) override;
    bool Exists(const std::string& path) override;
    std::string ReadAll(const std::string& path) override;
    // FlushFileBuffers before the handle is closed.
    void WriteFlushed(const std::string& path, const std::string& bytes) override;
    // MoveFileExW, replacing and writing through.
    void RenameOver(const std::string& from, const std::string& to) override;
    // Never throws: a delete that fails, a missing file included, is ignored.
    void RemoveFile(const std::string& path) noexcept override;
    std::string ResolvedPath(const std::string& path) override;
    bool CanCreateIn(const std::string& folder) noexcept override;
    void CreateFolder(const std::string& path) override;
    bool IsLink(const std::string& path) noexcept override;
};

} // namespace zt
