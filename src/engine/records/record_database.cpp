/*
 * Loads, edits and saves the tables as JSON. FromJson only sorts the text into slots, which hold
 * their values unread until Find converts them, and ToJson writes both kinds. The maps sort by
 * name, so each slot carries a number from valuesAdded, by which InOrder restores the order of
 * adding within an entry.
 */
#include "engine/records/record_database.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/log.h"

namespace tallowin {
namespace {

constexpr std::string_view kVersionMember = "version";
constexpr std::string_view kTablesMember = "tables";

// Gives null for a missing name. The maps compare with std::less<>, so a string_view is looked up
// without building a string.
template <class Map>
auto* FindIn(Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

std::optional<RecordDatabase> RecordDatabase::FromJson(std::string_view text, std::string_view version) {
    std::optional<Json> document = ParseJson(text);
    if (!document || !document->is_object()) return std::nullopt;
    // On an object that is not const, [] adds a missing member as null. A text without a version
    // thus fails this comparison, and one without tables fails the test below, with no exception.
    if ((*document)[kVersionMember] != Json(version)) return std::nullopt;
    Json& tables = (*document)[kTablesMember];
    if (!tables.is_object()) return std::nullopt;

    RecordDatabase database;
    for (auto& table : tables.items()) {
        if (!table.value().is_object()) {
            Log::Warning("stored table {} is damaged; skipped", table.key());
            continue;
        }
        for (auto& entry : table.value().items()) database.ReadEntry({table.key(), entry.key()}, entry.value());
    }
    return database;
}

void RecordDatabase::ReadEntry(EntryKey key, Json& values) {
    bool whole = values.is_array();
    if (whole) {
        for (Json& pair : values) {
            // Good pairs are kept from a damaged entry: [["a", 1], 5, ["b", 2]] yields a and b and
            // one warning. If a name comes twice, the later value wins but keeps the place of the
            // first.
            if (pair.is_array() && pair.size() == 2 && pair[0].is_string()) {
                FindOrAddSlot(key, pair[0].get<std::string>()).unread = std::make_shared<Json>(std::move(pair[1]));
            } else {
                whole = false;
            }
        }
    }
    if (!whole) Log::Warning("stored entry {}/{} is damaged; what is no named value is skipped", key.table, key.entry);
}

std::string RecordDatabase::ToJson(std::string_view version) const {
    std::string text = "{";
    ValueWriter writer(text);
    writer(kVersionMember, version);
    writer.Name(kTablesMember);
    text += '{';
    for (const auto& [tableName, table] : tables) {
        writer.Name(tableName);
        text += '{';
        for (const auto& [entryName, entry] : table) {
            writer.Name(entryName);
            WriteEntry(entry, text);
        }
        text += '}';
    }
    text += "}}";
    return text;
}

// One value to a line, for whoever has to look into a save.
void RecordDatabase::WriteEntry(const Entry& entry, std::string& text) {
    ValueWriter writer(text);
    text += '[';
    for (const auto* named : InOrder(entry)) {
        const auto& [name, slot] = *named;
        writer.Separate();
        text += "\n[";
        writer.Write(name);
        text += ',';
        if (slot.unread) {
            text += DumpJson(*slot.unread);
        } else {
            // A slot without unread text has a value, because whoever calls FindOrAddSlot fills
            // the new slot at once.
            slot.value->Write(writer);
        }
        text += ']';
    }
    text += ']';
}

bool RecordDatabase::Has(EntryKey key, std::string_view name) const {
    const Entry* entry = FindEntry(key);
    return entry && entry->contains(name);
}

std::vector<std::string> RecordDatabase::ValueNames(EntryKey key) const {
    std::vector<std::string> names;
    if (const Entry* entry = FindEntry(key)) {
        for (const auto* named : InOrder(*entry)) names.push_back(named->first);
    }
    return names;
}

void RecordDatabase::Remove(EntryKey key, std::string_view name) {
    Entry* entry = FindEntry(key);
    if (!entry) return;
    entry->erase(std::string(name));
    // This frees the entry, and its table too if nothing else is in it, so the pointer must not be
    // used afterwards.
    if (entry->empty()) RemoveEntry(key);
}

// Nothing empty is kept, so that the same values always give the same text.
void RecordDatabase::RemoveEntry(EntryKey key) {
    const auto table = tables.find(key.table);
    if (table == tables.end()) return;
    table->second.erase(std::string(key.entry));
    if (table->second.empty()) tables.erase(table);
}

std::string RecordDatabase::Place(EntryKey key, std::string_view name) {
    return fmt::format("{}/{}/{}", key.table, key.entry, name);
}

// The pointers lead into the entry itself and hold only until the value they point at is erased.
std::vector<const RecordDatabase::Entry::value_type*> RecordDatabase::InOrder(const Entry& entry) {
    std::vector<const Entry::value_type*> values;
    for (const auto& named : entry) values.push_back(&named);
    std::ranges::sort(values, {}, [](const auto* named) { return named->second.order; });
    return values;
}

const RecordDatabase::Entry* RecordDatabase::FindEntry(EntryKey key) const {
    const Table* table = FindIn(tables, key.table);
    return table ? FindIn(*table, key.entry) : nullptr;
}

RecordDatabase::Entry* RecordDatabase::FindEntry(EntryKey key) {
    // The const taken away here is only the one that as_const added, since this overload runs on a
    // database that is not const.
    return const_cast<Entry*>(std::as_const(*this).FindEntry(key));
}

RecordDatabase::Slot* RecordDatabase::FindSlot(EntryKey key, std::string_view name) {
    Entry* entry = FindEntry(key);
    return entry ? FindIn(*entry, name) : nullptr;
}

RecordDatabase::Slot& RecordDatabase::FindOrAddSlot(EntryKey key, std::string_view name) {
    if (Slot* slot = FindSlot(key, name)) return *slot;
    Slot& slot = tables[std::string(key.table)][std::string(key.entry)][std::string(name)];
    // A replaced value keeps its number, while one that is removed and added again goes to the
    // end: with a as 0 and b as 1, a comes back as 2.
    slot.order = valuesAdded++;
    return slot;
}

}  // namespace tallowin
