#pragma once
// The version catalogue popup: a panel of tiles, one per version of an element, that slides in from
// below and out again. It only shows the versions and reports which tile was tapped; what a tap buys is
// decided by CatalogSelection.
//
// Every opening makes a new copy of the template; HideAndDestroy slides the panel out and destroys the
// copy when the slide ends.
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "house/catalog/cate_log_options_item.h"
#include "house/data/element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class CatalogOptions : public eng::Component {
  DW_COMPONENT(CatalogOptions)

 public:
  // Called with true when the popup starts and with false when it is destroyed.
  std::function<void(bool)> onDisplay;
  // Anchored positions of the sliding panel, shown and hidden.
  glm::vec2 displayPos{0.0f, 0.0f};
  glm::vec2 hidePos{0.0f, -1600.0f};
  float animationTime = 0.3f;
  // A tile was tapped, with its position.
  std::function<void(int)> onOptionClicked;
  eng::Ref<eng::Button> closeBtn;
  // The dimmed background, which closes the popup too.
  eng::Ref<eng::Button> tintAsBtn;
  eng::Ref<eng::Text> title;
  eng::Ref<eng::RectTransform> target;
  // In version order.
  std::vector<eng::Ref<CateLogOptionsItem>> cateLogOptionsItems;

  void Start() override;
  void OnDestroy() override;

  // Fills tile i with version i and slides the panel in. Tiles beyond the versions are hidden, so an
  // element with fewer versions than tiles shows only its own.
  void DisplayOptions(const std::vector<Element::VersionData>& versionDatas);
  // The click sound, then onOptionClicked(index).
  void OnClicked(int index);
  // Slides the panel out and destroys the popup at the end; a second call while it slides does nothing.
  void HideAndDestroy();
  bool IsHiding() const { return hiding_; }

 private:
  void Slide(glm::vec2 from, glm::vec2 to, std::function<void()> onDone);

  bool hiding_ = false;
};
