#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

/// One keyable value of one object or component. Once that is destroyed, getting and setting do nothing.
struct Channel {
    Ref<Referable> target;
    const Property* property = nullptr;
    const FieldInfo* field = nullptr;

    const ValueType& Type() const;
    void Get(void* value) const;
    void Set(const void* value) const;
    bool operator==(const Channel&) const = default;
};

/// What the names in a clip mean in one tree of objects.
class ClipBinding {
public:
    /// Adds a line to `faults` for every name that the tree lacks, and leaves that track or call out.
    ClipBinding(const Clip& clip, SceneObject& root, std::vector<std::string>& faults);

    const Clip& GetClip() const { return *clip; }

    /// Notes what the tracks are about to overwrite, so that `Restore` can put it back.
    void Remember();
    void Restore() const;
    /// Takes the place of a clip that is showing. Values that both key are never put back in between,
    /// which would switch objects off and on again.
    void TakeOver(const ClipBinding& previous);

    /// Makes the next `Show` write every track, not only those that have changed.
    void Rewind();
    void Show(float time);
    void Invoke(size_t callIndex) const;

private:
    static constexpr int betweenKeys = -1;

    struct Track {
        const Clip::Track* source;
        Channel channel;
        std::shared_ptr<void> original;
        std::shared_ptr<void> blended;
        int shownKey = betweenKeys;
    };

    struct Call {
        Ref<Referable> target;
        const Clip::Callee* callee = nullptr;
    };

    void ShowTrack(Track& track, float time) const;
    const Track* FindTrack(const Channel& channel) const;
    const void* Data(const Clip::Value& value) const;

    const Clip* clip;
    std::vector<Track> tracks;
    std::vector<Call> calls;                        // beside the clip's
    std::vector<std::shared_ptr<void>> references;  // beside the clip's
};
