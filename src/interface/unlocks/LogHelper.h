#pragma once

#include "engine/scene/Component.h"

class AchievemntShower;
class FadeGroup;
class GamepadListSelector;
class LogHandler;

/// One panel of the cabinet: a grid of cells, stepped through by rows and columns, that fades in and out.
class LogHelper final : public Component {
public:
    static inline Ref<LogHelper> instance;  // the last one made

    Ref<FadeGroup> group;
    bool isOpening = false;  // open, or fading in
    Ref<SceneObject> folder;
    std::vector<Ref<LogHandler>> allLogs;
    std::vector<Ref<AchievemntShower>> allAc;
    int currentLog = 0;
    bool useAc = false;  // it browses `allAc` rather than `allLogs`
    float inputCooldown = 0.2f;
    float inputTimer = 0;
    int addUpdown = 4;                   // cells in a row; 0 leaves up and down alone
    Ref<GamepadListSelector> focusList;  // holds the other menus back while it is open

    static void Describe(Schema<LogHelper>& schema);

    void OpenLog();
    void CloseLog();
    /// For the cabinet's tabs: this panel, in place of whichever of its neighbours is open.
    void ShowAlone();
    /// Wraps both ways, and shows the cell it lands on.
    void SelectLog(int step);
    /// For a pointer on a cell of this panel.
    void SelectCell(const SceneObject& cell);

private:
    void OnCreate() override;
    void OnFrame() override;

    int CellCount() const;
    SceneObject* Cell(int index) const;
    void Fade();
    void ReadSteps();
};
