/*
 * Holds one node's state in the run and draws the node and its incoming lines from that state
 * every late frame. `Prepare` notes the resting place and makes the lines, then each `Reset`
 * restores the starting flags and rolls a new kind, place and visibility. Selecting goes through
 * `MapHandler`, which calls back `ConfirmSelection` once the choice is final. That call moves
 * `clickable` on to the next nodes across the whole map, so the flags of different nodes depend on
 * each other.
 */
#include "core/route/MapSelector.h"

#include "core/route/MapHandler.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Box.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"

namespace {

constexpr int rollOutcomes = 5;
constexpr float rollChance = 0.33f;
constexpr int jitter = 64;  // canvas units
constexpr float flashSeconds = 0.1f;

bool IsNeverHidden(const Ref<MapSelector>& node) {
    return node->chanceOfBeingNull <= 0;
}

void CheckNode(const MapSelector& node, Problems& problems) {
    RequireBox(node, problems);
    const auto& next = node.connectedToNext;
    // `MapHandler::ForceSelect` relies on this to find a visible way on.
    problems.Unless(next.empty() || std::ranges::any_of(next, IsNeverHidden),
                    "one of connectedToNext must never be hidden");
    // Each node draws the lines from its `connectedTo`, so without the link back a choice would
    // appear with no line leading to it.
    const auto linksBack = [&](const Ref<MapSelector>& onward) {
        return std::ranges::count(onward->connectedTo, &node, &Ref<MapSelector>::Get) > 0;
    };
    problems.Unless(std::ranges::all_of(next, linksBack), "each of connectedToNext must be connectedTo it");
}

}  // namespace

void MapSelector::Describe(Schema<MapSelector>& schema) {
    schema.Field("connectedTo", &MapSelector::connectedTo);
    schema.Field("connectedToNext", &MapSelector::connectedToNext);
    schema.Field("alwaysNormal", &MapSelector::alwaysNormal);
    schema.Field("chanceOfBeingNull", &MapSelector::chanceOfBeingNull);
    schema.Field("isAlwaysChosenOnStart", &MapSelector::isAlwaysChosenOnStart);
    schema.Field("isAlwaysClickableOnStart", &MapSelector::isAlwaysClickableOnStart);
    schema.Field("isAlwaysConfirmedOnStart", &MapSelector::isAlwaysConfirmedOnStart);
    schema.Field("icon", &MapSelector::icon).Required();
    schema.Field("myImage", &MapSelector::myImage).Required();
    schema.Field("myOutline", &MapSelector::myOutline).Required();
    schema.Field("normal", &MapSelector::normal).Required();
    schema.Field("gem", &MapSelector::gem).Required();
    schema.Field("enemies", &MapSelector::enemies).Required();
    schema.Method("SelectMe", &MapSelector::SelectMe);
    schema.Check(CheckNode);
}

void MapSelector::Prepare() {
    originalPos = Place();
    CreateLineRenderers();
}

void MapSelector::CreateLineRenderers() {
    const SceneObject& model = MapHandler::instance->line->Object();
    // One line for each incoming link, in the same order, as `UpdateLineRenderers` pairs them by
    // index. Calling it again adds none.
    while (lineObjects.size() < connectedTo.size())
        lineObjects.emplace_back(Instantiate(model, model.Parent()).Get<Image>());
}

void MapSelector::Reset() {
    chosen = isAlwaysChosenOnStart;
    clickable = isAlwaysClickableOnStart;
    confirmed = isAlwaysConfirmedOnStart;
    RollMapType();
}

void MapSelector::RollMapType() {
    const auto rolled = static_cast<MapType>(Random::Range(0, rollOutcomes));
    // About a third of the nodes take the rolled kind, so gem, enemies and treasure each come up
    // about 6.6% of the time (0.33 / 5). The rest are normal or the extra outcome.
    mapType = Random::Value() <= rollChance && !alwaysNormal ? rolled : MapType::Normal;
    const int across = Random::Range(-jitter, jitter);
    const int up = Random::Range(0, jitter);
    // Measured from the noted place and not the present one, so nodes don't drift further with
    // every run.
    Get<Box>()->SetOffset(originalPos + Vec2{static_cast<float>(across), static_cast<float>(up)});
    // The first test matters when the random value is exactly 0, which would otherwise hide a node
    // whose chance is 0.
    isNull = chanceOfBeingNull > 0 && Random::Value() <= chanceOfBeingNull;
}

Vec2 MapSelector::Place() const {
    return Get<Box>()->Offset();
}

void MapSelector::SelectMe(bool fromAnimation) {
    MapHandler& map = *MapHandler::instance;
    // The opening selection comes while the select button is still inactive, so `TakesInput` would
    // refuse it. The player's own choice must pass both tests.
    if (!fromAnimation) {
        if (!CanBeSelected() || !map.TakesInput()) return;
        LittleTouchFlash();
    }
    map.Select(*this);
}

void MapSelector::LittleTouchFlash() {
    // In real time, so the flash ends even while the game's time is slowed or stopped.
    flashEnd = Time::UnscaledNow() + flashSeconds;
}

void MapSelector::ConfirmSelection() {
    chosen = false;
    confirmed = true;
    // Everything is closed before the next nodes are opened, so the siblings that were passed over
    // can't be chosen later.
    for (const Ref<MapSelector>& node : MapHandler::instance->allSelectors) node->clickable = false;
    for (const Ref<MapSelector>& node : connectedToNext) node->clickable = true;
}

void MapSelector::OnLateFrame() {
    const MapHandler& map = *MapHandler::instance;
    const bool isFlashing = Time::UnscaledNow() < flashEnd;
    icon->sprite = KindIcon();
    for (Image* image : {icon.Get(), myImage.Get()}) {
        image->SetEnabled(!isNull);
        image->color = isFlashing ? Color::white : Tint();
        image->material = isFlashing ? map.redFlash : nullptr;
    }
    // Between choices `current` is empty and no node is outlined.
    myOutline->SetEnabled(map.current == this);
    UpdateLineRenderers();
}

const Sprite* MapSelector::KindIcon() const {
    switch (mapType) {
        case MapType::gem: return gem;
        case MapType::enemies: return enemies;
        case MapType::treasure: return MapHandler::instance->treasure;
        // Also catches the roll's extra outcome, which looks like a normal node.
        default: return normal;
    }
}

Color MapSelector::Tint() const {
    // Being open comes before having been passed: a node with both flags shows white, not red.
    if (clickable) return Color::white;
    return confirmed ? Color::red : Color::grey;
}

void MapSelector::UpdateLineRenderers() const {
    for (size_t i = 0; i < connectedTo.size(); ++i) {
        const MapSelector& from = *connectedTo[i];
        const Vec2 way = Place() - from.Place();
        Image& line = *lineObjects[i];
        line.color = LineColor(from);
        line.Get<Box>()->SetOffset(from.Place());
        line.Get<Box>()->size.x = way.Length();
        line.Object().SetLocalRotation(way.Angle());
        line.Object().SetActive(!isNull && !from.isNull);
    }
}

Color MapSelector::LineColor(const MapSelector& from) const {
    // From a node not yet passed, only `chosen` lights the lines. From one that was passed, the
    // line is red if the run came here, white if it still may, and grey if it went another way.
    if (!from.confirmed) return from.chosen ? Color::white : Color::grey;
    if (confirmed) return Color::red;
    return clickable ? Color::white : Color::grey;
}
