#pragma once

#include "engine/content/Schema.h"

/// A top-level key of content files, and how its entries become assets.
struct Section {
    std::string_view name;
    bool alwaysUsed = false;
    /// The entries that code finds by name. They count as used, and content that has the section needs them.
    std::vector<std::string_view> namedInCode;
    /// Null after an error.
    std::unique_ptr<Asset> (*create)(Reader& reader, const YamlNode& definition);
    void (*read)(Reader& reader, const YamlNode& definition, Asset& asset);
};

/// A class that the `type` key of a record may name.
struct RecordType {
    const TypeInfo* info;
    std::unique_ptr<Asset> (*create)();
};

/// Registering anything a second time does nothing. Sections are read in the order they were added.
void AddSection(const Section& section);
void AddRecordType(const RecordType& type);
std::span<const Section> AllSections();

template <class T>
concept AlwaysUsed = T::alwaysUsed;

/// Makes `T::section` a key of content files. An entry is read by `T::Describe`, and may then use
/// `extends`, or else by a `ReadValue` for `T`.
template <std::derived_from<Asset> T>
void RegisterSection(std::vector<std::string_view> namedInCode = {}) {
    const auto create = [](Reader&, const YamlNode&) -> std::unique_ptr<Asset> {
        return std::make_unique<T>();
    };
    const auto read = [](Reader& reader, const YamlNode& definition, Asset& asset) {
        if constexpr (Described<T>) {
            ReadValue(reader, reader.Expand(definition, {T::section}), static_cast<T&>(asset));
        } else {
            ReadValue(reader, definition, static_cast<T&>(asset));
        }
    };
    AddSection({T::section, AlwaysUsed<T>, std::move(namedInCode), create, read});
}

template <std::derived_from<Record>... Types>
void RegisterRecords() {
    (AddRecordType(
         {&DescriptionOf<Types>(), []() -> std::unique_ptr<Asset> { return std::make_unique<Types>(); }}),
     ...);
}

/// The sections that belong to the loader itself: `palette`, `texts` and `records`.
void RegisterContentTypes();
/// Only `palette`, for tools that load without knowing the game's records.
void RegisterPalette();
