/*
 * Runs the end of a run, from the first call to the final tally. `CallDeathMenu` picks the words
 * and starts an opening sequence, which waits, plays the clip and stops game time in
 * `ShowDeathScreen`. The clip's events then drive the rest through methods in the schema, with
 * `StartIncrement` beginning the corpse count. `targetValue` is the link to the exits: it holds
 * what leaving pays, whatever number is on show at that moment.
 */
#include "interface/endings/DeathScreen.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <optional>

#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/presentation/Fader.h"
#include "core/run/StageSO.h"
#include "core/run/WaveHandler.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "input/GamepadListSelector.h"
#include "interface/SaveKeys.h"
#include "items/ItemSO.h"
#include "player/Player.h"
#include "player/PlayerSO.h"

namespace {

constexpr float openingDelay = 2;  // seconds
constexpr float coverSeconds = 1.2f;
constexpr float bonusDelay = 1;
constexpr float leastCorpsesPerKill = 0.8f;

std::string AsMinutesAndSeconds(float seconds) {
    // Rounded to whole seconds first, so 59.6 shows as 01:00 and not 00:60. Minutes aren't split
    // into hours: 3725 seconds show as 62:05.
    const int whole = RoundToInt(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// The flag belongs to one mask and stays at 1 however often it wins, while the counter grows with
// each win. Neither is saved here; `StartIncrement` does that.
void RecordEnding(std::string_view maskFlag, std::string_view counter) {
    Preferences::SetInt(maskFlag, 1);
    Preferences::Add(counter);
}

}  // namespace

void DeathScreen::Epitaph::Describe(Schema<Epitaph>& schema) {
    schema.Field("title", &Epitaph::title).Required();
    schema.Field("subtitle", &Epitaph::subtitle).Required();
}

void DeathScreen::Describe(Schema<DeathScreen>& schema) {
    schema.Field("anim", &DeathScreen::anim).Required();
    schema.Field("folder", &DeathScreen::folder).Required();
    schema.Field("focusList", &DeathScreen::focusList).Required();
    schema.Field("layoutGroup", &DeathScreen::layoutGroup).Required();
    schema.Field("itemPlaceholder", &DeathScreen::itemPlaceholder).Required();
    schema.Field("time", &DeathScreen::time).Required();
    schema.Field("kill", &DeathScreen::kill).Required();
    schema.Field("allCloats", &DeathScreen::allCloats).Required();
    schema.Field("level", &DeathScreen::level).Required();
    schema.Field("corpseShow", &DeathScreen::corpseShow).Required();
    schema.Field("title", &DeathScreen::title).Required();
    schema.Field("subtitle", &DeathScreen::subtitle).Required();
    schema.Field("retry", &DeathScreen::retry).Required();
    schema.Field("returnToPile", &DeathScreen::returnToPile).Required();
    schema.Field("deathTitles", &DeathScreen::deathTitles).Required();
    schema.Field("kingTitles", &DeathScreen::kingTitles).Required();
    schema.Field("plagueTitles", &DeathScreen::plagueTitles).Required();
    schema.Field("countSound", &DeathScreen::countSound).Required();
    schema.Field("duration", &DeathScreen::duration);
    schema.Field("itemRows", &DeathScreen::itemRows);
    // Clip events and buttons find these by name, so a rename must be matched in the content that
    // uses them.
    schema.Method("HideDeathScreen", &DeathScreen::HideDeathScreen);
    schema.Method("StartIncrement", &DeathScreen::StartIncrement);
    schema.Method("EndAnimation", &DeathScreen::EndAnimation);
    schema.Method("PlaySound", &DeathScreen::PlaySound);
    schema.Method("QuitToPile", &DeathScreen::QuitToPile);
    schema.Method("RestartRun", &DeathScreen::RestartRun);
}

void DeathScreen::OnCreate() {
    // A second copy removes itself and leaves `instance` with the first.
    if (instance) return Destroy(Object());
    instance = this;
}

void DeathScreen::OnFrame() {
    // Time between waves isn't counted, and as the delta is scaled, neither is time at scale 0.
    if (WaveHandler::instance && WaveHandler::instance->waveStarted) aliveTimer += Time::Delta();
    if (restarting) CentreCamera();
}

void DeathScreen::CallDeathMenu(CallType type) {
    // Later calls return before touching titles or records, so a win isn't recorded twice and a
    // death can't replace it.
    if (std::exchange(hasOpened, true)) return;
    const std::string& mask = Player::instance->character->maskName;
    isDeadScreen = type == CallType::Death;
    switch (type) {
        case CallType::Death: ChooseTitle(deathTitles); break;
        case CallType::KingKill:
            RecordEnding(SaveKeys::KingKilled(mask), SaveKeys::kingKills);
            ChooseTitle(kingTitles);
            break;
        case CallType::PlagueKill:
            RecordEnding(SaveKeys::PlagueKilled(mask), SaveKeys::plagueKills);
            ChooseTitle(plagueTitles);
            break;
    }
    retry->Object().SetActive(isDeadScreen);
    returnToPile->Object().SetActive(true);
    Start(isDeadScreen ? DeathMenuSequence() : WinMenuSequence());
}

void DeathScreen::ChooseTitle(const std::vector<Epitaph>& titles) {
    const Epitaph& chosen = Random::Pick(titles);
    title->text = chosen.title;
    subtitle->text = chosen.subtitle;
}

Sequence DeathScreen::DeathMenuSequence() {
    co_await Seconds(openingDelay);
    Fader::instance->StartFade(false);
    co_await Seconds(coverSeconds);
    PlayShowClip();
    ShowDeathScreen();
}

Sequence DeathScreen::WinMenuSequence() {
    // Real time, because the victory cut-in has slowed the game to 0.01, where two game seconds
    // would last 200 real ones.
    co_await RealSeconds(openingDelay);
    PlayShowClip();
    ShowDeathScreen();
}

void DeathScreen::PlayShowClip() {
    anim->SetEnabled(true);
    anim->Play("showDeathScreen");
}

void DeathScreen::EndAnimation() {
    anim->Play("DeathIdleScreen");
}

void DeathScreen::PlaySound(const Sound& sound) {
    PlaySfx(&sound);
}

void DeathScreen::ShowDeathScreen() {
    // Game time stands still from here, so whatever moves on this screen must use real or unscaled
    // time.
    Time::SetScale(0);
    focusList->Push();
    ShowSummary();
    PopulateItems();
    folder->SetActive(true);
}

void DeathScreen::HideDeathScreen() {
    folder->SetActive(false);
    focusList->Remove();
}

void DeathScreen::ShowSummary() {
    const StageSO* stage = WaveHandler::instance->currentStage;
    time->text = AsMinutesAndSeconds(aliveTimer);
    kill->text = std::to_string(Stats::instance->kills);
    allCloats->text = std::to_string(Stats::instance->cloats);
    if (stage) level->text = stage->stageName;
    corpseShow->text = std::to_string(0);
}

float DeathScreen::ItemCellScale(int count, float width, float cell, int rows) {
    constexpr std::array scales{1.0f, 0.75f, 0.5f};
    // Tries the largest first. For 50 items, width 800, cell 100 and 4 rows, full size holds 8 by
    // 4, or 32; three quarters holds 10 by 5, or 50, so 0.75 is returned.
    for (const float scale : scales) {
        const auto across = static_cast<int>(std::floor(width / (cell * scale)));
        const auto down = static_cast<int>(std::floor(static_cast<float>(rows) / scale));
        if (count <= across * down) return scale;
    }
    // Too many even for half size: the smallest scale is used all the same.
    return scales.back();
}

void DeathScreen::PopulateItems() {
    layoutGroup->SetActive(!items.empty());
    std::optional<float> scale;
    // Two passes put the bullets last, with each group in the order gained.
    for (const bool bullets : {false, true}) {
        for (const ItemSO* item : items) {
            if (item->isBullet != bullets) continue;
            SceneObject& cell = Instantiate(*itemPlaceholder, layoutGroup.Get());
            Box& box = *cell.Get<Box>();
            // Worked out once, from the first cell while it still has its full size; every cell
            // then shares the result.
            if (!scale) {
                const float width =
                    layoutGroup->Get<Box>()->size.x - layoutGroup->Get<Layout>()->padding.Total().x;
                scale = ItemCellScale(static_cast<int>(items.size()), width, box.size.x, itemRows);
            }
            box.size *= *scale;
            if (Image* image = cell.GetInChildren<Image>()) {
                image->sprite = item->itemImage;
                image->scale = *scale;
            }
        }
    }
}

void DeathScreen::StartIncrement() {
    // 100 kills give between 80 and 100 corpses. The amount is set in full before the count
    // starts, so leaving midway pays all of it.
    targetValue =
        RoundToInt(static_cast<float>(Stats::instance->kills) * Random::Range(leastCorpsesPerKill, 1.0f));
    Preferences::Save();
    Start(IncrementCorpseValue());
}

Sequence DeathScreen::IncrementCorpseValue() {
    canIncrease = true;
    co_await CountUp();
    if (!isDeadScreen) {
        co_await RealSeconds(bonusDelay);
        // Whole division drops a half: 85 corpses earn 42 and make 127. The bonus joins
        // `targetValue` after the first count and the pause, not before.
        const int bonus = targetValue / 2;
        corpseShow->text = fmt::format("{} + {}!", targetValue, bonus);
        targetValue += bonus;
        PlaySfx(countSound);
    }
    canIncrease = false;
}

Sequence DeathScreen::CountUp() {
    float elapsed = 0;
    for (int shown = 0; shown < targetValue;) {
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
        // With a duration of 3 and a target of 90, one second in shows 30. Past the duration the
        // target itself is taken, so the count ends exactly there, and a duration of 0 never
        // divides.
        const int reached = elapsed < duration
                                ? RoundToInt(elapsed / duration * static_cast<float>(targetValue))
                                : targetValue;
        // Frames that leave the number unchanged stay silent.
        if (std::exchange(shown, reached) == reached) continue;
        corpseShow->text = std::to_string(shown);
        PlaySfx(countSound);
    }
}
