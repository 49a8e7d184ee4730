#pragma once
// Code-built templates for the fades and the notices. Scenes instantiate them and point their
// fields at them; for instance scene 1 makes its fade with Instantiate(ScreenTemplates::FadeScreen())
// and gives its EffectScreen ScreenTemplates::Notification() as notificationTemplate.
#include "platform/scene/object_template.h"

namespace ScreenTemplates {

// "FadeScreen": a full-screen black panel with its own canvas, a canvas group (alpha 1) and the
// FadeScreen component wired to it; active and opaque, and taking the pointer while active.
eng::Template FadeScreen();
// "Dummyfade": the same panel with a Dummyfade component, for the mini-game scenes.
eng::Template Dummyfade();
// "Notification": one rising notice (canvas group on the root, a centred text child "Text").
eng::Template Notification();

}  // namespace ScreenTemplates
