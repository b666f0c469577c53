/*
 * Passes each step of writing a file to its system call, through one pointer shared by the whole
 * process. ScopedFileOperations swaps that pointer and puts the previous one back, so scopes must
 * end in the reverse of the order they began in, and the operations must outlive their scope. The
 * pointer has no lock, so it must not be swapped while another thread writes files.
 */
#include "platform/file_operations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace tallowin {
namespace {

constexpr mode_t kReadAndWrite = 0666;  // Narrowed by the user's umask.

FileOperations systemOperations;
FileOperations* current = &systemOperations;

}  // namespace

FileOperations& FileOperations::Current() {
    return *current;
}

int FileOperations::Create(const std::filesystem::path& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReadAndWrite);
}

std::ptrdiff_t FileOperations::Write(int file, std::string_view bytes) {
    return write(file, bytes.data(), bytes.size());
}

int FileOperations::Sync(int file) {
    return fdatasync(file);
}

int FileOperations::Close(int file) {
    return close(file);
}

int FileOperations::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

int FileOperations::SyncFolder(const std::filesystem::path& folder) {
    // Syncing a file does not make its name durable; that takes an fsync of the folder that lists
    // it. O_DIRECTORY makes the call fail on anything else.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return descriptor;
    const int result = fsync(descriptor);
    close(descriptor);
    return result;
}

int FileOperations::Remove(const std::filesystem::path& path) {
    return unlink(path.c_str());
}

ScopedFileOperations::ScopedFileOperations(FileOperations& operations)
    : previous(std::exchange(current, &operations)) {}

ScopedFileOperations::~ScopedFileOperations() {
    current = previous;
}

}  // namespace tallowin
