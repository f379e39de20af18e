/*
 * Finds a round by index, turning away negative and too large ones alike.
 */
#include "weapons/gun/BulletManager.h"

#include "engine/base/Log.h"

Bullets* BulletManager::GetBullet(int index) {
    if (index >= 0 && index < std::ssize(allBullets)) return &allBullets[index];
    Log::Warning("Indice proiettile non valido.");
    return nullptr;
}
