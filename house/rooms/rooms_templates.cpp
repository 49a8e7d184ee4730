/*
 * Builds the town popup and the ground plane in code. BuildTownPopup lays out the object tree and
 * hands the fill image, the percent label and the close button to the TownUnlockPopup component,
 * which drives them once it starts. RoomsTemplates::TownUnlockPopup wraps that function in a
 * shared template, while BuildGround creates a new ground object on each call.
 */
#include "house/rooms/rooms_templates.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "house/rooms/plane_grass_controller.h"
#include "house/rooms/town_unlock_popup.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"

namespace {

// The alpha of 0.55 leaves the scene dimly visible behind the panel.
constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kPanel{0.96f, 0.94f, 0.9f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.2f, 0.3f, 1.0f};
constexpr glm::vec4 kTrack{0.8f, 0.8f, 0.8f, 1.0f};
constexpr glm::vec4 kFill{0.3f, 0.75f, 0.35f, 1.0f};
constexpr glm::vec4 kClose{0.72f, 0.2f, 0.2f, 1.0f};
constexpr glm::vec4 kGrass{0.42f, 0.68f, 0.3f, 1.0f};

using eng::UiBuild::AddButton;
using eng::UiBuild::AddImage;
using eng::UiBuild::AddLabel;
using eng::UiBuild::NamedSprite;
using eng::UiBuild::Place;

void BuildTownPopup(eng::GameObject& root) {
  eng::RectTransform* rootRect = eng::RectTransform::Of(&root);
  eng::StretchToParent(rootRect);
  AddImage(rootRect, kBackdrop);
  auto* popup = root.AddComponent<TownUnlockPopup>();

  eng::RectTransform* body = Place("Body", root.GetTransform(), glm::vec2(0.0f), glm::vec2(860.0f, 560.0f));
  AddImage(body, "ui/popup_panel", kPanel);
  AddLabel(Place("Title", body->GetTransform(), glm::vec2(0.0f, 180.0f), glm::vec2(760.0f, 90.0f)),
           "Home Progress", 56, kInk);

  eng::RectTransform* bar =
      Place("Bar", body->GetTransform(), glm::vec2(0.0f, 20.0f), glm::vec2(700.0f, 70.0f));
  // The bar and its fill are for display, so neither takes raycasts.
  AddImage(bar, "ui/bar", kTrack)->SetRaycastTarget(false);
  eng::RectTransform* fill = eng::UiBuild::Stretch("Fill", bar->GetTransform());
  eng::Image* fillImage = AddImage(fill, "ui/bar", kFill);
  // The image must be of the filled type, because the popup shows progress through its fill
  // amount. It starts at 0 to agree with the "0%" label below.
  fillImage->SetType(eng::ImageType::Filled);
  fillImage->SetFillMethod(eng::FillMethod::Horizontal);
  fillImage->SetFillAmount(0.0f);
  fillImage->SetRaycastTarget(false);
  // These references are the link between layout and behaviour: OnProgressUpdate writes to the
  // image and the label, and skips one that isn't set.
  popup->homeProgressImage = fillImage;
  popup->homeProgressText =
      AddLabel(Place("Percent", body->GetTransform(), glm::vec2(0.0f, -80.0f), glm::vec2(400.0f, 80.0f)),
               "0%", 52, kInk);

  eng::RectTransform* close =
      Place("CloseButton", body->GetTransform(), glm::vec2(380.0f, 230.0f), glm::vec2(90.0f));
  popup->closeButton = AddButton(close, NamedSprite("ui/close"), kClose);
  // The root is left inactive so that the popup stays hidden until Display activates it.
  root.SetActive(false);
}

}  // namespace

const eng::Template& RoomsTemplates::TownUnlockPopup() {
  // Constructed on the first call and kept until the program ends, so the returned reference stays
  // valid and later calls give the same template.
  static const eng::Template t("TownUnlockPopup", BuildTownPopup);
  return t;
}

eng::GameObject* RoomsTemplates::BuildGround(eng::Transform* parent) {
  eng::GameObject* ground = eng::GameObject::Create("Ground", parent);
  ground->AddComponent<eng::MeshFilter>()->SetSharedMesh(
      eng::MakePlane(glm::vec2(60.0f), glm::ivec2(1), kGrass));
  // A new material for each ground, so retiling one doesn't touch another.
  auto material = std::make_shared<eng::Material>("Lit");
  material->SetMainTexture("grass");
  // The renderer and its material must be in place before the controller is added, since the
  // controller's Awake fetches the material and warns when it finds none.
  ground->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
  ground->AddComponent<PlaneGrassController>();
  return ground;
}
