#include "engine/navigation/PathAgent.h"

#include "engine/content/Schema.h"
#include "engine/navigation/NavigationGrid.h"

namespace {

constexpr size_t roomyCornerCount = 32;
constexpr float brakingShare = 0.8f;  // of the acceleration; the rest is left for steering

}  // namespace

void PathAgent::Describe(Schema<PathAgent>& schema) {
    schema.Field("target", &PathAgent::target);
    schema.Field("canMove", &PathAgent::canMove);
    schema.Field("maxSpeed", &PathAgent::maxSpeed);
    schema.Field("maxAcceleration", &PathAgent::maxAcceleration);
    schema.Field("repathInterval", &PathAgent::repathInterval);
    schema.Field("pivot", &PathAgent::pivot);
    schema.Check([](const PathAgent& agent, Problems& problems) {
        problems.Unless(agent.maxSpeed >= 0 && agent.maxAcceleration >= 0, "limits must not be negative");
        problems.Unless(agent.repathInterval > 0, "repathInterval must be above 0");
    });
}

void PathAgent::OnCreate() {
    path.reserve(roomyCornerCount);
}

void PathAgent::OnEnable() {
    Halt();
    home = nullptr;
}

void PathAgent::Halt() {
    velocity = {};
    untilRepath = 0;
}

void PathAgent::Step(float seconds) {
    if (!canMove) return Halt();
    if (seconds <= 0) return;
    NavigationGrid* grid = CurrentGrid();
    UpdatePath(grid, seconds);
    velocity = MoveTowards(velocity, WantedVelocity(seconds), std::max(maxAcceleration, 0.0f) * seconds);
    if (velocity != Vec2{}) Move(grid, seconds);
}

/// A knock or a dash may carry it over the edge of its grid, where no obstacle keeps it, and a target that
/// wanders from where it is would lead it further off. So it keeps to the grid it last flew in.
NavigationGrid* PathAgent::CurrentGrid() {
    if (NavigationGrid* grid = NavigationGrid::At(Steered())) home = grid;
    return home && home->IsRunning() ? home.Get() : nullptr;
}

void PathAgent::UpdatePath(NavigationGrid* grid, float seconds) {
    if (!target || !grid) {
        path.clear();
        if (target) path.push_back(target->Position() + pivot);
        untilRepath = 0;
        return;
    }

    const CellGrid& cells = grid->Cells();
    untilRepath -= seconds;
    const Vec2 goal = target->Position() + pivot;
    if (untilRepath <= 0 || Distance(goal, plannedGoal) > cells.CellSize()) {
        untilRepath = repathInterval;
        plannedGoal = goal;
        grid->FindPath(Steered(), plannedGoal, path);
    }

    // Heading for a corner as soon as it is in sight rounds off the one before it. From outside, it first
    // makes for the nearest free cell.
    while (path.size() > 1 &&
           (Distance(Steered(), path.back()) < cells.CellSize() / 2 ||
            (cells.Covers(Steered()) && cells.IsClear(Steered(), path[path.size() - 2])))) {
        path.pop_back();
    }
}

/// Towards the next corner, no faster than lets it stop at the end of the path.
Vec2 PathAgent::WantedVelocity(float seconds) const {
    if (path.empty()) return {};
    float remaining = Distance(Steered(), path.back());
    for (size_t i = 1; i < path.size(); ++i) remaining += Distance(path[i - 1], path[i]);
    const float stoppable = std::sqrt(2 * brakingShare * std::max(maxAcceleration, 0.0f) * remaining);
    return (path.back() - Steered()).Normalized() * std::min({maxSpeed, stoppable, remaining / seconds});
}

/// Where its momentum would carry it into a blocked cell, it slides along that cell instead.
void PathAgent::Move(const NavigationGrid* grid, float seconds) {
    const Vec2 from = Steered();
    if (grid && grid->Cells().IsFree(grid->Cells().CellAt(from))) {
        const std::array choices{velocity, Vec2{velocity.x, 0}, Vec2{0, velocity.y}};
        const auto isClear = [&](Vec2 choice) {
            return grid->Cells().IsClear(from, from + choice * seconds);
        };
        const auto choice = std::ranges::find_if(choices, isClear);
        velocity = choice != choices.end() ? *choice : Vec2{};
    }
    Object().SetPosition(Position() + velocity * seconds);
}
