/*
 * Registers the asset sections of rendering, then its components: first those placed in a scene to
 * be drawn, then those for cameras and grading.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Parallax.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMap.h"
#include "engine/render/Tileset.h"
#include "engine/scene/Register.h"

void RegisterRenderTypes() {
    RegisterSection<Sprite>();
    // `Painter` compares a material's name with `plainName` to decide whether clear margins may be
    // cut off.
    RegisterSection<Material>({Material::plainName, Material::silhouetteName});
    RegisterSection<Tileset>();
    RegisterComponents<SpriteRenderer, LineRenderer, TileMap, Parallax>();
    RegisterComponents<Camera, CameraRig, CameraConfiner, CameraBounds, CameraShake, ColorGrading>();
}
