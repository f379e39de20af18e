#pragma once

#include <fmt/core.h>

#include <functional>
#include <initializer_list>

#include "engine/content/Content.h"

class SceneObject;
struct Section;

/// Turns YAML into assets, and collects every error on the way instead of stopping at the first.
///
/// All assets are declared before any is read, so a name can always be resolved to its asset; but only
/// the sections registered earlier are sure to be filled in. Anything else waits for `Later`.
class Reader {
public:
    Reader(Content& content, const ContentSources& sources);

    template <class... Args>
    void Error(SourcePlace place, fmt::format_string<Args...> format, Args&&... args) {
        AddError(place, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Reports `name` as an unknown `noun`, with the nearest of the valid names.
    void UnknownName(SourcePlace place, std::string_view noun, std::string_view name,
                     std::span<const std::string_view> valid);

    /// Reports a node of another kind.
    bool Expect(const YamlNode& node, YamlNode::Kind kind);
    /// Reports a node that is no map, and every key of it that is not listed.
    bool ExpectKeys(const YamlNode& node, std::initializer_list<std::string_view> keys);

    /// The asset that a scalar names, noted as used by the one being read. Null for `none` or an error.
    const Asset* Resolve(std::string_view section, const YamlNode& name);

    /// The file that a scalar names, relative to the content file it stands in. Empty after an error.
    std::filesystem::path ResolveFile(const YamlNode& name);

    /// A map with what its `extends` key names, from the given sections, merged underneath it.
    YamlNode Expand(const YamlNode& node, std::initializer_list<std::string_view> sections);

    /// Runs once every asset has been read, unless this one or one that it leads to has a gap: a check may
    /// trust that whatever is required is there, and that no list holds a null.
    void Later(std::function<void()> check);
    /// Notes that a mistake has left the asset being read without something that checks may count on.
    void NoteGap() { current->hasGap = true; }
    /// False when `read` reported an error. The checks that it asked for are then dropped.
    bool Attempt(const std::function<void()>& read);

    void NoteUsed(const TypeInfo& type) { content.usedTypes.insert(&type); }
    const Content& GetContent() const { return content; }

    /// The object whose components are being read; object names are looked up from here.
    SceneObject* object = nullptr;

private:
    friend class Content;

    struct LateCheck {
        Content::Entry* entry;
        std::function<void()> run;
    };

    void Load();
    void ParseFiles();
    void Parse(std::string path, std::string_view text);
    void Declare(const YamlNode& document);
    void Declare(const Section& section, const YamlNode& definition);
    void RequireNamedInCode(const Section& section);
    void ForEachEntry(const std::function<void(const Section&, Content::Entry&)>& visit);
    void RunLateChecks();
    const Content::Entry* ResolveEntry(std::initializer_list<std::string_view> sections,
                                       const YamlNode& name);
    void AddError(SourcePlace place, std::string message);

    Content& content;
    const ContentSources& sources;
    Content::Entry* current = nullptr;
    std::vector<const Content::Entry*> extending;
    std::vector<LateCheck> lateChecks;
};

/// The name of each item, for `Reader::UnknownName`.
template <class Items, class Projection>
std::vector<std::string_view> NamesOf(const Items& items, Projection nameOf) {
    std::vector<std::string_view> names;
    names.reserve(std::size(items));
    for (const auto& item : items) names.push_back(std::invoke(nameOf, item));
    return names;
}
