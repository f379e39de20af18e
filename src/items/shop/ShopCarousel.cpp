/*
 * Lays the slots out as an endless row and slides the chosen one to the middle. TurnTo sets a new
 * target, and each late frame moves progress towards 1 and places the slots by their distance from
 * Turn(). It runs on unscaled time, as the shop stops the game's clock.
 */
#include "items/shop/ShopCarousel.h"

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Box.h"
#include "engine/ui/Effects.h"

void ShopCarousel::Describe(Schema<ShopCarousel>& schema) {
    schema.Field("selectionShow", &ShopCarousel::selectionShow).Required();
    schema.Field("spacing", &ShopCarousel::spacing);
    schema.Field("highlightScale", &ShopCarousel::highlightScale);
    schema.Field("lerpDuration", &ShopCarousel::lerpDuration);
    schema.Check([](const ShopCarousel& carousel, Problems& problems) {
        RequireBox(carousel, problems);
        for (const SceneObject* slot : carousel.Object().Children())
            problems.Unless(slot->Get<Box>() && slot->Get<FadeGroup>(), "a slot needs a Box and a FadeGroup");
    });
}

void ShopCarousel::TurnTo(int slot) {
    // With five slots, going from 0 to 4 gives -1, so the target becomes -1 rather than 4. It
    // isn't wrapped back; ResetPos returns it to 0.
    const float way = ShorterWay(static_cast<float>(slot) - target);
    if (way == 0) return;
    from = Turn();
    target += way;
    progress = 0;
}

void ShopCarousel::ResetPos() {
    from = target = 0;
    progress = 1;
}

void ShopCarousel::OnLateFrame() {
    progress = MoveTowards(progress, 1, Time::UnscaledDelta() / lerpDuration);
    selectionShow->SetActive(progress == 1);
    float index = 0;
    for (SceneObject* slot : Object().Children()) Place(*slot, ShorterWay(index++ - Turn()));
}

float ShopCarousel::SlotCount() const {
    return static_cast<float>(std::ranges::distance(Object().Children()));
}

float ShopCarousel::ShorterWay(float slots) const {
    const float half = SlotCount() / 2;
    return Wrap(slots + half, SlotCount()) - half;
}

void ShopCarousel::Place(SceneObject& slot, float slotsFromMiddle) const {
    Box& box = *slot.Get<Box>();
    const float room = Get<Box>()->Area().Size().x - box.size.x;
    // The step shrinks until the whole row fits: 400 units of room and five slots allow at most
    // 100.
    box.SetOffset({slotsFromMiddle * std::min(spacing, room / (SlotCount() - 1)), 0});

    // With five slots, the alpha below is 1 up to a distance of 2, 0.5 at 2.25 and 0 at 2.5.
    const float distance = std::abs(slotsFromMiddle);
    slot.SetLocalScale(Vec2{1, 1} * Lerp(highlightScale, 1.0f, distance));
    // It is gone just where it jumps to the other end.
    slot.Get<FadeGroup>()->alpha = Clamp01(SlotCount() - 2 * distance);
}
