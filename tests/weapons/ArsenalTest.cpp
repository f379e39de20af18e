#include "weapons/FiringRange.h"
#include "weapons/gun/WeaponSO.h"

namespace {

// A gun that opens fire further than its shots fly only wastes them.
TEST(Arsenal, EveryGunHurtsAnEnemyNearTheEndOfItsRange) {
    constexpr float shareOfRange = 0.95f;
    FiringRange range;
    Weapon& gun = *Weapon::instance;
    for (const WeaponSO* record : GameContent().All<WeaponSO>()) {
        SCOPED_TRACE(record->weaponName);
        gun.weapon = record;
        Player::instance->energy = record->ammoSlot + 1;
        Enemy& dummy = range.Dummy({shareOfRange * record->radius, 0});
        EXPECT_TRUE(range.RunUntil([&] { return dummy.hp < dummy.hpMax; }, 2.5f));

        // Nothing that this gun leaves behind may take the credit for the next.
        dummy.Die(false);
        range.RunSeconds(1);
        FiringRange::Catch();
    }
}

}  // namespace
