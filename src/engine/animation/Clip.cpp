/*
 * Fills a clip from its YAML map and checks it on the way. The timing comes first, since key
 * times, frame times and event times are all measured against the length. Tracks and events
 * follow, with component types, fields and methods resolved here, while objects stay as text until
 * ClipBinding looks them up in a tree. A value that names an object is put in the clip's
 * references and keeps only its index. Most errors go to the reader and reading carries on, so one
 * pass can report several.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/Property.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/EventList.h"

namespace {

constexpr float shortestLength = 0.001f;

// Has no function to call: a callee without a component makes ClipBinding::Invoke call the
// object's own SetActive.
const MethodInfo setActive{"SetActive", &valueTypeOf<bool>, nullptr};
// FindCallees matches this one by name, so it need not be among a type's described methods. It is
// only found when the call names a component type.
const MethodInfo setEnabled{"SetEnabled", &valueTypeOf<bool>, [](Component& target, const void* value) {
                                target.SetEnabled(*static_cast<const bool*>(value));
                            }};

/// Fills one clip from its definition.
class ClipReader {
public:
    ClipReader(Reader& reader, Clip& clip) : reader(reader), clip(clip) {}

    // Without a usable length nothing else is read, because no time could be checked against it.
    void Read(const YamlNode& node) {
        reader.ExpectKeys(node, {"length", "loop", "next", "sprites", "tracks", "events"});
        if (!ReadTiming(node)) return;
        for (const YamlNode& frames : Entries(node.Find("sprites"))) ReadSprites(frames);
        for (const YamlNode& object : Entries(node.Find("tracks"))) {
            for (const YamlNode& keys : Entries(&object)) ReadTrack(object.key, keys);
        }
        for (const YamlNode& event : Entries(node.Find("events"))) ReadEvent(event);
        // Stable, so calls at the same time keep the order in which they were written.
        std::ranges::stable_sort(clip.calls, {}, &Clip::Call::time);
    }

private:
    // A missing map gives an empty span, so the loops over it simply do nothing.
    std::span<const YamlNode> Entries(const YamlNode* map) {
        if (!map || !reader.Expect(*map, YamlNode::Kind::Map)) return {};
        return map->children;
    }

    // Only a length that is too short stops the reading. A looping clip with a 'next' is reported,
    // but its tracks and events are still read and checked.
    bool ReadTiming(const YamlNode& node) {
        if (const YamlNode* length = node.Find("length")) ReadValue(reader, *length, clip.length);
        if (const YamlNode* loop = node.Find("loop")) ReadValue(reader, *loop, clip.loop);
        if (const YamlNode* next = node.Find("next")) ReadValue(reader, *next, clip.next);
        if (clip.loop && clip.next) reader.Error(node.place, "a clip that loops never reaches its 'next'");
        if (clip.length < shortestLength) reader.Error(node.place, "a clip needs a 'length' above 0");
        return clip.length >= shortestLength;
    }

    // The time is the entry's key, not its value. Both ends count as inside: in a clip of 2
    // seconds, 0 and 2 are accepted and 2.5 is reported. A time outside is still returned, so that
    // the entry's value gets checked too.
    float ReadTime(const YamlNode& entry) {
        float time = 0;
        ReadValue(reader, entry.WithText(entry.key), time);
        if (time < 0 || time > clip.length) {
            reader.Error(entry.place, "the time {} lies outside the clip, which lasts {}", time, clip.length);
        }
        return time;
    }

    // Types without `remap` are read at once. For one that can point at an object, only the name
    // is kept, with its index: the first such value in a clip gets 0, the next 1. ClipBinding
    // fills its own references in the same order, so the indices fit both.
    Clip::Value ReadClipValue(const YamlNode& node, const ValueType& type) {
        if (!type.remap) return {BoxedValue::Read(reader, node, type)};
        if (!type.pointAt) {
            reader.Error(node.place, "a clip can name one object, but not a value with objects inside it");
        } else if (!node.IsNone() && reader.Expect(node, YamlNode::Kind::Scalar)) {
            clip.references.push_back({node.text, &type});
            return {{}, static_cast<int>(clip.references.size()) - 1};
        }
        // Reached for an empty node and after an error. The caller still gets a value of the right
        // type, as the type creates it.
        return {{&type, type.create()}};
    }

    void ReadSprites(const YamlNode& frames) {
        const ValueType& type = valueTypeOf<const Sprite*>;
        Clip::Track track;
        track.object = frames.key;
        if (frames.IsList()) {
            // A list shares the length out evenly. Four frames in a clip of 1 second start at 0,
            // 0.25, 0.5 and 0.75, so the last one also gets its full quarter.
            const float frameLength = clip.length / static_cast<float>(frames.children.size());
            for (const YamlNode& frame : frames.children) {
                const float time = frameLength * static_cast<float>(track.keys.size());
                track.keys.push_back({time, ReadClipValue(frame, type)});
            }
        } else {
            ReadKeys(frames, type, track);
        }
        AddTrack(frames, std::move(track));
    }

    void ReadTrack(const std::string& object, const YamlNode& keys) {
        Clip::Track track;
        track.object = object;
        // A key without a dot is a property of the object itself. Otherwise the part before the
        // first dot names the component type and the rest its member.
        const size_t dot = keys.key.find('.');
        if (dot == std::string::npos) {
            ResolveObjectProperty(keys, track);
        } else {
            ResolveMember(keys.place, keys.key.substr(0, dot), keys.key.substr(dot + 1), track);
        }
        // A track with neither would later be taken for a sprite track, so one whose name was not
        // found must go no further.
        if (!track.property && !track.field) return;
        ReadKeys(keys, track.property ? *track.property->type : *track.field->type, track);
        AddTrack(keys, std::move(track));
    }

    void ResolveObjectProperty(const YamlNode& keys, Clip::Track& track) {
        std::vector<std::string_view> names;
        for (const Property& property : ObjectProperties()) {
            names.push_back(property.name);
            if (property.name == keys.key) track.property = &property;
        }
        if (!track.property) reader.UnknownName(keys.place, "property", keys.key, names);
        // Going inactive puts keyed values back, which would undo this very one.
        if (track.object == "self" && keys.key == "active") {
            reader.Error(keys.place, "a clip cannot key its animator's own 'active': call SetActive(false)");
        }
    }

    void ResolveMember(SourcePlace place, std::string_view type, std::string_view member,
                       Clip::Track& track) {
        track.component = ResolveComponentType(reader, place, type);
        if (!track.component) return;
        // Tested before the fields because `enabled` is no field: it has to go through the
        // component's setter.
        if (member == EnabledProperty().name) {
            track.property = &EnabledProperty();
        } else {
            track.field = track.component->info->ResolveField(reader, place, member);
        }
    }

    void ReadKeys(const YamlNode& node, const ValueType& type, Clip::Track& track) {
        // A lone value is a single key at 0, which holds for the whole clip.
        if (!node.IsMap()) {
            track.keys.push_back({0, ReadClipValue(node, type)});
            return;
        }
        // Types that can blend do so unless told otherwise; the others keep the track's default,
        // step. An 'ease' entry holds for the whole track, wherever it stands among the keys.
        if (type.blend) track.ease = Clip::Ease::linear;
        for (const YamlNode& entry : node.children) {
            if (entry.key == "ease") {
                ReadValue(reader, entry, track.ease);
            } else {
                track.keys.push_back({ReadTime(entry), ReadClipValue(entry, type)});
            }
        }
        if (!type.blend && track.ease != Clip::Ease::step) {
            reader.Error(node.place, "'{}' has nothing between two values, so it can only step", node.key);
        }
        // ClipBinding searches the keys by halves and relies on rising times. Of two keys at the
        // same time, the one written last is the one that holds.
        std::ranges::stable_sort(track.keys, {}, &Clip::Key::time);
    }

    void AddTrack(const YamlNode& node, Clip::Track track) {
        // ClipBinding::ShowTrack reads a key without asking whether there is one, so each track
        // that is kept must have at least one.
        if (track.keys.empty()) return reader.Error(node.place, "'{}' has no keys", node.key);
        clip.tracks.push_back(std::move(track));
    }

    // The value is one call or a list of them, which then share the time.
    void ReadEvent(const YamlNode& event) {
        const float time = ReadTime(event);
        if (!event.IsList()) return ReadCall(time, event);
        for (const YamlNode& call : event.children) ReadCall(time, call);
    }

    void ReadCall(float time, const YamlNode& node) {
        const std::optional<CallText> text = CallText::Parse(reader, node);
        if (!text) return;
        std::vector<Clip::Callee> callees = FindCallees(node.place, *text);
        if (callees.empty() || !KeepFitting(node.place, *text, callees)) return;
        // After KeepFitting the first callee speaks for all of them. It has an argument type only
        // if the call was written with an argument, so the one read below is there.
        const ValueType* argumentType = callees.front().method->argument;
        clip.calls.push_back(
            {.time = time,
             .object = std::string(text->object.empty() ? "self" : text->object),
             .text = node.text,
             .callees = std::move(callees),
             .argument = argumentType ? ReadClipValue(*text->argument, *argumentType) : Clip::Value{}});
    }

    std::vector<Clip::Callee> FindCallees(SourcePlace place, const CallText& text) {
        if (text.type.empty()) return FindCalleesOfAnyType(place, text.method);
        const ComponentType* type = ResolveComponentType(reader, place, text.type);
        if (!type) return {};
        const MethodInfo* method = text.method == setEnabled.name
                                       ? &setEnabled
                                       : type->info->ResolveMethod(reader, place, text.method);
        if (!method) return {};
        return {{type, method}};
    }

    // Without a type, every component type with such a method is a candidate. Which one is meant
    // depends on the object, so ClipBinding settles it. The callees point into the types' method
    // lists, which must therefore stay in place as long as the clip is used.
    std::vector<Clip::Callee> FindCalleesOfAnyType(SourcePlace place, std::string_view name) {
        if (name == setActive.name) return {{nullptr, &setActive}};
        std::vector<Clip::Callee> callees;
        std::vector<std::string_view> allNames;
        for (const ComponentType* type : AllComponentTypes()) {
            for (const MethodInfo& method : type->info->methods) {
                allNames.push_back(method.name);
                if (method.name == name) callees.push_back({type, &method});
            }
        }
        if (callees.empty()) reader.UnknownName(place, "method", name, allNames);
        return callees;
    }

    /// The argument is read only once, so all the methods that remain must take the same type.
    bool KeepFitting(SourcePlace place, const CallText& text, std::vector<Clip::Callee>& callees) {
        const auto argumentOf = [](const Clip::Callee& callee) { return callee.method->argument; };
        // Drops the methods that want an argument when none is written, and those that want none
        // when there is one.
        std::erase_if(callees, [&](const Clip::Callee& callee) {
            return (argumentOf(callee) != nullptr) != text.argument.has_value();
        });
        if (callees.empty()) {
            reader.Error(place, "'{}' takes {} argument", text.method, text.argument ? "no" : "an");
            return false;
        }
        // If no two neighbours differ, all are the same. Candidates that take bool, bool and float
        // are refused, since the text could not be read for both types.
        if (std::ranges::adjacent_find(callees, std::not_equal_to(), argumentOf) != callees.end()) {
            reader.Error(place, "several components have a '{0}': write Type.{0}", text.method);
            return false;
        }
        return true;
    }

    Reader& reader;
    Clip& clip;
};

}  // namespace

// Tracks, calls and references are appended, so a clip that already holds some would keep them.
void ReadValue(Reader& reader, const YamlNode& node, Clip& clip) {
    if (reader.Expect(node, YamlNode::Kind::Map))
        ClipReader(reader, clip).Read(reader.Expand(node, {Clip::section}));
}
