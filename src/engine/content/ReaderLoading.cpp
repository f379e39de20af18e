// The passes of a load: parse, declare, create, read, check.

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/content/Reader.h"
#include "engine/content/Sections.h"

namespace fs = std::filesystem;

// Both arguments are kept by reference and must outlive the reader.
Reader::Reader(Content& content, const ContentSources& sources) : content(content), sources(sources) {}

// The order of the passes matters. Entries point into the parsed documents, so all parsing comes
// before declaring; all assets exist before one is read, so a name may refer to a later section;
// checks run when reading is over.
void Reader::Load() {
    ParseFiles();
    for (const YamlNode& document : content.documents) Declare(document);
    for (const Section& section : AllSections()) RequireNamedInCode(section);

    // Taken before this load creates an asset, so new indexes carry on from here: a count of 3
    // gives the next assets 3 and 4. A failed creation uses up no index.
    std::map<std::string_view, int> counts;
    for (const Section& section : AllSections()) counts[section.name] = std::ssize(content.All(section.name));
    ForEachEntry([&](const Section& section, Content::Entry& entry) {
        entry.asset = section.create(*this, *entry.definition);
        // ForEachEntry has made this entry the current one, so the gap is noted on it and spreads
        // to the entries that use it.
        if (!entry.asset) return NoteGap();
        entry.asset->name = entry.definition->key;
        entry.asset->index = counts[section.name]++;
    });
    ForEachEntry([&](const Section& section, Content::Entry& entry) {
        if (entry.asset) section.read(*this, *entry.definition, *entry.asset);
    });
    RunLateChecks();
}

void Reader::ParseFiles() {
    std::vector<fs::path> found;
    if (!sources.folder.empty()) {
        std::error_code error;
        for (fs::recursive_directory_iterator file(sources.folder, error); !error && file != end(file);
             file.increment(error)) {
            if (file->path().extension() == ".yaml") found.push_back(file->path());
        }
        // A folder without YAML files is an error, and so is a walk that broke off. Files found
        // before the break are still parsed.
        if (found.empty() || error) {
            content.errors.push_back(
                {sources.folder, 0, error ? error.message() : "no content in this folder"});
        }
    }
    // Directory order is unspecified. Sorting makes it predictable which of two definitions with
    // the same name counts as the first.
    std::ranges::sort(found);
    for (const fs::path& path : found) {
        if (const std::optional<std::string> text = ReadFile(path)) {
            Parse(path, *text);
        } else {
            content.errors.push_back({path, 0, "cannot be read"});
        }
    }
    // These come after the folder, so a duplicate name is reported here and the folder's
    // definition stays.
    for (const ContentFile& file : sources.files) Parse(file.path, file.text);
}

void Reader::Parse(std::string path, std::string_view text) {
    // The path moves into the content first, so that the string given to ParseYaml outlives this
    // call.
    const std::string& keptPath = content.paths.emplace_back(std::move(path));
    content.documents.push_back(ParseYaml(text, keptPath, content.errors));
}

void Reader::Declare(const YamlNode& document) {
    if (!Expect(document, YamlNode::Kind::Map)) return;
    const std::span<const Section> sections = AllSections();
    for (const YamlNode& entries : document.children) {
        const auto section = std::ranges::find(sections, entries.key, &Section::name);
        // One unknown or malformed section does not keep the rest of the document from being
        // declared.
        if (section == sections.end()) {
            if (!sources.skipUnknownSections) {
                UnknownName(entries.place, "section", entries.key, NamesOf(sections, &Section::name));
            }
        } else if (Expect(entries, YamlNode::Kind::Map)) {
            for (const YamlNode& definition : entries.children) Declare(*section, definition);
        }
    }
}

void Reader::Declare(const Section& section, const YamlNode& definition) {
    Content::Shelf& shelf = content.shelves[section.name];
    const auto [slot, isNew] = shelf.byName.try_emplace(definition.key);
    // The first definition stays in force, and the error stands at the later one.
    if (!isNew) {
        const SourcePlace first = slot->second->definition->place;
        Error(definition.place, "'{}' is already defined at {}:{}", definition.key, *first.file, first.line);
        return;
    }
    shelf.entries.push_back({.definition = &definition, .alwaysUsed = section.alwaysUsed});
    // The map, `current` and the `uses` lists hold plain pointers to entries, so `entries` must
    // keep its elements in place as it grows.
    slot->second = &shelf.entries.back();
}

void Reader::RequireNamedInCode(const Section& section) {
    Content::Shelf& shelf = content.shelves[section.name];
    // Content that leaves the section out altogether owes it no names.
    if (shelf.entries.empty()) return;
    for (const std::string_view name : section.namedInCode) {
        if (const auto own = shelf.byName.find(name); own != shelf.byName.end()) {
            own->second->alwaysUsed = true;
        } else if (!content.FindEntry(section.name, name)) {
            // A missing entry has no place of its own, so the error points at the section's first
            // entry.
            Error(shelf.entries.front().definition->place, "one of the {} must be called '{}'", section.name,
                  name);
        }
    }
}

// Visits sections in the order of registration. `current` is set around each visit because
// Resolve, NoteGap and Later attach what they record to it.
void Reader::ForEachEntry(const std::function<void(const Section&, Content::Entry&)>& visit) {
    for (const Section& section : AllSections()) {
        for (Content::Entry& entry : content.shelves[section.name].entries) {
            current = &entry;
            visit(section, entry);
        }
    }
    current = nullptr;
}

void Reader::Later(std::function<void()> check) {
    // The check is tied to the current entry, which decides later whether it runs.
    lateChecks.push_back({current, std::move(check)});
}

// Compares the number of errors before and after. The errors stay recorded on failure, as do uses
// and gaps; just the checks added by `read` are cut off again.
bool Reader::Attempt(const std::function<void()>& read) {
    const size_t errorCount = content.errors.size();
    const size_t checkCount = lateChecks.size();
    read();
    if (content.errors.size() == errorCount) return true;
    lateChecks.resize(checkCount);
    return false;
}

void Reader::RunLateChecks() {
    std::set<const Content::Entry*> unsound;
    // Repeats until a pass adds nothing, since a user may be visited before what it uses. If A
    // uses B, B uses C and C has a gap, visiting A, B, C adds C, then B, then A, and a fourth pass
    // ends the loop. The set only grows, so entries that use each other end it too.
    for (size_t known = SIZE_MAX; known != unsound.size();) {
        known = unsound.size();
        ForEachEntry([&](const Section&, Content::Entry& entry) {
            const auto isUnsound = [&](const Content::Entry* used) { return unsound.contains(used); };
            if (entry.hasGap || std::ranges::any_of(entry.uses, isUnsound)) unsound.insert(&entry);
        });
    }
    // A check may ask for further checks.
    for (size_t i = 0; i < lateChecks.size(); ++i) {  // NOLINT(modernize-loop-convert): it may grow
        // Moved out of the list because run() may add checks and so reallocate the vector under
        // it.
        const LateCheck check = std::move(lateChecks[i]);
        // Checks requested by this one are then tied to the same entry.
        current = check.entry;
        if (!unsound.contains(current)) check.run();
    }
}
