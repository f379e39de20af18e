#include "interface/title/MainTitleHandler.h"

#include <utility>

#include "core/PlaySoundGlobal.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/content/Schema.h"
#include "engine/platform/Application.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"

namespace {

constexpr float secondsOfStartSound = 3;
constexpr float secondsOfBackground = 1;
constexpr float secondsOfBlack = 1;

}  // namespace

void MainTitleHandler::Describe(Schema<MainTitleHandler>& schema) {
    schema.Field("canTouch", &MainTitleHandler::canTouch);
    schema.Field("gameScene", &MainTitleHandler::gameScene);
    schema.Field("bg", &MainTitleHandler::bg);
    schema.Field("buttonToHide", &MainTitleHandler::buttonToHide);
    schema.Field("isBeta", &MainTitleHandler::isBeta);
    schema.Field("animBG", &MainTitleHandler::animBG);
    schema.Field("sound", &MainTitleHandler::sound);
    schema.Field("text", &MainTitleHandler::text);
    schema.Method("StartGame", &MainTitleHandler::StartGame);
    schema.Method("Quit", &MainTitleHandler::Quit);
}

std::string MainTitleHandler::BuildLabel(std::string_view version, bool isBeta) {
    std::string label = fmt::format("Vantrel_v.{}_", version);
    if (isBeta) label += "BETA";
    return label;
}

/// A retry reloads the title on its way back into the game, so it gets out of the way at once.
void MainTitleHandler::OnCreate() {
    if (Preferences::GetInt(SaveKeys::restarting) == 1) LoadScene(gameScene);
}

void MainTitleHandler::OnFirstFrame() {
    if (!text) {
        Log::Error("BuildInfoDisplay: l'etichetta del testo non è assegnata!");
        return;
    }
    text->text = BuildLabel(Application::Version(), isBeta);
}

/// Until the intro ends the menu lies under it, where it would take the presses that skip the slides, and
/// clicks too, as the slides let them through.
void MainTitleHandler::OnFrame() {
    if (buttonToHide && !isStarting) buttonToHide->SetActive(canTouch);
}

void MainTitleHandler::StartGame() {
    if (!canTouch || std::exchange(isStarting, true)) return;
    Start(Starting());
}

void MainTitleHandler::Quit() {
    Application::Quit();
}

Sequence MainTitleHandler::Starting() {
    if (buttonToHide) buttonToHide->SetActive(false);
    if (PlaySoundGlobal::instance) PlaySoundGlobal::instance->PlaySound(sound);
    co_await Seconds(secondsOfStartSound);
    if (animBG) animBG->SetActive(true);
    co_await Seconds(secondsOfBackground);
    if (bg) {
        bg->color = Color{0, 0, 0, 1};
        bg->SetEnabled(true);
    }
    if (animBG) animBG->SetActive(true);
    co_await Seconds(secondsOfBlack);
    LoadScene(gameScene);
}
