#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Owns an open file. Negative when opening it failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int value) : _value(value) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return _value; }

private:
    int _value;
};

// None when the file is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::string& path);

// Leaves the old content or the new one, even through a power cut. Throws std::system_error.
void ReplaceFile(const std::string& path, std::string_view content);

bool FileExists(const std::string& path);

// Whether the path, appended to a folder, stays inside that folder.
bool IsPathBelow(std::string_view relativePath);

// A new folder that is removed, with all it holds, along with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace Platform
