// File operations that work on a real disk until the chosen one, which fails. They are the current ones while they
// live.
#pragma once

#include <cerrno>

#include "platform/file_operations.h"

namespace tallowin {

class FaultyFileOperations final : public FileOperations {
public:
    enum class Fault {
        // That one operation fails, as on a full disk.
        Once,
        // Nothing from then on reaches the disk, as if the process had died there.
        Crash,
    };

    // Operations are counted from 0.
    explicit FaultyFileOperations(int failAt, Fault fault = Fault::Once) : failAt(failAt), fault(fault) {}

    bool HasFailed() const { return count > failAt; }

    int Create(const std::filesystem::path& path) override { return Fails() ? -1 : FileOperations::Create(path); }
    // Takes the bytes in pieces, so that a fault can fall in the middle of a file.
    std::ptrdiff_t Write(int file, std::string_view bytes) override {
        return Fails() ? -1 : FileOperations::Write(file, bytes.substr(0, bytes.size() * 9 / 10 + 1));
    }
    int Sync(int file) override { return Fails() ? -1 : FileOperations::Sync(file); }
    int Close(int file) override {
        const int result = FileOperations::Close(file);
        return Fails() ? -1 : result;
    }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return Fails() ? -1 : FileOperations::Rename(from, to);
    }
    int SyncFolder(const std::filesystem::path& folder) override {
        return Fails() ? -1 : FileOperations::SyncFolder(folder);
    }
    int Remove(const std::filesystem::path& path) override { return Fails() ? -1 : FileOperations::Remove(path); }

private:
    bool Fails() {
        const int index = count++;
        const bool fails = fault == Fault::Once ? index == failAt : index >= failAt;
        if (fails) errno = ENOSPC;
        return fails;
    }

    int failAt;
    Fault fault;
    int count = 0;
    ScopedFileOperations installed{*this};
};

}  // namespace tallowin
