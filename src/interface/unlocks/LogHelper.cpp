/*
 * Runs one panel of cells. OpenLog and CloseLog only flip the state and the input focus, while
 * OnFrame moves the alpha towards that state and reads the gamepad or keyboard. SelectLog is the
 * common way to a cell: opening, stepping and pointing at a cell all end there, and it asks the
 * cell's AchievemntShower to show itself. `isOpening` decides the direction of the fade and
 * whether steps are read.
 */
#include "interface/unlocks/LogHelper.h"

#include "core/GameManager.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Effects.h"
#include "input/GamepadListSelector.h"
#include "input/InputManager.h"
#include "interface/unlocks/AchievemntShower.h"
#include "interface/unlocks/LogHandler.h"

namespace {

constexpr float fadeInSpeed = 4;  // of the alpha, each second
constexpr float fadeOutSpeed = 6;

}  // namespace

void LogHelper::Describe(Schema<LogHelper>& schema) {
    schema.Field("group", &LogHelper::group).Required();
    schema.Field("folder", &LogHelper::folder).Required();
    schema.Field("allLogs", &LogHelper::allLogs);
    schema.Field("allAc", &LogHelper::allAc);
    schema.Field("useAc", &LogHelper::useAc);
    schema.Field("inputCooldown", &LogHelper::inputCooldown);
    schema.Field("addUpdown", &LogHelper::addUpdown);
    schema.Field("focusList", &LogHelper::focusList).Required();
    schema.Method("OpenLog", &LogHelper::OpenLog);
    schema.Method("CloseLog", &LogHelper::CloseLog);
    schema.Method("ShowAlone", &LogHelper::ShowAlone);
}

void LogHelper::OnCreate() {
    instance = this;
    SelectLog(0);
}

void LogHelper::OpenLog() {
    folder->SetActive(true);
    focusList->Push();
    group->alpha = 0;
    isOpening = true;
    SelectLog(0);  // the cell it was left on shows again
}

// Closing doesn't hide the folder: Fade does that once the alpha is down to 0. The alpha is set to
// 1 first, so a panel closed halfway through its fade in still fades out from full.
void LogHelper::CloseLog() {
    focusList->Remove();
    group->alpha = 1;
    isOpening = false;
}

void LogHelper::ShowAlone() {
    Object().Parent()->ForEachInChildren<LogHelper>([this](LogHelper& panel) {
        // A closed neighbour must be skipped, since CloseLog would set its alpha to 1 and make it
        // flash.
        if (&panel != this && panel.isOpening) panel.CloseLog();
    });
    // The tab of a panel already open does nothing, so its focus isn't pushed twice and its fade
    // doesn't restart.
    if (!isOpening) OpenLog();
}

void LogHelper::OnFrame() {
    Fade();
    if (isOpening && !GamepadListSelector::IsUnderTopMenu(Object())) ReadSteps();
}

// Clamped at both ends: 0 to 1 takes a quarter of a second at speed 4. On the way out, the folder
// is switched off in the frame after the alpha reaches 0.
void LogHelper::Fade() {
    if (isOpening) {
        group->alpha = std::min(1.0f, group->alpha + fadeInSpeed * Time::Delta());
    } else if (group->alpha > 0) {
        group->alpha = std::max(0.0f, group->alpha - fadeOutSpeed * Time::Delta());
    } else if (folder->IsActive()) {
        folder->SetActive(false);
    }
}

void LogHelper::ReadSteps() {
    const InputManager& input = *InputManager::Instance;
    inputTimer -= Time::Delta();
    // Checked ahead of the cooldown, so closing never waits for the last step to time out.
    if (input.CheckKeyDown(GameAction::Reload)) return CloseLog();
    if (inputTimer > 0) return;
    int step = 0;
    if (input.CheckMenuKeyDown(GameAction::MoveRight)) {
        step = 1;
    } else if (input.CheckMenuKeyDown(GameAction::MoveLeft)) {
        step = -1;
    } else if (input.CheckMenuKeyDown(GameAction::MoveUp)) {
        step = -addUpdown;
    } else if (input.CheckMenuKeyDown(GameAction::MoveDown)) {
        step = addUpdown;
    }
    // Without a step the timer isn't restarted, which also covers up and down when `addUpdown` is
    // 0.
    if (step == 0) return;
    SelectLog(step);
    inputTimer = inputCooldown;
}

int LogHelper::CellCount() const {
    return static_cast<int>(useAc ? allAc.size() : allLogs.size());
}

SceneObject* LogHelper::Cell(int index) const {
    const Ref<Component> cell =
        useAc ? Ref<Component>(allAc[index].Get()) : Ref<Component>(allLogs[index].Get());
    return cell ? &cell->Object() : nullptr;
}

void LogHelper::SelectLog(int step) {
    const int count = CellCount();
    if (count == 0) return;  // a panel of text alone
    // The remainder of a negative number is negative in C++, hence the second one. With 10 cells,
    // going 4 back from cell 1 gives -3, then 7.
    currentLog = ((currentLog + step) % count + count) % count;
    if (SceneObject* cell = Cell(currentLog))
        if (AchievemntShower* shower = cell->Get<AchievemntShower>()) shower->CallCheck();
}

void LogHelper::SelectCell(const SceneObject& cell) {
    for (int i = 0; i < CellCount(); ++i) {
        if (Cell(i) != &cell) continue;
        currentLog = i;
        // A step of 0 shows the cell just made current without moving on.
        SelectLog(0);
        return;
    }
}
