// Keeps something made from a shared mesh or texture for as long as that lives, without keeping it alive.
#pragma once

#include <memory>
#include <unordered_map>

namespace tallowin {

template <class Asset, class Derived>
class AssetCache {
public:
    Derived& For(const std::shared_ptr<Asset>& asset) {
        if (const auto found = entries.find(asset.get()); found != entries.end()) {
            if (!found->second.source.expired()) return found->second.derived;
            entries.erase(found);
        }
        return entries.try_emplace(asset.get(), asset).first->second.derived;
    }

    void DropUnused() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }
    std::size_t Size() const { return entries.size(); }
    // Not fooled by an entry for something gone that lived at the same address.
    bool Holds(const Asset& asset) const {
        const auto found = entries.find(&asset);
        return found != entries.end() && !found->second.source.expired();
    }

private:
    struct Entry {
        explicit Entry(const std::shared_ptr<Asset>& asset) : source(asset), derived(*asset) {}

        std::weak_ptr<Asset> source;
        Derived derived;
    };

    std::unordered_map<const Asset*, Entry> entries;
};

}  // namespace tallowin
