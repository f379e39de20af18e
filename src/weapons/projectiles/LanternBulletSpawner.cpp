/*
 * The work happens once, on the first frame: each corpse gives its position to a new instance
 * before it is told to die, and then the spawner destroys its own object.
 */
#include "weapons/projectiles/LanternBulletSpawner.h"

#include "enemies/ProceduralCorpse.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

void LanternBulletSpawner::Describe(Schema<LanternBulletSpawner>& schema) {
    schema.Field("reference", &LanternBulletSpawner::reference).Required();
    schema.Field("offset", &LanternBulletSpawner::offset);
}

void LanternBulletSpawner::OnFirstFrame() {
    for (ProceduralCorpse& corpse : FindAll<ProceduralCorpse>()) {
        Instantiate(*reference, corpse.Position() + offset);
        corpse.Die();
    }
    Destroy(Object());
}
