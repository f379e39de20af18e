/*
 * Refreshes the marker on the ticks of TickSystem instead of every frame, and only while
 * subscribed, from OnEnable to OnDisable.
 */
#include "interface/hud/PhoenixRespawnBar.h"

#include "core/TickSystem.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"

void PhoenixRespawnBar::Describe(Schema<PhoenixRespawnBar>& schema) {
    schema.Field("imag", &PhoenixRespawnBar::imag).Required();
    schema.Field("filled", &PhoenixRespawnBar::filled).Required();
    schema.Field("empty", &PhoenixRespawnBar::empty).Required();
}

void PhoenixRespawnBar::OnEnable() {
    TickSystem::OnTickAction.Subscribe<&PhoenixRespawnBar::Tick>(*this, tick);
}

void PhoenixRespawnBar::Tick() {
    // Read again on each tick, so a pact saved during play shows up by itself.
    imag->SetEnabled(Preferences::GetInt(SaveKeys::phoenixPact) == 1);
    // With no player the marker shows as filled.
    imag->sprite = Player::instance && Player::instance->phoenixUsed ? empty : filled;
}
