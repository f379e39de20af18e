#include "items/pickups/SoulHandler.h"

#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "engine/content/Schema.h"
#include "player/Player.h"

void SoulHandler::Describe(Schema<SoulHandler>& schema) {
    schema.Include<Pickup>();
}

void SoulHandler::OnFrame() {
    if (IsHeld()) return;
    FlyToPlayer();
    CollectIfClose();
}

// Not through `ChangeHP`: nothing that answers to healing answers to a soul.
void SoulHandler::Reward(Player& player) {
    player.hp += Stats::instance->directBandage + 1;
    PlaySfx(PlaySoundGlobal::instance->healSFX);
}
