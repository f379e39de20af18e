#pragma once

/// Smooth gradient noise from 0 to 1; it is 0.5 wherever both coordinates are whole.
float PerlinNoise(float x, float y);
