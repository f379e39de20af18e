#pragma once

namespace Navigation {

/// Has every grid look for its obstacles again. They do so in the next frame, when whatever was
/// destroyed in this one is gone.
void Rescan();

/// For the engine: moves every running agent by one frame.
void StepAgents();

}  // namespace Navigation

void RegisterNavigationTypes();
