#pragma once
// One tile of the version catalogue: the version's icon, and the badge that says what it costs (a
// diamond price, an advertisement, or the owned mark once bought).
#include "house/data/element.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class CateLogOptionsItem : public eng::Component {
  DW_COMPONENT(CateLogOptionsItem)

 public:
  // Authored; nothing reads it (the tile's position in CatalogOptions is what counts).
  int index = 0;
  eng::Ref<eng::Image> image;
  // The diamond price.
  eng::Ref<eng::Text> text;
  eng::Ref<eng::GameObject> diamondImage;
  eng::Ref<eng::GameObject> adImage;
  eng::Ref<eng::GameObject> freeText;
  eng::Ref<eng::Image> greenMark;
  eng::Ref<eng::Button> button;

  // Shows `version`: its icon and the one badge its price kind and ownership call for.
  void Show(const Element::VersionData& version);
};
