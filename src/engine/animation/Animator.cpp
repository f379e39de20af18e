#include "engine/animation/Animator.h"

#include "engine/animation/ClipBinding.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"

namespace {

/// Frame times do not add up exactly, and a rounding error must not put an event off by a whole frame.
constexpr float tolerance = 0.0001f;
/// Seconds of clip in one frame. It keeps an endless speed from looping for ever.
constexpr float longestStep = 60;
/// How far, in world units, a picture is taken to reach from its object.
constexpr float cullMargin = 4;

/// What draws nothing, or draws on the screen, is never out of view.
bool IsOutOfView(const SceneObject& object) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Rect view = camera->View();
    const auto isNear = [&](Vec2 point) { return Distance(point, view.ClosestPoint(point)) <= cullMargin; };
    if (isNear(object.Position())) return false;

    bool draws = false;
    bool isSeen = false;
    object.ForEachInChildren<Drawable>([&](const Drawable& drawable) {
        draws = true;
        isSeen |= drawable.surface == Surface::Screen || isNear(drawable.Position());
    });
    return draws && !isSeen;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("clip", &Animator::clip);
    schema.Field("clips", &Animator::clips);
    schema.Field("speed", &Animator::speed);
    schema.Field("unscaledTime", &Animator::unscaledTime);
    schema.Field("cullOutOfView", &Animator::cullOutOfView);
    schema.Method("Play", static_cast<void (Animator::*)(const Clip&)>(&Animator::Play));
    schema.Check([](const Animator& animator, Problems& problems) {
        animator.CheckClip(animator.clip, problems);
        for (const Clip* listed : animator.clips) animator.CheckClip(listed, problems);
    });
}

void Animator::CheckClip(const Clip* wanted, Problems& problems) const {
    std::vector<const Clip*> checked;
    std::vector<std::string> faults;
    for (; wanted && std::ranges::count(checked, wanted) == 0; wanted = wanted->next) {
        const ClipBinding trial(*wanted, Object(), faults);
        checked.push_back(wanted);
    }
    for (const std::string& fault : faults) problems.Add(fault);
}

const Clip* Animator::FindClip(std::string_view name) const {
    const auto isNamed = [&](const Clip* candidate) { return candidate && candidate->name == name; };
    if (isNamed(clip)) return clip;
    const auto found = std::ranges::find_if(clips, isNamed);
    return found == clips.end() ? nullptr : *found;
}

void Animator::Play(const Clip& wanted) {
    if (&wanted != current) Restart(wanted);
}

void Animator::Play(std::string_view name) {
    if (const Clip* found = FindClip(name)) return Play(*found);
    Log::Error("the animator of '{}' lists no clip '{}'", Object().name, name);
}

void Animator::Restart(const Clip& wanted, float fromSeconds) {
    // A request made after an object went back to its pool must not reach its next life.
    if (!Object().IsActive()) return;
    current = &wanted;
    time = std::clamp(fromSeconds, 0.0f, wanted.length);
    nextCall = std::ranges::lower_bound(wanted.calls, time, {}, &Clip::Call::time) - wanted.calls.begin();
    started = true;
}

void Animator::OnEnable() {
    if (!current && clip) Restart(*clip);
}

void Animator::OnDisable() {
    current = nullptr;
    started = false;
    if (showing && !Object().IsActive()) std::exchange(showing, nullptr)->Restore();
}

void Animator::StepAll() {
    for (Animator& animator : FindAll<Animator>()) {
        if (!animator.IsRunning() || !animator.current) continue;
        if (!animator.cullOutOfView || !IsOutOfView(animator.Object())) animator.Step();
    }
}

void Animator::ShowStarted() {
    // Showing a clip can activate objects with animators of their own.
    for (bool foundAny = true; std::exchange(foundAny, false);) {
        for (Animator& animator : FindAll<Animator>()) {
            if (!animator.started || !animator.IsRunning()) continue;
            std::ignore = animator.ShowAt(animator.time);
            foundAny = true;
        }
    }
}

void Animator::Step() {
    const float wanted = speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    float until = time + (wanted > 0 ? std::min(wanted, longestStep) : 0);
    while (until >= current->length - tolerance) {
        const Clip* following = current->loop ? current : current->next;
        until = std::max(0.0f, until - current->length);
        if (!PlayUntil(current->length) || !following) return;
        Restart(*following);
    }
    std::ignore = PlayUntil(until);
}

/// Each event finds the objects posed for its own instant. False when something called on the way took over.
bool Animator::PlayUntil(float until) {
    const std::vector<Clip::Call>& calls = current->calls;
    while (nextCall < calls.size() && calls[nextCall].time <= until + tolerance) {
        if (!ShowAt(calls[nextCall].time)) return false;
        FireCallsAt(time);
        if (IsInterrupted()) return false;
    }
    return ShowAt(until);
}

bool Animator::ShowAt(float seconds) {
    time = seconds;
    if (std::exchange(started, false)) BindCurrent();
    if (!IsInterrupted()) showing->Show(seconds);
    return !IsInterrupted();
}

void Animator::BindCurrent() {
    auto found =
        std::ranges::find(bindings, current, [](const auto& binding) { return &binding->GetClip(); });
    if (found == bindings.end()) {
        std::vector<std::string> faults;
        found = bindings.insert(found, std::make_unique<ClipBinding>(*current, Object(), faults));
        for (const std::string& fault : faults) Log::Error("{}", fault);
    }
    ClipBinding& binding = **found;
    const ClipBinding* previous = std::exchange(showing, &binding);
    binding.Rewind();
    if (!previous) {
        binding.Remember();
    } else if (previous != &binding) {
        binding.TakeOver(*previous);
    }
}

/// The calls of one instant belong together: only the end of the object's life cuts them short.
void Animator::FireCallsAt(float seconds) {
    const ClipBinding& binding = *showing;
    const std::vector<Clip::Call>& calls = binding.GetClip().calls;
    const size_t first = nextCall;
    while (nextCall < calls.size() && calls[nextCall].time == seconds) ++nextCall;

    const LifeRef<Animator> life(this);
    for (size_t i = first, end = nextCall; i < end && life; ++i) binding.Invoke(i);
}

void RegisterAnimationTypes() {
    RegisterSection<Clip>();
    RegisterComponents<Animator>();
}
