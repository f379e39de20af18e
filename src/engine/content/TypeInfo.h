#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ValueType.h"
#include "engine/content/Yaml.h"

class Component;

/// An authored field of a described type.
struct FieldInfo {
    std::string_view name;
    size_t offset = 0;  // from the start of the whole object
    const ValueType* type = nullptr;
    std::shared_ptr<void> initial;  // its value when content leaves it out
    bool required = false;

    /// Content must give a value that is not empty: an asset, an object, a text or a list.
    void Required() { required = true; }

    void* In(void* object) const { return static_cast<char*>(object) + offset; }
    const void* In(const void* object) const { return static_cast<const char*>(object) + offset; }
};

/// A method of a component that content may call.
struct MethodInfo {
    std::string_view name;
    const ValueType* argument = nullptr;  // null when it takes none
    std::function<void(Component& target, const void* argument)> call;
};

/// Where a type's own check reports what content got wrong.
class Problems {
public:
    Problems(Reader& reader, SourcePlace place, std::string_view subject)
        : reader(reader), place(place), subject(subject) {}

    void Add(std::string_view message);

    void Unless(bool holds, std::string_view message) {
        if (!holds) Add(message);
    }

private:
    Reader& reader;
    SourcePlace place;
    std::string_view subject;
};

/// All that a type's `Describe` said. Objects are passed by the address of the whole object.
class TypeInfo {
public:
    std::string_view name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::function<void(const void* object, Problems& problems)>> checks;

    FieldInfo& AddField(std::string_view fieldName, size_t offset, const ValueType& type,
                        const void* initial);

    /// These two report an unknown name, and then give null.
    const FieldInfo* ResolveField(Reader& reader, SourcePlace place, std::string_view fieldName) const;
    const MethodInfo* ResolveMethod(Reader& reader, SourcePlace place, std::string_view methodName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    /// Fills fields from a map, passing over `ownKey`, which the caller has read. The type's checks run once
    /// all content is read, so the object must stay where it is until then.
    void Read(Reader& reader, const YamlNode& node, void* object, std::string_view ownKey = {}) const;

    void Copy(void* to, const void* from) const;
    void Remap(void* object, const RefMap& copies) const;
    /// Copies only the fields that hold no reference to an object.
    void CopyPlainFields(void* to, const void* from) const;

    /// Once all fields are described. Every reuse of a pooled object copies its plain fields, so neighbours
    /// are joined into runs of bytes.
    void PlanPlainCopy();

private:
    struct ByteRun {
        size_t offset;
        size_t size;
    };

    bool ReadField(Reader& reader, const YamlNode& node, const FieldInfo& field, void* object) const;
    void ReportMissing(Reader& reader, SourcePlace place, const FieldInfo& field) const;
    void CheckLater(Reader& reader, SourcePlace place, const void* object) const;

    std::vector<ByteRun> plainRuns;
    std::vector<FieldInfo> otherFields;
};
