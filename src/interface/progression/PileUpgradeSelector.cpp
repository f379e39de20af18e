/*
 * Draws one node of the upgrade tree with its links, and carries out its purchase. PileHandler
 * calls UnlockMe for each frame of a hold; it adds up unlockTimer and at unlockTimerMax calls Buy,
 * which writes the preferences, has PileHandler read its counts again and applies what takes
 * effect at once. InterruptUnlockMe throws a hold away, and OnLateFrame ends the effects of one
 * that has gone quiet. OnFrame works out isClickable from the nodes in connectedBack, which
 * decides whether this one can be bought and how its lines are coloured.
 */
#include "interface/progression/PileUpgradeSelector.h"

#include <unordered_set>

#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/route/MapHandler.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Box.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/TouchDetector.h"
#include "interface/SaveKeys.h"
#include "interface/progression/PileHandler.h"
#include "interface/progression/PlayerPrefsSO.h"
#include "player/Player.h"
#include "weapons/gun/Weapon.h"

namespace {

constexpr float flashSeconds = 0.1f;
constexpr float releaseSeconds = 0.3f;  // a hold that hears no more for this long lets its effect go
constexpr float pitchFromSeconds = 0.5f;
constexpr float lineWidth = 12;  // canvas units
const Color locked{0.5f, 0.5f, 0.5f, 1};

/// Whether the nodes that `node` hangs from lead back to `target`.
bool LeadsTo(const PileUpgradeSelector& node, const PileUpgradeSelector& target,
             std::unordered_set<const PileUpgradeSelector*>& seen) {
    for (const Ref<PileUpgradeSelector>& back : node.connectedBack) {
        if (!back) continue;
        if (back.Get() == &target) return true;
        // The insert fails for a node already walked. That ends the walk on a loop that misses
        // `target`, and walks a shared ancestor once.
        if (seen.insert(back.Get()).second && LeadsTo(*back, target, seen)) return true;
    }
    return false;
}

// In a loop of links each node would wait for another to be bought first, so none of them would
// become clickable.
void CheckNode(const PileUpgradeSelector& node, Problems& problems) {
    std::unordered_set<const PileUpgradeSelector*> seen;
    problems.Unless(!LeadsTo(node, node, seen), "connectedBack must not lead back to this node");
    RequireBox(node, problems);
}

}  // namespace

void PileUpgradeSelector::Describe(Schema<PileUpgradeSelector>& schema) {
    schema.Field("myPrefs", &PileUpgradeSelector::myPrefs).Required();
    schema.Field("icon", &PileUpgradeSelector::icon).Required();
    schema.Field("myImage", &PileUpgradeSelector::myImage).Required();
    schema.Field("backImage", &PileUpgradeSelector::backImage).Required();
    schema.Field("myOutline", &PileUpgradeSelector::myOutline).Required();
    schema.Field("costFolder", &PileUpgradeSelector::costFolder).Required();
    schema.Field("priceTag", &PileUpgradeSelector::priceTag).Required();
    schema.Field("lineMaterial", &PileUpgradeSelector::lineMaterial);
    schema.Field("connectedBack", &PileUpgradeSelector::connectedBack);
    schema.Field("unlockTimerMax", &PileUpgradeSelector::unlockTimerMax);
    schema.Field("id", &PileUpgradeSelector::id);
    schema.Method("SelectMe", &PileUpgradeSelector::SelectMe);
    schema.Check(CheckNode);
}

Vec2 PileUpgradeSelector::Place() const {
    // Taken relative to the sliding panel, so the place stays the same while the panel moves, and
    // steps and lines can rely on it.
    return Position() - PileHandler::instance->movableFolder->Object().Position();
}

void PileUpgradeSelector::OnCreate() {
    CreateLineRenderers();
}

void PileUpgradeSelector::OnEnable() {
    if (Player::instance) Player::instance->stopAllMovement = true;
    if (GameManager::instance) GameManager::instance->canTalk = false;
    if (PileHandler::instance) PileHandler::instance->UpdateCorpses();
    Graphic();
}

void PileUpgradeSelector::OnDisable() {
    if (GameManager::instance) GameManager::instance->canTalk = true;
    if (Player::instance) Player::instance->stopAllMovement = false;
    // A disabled node must not resume an old hold when it is enabled again, and clearing
    // canIncreasePitch ends the loop in RaisePitch.
    isUnlocking = false;
    canIncreasePitch = false;
}

void PileUpgradeSelector::Graphic() {
    // isUnlocked is a copy that is refreshed only here, so a purchase has to write its preference
    // before it calls this.
    isUnlocked = myPrefs->IsBought();
    icon->sprite = myPrefs->icon;
    icon->material = myImage->material = nullptr;  // a flash cut short by closing the menu leaves its own
    const Color tint = isUnlocked ? Color::white : locked;
    icon->color = myImage->color = tint;
    costFolder->SetActive(!isUnlocked);
    if (!isUnlocked) priceTag->Print("{}", myPrefs->unlockableCost);
}

void PileUpgradeSelector::SelectMe() {
    if (!IsRunning()) return;
    PileHandler& pile = *PileHandler::instance;
    canIncreasePitch = false;
    LittleTouchFlash();
    pile.SlideTo(*this);
    pile.SelectNew(*this);
    // OpenFolder comes back to this id through SelectPile(0).
    pile.currentLog = id;
    PlaySfx(PlaySoundGlobal::instance->select);
}

void PileUpgradeSelector::LittleTouchFlash() {
    // An earlier flash that is still waiting would call Graphic in the middle of the new one and
    // cut it short.
    flash.Stop();
    flash = Start(Flash());
}

// It ends in the node's own look, not in the colours it found: a second flash would find the first one's
// white.
Sequence PileUpgradeSelector::Flash() {
    // With no MapHandler the material is null, and the flash is just the white tint.
    const Material* red = MapHandler::instance ? MapHandler::instance->redFlash : nullptr;
    for (Image* image : {icon.Get(), myImage.Get()}) {
        image->color = Color::white;
        image->material = red;
    }
    co_await RealSeconds(flashSeconds);
    Graphic();
}

void PileUpgradeSelector::OnFrame() {
    // A node with no links passes at once, which makes it a root of the tree. An empty link counts
    // as bought.
    isClickable = std::ranges::all_of(connectedBack, [](const Ref<PileUpgradeSelector>& back) {
        return !back || back->myPrefs->IsBought();
    });
    ColourLines();
}

void PileUpgradeSelector::UnlockMe() {
    PileHandler& pile = *PileHandler::instance;
    // Having exactly the cost is enough. Until all of this holds, the timer does not start.
    if (isUnlocked || !isClickable || pile.corpses < myPrefs->unlockableCost) return;
    unlockTimer += Time::Delta();
    isUnlocking = true;
    // Each call sets this back to the full time and OnLateFrame counts it down, so it runs out
    // only once the calls stop.
    unlockCooldownTimer = releaseSeconds;

    if (unlockTimer > 0 && unlockTimer < unlockTimerMax) {
        ParticleSystem& effect = *pile.unlockEffect;
        if (!effect.Object().IsActiveSelf()) effect.Object().SetActive(true);
        if (!effect.IsEmitting()) effect.Play();
        pile.PlaceUnlockEffect(*this);
        const float progress = std::clamp(unlockTimer / unlockTimerMax, 0.0f, 1.0f);
        // Halfway through the hold the rate is 10 + 45 = 55 and the speed 0.5 + 0.75 = 1.25.
        effect.rate = 10 + 90 * progress;
        effect.simulationSpeed = 0.5f + 1.5f * progress;
    }
    // canIncreasePitch both keeps a second RaisePitch from starting during the hold and tells the
    // running one when to stop.
    if (unlockTimer > pitchFromSeconds && !canIncreasePitch) {
        canIncreasePitch = true;
        Start(RaisePitch());
    }
    // The back image grows by a tenth for each second held. InterruptUnlockMe and Buy set its
    // scale to 0, so it does not show between holds.
    const float grown = 1 + 0.1f * unlockTimer;
    backImage->Object().SetLocalScale({grown, grown});
    if (unlockTimer >= unlockTimerMax) Buy();
}

Sequence PileUpgradeSelector::RaisePitch() {
    for (int plays = 1; canIncreasePitch; ++plays) {
        PlaySoundGlobal::instance->PlayPitchIncreasingSound(PlaySoundGlobal::instance->clotPickup);
        // The gap shrinks from 0.194 seconds after the first sound to 0.05 after the 25th, and
        // stays there.
        co_await RealSeconds(std::max(0.2f - 0.006f * static_cast<float>(plays), 0.05f));
    }
}

void PileUpgradeSelector::Buy() {
    PileHandler& pile = *PileHandler::instance;
    canIncreasePitch = false;
    pile.unlockEffect->Stop();
    pile.HideUnlockEffect();
    // Switched off first, so that it is enabled afresh even if an earlier purchase left it on.
    pile.showAnimUnlock->SetActive(false);
    pile.showAnimUnlock->SetPosition(Position());
    pile.showAnimUnlock->SetActive(true);
    Preferences::SetInt(myPrefs->playerPrefName, 1);
    // With 120 corpses and a cost of 50 this writes 70. It works from the count in memory, so
    // UpdateCorpses must come later. The lifetime count is left alone, and so spending does not
    // shrink the heap.
    Preferences::SetInt(SaveKeys::corpses, pile.corpses - myPrefs->unlockableCost);
    backImage->Object().SetLocalScale({0, 0});
    unlockTimer = 0;
    pile.UpdateCorpses();
    PlaySfx(PlaySoundGlobal::instance->bulletMutation);
    Graphic();
    pile.unlockbuttonTouch->disabled = true;
    ApplyAtOnce();
}

void PileUpgradeSelector::ApplyAtOnce() const {
    const std::string_view key = myPrefs->playerPrefName;
    float health = 0;
    // Keys not named in this method change nothing here beyond the preference that Buy wrote.
    if (key == SaveKeys::lifeBoost1 || key == SaveKeys::lifeBoost2) health = 5;
    if (key == SaveKeys::awakening) health = 10;
    if (health > 0 && Player::instance) {
        // Both values rise by the same amount, so 40 of 50 becomes 45 of 55 and the damage taken
        // stays as it was.
        Player::instance->hp += health;
        Player::instance->hpMax += health;
    }
    if (key == SaveKeys::plagueReserve && Weapon::instance) ++Weapon::instance->maxViralShots;
}

void PileUpgradeSelector::InterruptUnlockMe() {
    // A hold that is broken off starts again from nothing.
    unlockTimer = 0;
    canIncreasePitch = false;
    backImage->Object().SetLocalScale({0, 0});
    PlaySoundGlobal::instance->resetPitch(PlaySoundGlobal::instance->clotPickup);
}

void PileUpgradeSelector::OnLateFrame() {
    if (!isUnlocking) return;
    // Unscaled, so that the effect is let go even while the time scale is 0.
    unlockCooldownTimer -= Time::UnscaledDelta();
    if (unlockCooldownTimer > 0) return;
    isUnlocking = false;
    canIncreasePitch = false;
    if (PileHandler::instance->unlockEffect->IsEmitting()) PileHandler::instance->HideUnlockEffect();
}

void PileUpgradeSelector::CreateLineRenderers() {
    // The old copies go first, so that calling this again does not double the lines.
    for (const Ref<Image>& old : lineObjects) {
        if (old) Destroy(old->Object());
    }
    lineObjects.clear();
    const SceneObject& model = PileHandler::instance->line->Object();
    // An empty link gets a line too, which keeps the indexes of lineObjects and connectedBack in
    // step for UpdateLineRenderers.
    for (size_t i = 0; i < connectedBack.size(); ++i) {
        SceneObject& made = Instantiate(model, model.Parent());
        made.SetActive(true);
        Image& line = *made.Get<Image>();
        line.material = lineMaterial;
        lineObjects.emplace_back(&line);
    }
    UpdateLineRenderers();
}

void PileUpgradeSelector::UpdateLineRenderers() {
    for (size_t i = 0; i < connectedBack.size() && i < lineObjects.size(); ++i) {
        if (!connectedBack[i] || !lineObjects[i]) continue;
        const Vec2 from = connectedBack[i]->Place();
        // From a back node at (0, 0) to this one at (30, 40) the line is 50 long, and its offset
        // is the back node's place.
        const Vec2 way = Place() - from;
        Image& line = *lineObjects[i];
        Box& box = *line.Get<Box>();
        box.SetOffset(from);
        box.size = {way.Length(), lineWidth};
        line.Object().SetLocalRotation(way.Angle());
        line.material = PileHandler::instance->lineMat;
        line.color = isClickable ? Color::white : locked;
    }
    ColourLines();
}

void PileUpgradeSelector::ColourLines() {
    const Color color = LineColor();
    for (const Ref<Image>& line : lineObjects) {
        if (line) line->color = color;
    }
}

Color PileUpgradeSelector::LineColor() const {
    // The lines are grey until each linked node is bought, then white, and red once this node is
    // bought too.
    if (!isClickable) return locked;
    return isUnlocked ? Color::red : Color::white;
}
