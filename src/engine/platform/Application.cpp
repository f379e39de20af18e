/*
 * Everything here but Version reads or sets the state of PlatformSystem::Current(), so a
 * PlatformSystem must exist first.
 */
#include "engine/platform/Application.h"

#include "engine/platform/PlatformSystem.h"

namespace Application {

std::string_view Version() {
    return VANTREL_VERSION;
}
const Machine& ThisMachine() {
    return PlatformSystem::Current().machine;
}
bool IsMobile() {
    return ThisMachine().platform == PlatformKind::Mobile;
}
int TargetFrameRate() {
    return PlatformSystem::Current().targetFrameRate;
}
void SetTargetFrameRate(int rate) {
    // FramePacer::Plan divides a second by the rate it is given, so zero and negative rates become
    // 1.
    PlatformSystem::Current().targetFrameRate = std::max(rate, 1);
}
void Quit() {
    PlatformSystem::Current().quitRequested = true;
}
bool IsQuitting() {
    return PlatformSystem::Current().quitRequested;
}
Signal<>& Quitting() {
    return PlatformSystem::Current().quitting;
}

}  // namespace Application
