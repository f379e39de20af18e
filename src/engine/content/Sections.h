#pragma once

#include "engine/content/Schema.h"

/// A top-level key of content files, and how its entries become assets.
struct Section {
    std::string_view name;
    bool alwaysUsed = false;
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

/// Makes `T::section` a key of content files. An entry is read by `T::Describe`, and may then use
/// `extends`, or else by a `ReadValue` for `T`.
template <std::derived_from<Asset> T>
void RegisterSection() {
    AddSection({.name = T::section,
                .alwaysUsed = requires { requires T::alwaysUsed;
}
, .create = [](Reader&, const YamlNode&) -> std::unique_ptr<Asset> { return std::make_unique<T>(); },
  .read = [](Reader& reader, const YamlNode& definition, Asset& asset) {
      if constexpr (Described<T>) {
          ReadValue(reader, reader.Expand(definition, {T::section}), static_cast<T&>(asset));
      } else {
          ReadValue(reader, definition, static_cast<T&>(asset));
      }
  }
});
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
