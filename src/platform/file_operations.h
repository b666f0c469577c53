// The single steps that writing a file is made of. The base class asks the operating system; a test puts its own in
// its place to fail, or cut short, each step in turn.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace tallowin {

// Every operation answers as its system call does: negative on failure, with the reason in errno.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    static FileOperations& Current();

    // Opens a new or emptied file for writing and gives its descriptor.
    virtual int Create(const std::filesystem::path& path);
    // Gives the number of bytes taken, which may be fewer than were offered.
    virtual std::ptrdiff_t Write(int file, std::string_view bytes);
    // Makes the file's bytes, and what it takes to read them back, safe from a power cut; its times may wait.
    virtual int Sync(int file);
    // The descriptor is gone even when this fails.
    virtual int Close(int file);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int SyncFolder(const std::filesystem::path& folder);
    virtual int Remove(const std::filesystem::path& path);
};

// Makes other operations the current ones for as long as it lives.
class ScopedFileOperations {
public:
    explicit ScopedFileOperations(FileOperations& operations);
    ScopedFileOperations(const ScopedFileOperations&) = delete;
    ScopedFileOperations& operator=(const ScopedFileOperations&) = delete;
    ~ScopedFileOperations();

private:
    FileOperations* previous;
};

}  // namespace tallowin
