/*
 * Each frame the two bars read the player and pass ShowSegments a container, a count and the
 * templates to build from. It adds children until the container holds that many, then shows the
 * first ones and hides the rest. The container's children are the whole state, so a bar follows a
 * change on its next frame.
 */
#include "interface/hud/SegmentBars.h"

#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "player/Player.h"

namespace {

/// Spare segments are hidden and kept, so that firing and reloading make no objects.
void ShowSegments(SceneObject& container, int count, const Template& first, const Template& other) {
    // Nothing is removed here, so the container grows to the highest count it has been given. A
    // count of 0 adds nothing and hides them all.
    while (std::ssize(container.Children()) < count) {
        Instantiate(container.Children().empty() ? first : other, &container);
    }
    // With 5 children and a count of 3, indexes 0 to 2 are shown, and 3 and 4 hidden.
    for (int index = 0; SceneObject * segment : container.Children()) segment->SetActive(index++ < count);
}

}  // namespace

void AmmoBar::Describe(Schema<AmmoBar>& schema) {
    schema.Field("ammoSegmentTemplate", &AmmoBar::ammoSegmentTemplate).Required();
    schema.Field("healthBarContainer", &AmmoBar::healthBarContainer).Required();
    schema.Field("slotTemplate", &AmmoBar::slotTemplate);
    schema.Field("slotContainer", &AmmoBar::slotContainer);
}

void AmmoBar::OnFrame() {
    const Player* player = Player::instance.Get();
    if (!player) return;
    ShowSegments(*healthBarContainer, player->energy, *ammoSegmentTemplate, *ammoSegmentTemplate);
    if (slotContainer && slotTemplate)
        ShowSegments(*slotContainer, player->energyMax, *slotTemplate, *slotTemplate);
}

void HealthBarManager::Describe(Schema<HealthBarManager>& schema) {
    schema.Field("healthSegmentTemplate", &HealthBarManager::healthSegmentTemplate).Required();
    schema.Field("healthSegmentFirstTemplate", &HealthBarManager::healthSegmentFirstTemplate).Required();
    schema.Field("healthBarContainer", &HealthBarManager::healthBarContainer).Required();
}

void HealthBarManager::OnFrame() {
    if (!Player::instance) return;
    // The cast drops the fraction: 2.7 shows 2 segments, and 0.4 shows none.
    ShowSegments(*healthBarContainer, static_cast<int>(Player::instance->hp), *healthSegmentFirstTemplate,
                 *healthSegmentTemplate);
}
