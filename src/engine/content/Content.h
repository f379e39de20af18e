#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Yaml.h"

class Content;
class TypeInfo;

/// A content file held in memory.
struct ContentFile {
    std::string path;
    std::string text;
};

/// What to load.
struct ContentSources {
    std::filesystem::path folder;      // every .yaml file under it, when set
    std::vector<ContentFile> files;    // and these
    const Content* base = nullptr;     // names that these sources lack are looked up here
    bool skipUnknownSections = false;  // for tools that know only some kinds of asset
};

/// Everything authored, loaded and checked. It never changes once loaded and holds nothing of a device,
/// so any number of engines may use it in turn.
class Content {
public:
    explicit Content(const ContentSources& sources);
    ~Content();

    /// Sorted by file and line. Content with errors must not be played.
    std::span<const ContentError> Errors() const { return errors; }
    /// Writes each error to the standard error stream; true when there is none.
    [[nodiscard]] bool PrintErrors() const;

    /// Null when there is no such asset of that kind.
    template <class T>
    const T* Find(std::string_view name) const {
        return dynamic_cast<const T*>(Find(T::section, name));
    }

    /// Every asset of a kind, in file order.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> found;
        for (const Asset* asset : All(T::section)) {
            if (const T* match = dynamic_cast<const T*>(asset)) found.push_back(match);
        }
        return found;
    }

    const Asset* Find(std::string_view section, std::string_view name) const;
    std::vector<const Asset*> All(std::string_view section) const;

    /// Where an asset that exists is defined.
    SourcePlace PlaceOf(std::string_view section, std::string_view name) const {
        return FindEntry(section, name)->definition->place;
    }

    /// "section/name" of every asset that no scene leads to.
    std::vector<std::string> UnusedAssets() const;
    /// Whether any authored object carries a component of this type.
    bool Uses(const TypeInfo& type) const { return usedTypes.contains(&type); }

private:
    friend class Reader;

    struct Entry {
        std::unique_ptr<Asset> asset;
        const YamlNode* definition = nullptr;
        bool alwaysUsed = false;
        bool hasGap = false;  // see `Reader::NoteGap`
        std::vector<const Entry*> uses;
    };

    struct Shelf {
        std::deque<Entry> entries;
        std::map<std::string_view, Entry*> byName;
    };

    const Entry* FindEntry(std::string_view section, std::string_view name) const;

    std::vector<std::string_view> NamesIn(std::string_view section) const;

    const Content* base;
    std::deque<std::string> paths;
    std::deque<YamlNode> documents;
    std::map<std::string_view, Shelf> shelves;
    std::set<const TypeInfo*> usedTypes;
    std::vector<ContentError> errors;
};
