#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Label;
struct Material;
struct Sprite;

/// The cut-in after a victory: the beaten one's portrait and last words, and then the end screen.
class VicotryScreenHandler final : public Component {
public:
    enum class Ending { King, Prisoner, ThePlague };

    static inline Ref<VicotryScreenHandler> instance;

    std::vector<std::string> defeatedKingDialogues;
    std::vector<std::string> defeatedPlagueDialogues;
    Ref<Label> textc;
    Ref<Image> portrait;  // authored with the King's picture and the Plague's material
    const Sprite* plagueImage = nullptr;
    Ref<Animator> anim;
    std::vector<Ref<SceneObject>> enablingObjects;

    Ending currentEnding = Ending::King;
    bool talking = false;  // a cut-in has started; there is only one to a scene
    bool dialogueEnded = false;

    static void Describe(Schema<VicotryScreenHandler>& schema);

    void StartAnimation(Ending ending);

    // Events of the cut-in's clip.

    void StartWriting();
    void StartFuzzinessBounce();
    void EndAnimation();

private:
    void OnCreate() override;

    Sequence TypeDialogueText(std::string line);
    Sequence BounceFuzziness();

    const Material* ditherOriginal = nullptr;
    SequenceHandle fuzzBounceRoutine;
};
