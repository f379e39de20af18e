#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

class ClipBinding;
class Problems;

/// Plays one clip at a time on its object and that object's descendants.
///
/// Whenever it starts running it plays `clip` from the beginning, unless told to play another. Disabling it
/// leaves everything as it stands; deactivating its object puts back what the clip had changed.
class Animator final : public Component {
public:
    const Clip* clip = nullptr;      // the default one
    std::vector<const Clip*> clips;  // the others that can be played by name
    float speed = 1;
    bool unscaledTime = false;
    bool cullOutOfView = false;  // stands still while all that it draws is well off screen

    Animator();
    ~Animator() override;
    static void Describe(Schema<Animator>& schema);

    /// Does nothing if that clip is the current one, even when it has ended, or if the object is inactive.
    /// A disabled animator plays it once it is enabled.
    void Play(const Clip& wanted);
    void Play(std::string_view name);
    /// Like `Play`, but also for the current clip. Events before `fromSeconds` are passed over.
    void Restart(const Clip& wanted, float fromSeconds = 0);

    /// One of `clip` and `clips`, or null.
    const Clip* FindClip(std::string_view name) const;
    /// What it plays, or would play if it were enabled now; null when there is nothing.
    const Clip* CurrentClip() const { return current ? current : clip; }
    /// In seconds at speed 1; 0 without a clip.
    float CurrentLength() const { return CurrentClip() ? CurrentClip()->length : 0; }

    /// For a `Schema::Check`: reports whatever a clip, or one that follows it, would not find on this
    /// animator.
    void CheckClip(const Clip* wanted, Problems& problems) const;

    /// For the engine: moves every running animator on by one frame.
    static void StepAll();
    /// For the engine: shows the clips that were started since, so that nothing is drawn in a stale pose.
    static void ShowStarted();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Step();
    [[nodiscard]] bool PlayUntil(float until);
    [[nodiscard]] bool ShowAt(float seconds);
    void BindCurrent();
    void FireCallsAt(float seconds);
    bool IsInterrupted() const { return started || !current || Object().IsDoomed(); }

    const Clip* current = nullptr;
    float time = 0;
    size_t nextCall = 0;
    bool started = false;            // `current` has begun, but has not been shown yet
    ClipBinding* showing = nullptr;  // whose values the objects hold
    std::vector<std::unique_ptr<ClipBinding>> bindings;
};

void RegisterAnimationTypes();
