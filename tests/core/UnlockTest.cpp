/*
 * Drives the achievement toasts by hand and watches the screen for what they show. The tests queue
 * unlocks through the handler's singleton, let frames run, and compare the titles that appeared
 * with the preferences that were stored.
 */
#include "core/unlocks/AchievementHandler.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/TestWorld.h"

using testing::ElementsAre;

namespace {

constexpr std::string_view scene = "scenes: {test: {unlocks: {extends: unlock_toast}}}";

/// The title of each toast that comes onto the screen in the next quarter of a minute.
std::vector<std::string> WatchToasts(TestWorld& world) {
    std::vector<std::string> titles;
    const SceneObject& toast = world.Object("toast");
    for (int frame = 0; frame < 900; ++frame) {
        // Read before the frame runs, so only a toast that goes from hidden to shown is listed.
        // One that is already up when the watch starts is left out, as "A DEAL" is below.
        const bool wasUp = toast.IsActive();
        world.RunFrames();
        if (toast.IsActive() && !wasUp) titles.push_back(AchievementHandler::instance->aname->text);
    }
    EXPECT_FALSE(toast.IsActive());
    return titles;
}

TEST(Unlocks, EachIsAnnouncedOnceAndInTurn) {
    TestWorld world(scene);
    AchievementHandler& unlocks = *AchievementHandler::instance;
    // Marks the wolf as unlocked beforehand. Its toast must be skipped and the stored 2 must
    // survive, not be overwritten.
    Preferences::SetInt(unlocks.wolf->playerPrefUnlocked, 2);
    for (const UnlockableSO* each : {unlocks.cat, unlocks.wolf, unlocks.owl, unlocks.cat, unlocks.shark}) {
        unlocks.CallAchievemetnUnlock(each);
    }
    EXPECT_THAT(WatchToasts(world), ElementsAre("CAT MASK", "OWL MASK", "SHARK MASK"));
    EXPECT_EQ(Preferences::GetInt(unlocks.wolf->playerPrefUnlocked), 2);
}

TEST(Unlocks, ACustomToastMayTakeOverWithoutJammingTheQueue) {
    TestWorld world(scene);
    AchievementHandler& unlocks = *AchievementHandler::instance;
    unlocks.CallAchievemetnUnlock(unlocks.cat);
    unlocks.CallAchievemetnUnlock(unlocks.owl);
    world.RunSeconds(3);
    unlocks.CallAchievemetnCustom(nullptr, "A DEAL", "Struck.");
    world.RunSeconds(3);
    EXPECT_EQ(unlocks.aname->text, "A DEAL");
    EXPECT_FALSE(unlocks.icon->IsEnabled());
    EXPECT_THAT(WatchToasts(world), ElementsAre("OWL MASK"));
    EXPECT_TRUE(unlocks.icon->IsEnabled());
}

TEST(Unlocks, OutlastQuittingWithoutASave) {
    const TempFolder folder;
    const EngineOptions options{.preferencesFile = folder.path / "preferences.txt"};
    // Each pass builds and destroys a whole world. The folder outlives both, so the second finds
    // what the first stored without any explicit save.
    for (const bool isSecondLaunch : {false, true}) {
        TestWorld world(scene, options);
        const UnlockableSO* cat = AchievementHandler::instance->cat;
        EXPECT_EQ(cat->IsUnlocked(), isSecondLaunch);
        AchievementHandler::instance->CallAchievemetnUnlock(cat);
    }
}

}  // namespace
