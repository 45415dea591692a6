/*
 * Implements IFileSystem on std::filesystem and file streams. Paths arrive and leave as UTF-8
 * text. Each failure a caller must see becomes an EFileSystemError carrying the action, the path
 * and the system's message.
 */
#include "settings/StdFileSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zt {
namespace {

namespace fs = std::filesystem;

// Built from a u8string so the bytes are taken as UTF-8, whatever the process's narrow code page
// is.
fs::path Utf8Path(const std::string& path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, std::error_code ec) {
    throw EFileSystemError(what + " \"" + path + "\": " + ec.message());
}

} // namespace

bool StdFileSystem::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(Utf8Path(path), ec);
}

bool StdFileSystem::Exists(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present.
    const fs::file_status status = fs::symlink_status(Utf8Path(path), ec);
    // The not_found test comes before the error test because a missing path also sets ec. Any
    // other error leaves presence unknown and is raised.
    if (status.type() == fs::file_type::not_found)
        return false;
    if (ec)
        Fail("Cannot tell whether there is a file", path, ec);
    return true;
}

std::string StdFileSystem::ReadAll(const std::string& path) {
    std::ifstream in(Utf8Path(path), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that would not open yields no bytes and is caught by the open check. The stream gives
    // no system reason, so both cases are reported as an I/O error.
    if (!in.is_open() || in.bad())
        Fail("Cannot read the file", path, std::make_error_code(std::errc::io_error));
    return bytes;
}

void StdFileSystem::WriteFlushed(const std::string& path, const std::string& bytes) {
    std::ofstream out(Utf8Path(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.flush();
    out.close();
    // Checked once after close, so a failed open, write, flush or close all end here.
    if (!out)
        Fail("Cannot write the file", path, std::make_error_code(std::errc::io_error));
}

void StdFileSystem::RenameOver(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(Utf8Path(from), Utf8Path(to), ec);
    if (ec)
        Fail("Cannot replace the file", to, ec);
}

void StdFileSystem::RemoveFile(const std::string& path) noexcept {
    std::error_code ignored;
    fs::remove(Utf8Path(path), ignored);
}

std::string StdFileSystem::ResolvedPath(const std::string& path) {
    fs::path current = Utf8Path(path);
    // As many hops as the system itself follows before it calls a chain a loop.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        // is_symlink also answers false on error, so a path that cannot be examined is returned as
        // it stands.
        if (!fs::is_symlink(current, ec))
            return Utf8(current);
        const fs::path target = fs::read_symlink(current, ec);
        if (ec)
            Fail("Cannot read the link", Utf8(current), ec);
        // A relative target counts from the link's folder and is not normalised: "/a/link"
        // pointing to "../b" gives "/a/../b".
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    Fail("Too many links", path, std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

bool StdFileSystem::CanCreateIn(const std::string& folder) noexcept {
    const fs::path probe = Utf8Path(folder) / "zenitrack.probe";
    std::error_code ignored;
    // A file already under the probe name is left alone, and the folder is reported as unusable.
    if (fs::exists(probe, ignored))
        return false;
    const bool made = std::ofstream(probe, std::ios::binary).is_open();
    fs::remove(probe, ignored);
    return made;
}

void StdFileSystem::CreateFolder(const std::string& path) {
    std::error_code ec;
    // create_directory makes a single level and reports no error when the folder already exists.
    fs::create_directory(Utf8Path(path), ec);
    if (ec)
        Fail("Cannot make the folder", path, ec);
}

bool StdFileSystem::IsLink(const std::string& path) noexcept {
    std::error_code ec;
    return fs::is_symlink(Utf8Path(path), ec);
}

} // namespace zt
