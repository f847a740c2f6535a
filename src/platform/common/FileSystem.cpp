/*
 * Wraps POSIX file calls so that descriptors close themselves and a file is replaced in one step.
 * ReplaceFile writes and syncs a draft, renames it over the target, then syncs the folder; that
 * order is what keeps either the old or the new content whole. Reading reports failure as none,
 * while writing throws with the errno of the failed call.
 */
#include "platform/common/FileSystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace {

[[noreturn]] void ThrowLastError(const std::string& path)
{
    // Call it right after the failure, before another call can change errno.
    throw std::system_error(errno, std::generic_category(), path);
}

void WriteAndSync(const std::string& path, std::string_view content)
{
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (file.Get() < 0)
        ThrowLastError(path);
    while (!content.empty()) {
        // A write may take only a part: of 100 bytes with 60 written, the last 40 go round again.
        const ssize_t written = write(file.Get(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            ThrowLastError(path);
    }
    if (fsync(file.Get()) != 0)
        ThrowLastError(path);
}

} // namespace

FileDescriptor::~FileDescriptor()
{
    if (_value >= 0)
        close(_value);
}

std::optional<std::string> ReadFile(const std::string& path)
{
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        return std::nullopt;
    std::string content;
    std::array<char, 1 << 16> chunk;
    while (const ssize_t count = read(file.Get(), chunk.data(), chunk.size())) {
        if (count > 0)
            content.append(chunk.data(), count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return content;
}

void ReplaceFile(const std::string& path, std::string_view content)
{
    // In the same folder as the target, since rename cannot cross file systems.
    const std::string draft = path + ".new";
    try {
        WriteAndSync(draft, content);
        if (rename(draft.c_str(), path.c_str()) != 0)
            ThrowLastError(path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }

    // The new name is on the disk only once its folder is. Some file systems cannot sync a folder, and say EINVAL.
    const std::string folderPath = std::filesystem::absolute(path).parent_path();
    const FileDescriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A throw here comes after the rename, so the new content is already in place.
    if (folder.Get() < 0 || (fsync(folder.Get()) != 0 && errno != EINVAL))
        ThrowLastError(folderPath);
}

bool FileExists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

bool IsPathBelow(std::string_view relativePath)
{
    const std::filesystem::path path(relativePath);
    // Any ".." part is refused, even in "a/../b", while "a..b" passes. A null byte would cut the
    // path short at c_str.
    return path.is_relative() && relativePath.find('\0') == std::string_view::npos &&
        std::find(path.begin(), path.end(), "..") == path.end();
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "egg-duels-XXXXXX")
{
    // mkdtemp writes the final name over the X's in _path.
    if (!mkdtemp(_path.data()))
        ThrowLastError(_path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Platform
