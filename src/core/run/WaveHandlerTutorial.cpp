// The first run's lessons, which the waves of that run make room for. Each waits in scaled time, as the waves
// do.

#include "core/run/Waits.h"
#include "core/run/WaveHandler.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "interface/tutorial/TutorialHandler.h"
#include "player/Player.h"

namespace {

constexpr float comingSeconds = 1.3f;  // of the spawn circle
constexpr float beforeAsking = 1;
constexpr float afterAsking = 3;
constexpr float beforeSkill = 3;
constexpr float afterSkill = 4;
constexpr float afterLessons = 2;
constexpr float beforeWaveLesson = 2;
constexpr float beforeLastLesson = 2;
constexpr float dialogueLook = 2;

}  // namespace

// OpenWave awaits this before each fight, so everything here must fall through quickly once no
// lesson is due. The tutorial object is hidden on every call and shown again only on the path that
// asks. IsDue is read afresh after the waits, because what happens in a dialogue may change it.
Sequence WaveHandler::OpenLessons() {
    constexpr Vec2 lift{0, 0.5f};
    constexpr float scatter = 2;
    TutorialHandler* tutorial = TutorialHandler::instance.Get();
    if (!tutorial) co_return;
    tutorial->Object().SetActive(false);
    if (TutorialHandler::IsDue() && !tutorial->asked) {
        // With the player at (10, 3), the circle is centred on (10, 3.5) and the point lies within
        // 2 units of that, before InOpenAir moves it out of any ledge.
        const Vec2 place =
            InOpenAir(Player::instance->Position() + lift + scatter * Random::InsideUnitCircle());
        tutorial->Object().SetPosition(place);
        Instantiate(*spawnCircle, place);
        co_await Seconds(comingSeconds);
        tutorial->Object().SetActive(true);
        co_await Seconds(beforeAsking);
        tutorial->CallAsk();
    }
    co_await AwaitDialogueEnd(Seconds(dialogueLook));
    if (TutorialHandler::IsDue() && tutorial->asked) co_await Seconds(afterAsking);
    co_await AwaitDialogueEnd(Seconds(dialogueLook));
    if (!TutorialHandler::IsDue()) co_return;
    if (!tutorial->usedSkill) {
        co_await Seconds(beforeSkill);
        tutorial->CallSkill();
        co_await Seconds(afterSkill);
    }
    if (TutorialHandler::IsDue() && tutorial->usedSkill) co_await Seconds(afterLessons);
}

// AfterNormalWave awaits this, so it isn't reached after a boss or when the player died in the
// fight. IsGiving is the only guard before the instance is dereferenced.
Sequence WaveHandler::LessonAfterWave() {
    if (!TutorialHandler::IsGiving() || TutorialHandler::instance->endedWave_) co_return;
    co_await Seconds(beforeWaveLesson);
    TutorialHandler::instance->CallEndedWave();
}

// CloseWave runs this before Advance, so currentWave still names the wave that was just fought.
Sequence WaveHandler::LastLesson() {
    if (!TutorialHandler::IsGiving() || TutorialHandler::instance->endedTutorial) co_return;
    co_await Seconds(beforeLastLesson);
    TutorialHandler::instance->CallEndTutorial();
}
