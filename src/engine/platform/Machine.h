#pragma once

enum class PlatformKind { Desktop, Mobile };

/// What the game runs on. The defaults are an ordinary desktop computer.
struct Machine {
    PlatformKind platform = PlatformKind::Desktop;
    int memoryMegabytes = 8192;
    int graphicsMemoryMegabytes = 0;  // 0 when the driver does not say
    int processorCount = 8;
    int shaderLevel = 50;  // 25, 35, 45 and 50 stand for OpenGL ES 2.0, 3.0, 3.1 and 3.2
};
