#pragma once

/// Makes sprites, materials and everything that draws known to the loader.
void RegisterRenderTypes();
