#pragma once

/// Makes the scene's services known to the loader.
void RegisterCoreComponents();
