#pragma once

/// The player's allies, and what items put into the world.
void RegisterGearComponents();
