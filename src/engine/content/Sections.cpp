/*
 * Holds the registered sections and record types, and supplies the section for records. A record's
 * class is chosen by its `type` key, so creating one looks the type up among the registered ones,
 * and reading looks it up again to find the fields. Registration has to come before a load, which
 * walks the sections in the order they were added.
 */
#include "engine/content/Sections.h"

#include "engine/content/Palette.h"
#include "engine/content/TextAsset.h"

namespace {

std::vector<Section> sections;
std::vector<RecordType> recordTypes;

std::string_view NameOf(const RecordType& type) {
    return type.info->name;
}

const RecordType* ResolveRecordType(Reader& reader, const YamlNode& record) {
    if (!reader.Expect(record, YamlNode::Kind::Map)) return nullptr;
    const YamlNode* type = record.Find("type");
    if (!type) {
        reader.Error(record.place, "a record needs a 'type'");
        return nullptr;
    }
    const int index = ReadChoice(reader, *type, "record type", NamesOf(recordTypes, NameOf), -1);
    // The -1 passed as fallback marks a failed choice. The pointer is good until another type is
    // added and the vector reallocates.
    return index < 0 ? nullptr : &recordTypes[index];
}

std::unique_ptr<Asset> CreateRecord(Reader& reader, const YamlNode& definition) {
    // Expanded first, because `type` may come from a base that the record extends.
    const RecordType* type = ResolveRecordType(reader, reader.Expand(definition, {Record::section}));
    return type ? type->create() : nullptr;
}

void ReadRecord(Reader& reader, const YamlNode& definition, Asset& asset) {
    const YamlNode record = reader.Expand(definition, {Record::section});
    // Dereferenced without a test: Load reads just those entries that got an asset, so
    // CreateRecord has already resolved this type.
    const TypeInfo& info = *ResolveRecordType(reader, record)->info;
    static_cast<Record&>(asset).type = info.name;
    // Field offsets count from the start of the complete object, and dynamic_cast to void* gives
    // that address. "type" is passed along so that it is not looked up as a field.
    info.Read(reader, record, dynamic_cast<void*>(&asset), "type");
}

}  // namespace

void PaletteColor::Describe(Schema<PaletteColor>& schema) {
    schema.Field("key", &PaletteColor::key);
    schema.Field("color", &PaletteColor::color);
    schema.Check([](const PaletteColor& entry, Problems& problems) {
        problems.Unless(entry.key.size() == 1 && entry.key != ".", "the key is one character other than '.'");
    });
}

// RegisterSection picks this overload as TextAsset has no Describe, so an entry is a bare value
// and cannot use `extends`.
void ReadValue(Reader& reader, const YamlNode& node, TextAsset& asset) {
    ReadValue(reader, node, asset.text);
}

void AddSection(const Section& section) {
    if (std::ranges::find(sections, section.name, &Section::name) == sections.end())
        sections.push_back(section);
}

void AddRecordType(const RecordType& type) {
    // Compared by address, which works because DescriptionOf keeps one static TypeInfo for a type.
    if (std::ranges::find(recordTypes, type.info, &RecordType::info) == recordTypes.end())
        recordTypes.push_back(type);
}

std::span<const Section> AllSections() {
    return sections;
}

void RegisterPalette() {
    RegisterSection<PaletteColor>();
}

void RegisterContentTypes() {
    RegisterPalette();
    RegisterSection<TextAsset>();
    AddSection({.name = Record::section, .create = CreateRecord, .read = ReadRecord});
}
