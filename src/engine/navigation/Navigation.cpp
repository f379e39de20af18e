/*
 * Steps the grids before the agents in every frame, so that an agent plans on cells that are
 * already up to date.
 */
#include "engine/navigation/Navigation.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"

namespace Navigation {

void Rescan() {
    // This only notes the frame in which each grid is due; the scan itself waits for StepAgents.
    for (NavigationGrid& grid : FindAll<NavigationGrid>()) grid.Rescan();
}

void StepAgents() {
    for (NavigationGrid& grid : FindAll<NavigationGrid>()) {
        if (grid.IsRunning()) grid.ScanIfDue();
    }
    for (PathAgent& agent : FindAll<PathAgent>()) {
        if (agent.IsRunning()) agent.Step(Time::Delta());
    }
}

}  // namespace Navigation

void RegisterNavigationTypes() {
    RegisterComponents<NavigationGrid, PathAgent>();
}
