/*
 * Ties a clip's names to the objects of one tree, then writes the clip's values to them. The
 * constructor looks everything up once, so that showing a moment only searches keys. Remember or
 * TakeOver must come before the first Show, or Restore would put back values that the clip itself
 * had written. A binding points into its clip's tracks and calls, so the clip must outlive it and
 * stay unchanged.
 */
#include "engine/animation/ClipBinding.h"

#include "engine/animation/Property.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"

namespace {

/// A frame that ends a rounding error short of a key still shows it.
constexpr float keyTolerance = 0.0001f;

// Each curve leads from 0 to 1. Halfway, at 0.5, `in` gives 0.25 and `out` gives 0.75. Linear
// takes the default; step never gets here, as ShowTrack holds its keys instead.
float Eased(Clip::Ease ease, float t) {
    switch (ease) {
        case Clip::Ease::smooth: return SmoothStep(t);
        case Clip::Ease::in: return t * t;
        case Clip::Ease::out: return t * (2 - t);
        default: return t;
    }
}

/// Looks up a clip's names under an animator's object, and notes those it cannot find.
struct Finder {
    const Clip& clip;
    SceneObject& root;
    std::vector<std::string>& faults;

    void Fault(std::string_view what) const {
        faults.push_back(fmt::format("the clip '{}' cannot play on '{}': {}", clip.name, root.name, what));
    }

    // Walks down one name at a time. For "arm/hand" it looks up "arm" from 0 to 3, then "hand"
    // from 4 to 8, and the start of 9 ends the loop. The first name that is missing ends it too,
    // and the fault gives the whole path.
    SceneObject* FindObject(std::string_view path) const {
        if (path == "self") return &root;
        SceneObject* found = &root;
        for (size_t start = 0; found && start < path.size();) {
            const size_t end = std::min(path.find('/', start), path.size());
            found = found->Find(path.substr(start, end - start));
            start = end + 1;
        }
        if (!found) Fault(fmt::format("there is no object '{}' under it", path));
        return found;
    }

    std::optional<Channel> FindChannel(const Clip::Track& track) const {
        SceneObject* object = FindObject(track.object);
        if (!object) return {};
        // The order matters: a track with neither property nor field has no component either, and
        // would otherwise become a channel without a type.
        if (!track.property && !track.field) return FindSprite(*object);
        if (!track.component) return Channel{object, track.property};
        if (Component* component = object->Get(*track.component)) {
            return Channel{component, track.property, track.field};
        }
        Fault(fmt::format("'{}' has no {}", track.object, track.component->info->name));
        return {};
    }

    // Takes the first component with a field that has both this name and this exact type.
    std::optional<Channel> FindSprite(SceneObject& object) const {
        for (const auto& component : object.Components()) {
            for (const FieldInfo& field : component->Type().info->fields) {
                if (field.name == "sprite" && field.type == &valueTypeOf<const Sprite*>) {
                    return Channel{component.get(), nullptr, &field};
                }
            }
        }
        Fault(fmt::format("'{}' has nothing that shows a sprite", object.name));
        return {};
    }

    std::pair<Referable*, const Clip::Callee*> FindCallee(const Clip::Call& call) const {
        SceneObject* object = FindObject(call.object);
        if (!object) return {};
        // There is always a first callee, since ClipReader drops calls that have none.
        if (!call.callees.front().component) return {object, &call.callees.front()};
        const auto isPresent = [&](const Clip::Callee& callee) { return object->Get(*callee.component); };
        const auto count = std::ranges::count_if(call.callees, isPresent);
        if (count != 1) {
            Fault(fmt::format("{} component of '{}' answers to '{}'", count == 0 ? "no" : "more than one",
                              call.object, call.text));
            return {};
        }
        const Clip::Callee& callee = *std::ranges::find_if(call.callees, isPresent);
        return {object->Get(*callee.component), &callee};
    }

    std::shared_ptr<void> FindReference(const Clip::Reference& reference) const {
        std::shared_ptr<void> value = reference.type->create();
        SceneObject* object = FindObject(reference.object);
        // The object itself is tried first, then its components in turn until the type accepts
        // one. If none fits, the value is returned as created, because the list must keep its
        // place for every index in the clip.
        if (!object || reference.type->pointAt(value.get(), *object)) return value;
        for (const auto& component : object->Components()) {
            if (reference.type->pointAt(value.get(), *component)) return value;
        }
        Fault(fmt::format("'{}' lacks the component that it is named for", reference.object));
        return value;
    }
};

}  // namespace

// Without a property there must be a field.
const ValueType& Channel::Type() const {
    return property ? *property->type : *field->type;
}

void Channel::Get(void* value) const {
    if (!target) return;
    if (property) return property->get(*target, value);
    field->type->assign(value, field->In(WholeObject(static_cast<Component&>(*target))));
}

// A property goes through its setter, with all that this sets off; a field is simply assigned.
void Channel::Set(const void* value) const {
    if (!target) return;
    if (property) return property->set(*target, value);
    field->type->assign(field->In(WholeObject(static_cast<Component&>(*target))), value);
}

// Tracks that were not found are left out, so each one kept points to its source. Calls and
// references get an entry even when the lookup fails, because they are found by the clip's own
// indices.
ClipBinding::ClipBinding(const Clip& clip, SceneObject& root, std::vector<std::string>& faults)
    : clip(&clip) {
    const Finder finder{clip, root, faults};
    for (const Clip::Track& track : clip.tracks) {
        if (const std::optional<Channel> channel = finder.FindChannel(track)) {
            const ValueType& type = channel->Type();
            tracks.push_back({&track, *channel, type.create(), type.blend ? type.create() : nullptr});
        }
    }
    for (const Clip::Call& call : clip.calls) {
        const auto [target, callee] = finder.FindCallee(call);
        calls.push_back({target, callee});
    }
    for (const Clip::Reference& reference : clip.references)
        references.push_back(finder.FindReference(reference));
}

void ClipBinding::Remember() {
    for (Track& track : tracks) track.channel.Get(track.original.get());
}

// Leaves `shownKey` alone, so Rewind has to come before the clip is shown again; a step track
// would otherwise skip a key it believes is still in place.
void ClipBinding::Restore() const {
    for (const Track& track : tracks) track.channel.Set(track.original.get());
}

// Remember first notes the present values, which for shared channels are those of the previous
// clip. If that one moved an object from 0 to 5, 5 is noted here and then replaced by the older 0.
// Channels that only the previous clip keyed are put back.
void ClipBinding::TakeOver(const ClipBinding& previous) {
    Remember();
    for (const Track& old : previous.tracks) {
        if (const Track* shared = FindTrack(old.channel)) {
            old.channel.Type().assign(shared->original.get(), old.original.get());
        } else {
            old.channel.Set(old.original.get());
        }
    }
}

void ClipBinding::Rewind() {
    for (Track& track : tracks) track.shownKey = betweenKeys;
}

void ClipBinding::Show(float time) {
    for (Track& track : tracks) ShowTrack(track, time);
}

// Finds the first key after `time`. Before the first key the first one holds, and after the last
// the last. With keys at 0, 0.5 and 1, a time of 0.49995 already shows the second, thanks to the
// tolerance.
void ClipBinding::ShowTrack(Track& track, float time) const {
    const std::vector<Clip::Key>& keys = track.source->keys;
    const auto next = std::ranges::upper_bound(keys, time + keyTolerance, {}, &Clip::Key::time);
    if (track.source->ease == Clip::Ease::step || next == keys.begin() || next == keys.end()) {
        const int key = std::max(0, static_cast<int>(next - keys.begin()) - 1);
        // A held key is written only when it changes, so setters are not run again each frame and
        // what others write in the meantime stays.
        if (std::exchange(track.shownKey, key) != key) track.channel.Set(Data(keys[key].value));
        return;
    }
    const Clip::Key& from = *std::prev(next);
    // `next` lies strictly after `from`, so this never divides by 0. Between keys at 1 and 3, a
    // time of 1.5 gives 0.25, which `in` turns into 0.0625.
    const float t = Eased(track.source->ease, (time - from.time) / (next->time - from.time));
    track.channel.Type().blend(track.blended.get(), Data(from.value), Data(next->value), t);
    // No key is in place now, so the next one that holds is sure to be written.
    track.shownKey = betweenKeys;
    track.channel.Set(track.blended.get());
}

void ClipBinding::Invoke(size_t callIndex) const {
    const Call& call = calls[callIndex];
    // Null when the lookup failed or the target has been destroyed since.
    if (!call.target) return;
    const void* argument = Data(clip->calls[callIndex].argument);
    if (call.callee->component) {
        call.callee->method->call(static_cast<Component&>(*call.target), argument);
    } else {
        static_cast<SceneObject&>(*call.target).SetActive(*static_cast<const bool*>(argument));
    }
}

// Channels are equal when target, property and field all are. The result points into `tracks`.
const ClipBinding::Track* ClipBinding::FindTrack(const Channel& channel) const {
    const auto found = std::ranges::find(tracks, channel, &Track::channel);
    return found == tracks.end() ? nullptr : &*found;
}

// Values that name an object come from this binding, as they differ from tree to tree; the rest
// are shared through the clip.
const void* ClipBinding::Data(const Clip::Value& value) const {
    return value.reference < 0 ? value.boxed.data.get() : references[value.reference].get();
}
