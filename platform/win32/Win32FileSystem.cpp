/*
 * Carries out file-system requests with Win32 wide-character calls, turning each UTF-8 path to
 * UTF-16 first. Links are followed by opening their target and asking it. Fail builds
 * EFileSystemError from the step, the path and GetLastError, so it must come straight after the
 * failing call.
 */
#include "platform/win32/Win32FileSystem.h"

#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Utf16.h"

#include <windows.h>

namespace zt {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path) {
    throw EFileSystemError(std::string(what) + " \"" + path + "\" (error " +
                           std::to_string(GetLastError()) + ")");
}

// Lets other programs read, write, rename or delete the file while this handle is open.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens what the path finally points at; owns nothing when it does not open.
UniqueHandle OpenTarget(const std::wstring& path, DWORD access) {
    // Access 0 opens for attributes only. Backup semantics allow opening a folder, so a link to a
    // folder opens too.
    return UniqueHandle(CreateFileW(path.c_str(), access, ShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

} // namespace

bool Win32FileSystem::FileExists(const std::string& path) {
    if (path.empty())
        return false;
    const std::wstring wpath = ToUtf16(path);
    const DWORD attributes = GetFileAttributesW(wpath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    // The attributes above are the link's own: ask its target.
    const UniqueHandle target = OpenTarget(wpath, 0);
    BY_HANDLE_FILE_INFORMATION info;
    // The opened target's attributes decide: a link to a folder, or one whose target does not
    // open, is no file.
    return target && GetFileInformationByHandle(target.Get(), &info) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::Exists(const std::string& path) {
    if (GetFileAttributesW(ToUtf16(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD error = GetLastError();
    // Only these two errors mean absent; any other, such as access denied, throws rather than
    // guess.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return false;
    Fail("Cannot tell whether there is a file", path);
}

std::string Win32FileSystem::ReadAll(const std::string& path) {
    const UniqueHandle file = OpenTarget(ToUtf16(path), GENERIC_READ);
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.Get(), &size))
        Fail("Cannot read the file", path);
    std::string bytes(size_t(size.QuadPart), '\0');
    DWORD read = 0;
    // An empty file skips the read; a short read counts as failure.
    if (!bytes.empty() &&
        (!::ReadFile(file.Get(), bytes.data(), DWORD(bytes.size()), &read, nullptr) ||
         read != bytes.size()))
        Fail("Cannot read the file", path);
    return bytes;
}

void Win32FileSystem::WriteFlushed(const std::string& path, const std::string& bytes) {
    // Share mode 0 keeps others out while writing; CREATE_ALWAYS empties an existing file.
    const UniqueHandle file(CreateFileW(ToUtf16(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        Fail("Cannot write the file", path);
    DWORD written = 0;
    if (!::WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
        written != bytes.size() || !FlushFileBuffers(file.Get()))
        Fail("Cannot write the file", path);
}

void Win32FileSystem::RenameOver(const std::string& from, const std::string& to) {
    if (!MoveFileExW(ToUtf16(from).c_str(), ToUtf16(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Fail("Cannot replace the file", to);
}

// Any failure is ignored, so removing a missing file is no error.
void Win32FileSystem::RemoveFile(const std::string& path) noexcept {
    DeleteFileW(ToUtf16(path).c_str());
}

std::string Win32FileSystem::ResolvedPath(const std::string& path) {
    // Wine shows a link made on the Unix side as the file it points at, without a reparse
    // point: only the opened file's own name tells where it is.
    const UniqueHandle target = OpenTarget(ToUtf16(path), 0);
    if (!target)
        return path; // missing, or a dangling link: the save puts a file in its place
    // GetFinalPathNameByHandleW returns the length without terminator when it fits, else the size
    // needed with it. A 300-character path first answers 301; the retry answers 300, below 301,
    // which ends the loop.
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(target.Get(), final.data(),
                                                       DWORD(final.size()), FILE_NAME_NORMALIZED);
        if (length == 0)
            Fail("Cannot follow the link", path);
        if (length < final.size()) {
            final.resize(length);
            break;
        }
        final.resize(length);
    }
    // "\\?\C:\..." names the same file as "C:\...".
    const std::wstring prefix = L"\\\\?\\";
    // A "\\?\UNC\" name keeps its prefix, since stripping it would leave "UNC\server\..." and no
    // longer name the share.
    if (final.compare(0, prefix.size(), prefix) == 0 &&
        final.compare(prefix.size(), 4, L"UNC\\") != 0)
        final.erase(0, prefix.size());
    return ToUtf8(final);
}

bool Win32FileSystem::CanCreateIn(const std::string& folder) noexcept {
    const std::wstring probe =
        ToUtf16(folder) + L"\\zenitrack-" + std::to_wstring(GetCurrentProcessId()) + L".probe";
    // CREATE_NEW with a per-process name, and delete-on-close, so the probe vanishes when the
    // handle closes on return. An existing file of that name makes the answer false.
    const UniqueHandle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                        nullptr));
    return bool(file);
}

void Win32FileSystem::CreateFolder(const std::string& path) {
    if (!CreateDirectoryW(ToUtf16(path).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        Fail("Cannot make the folder", path);
}

bool Win32FileSystem::IsLink(const std::string& path) noexcept {
    const DWORD attributes = GetFileAttributesW(ToUtf16(path).c_str());
    // True for any reparse point, whatever it points at and whether or not its target exists.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

} // namespace zt
