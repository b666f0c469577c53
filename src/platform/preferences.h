// Small values that belong to the device rather than to the saved game: the language, the consent choice, counters.
// They are kept in preferences.json in the data folder, which is written whenever one changes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/service.h"

namespace tallowin {

class Preferences : public Service<Preferences> {
public:
    // A damaged file reads as empty, and the log says so.
    explicit Preferences(const std::filesystem::path& dataFolder);

    bool Has(std::string_view key) const { return values.contains(key); }
    // The fallback also stands in for a value of the other type.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Each says whether the change reached the disk. One that did not still holds until the game ends, and goes out
    // with the next write.
    bool SetInt(std::string_view key, int value) { return Set(key, value); }
    bool SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }
    bool Remove(std::string_view key);
    // For a value that the game can work out again if it is lost: it holds at once, and reaches the disk with the next
    // write or when the game ends, which spares a synced write of its own.
    void SetIntLater(std::string_view key, int value) { Change(key, value); }

    ~Preferences();

private:
    using Value = std::variant<int, std::string>;

    bool Load();
    bool Set(std::string_view key, Value value);
    void Change(std::string_view key, Value value);
    bool SaveChanges();
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool unsaved = false;
};

}  // namespace tallowin
