#pragma once

class Bullet;
class Weapon;

/// Gives a bullet that has just left the muzzle, and its dealer, all that the gun, its upgrades and the
/// run's items add to a shot of this damage. Spends the bonuses that are good for one bullet only.
void LoadBullet(Bullet& bullet, const Weapon& gun, float damage);
