#pragma once

#include "engine/scene/Component.h"

class Animator;
class GamepadListSelector;
class Image;
class Label;
class Template;
struct ItemSO;
struct Sound;

/// The end of a run, lost or won: sums it up, pays for its kills in corpses, and offers the ways out.
class DeathScreen final : public Component {
public:
    enum class CallType { Death, KingKill, PlagueKill };

    /// A title and the line that answers it.
    struct Epitaph {
        std::string title;
        std::string subtitle;

        static void Describe(Schema<Epitaph>& schema);
    };

    static inline Ref<DeathScreen> instance;

    Ref<Animator> anim;
    Ref<SceneObject> folder;
    Ref<GamepadListSelector> focusList;
    Ref<SceneObject> layoutGroup;  // holds the item cells
    const Template* itemPlaceholder = nullptr;
    Ref<Label> time, kill, allCloats, level, corpseShow;
    Ref<Label> title, subtitle;
    Ref<Image> retry, returnToPile;
    std::vector<Epitaph> deathTitles, kingTitles, plagueTitles;
    const Sound* countSound = nullptr;
    float duration = 3;  // real seconds of counting up
    int itemRows = 4;    // of full-sized item cells that fit on the screen under the tally

    std::vector<const ItemSO*> items;  // gained in this run, in order
    float aliveTimer = 0;              // seconds
    int targetValue = 0;               // the corpses that leaving now would pay
    bool canIncrease = false;          // they are being counted up
    bool isDeadScreen = false;
    bool restarting = false;  // from a retry until the scene reloads

    static void Describe(Schema<DeathScreen>& schema);

    /// How much smaller the item cells are drawn, so that `count` of them fit in the room of `rows` rows of
    /// full-sized cells of side `cell` across `width`: a whole, three quarters or a half, so that their
    /// pixels stay whole.
    static float ItemCellScale(int count, float width, float cell, int rows);

    /// Only the first call of a run counts.
    void CallDeathMenu(CallType type);
    void ShowDeathScreen();
    void HideDeathScreen();

    // Events of the clip that shows the screen.

    void StartIncrement();
    void PlaySound(const Sound& sound);
    void EndAnimation();

    // The buttons. Only the first press counts.

    void QuitToPile();
    void RestartRun();

private:
    void OnCreate() override;
    void OnFrame() override;

    void ChooseTitle(const std::vector<Epitaph>& titles);
    Sequence DeathMenuSequence();
    Sequence WinMenuSequence();
    void PlayShowClip();
    void ShowSummary();
    void PopulateItems();
    Sequence IncrementCorpseValue();
    Sequence CountUp();

    void IncreaseDeathCounter() const;
    Sequence ResetRun();
    static void CentreCamera();

    bool hasOpened = false;
    bool isLeaving = false;
};
