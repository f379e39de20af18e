#include "interface/title/CreditScroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"

void CreditScroller::Describe(Schema<CreditScroller>& schema) {
    schema.Field("creditFolder", &CreditScroller::creditFolder).Required();
    schema.Field("creditsContent", &CreditScroller::creditsContent).Required();
    schema.Field("scrollSpeed", &CreditScroller::scrollSpeed);
    schema.Field("hider", &CreditScroller::hider).Required();
    schema.Field("fadeDuration", &CreditScroller::fadeDuration);
    schema.Field("maxY", &CreditScroller::maxY);
    schema.Method("ShowCredits", &CreditScroller::ShowCredits);
    schema.Method("HideCredits", &CreditScroller::HideCredits);
}

void CreditScroller::OnCreate() {
    startPos = creditsContent->LocalPosition();
    creditFolder->SetActive(false);
    hiderImage = hider->Get<Image>();
    if (hiderImage) hiderImage->color.a = 0;
    hider->SetActive(false);
}

void CreditScroller::OnFrame() {
    if (forceCall) {
        forceCall = false;
        ShowCredits();
    }
    if (!scrolling) return;
    const Vec2 position = creditsContent->LocalPosition() + Vec2{0, scrollSpeed * Time::UnscaledDelta()};
    creditsContent->SetLocalPosition(position);
    if (position.y > maxY) HideCredits();
}

/// A press of CREDITS or BACK that finds the credits already on their way there changes nothing, so that
/// pressing again and again cannot keep them for ever in the middle of a fade.
void CreditScroller::ShowCredits() {
    if (std::exchange(shown, true)) return;
    StopAllSequences();
    Start(Showing());
}

void CreditScroller::HideCredits() {
    if (!std::exchange(shown, false)) return;
    StopAllSequences();
    Start(Hiding());
}

Sequence CreditScroller::Showing() {
    hider->SetActive(true);
    co_await FadeHider(1);
    creditsContent->SetLocalPosition(startPos);
    creditFolder->SetActive(true);
    scrolling = true;
}

Sequence CreditScroller::Hiding() {
    scrolling = false;
    co_await FadeHider(0);
    creditsContent->SetLocalPosition(startPos);
    creditFolder->SetActive(false);
    hider->SetActive(false);
}

/// From wherever the cover stands, so that a fade cut short turns back from there, as quickly as a whole one.
Sequence CreditScroller::FadeHider(float to) {
    const float from = hiderImage ? hiderImage->color.a : 1 - to;
    const float seconds = fadeDuration * std::abs(to - from);
    for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
        elapsed += Time::UnscaledDelta();
        const float share = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        if (hiderImage) hiderImage->color.a = from + (to - from) * share;
    }
    if (hiderImage) hiderImage->color.a = to;
}
