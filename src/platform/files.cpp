/*
 * Reads, writes and removes files and finds the folders that the game needs, with each step of a
 * write going through the current FileOperations. Trouble with a single file is logged and comes
 * back as an empty result or false, while a folder that the game cannot do without throws
 * FatalError. Both writers share WriteNewFile: one aims it at a temporary file that it then
 * renames, the other at the target itself.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/fatal_error.h"
#include "platform/file_operations.h"
#include "platform/log.h"

namespace tallowin {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolderName = "tallowin";

std::error_code LastError() {
    // An error_code of 0 means success, so a failure that left errno at 0 is given as EIO.
    // Otherwise the callers would take it for a success.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::error_code WriteAndSync(FileOperations& operations, int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write that takes 0 bytes need not set errno. Without this, an EINTR left from an
        // earlier pass could keep the loop going.
        errno = 0;
        const std::ptrdiff_t written = operations.Write(file, bytes);
        if (written > 0) {
            // A write may take only part: if 4 of 10 bytes are taken, the next pass offers the
            // other 6.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return operations.Sync(file) < 0 ? LastError() : std::error_code{};
}

std::error_code WriteNewFile(FileOperations& operations, const fs::path& path, std::string_view contents) {
    const int file = operations.Create(path);
    if (file < 0) return LastError();
    std::error_code error = WriteAndSync(operations, file, contents);
    // Closes after a failed write too, so that the descriptor does not leak. A failed close counts
    // as an error, but never hides an earlier one.
    if (operations.Close(file) < 0 && !error) error = LastError();
    return error;
}

// The XDG rules have an empty or relative value count as unset.
std::optional<fs::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) {
    const auto refuse = [&](std::string_view reason) {
        Log::Warning("cannot read {}: {}", path.string(), reason);
        return std::nullopt;
    };

    // Only a regular file has a size, so a pipe or a device is never opened and cannot hang the game.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // A file that is not there is an ordinary answer, so it gives none without a warning.
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (error) return refuse(error.message());
    if (size > maxBytes) return refuse("the file is too large");

    std::string contents(size, '\0');
    errno = 0;
    std::ifstream stream(path, std::ios::binary);
    // A file that has shrunk since its size was taken fails here, and one that has grown is read
    // up to the old size. An empty file gives an empty string, not none.
    if (!stream.read(contents.data(), static_cast<std::streamsize>(size))) return refuse(LastError().message());
    return contents;
}

bool WriteFileAtomically(const fs::path& path, std::string_view contents) {
    FileOperations& operations = FileOperations::Current();
    // A fixed name: whatever a crash leaves behind, the next write takes away.
    const fs::path temporary = fs::path(path) += ".tmp";

    std::error_code error = WriteNewFile(operations, temporary, contents);
    // The temporary file has been synced by now, so the name never moves to bytes that are still
    // on their way to the disk. Until the rename, `path` keeps its old contents whole.
    if (!error && operations.Rename(temporary, path) < 0) error = LastError();
    if (error) {
        // `error` already holds its code, so whatever this call does to errno does not change the
        // message.
        operations.Remove(temporary);
        Log::Error("cannot write {}: {}", path.string(), error.message());
        return false;
    }

    // The new file is in place whatever happens here, and some file systems cannot sync a folder at all.
    if (operations.SyncFolder(path.has_parent_path() ? path.parent_path() : ".") < 0) {
        Log::Warning("cannot sync the folder of {}: {}", path.string(), LastError().message());
    }
    return true;
}

// The target is emptied before the new bytes go in, so a failure on the way loses the old
// contents. In return, the file at `path` stays the same one and no second file is needed.
bool WriteFileInPlace(const fs::path& path, std::string_view contents) {
    FileOperations& operations = FileOperations::Current();
    std::error_code absent;
    // Asked before the write, which creates the file. The folder needs a sync only when it has
    // gained a name.
    const bool isNew = !fs::exists(path, absent);
    if (const std::error_code error = WriteNewFile(operations, path, contents)) {
        Log::Error("cannot write {}: {}", path.string(), error.message());
        return false;
    }
    // A bare file name has no parent path, so its folder is the current one.
    if (isNew && operations.SyncFolder(path.has_parent_path() ? path.parent_path() : ".") < 0) {
        Log::Warning("cannot sync the folder of {}: {}", path.string(), LastError().message());
    }
    return true;
}

bool RemoveFile(const fs::path& path) {
    // A file that is already gone counts as removed.
    if (FileOperations::Current().Remove(path) == 0 || errno == ENOENT) return true;
    Log::Warning("cannot remove {}: {}", path.string(), LastError().message());
    return false;
}

fs::path ExecutableFolder() {
    std::error_code error;
    // On Linux this link leads to the running program, whatever the working directory is and
    // however it was started.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) throw FatalError("cannot find the program's own folder: {}", error.message());
    return executable.parent_path();
}

fs::path DefaultDataFolder() {
    // With XDG_DATA_HOME at /data this gives /data/tallowin. Without it, a HOME of /root gives
    // /root/.local/share/tallowin.
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME")) return *data / kDataFolderName;
    if (const auto home = FolderFromEnvironment("HOME")) return *home / ".local" / "share" / kDataFolderName;
    throw FatalError("cannot find a data folder: neither XDG_DATA_HOME nor HOME is set");
}

void PrepareDataFolder(const fs::path& folder) {
    std::error_code error;
    // A folder that is already there is no error.
    fs::create_directories(folder, error);
    if (!error) {
        // Permission bits do not tell the whole story; making a file does.
        FileOperations& operations = FileOperations::Current();
        const fs::path probe = folder / "write-test.tmp";
        const int file = operations.Create(probe);
        if (file >= 0) {
            operations.Close(file);
            operations.Remove(probe);
            return;
        }
        // Reached only when the probe could not be created, with errno still from that call.
        error = LastError();
    }
    throw FatalError("cannot write to the data folder {}: {}", folder.string(), error.message());
}

}  // namespace tallowin
