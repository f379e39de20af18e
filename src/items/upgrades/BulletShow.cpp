/*
 * Draws one chamber of the drum: its bullet, its highlight and a row of capacity marks. The marks
 * are made once, on creation, and each late frame then sets which of them are visible and lit.
 * HighlightMe works across all the tiles of BulletRound, since only one may stand out.
 */
#include "items/upgrades/BulletShow.h"

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "items/upgrades/BulletRound.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

constexpr size_t mostMarks = 8;
constexpr float highlightScale = 1.2f;

}  // namespace

void BulletShow::Describe(Schema<BulletShow>& schema) {
    schema.Field("placeHolder", &BulletShow::placeHolder).Required();
    schema.Field("bulletShow", &BulletShow::bulletShow).Required();
    schema.Field("clickable", &BulletShow::clickable);
    schema.Method("HighlightMe", &BulletShow::HighlightMe);
    schema.Check([](const BulletShow& tile, Problems& problems) {
        problems.Unless(tile.Get<Image>(), "needs an Image");
    });
}

void BulletShow::OnCreate() {
    // Kept before any highlight, so that scaling starts from the true size and repeated highlights
    // do not add up.
    originalSize = Object().LocalScale();
    const SceneObject& mark = placeHolder->Object();
    allSlotShow = {placeHolder};
    // The placeholder is itself the first mark, so seven copies are made.
    while (allSlotShow.size() < mostMarks)
        allSlotShow.emplace_back(Instantiate(mark, mark.Parent()).Get<Image>());
}

void BulletShow::HighlightMe() {
    if (!clickable) return;
    const BulletRound& menu = *BulletRound::instance;
    // Also resets this tile, which is enlarged again below.
    for (const Ref<BulletShow>& tile : menu.bullets) tile->Object().SetLocalScale(tile->originalSize);
    menu.selectionShow->SetPosition(Position());
    Object().SetLocalScale(originalSize * highlightScale);
}

void BulletShow::OnLateFrame() {
    timer -= Time::UnscaledDelta();
    Get<Image>()->color = clickable ? Color::white : Color::grey;
    bulletShow->SetEnabled(clickable);
    // A limit of 0 hides all the marks, for an empty chamber or while the delay still runs.
    ShowMarks(clickable && timer <= 0 ? Weapon::instance->weapon->slotCapacity : 0);
}

void BulletShow::ShowMarks(int maxSlots) const {
    // With a limit of 4 and 2 applied, four marks show, two white and two grey. A limit above 8
    // still shows 8.
    for (int i = 0; i < std::ssize(allSlotShow); ++i) {
        allSlotShow[i]->Object().SetActive(i < maxSlots);
        allSlotShow[i]->color = i < currentAppliedSlots ? Color::white : Color::grey;
    }
}
