/*
 * Reads, checks and copies objects through a list of fields, each with an offset and a table of
 * functions for its type. Read fills an object from a YAML map by way of ReadField, then hands its
 * checks to the reader to run after loading. Mistakes surface in two ways: a failed field keeps
 * this object's checks from being requested, and a gap stops the checks of the whole entry.
 */
#include "engine/content/TypeInfo.h"

#include <algorithm>
#include <cstring>

#include "engine/content/Reader.h"

void Problems::Add(std::string_view message) {
    reader.Error(place, "{}: {}", subject, message);
}

FieldInfo& TypeInfo::AddField(std::string_view fieldName, size_t offset, const ValueType& type,
                              const void* initial) {
    FieldInfo& field = fields.emplace_back(fieldName, offset, &type, type.create());
    // Keeps a copy of the probe's value, which ReadField puts back after a mistake. The returned
    // reference is good until the next AddField, which may reallocate the vector.
    type.assign(field.initial.get(), initial);
    return field;
}

const FieldInfo* TypeInfo::ResolveField(Reader& reader, SourcePlace place, std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    if (found != fields.end()) return &*found;
    reader.UnknownName(place, fmt::format("{} field", name), fieldName, NamesOf(fields, &FieldInfo::name));
    return nullptr;
}

const MethodInfo* TypeInfo::ResolveMethod(Reader& reader, SourcePlace place,
                                          std::string_view methodName) const {
    if (const MethodInfo* method = FindMethod(methodName)) return method;
    reader.UnknownName(place, fmt::format("{} method", name), methodName,
                       NamesOf(methods, &MethodInfo::name));
    return nullptr;
}

// Finds without reporting; ResolveMethod adds the error.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods, methodName, &MethodInfo::name);
    return found == methods.end() ? nullptr : &*found;
}

void TypeInfo::Read(Reader& reader, const YamlNode& node, void* object, std::string_view ownKey) const {
    if (!reader.Expect(node, YamlNode::Kind::Map)) return reader.NoteGap();
    bool isSound = true;
    for (const YamlNode& entry : node.children) {
        if (!ownKey.empty() && entry.key == ownKey) continue;
        const FieldInfo* field = ResolveField(reader, entry.place, entry.key);
        // `&=` does not stop at the first failure, so the remaining entries are still read and
        // their mistakes reported too.
        isSound &= field && ReadField(reader, entry, *field, object);
    }
    for (const FieldInfo& field : fields) {
        // A required field that was left out passes if its default is not empty.
        if (field.required && !node.Find(field.name) && field.type->isEmpty(field.In(object)))
            ReportMissing(reader, node.place, field);
    }
    // The checks of a value with a mistake in it would mostly repeat that mistake in other words.
    if (isSound && !checks.empty()) CheckLater(reader, node.place, object);
}

/// A field with a mistake in it counts as left out, so that no check ever meets a half-read value.
bool TypeInfo::ReadField(Reader& reader, const YamlNode& node, const FieldInfo& field, void* object) const {
    void* value = field.In(object);
    // Nested values come through here as well, so an error deep inside makes the outer fields fail
    // and reset in turn.
    if (!reader.Attempt([&] { field.type->read(reader, node, value); })) {
        // A field that starts as 1 is 1 again after a bad value, even if reading had already
        // changed it.
        field.type->assign(value, field.initial.get());
        if (field.required) reader.NoteGap();
        return false;
    }
    // A name that gives nothing is that of a broken record, which is reported where it stands.
    const bool isName = !node.text.empty() && !node.IsNone();
    // A required reference set to `none` is reported here. The result is still true, but the noted
    // gap drops the checks.
    if (field.required && !isName && field.type->isEmpty(value)) ReportMissing(reader, node.place, field);
    return true;
}

void TypeInfo::ReportMissing(Reader& reader, SourcePlace place, const FieldInfo& field) const {
    reader.Error(place, "{} needs '{}'", name, field.name);
    reader.NoteGap();
}

void TypeInfo::CheckLater(Reader& reader, SourcePlace place, const void* object) const {
    // The lambda keeps the bare address, so the object must stay where it is until the late checks
    // have run.
    reader.Later([this, &reader, place, object] {
        Problems problems(reader, place, name);
        for (const auto& check : checks) check(object, problems);
    });
}

void TypeInfo::Copy(void* to, const void* from) const {
    for (const FieldInfo& field : fields) field.type->assign(field.In(to), field.In(from));
}

void TypeInfo::Remap(void* object, const RefMap& copies) const {
    for (const FieldInfo& field : fields) {
        // The function is null for types that hold no references.
        if (field.type->remap) field.type->remap(field.In(object), copies);
    }
}

// Leaves references in `to` as they are: assignPlain copies nothing for them, and a nested
// described type copies just its own plain fields. The two objects must not overlap, as memcpy
// requires.
void TypeInfo::CopyPlainFields(void* to, const void* from) const {
    for (const auto [offset, size] : plainRuns)
        std::memcpy(static_cast<char*>(to) + offset, static_cast<const char*>(from) + offset, size);
    for (const FieldInfo& field : otherFields) field.type->assignPlain(field.In(to), field.In(from));
}

// Joins neighbouring plain fields into runs for a single memcpy. Four-byte fields at offsets 0, 4
// and 12 give the runs 0 to 8 and 12 to 16; the gap between is not copied. Must run once, after
// the last field is added, because it appends to both lists.
void TypeInfo::PlanPlainCopy() {
    // Sorted as a copy, so `fields` keeps the order in which they were described.
    std::vector<FieldInfo> inMemoryOrder = fields;
    std::ranges::sort(inMemoryOrder, {}, &FieldInfo::offset);
    for (const FieldInfo& field : inMemoryOrder) {
        const size_t size = field.type->plainBytes;
        if (size == 0) {
            otherFields.push_back(field);
        } else if (!plainRuns.empty() && plainRuns.back().offset + plainRuns.back().size == field.offset) {
            plainRuns.back().size += size;
        } else {
            plainRuns.push_back({field.offset, size});
        }
    }
}
