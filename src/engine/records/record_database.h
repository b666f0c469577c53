// Tables of entries of named, typed values, kept in memory and exchanged as JSON text. A value from a text takes its
// type, and is checked, when it is first asked for; one that nobody asks for is written back as it came.
//
//     {"version": "1.0", "tables": {"Table": {"Entry": [["First value", 3], ["Second value", true]]}}}
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/value_reader.h"
#include "engine/records/value_writer.h"

namespace tallowin {

struct EntryKey {
    std::string_view table;
    std::string_view entry;
};

class RecordDatabase {
public:
    // None for a text that is not a database of this version.
    static std::optional<RecordDatabase> FromJson(std::string_view text, std::string_view version);
    std::string ToJson(std::string_view version) const;

    RecordDatabase() = default;
    // A copy would share its values with the original.
    RecordDatabase(RecordDatabase&&) = default;
    RecordDatabase& operator=(RecordDatabase&&) = default;

    bool Has(EntryKey key, std::string_view name) const;
    // In the order they were added.
    std::vector<std::string> ValueNames(EntryKey key) const;

    // The stored object itself: a change to it is a change to the database. Null when there is no such value or it is
    // not a T.
    template <class T>
    std::shared_ptr<T> Find(EntryKey key, std::string_view name, Limits limits = {}) {
        Slot* slot = FindSlot(key, name);
        if (!slot) return nullptr;
        if (slot->unread) {
            auto object = std::make_shared<T>();
            if (!ValueReader(*slot->unread, Place(key, name)).Read(*object, limits)) return nullptr;
            Fill(*slot, std::move(object));
        }
        const auto* typed = dynamic_cast<const Typed<T>*>(slot->value.get());
        return typed ? typed->object : nullptr;
    }

    // Each adds the value, with its entry and table if need be, or replaces it where it stands.
    template <class T>
    void Set(EntryKey key, std::string_view name, T value) {
        Share(key, name, std::make_shared<T>(std::move(value)));
    }
    // The caller may go on changing the object.
    template <class T>
    void Share(EntryKey key, std::string_view name, std::shared_ptr<T> object) {
        Fill(FindOrAddSlot(key, name), std::move(object));
    }

    void Remove(EntryKey key, std::string_view name);
    void RemoveEntry(EntryKey key);

private:
    struct Value {
        virtual ~Value() = default;
        virtual void Write(ValueWriter& writer) const = 0;
    };

    template <class T>
    struct Typed final : Value {
        explicit Typed(std::shared_ptr<T> object) : object(std::move(object)) {}
        void Write(ValueWriter& writer) const override { writer.Write(*object); }

        std::shared_ptr<T> object;
    };

    // Holds either `unread` or `value`.
    struct Slot {
        std::uint64_t order = 0;
        std::shared_ptr<const Json> unread;
        std::unique_ptr<Value> value;
    };

    using Entry = std::map<std::string, Slot, std::less<>>;
    using Table = std::map<std::string, Entry, std::less<>>;

    template <class T>
    static void Fill(Slot& slot, std::shared_ptr<T> object) {
        slot.unread.reset();
        slot.value = std::make_unique<Typed<T>>(std::move(object));
    }

    static std::string Place(EntryKey key, std::string_view name);
    static std::vector<const Entry::value_type*> InOrder(const Entry& entry);
    static void WriteEntry(const Entry& entry, std::string& text);
    void ReadEntry(EntryKey key, Json& values);
    const Entry* FindEntry(EntryKey key) const;
    Entry* FindEntry(EntryKey key);
    Slot* FindSlot(EntryKey key, std::string_view name);
    Slot& FindOrAddSlot(EntryKey key, std::string_view name);

    std::map<std::string, Table, std::less<>> tables;
    std::uint64_t valuesAdded = 0;
};

}  // namespace tallowin
