/*
 * Stores loaded assets on one shelf per section and answers queries about them. The constructor
 * lets a Reader fill the shelves and the errors; after that the methods only read. Queries by
 * section also consult the base, if there is one, which must therefore outlive this content.
 */
#include "engine/content/Content.h"

#include <algorithm>

#include "engine/content/Reader.h"

Content::Content(const ContentSources& sources) : base(sources.base) {
    Reader(*this, sources).Load();
    // A mistake in something that many extend is found once for each of them.
    std::ranges::sort(errors);
    // Only neighbouring duplicates are removed, so this depends on the sort above.
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
}

Content::~Content() = default;

bool Content::PrintErrors() const {
    for (const ContentError& error : errors) fmt::print(stderr, "{}\n", error.ToString());
    return errors.empty();
}

const Asset* Content::Find(std::string_view section, std::string_view name) const {
    const Entry* entry = FindEntry(section, name);
    // An entry may exist without an asset, so null can also mean that the name is known but
    // nothing was built for it.
    return entry ? entry->asset.get() : nullptr;
}

std::vector<const Asset*> Content::All(std::string_view section) const {
    // The base's assets come first, followed by this content's own in the order of their entries.
    std::vector<const Asset*> assets = base ? base->All(section) : std::vector<const Asset*>();
    if (const auto shelf = shelves.find(section); shelf != shelves.end()) {
        for (const Entry& entry : shelf->second.entries) {
            if (entry.asset) assets.push_back(entry.asset.get());
        }
    }
    return assets;
}

std::vector<std::string> Content::UnusedAssets() const {
    std::set<const Entry*> reached;
    // Follows uses from the entries marked alwaysUsed. An entry already reached ends the walk, so
    // assets that use each other in a circle do not loop for ever.
    const std::function<void(const Entry&)> reach = [&](const Entry& entry) {
        if (!reached.insert(&entry).second) return;
        for (const Entry* used : entry.uses) reach(*used);
    };
    for (const auto& [section, shelf] : shelves) {
        for (const Entry& entry : shelf.entries) {
            if (entry.alwaysUsed) reach(entry);
        }
    }

    std::vector<std::string> unused;
    // Only this content's own shelves are listed, even when the walk has led into the base.
    for (const auto& [section, shelf] : shelves) {
        for (const auto& [name, entry] : shelf.byName) {
            if (!reached.contains(entry)) unused.push_back(fmt::format("{}/{}", section, name));
        }
    }
    return unused;
}

const Content::Entry* Content::FindEntry(std::string_view section, std::string_view name) const {
    if (const auto shelf = shelves.find(section); shelf != shelves.end()) {
        const auto& byName = shelf->second.byName;
        if (const auto entry = byName.find(name); entry != byName.end()) return entry->second;
    }
    // The base is asked last, so a name defined here hides the same name there.
    return base ? base->FindEntry(section, name) : nullptr;
}

std::vector<std::string_view> Content::NamesIn(std::string_view section) const {
    std::vector<std::string_view> names = base ? base->NamesIn(section) : std::vector<std::string_view>();
    if (const auto shelf = shelves.find(section); shelf != shelves.end()) {
        // These come in alphabetical order, as byName is a sorted map, unlike the entry order that
        // All gives.
        for (const auto& [name, entry] : shelf->second.byName) names.push_back(name);
    }
    return names;
}
