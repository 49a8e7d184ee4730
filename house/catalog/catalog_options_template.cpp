/*
 * Builds the popup's object tree in code and wires each part into the fields that CatalogOptions
 * and CateLogOptionsItem use at run time. Build makes the root, panel, title and close button,
 * then calls BuildTile once per tile. No click listeners, title text or prices are set here; those
 * come when CatalogSelection opens a copy and DisplayOptions fills it.
 */
#include "house/catalog/catalog_options_template.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "house/catalog/catalog_options.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"

namespace {

constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kPanel{0.96f, 0.94f, 0.9f, 1.0f};
constexpr glm::vec4 kTile{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.2f, 0.3f, 1.0f};
constexpr glm::vec4 kAd{0.95f, 0.6f, 0.2f, 1.0f};
constexpr glm::vec4 kOwned{0.3f, 0.75f, 0.35f, 1.0f};
constexpr glm::vec4 kClose{0.72f, 0.2f, 0.2f, 1.0f};

using eng::UiBuild::AddButton;
using eng::UiBuild::AddImage;
using eng::UiBuild::AddLabel;
using eng::UiBuild::NamedSprite;
using eng::UiBuild::Place;

CateLogOptionsItem* BuildTile(eng::Transform* panel, int i) {
  const std::string name = "Tile" + std::to_string(i);
  // Centres fall at x -300, 0 and 300; with tiles 260 wide, 40 units stay free between neighbours.
  eng::RectTransform* tile =
      Place(name.c_str(), panel, glm::vec2(-300.0f + 300.0f * i, -40.0f), glm::vec2(260.0f));
  AddImage(tile, "ui/catalog_tile", kTile);
  auto* item = tile->GetGameObject()->AddComponent<CateLogOptionsItem>();
  item->index = i;
  // The button sits on the tile's own object, so the whole tile is the tap area.
  item->button = tile->GetGameObject()->AddComponent<eng::Button>();
  item->image =
      AddImage(Place("Icon", tile->GetTransform(), glm::vec2(0.0f, 20.0f), glm::vec2(180.0f)), kTile);
  // The icon lies over the tile, so it must let taps through to the button beneath; the badge
  // images below do the same.
  item->image->SetRaycastTarget(false);

  // The diamond with its price, the advertisement badge and the free label share the strip at y
  // -100. They can overlap because CateLogOptionsItem::Show turns on at most one of these groups.
  eng::RectTransform* diamond =
      Place("Diamond", tile->GetTransform(), glm::vec2(-50.0f, -100.0f), glm::vec2(50.0f));
  AddImage(diamond, "ui/diamond", kTile)->SetRaycastTarget(false);
  item->diamondImage = diamond->GetGameObject();
  item->text =
      AddLabel(Place("Price", tile->GetTransform(), glm::vec2(30.0f, -100.0f), glm::vec2(120.0f, 50.0f)), "",
               40, kInk);
  eng::RectTransform* ad =
      Place("Ad", tile->GetTransform(), glm::vec2(0.0f, -100.0f), glm::vec2(90.0f, 50.0f));
  AddImage(ad, "ui/ad_badge", kAd)->SetRaycastTarget(false);
  item->adImage = ad->GetGameObject();
  eng::RectTransform* freeText =
      Place("Free", tile->GetTransform(), glm::vec2(0.0f, -100.0f), glm::vec2(160.0f, 50.0f));
  AddLabel(freeText, "Free", 40, kOwned);
  item->freeText = freeText->GetGameObject();
  item->greenMark = AddImage(Place("Owned", tile->GetTransform(), glm::vec2(90.0f, 90.0f), glm::vec2(60.0f)),
                             "ui/tick", kOwned);
  item->greenMark->SetRaycastTarget(false);
  return item;
}

void Build(eng::GameObject& root) {
  eng::RectTransform* rootRect = eng::RectTransform::Of(&root);
  eng::StretchToParent(rootRect);
  // Added before the panel and tiles, since the steps below store their refs in it.
  auto* options = root.AddComponent<CatalogOptions>();
  AddImage(rootRect, kBackdrop);
  options->tintAsBtn = root.AddComponent<eng::Button>();

  eng::RectTransform* panel = Place("Panel", root.GetTransform(), glm::vec2(0.5f, 0.0f),
                                    glm::vec2(0.5f, 0.0f), glm::vec2(0.0f), glm::vec2(1000.0f, 560.0f));
  AddImage(panel, "ui/popup_panel", kPanel);
  options->target = panel;
  options->displayPos = glm::vec2(0.0f, 0.0f);
  // The panel is 560 tall, so at -700 even its top edge lies at least 140 below the bottom of the
  // screen. A taller panel needs a lower hidePos.
  options->hidePos = glm::vec2(0.0f, -700.0f);
  // Parked out of sight from the start, so the panel does not show before DisplayOptions slides it
  // in.
  panel->SetAnchoredPosition(options->hidePos);

  options->title = AddLabel(
      Place("Title", panel->GetTransform(), glm::vec2(0.0f, 220.0f), glm::vec2(800.0f, 80.0f)), "", 52, kInk);
  eng::RectTransform* close =
      Place("CloseButton", panel->GetTransform(), glm::vec2(440.0f, 220.0f), glm::vec2(90.0f));
  options->closeBtn = AddButton(close, NamedSprite("ui/close"), kClose);

  for (int i = 0; i < CatalogOptionsTemplate::kTileCount; ++i) {
    // Order matters: a tile's place in this list is the version it shows and the number its tap
    // reports.
    options->cateLogOptionsItems.emplace_back(BuildTile(panel->GetTransform(), i));
  }
}

}  // namespace

// The template is made on the first call and the same one is returned afterwards.
const eng::Template& CatalogOptionsTemplate::Get() {
  static const eng::Template t("CatalogOptions", Build);
  return t;
}
