/*
 * Checks YAML nodes, turns the names in them into entries, assets and files, and merges
 * definitions with what they extend. A mistake is appended to the content's errors and the caller
 * carries on with null, false or an empty path. Assets and bases are both looked up through
 * ResolveEntry, which also notes the entry as used by the one being read, so a gap in a base
 * counts against whatever extends it.
 */
#include "engine/content/Reader.h"

#include <algorithm>
#include <numeric>

namespace {

// Indexed by the numeric value of YamlNode::Kind, so the order here must follow that enum.
constexpr const char* kindNames[] = {"a single value", "a list", "a map"};

// Counts the insertions, deletions and replacements between two words, keeping one row of the
// table. From "ab" to "b" the row starts as 0 1, becomes 1 1 after 'a' and 2 1 after 'b', so the
// result is 1.
size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : from) {
        size_t diagonal = row[0]++;
        for (size_t i = 1; i < row.size(); ++i) {
            const size_t replaced = diagonal + (letter == to[i - 1] ? 0 : 1);
            // The old row[i] is the diagonal of the next column, so it must be saved as it is
            // overwritten.
            diagonal = std::exchange(row[i], std::min({replaced, row[i] + 1, row[i - 1] + 1}));
        }
    }
    return row.back();
}

std::string_view Nearest(std::string_view name, std::span<const std::string_view> candidates) {
    std::string_view nearest;
    size_t least = SIZE_MAX;
    for (const std::string_view candidate : candidates) {
        const size_t lengthGap =
            std::max(name.size(), candidate.size()) - std::min(name.size(), candidate.size());
        // The distance is at least the difference in length, so this candidate cannot win. On a
        // tie the earlier candidate stays.
        if (lengthGap >= least) continue;
        if (const size_t distance = EditDistance(name, candidate); distance < least) {
            least = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

/// Maps merge key by key, in the base's order; anything else replaces what was there.
void MergeInto(YamlNode& base, const YamlNode& over) {
    if (!base.IsMap() || !over.IsMap()) {
        base = over;
        return;
    }
    // Errors about the merged map then point at the overriding definition. The key of the base is
    // left as it is.
    base.place = over.place;
    for (const YamlNode& entry : over.children) {
        const auto existing = std::ranges::find(base.children, entry.key, &YamlNode::key);
        if (existing == base.children.end()) {
            // With {a: 1, b: 2} as base, {b: 3, c: 4} gives {a: 1, b: 3, c: 4}.
            base.children.push_back(entry);
        } else {
            MergeInto(*existing, entry);
        }
    }
}

}  // namespace

void Reader::AddError(SourcePlace place, std::string message) {
    content.errors.push_back({place.file ? *place.file : "", place.line, std::move(message)});
}

void Reader::UnknownName(SourcePlace place, std::string_view noun, std::string_view name,
                         std::span<const std::string_view> valid) {
    if (valid.empty()) return Error(place, "unknown {} '{}'", noun, name);
    const std::string_view nearest = Nearest(name, valid);
    Error(place, "unknown {} '{}'; the nearest is '{}'", noun, name, nearest);
}

bool Reader::Expect(const YamlNode& node, YamlNode::Kind kind) {
    if (node.kind == kind) return true;
    // A key with no value after it arrives as an empty scalar, and is reported as "nothing"
    // instead of "a single value".
    const bool isBlank = node.IsScalar() && node.text.empty();
    Error(node.place, "expected {}, found {}", kindNames[static_cast<int>(kind)],
          isBlank ? "nothing" : kindNames[static_cast<int>(node.kind)]);
    return false;
}

// Unknown keys are reported but still give true; false means that the node is no map and has no
// entries to read.
bool Reader::ExpectKeys(const YamlNode& node, std::initializer_list<std::string_view> keys) {
    if (!Expect(node, YamlNode::Kind::Map)) return false;
    for (const YamlNode& entry : node.children) {
        if (std::ranges::find(keys, entry.key) == keys.end())
            UnknownName(entry.place, "key", entry.key, keys);
    }
    return true;
}

// `none` gives null without an error. Null also comes back for an entry whose asset could not be
// created.
const Asset* Reader::Resolve(std::string_view section, const YamlNode& name) {
    const Content::Entry* entry = name.IsNone() ? nullptr : ResolveEntry({section}, name);
    return entry ? entry->asset.get() : nullptr;
}

const Content::Entry* Reader::ResolveEntry(std::initializer_list<std::string_view> sections,
                                           const YamlNode& name) {
    if (!Expect(name, YamlNode::Kind::Scalar)) return nullptr;
    // The sections are tried in the given order, so the first one that knows the name wins.
    for (const std::string_view section : sections) {
        if (const Content::Entry* entry = content.FindEntry(section, name.text)) {
            // RunLateChecks follows these links to find the entries that depend on one with a gap.
            if (current) current->uses.push_back(entry);
            return entry;
        }
    }
    std::vector<std::string_view> valid;
    for (const std::string_view section : sections) {
        std::ranges::copy(content.NamesIn(section), std::back_inserter(valid));
    }
    UnknownName(name.place, fmt::format("name in {}:", *sections.begin()), name.text, valid);
    return nullptr;
}

std::filesystem::path Reader::ResolveFile(const YamlNode& name) {
    if (!Expect(name, YamlNode::Kind::Scalar)) return {};
    std::filesystem::path path = std::filesystem::path(*name.place.file).parent_path() / name.text;
    // The error_code overload does not throw, so a path that cannot be examined is reported like a
    // missing file.
    if (std::error_code error; std::filesystem::is_regular_file(path, error)) return path;
    Error(name.place, "there is no file '{}'", name.text);
    return {};
}

YamlNode Reader::Expand(const YamlNode& node, std::initializer_list<std::string_view> sections) {
    YamlNode own = node;
    // Children take in what they extend first, so that their own `extends` never hide a base's.
    for (YamlNode& entry : own.children) {
        if (entry.key != "children" || !entry.IsMap()) continue;
        for (YamlNode& child : entry.children) child = Expand(child, sections);
    }
    // Points into `node`, not `own`, so it stays valid when the key is erased from `own` below.
    const YamlNode* extends = node.Find("extends");
    if (!extends) return own;

    YamlNode merged{.kind = YamlNode::Kind::Map};
    for (const YamlNode& name : extends->IsList() ? std::span(extends->children) : std::span(extends, 1)) {
        const Content::Entry* base = ResolveEntry(sections, name);
        if (!base) continue;
        // `extending` holds the bases now being expanded. If A extends B and B extends A,
        // expanding A pushes B, then A, and finds B again. A base listed twice side by side is no
        // cycle, as it is popped in between.
        if (std::ranges::find(extending, base) != extending.end()) {
            Error(name.place, "'{}' extends itself", name.text);
            continue;
        }
        extending.push_back(base);
        if (Expect(*base->definition, YamlNode::Kind::Map))
            MergeInto(merged, Expand(*base->definition, sections));
        extending.pop_back();
    }
    std::erase_if(own.children, [](const YamlNode& entry) { return entry.key == "extends"; });
    // Merged last, so the node's own keys win over its bases, just as a later base wins over an
    // earlier one.
    MergeInto(merged, own);
    // Merging two maps does not carry the key over, and `merged` began without one.
    merged.key = node.key;
    return merged;
}
