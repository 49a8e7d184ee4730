/*
 * Runs one popup from slide-in to destruction. DisplayOptions fills the tiles and starts the
 * slide; a tap goes from the tile's button through OnClicked to onOptionClicked, which the opener
 * sets. HideAndDestroy uses the same Slide with a completion callback that destroys the popup's
 * object.
 */
#include "house/catalog/catalog_options.h"

#include <cstddef>
#include <glm/vec3.hpp>
#include <utility>

#include "house/rows/element_row_host.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

void CatalogOptions::Start() {
  if (onDisplay) onDisplay(true);
}

void CatalogOptions::OnDestroy() {
  if (onDisplay) onDisplay(false);
}

void CatalogOptions::Slide(glm::vec2 from, glm::vec2 to, std::function<void()> onDone) {
  eng::RectTransform* rt = target.Get();
  if (!rt) {
    // Without a panel the callback still runs, at once, so HideAndDestroy destroys the popup even
    // when there is nothing to slide.
    if (onDone) onDone();
    return;
  }
  rt->SetAnchoredPosition(from);
  // The tween reads and writes through this ref, which is tested on each step because the panel
  // may be gone before the tween ends.
  eng::Ref<eng::RectTransform> handle(rt);
  eng::Tweens::To(
      [handle] { return handle ? glm::vec3(handle->GetAnchoredPosition(), 0.0f) : glm::vec3(0.0f); },
      [handle](const glm::vec3& p) {
        if (handle) handle->SetAnchoredPosition(glm::vec2(p));
      },
      glm::vec3(to, 0.0f), animationTime)
      .SetEase(eng::Ease::InOutBack)
      .SetTarget(this)
      .OnComplete(std::move(onDone));
}

void CatalogOptions::DisplayOptions(const std::vector<Element::VersionData>& versionDatas) {
  Slide(hidePos, displayPos, nullptr);
  for (std::size_t i = 0; i < cateLogOptionsItems.size(); ++i) {
    CateLogOptionsItem* item = cateLogOptionsItems[i].Get();
    if (!item) continue;
    // With three tiles and two versions, tiles 0 and 1 are filled and tile 2 is switched off.
    const bool used = i < versionDatas.size();
    item->GetGameObject()->SetActive(used);
    if (!used) continue;
    item->Show(versionDatas[i]);
    if (eng::Button* button = item->button.Get()) {
      // A popup is filled once, but a refill must not leave a tile answering twice.
      button->onClick.RemoveAllListeners();
      const int index = static_cast<int>(i);
      eng::Ref<CatalogOptions> self(this);
      button->onClick.AddListener(eng::Delegate<>([self, index] {
        if (self) self->OnClicked(index);
      }));
    }
  }
}

void CatalogOptions::OnClicked(int index) {
  ElementRowHost::Get().PlayButtonClickedSound();
  if (onOptionClicked) onOptionClicked(index);
}

void CatalogOptions::HideAndDestroy() {
  if (hiding_) return;
  hiding_ = true;
  eng::Ref<eng::GameObject> root(GetGameObject());
  eng::RectTransform* rt = target.Get();
  // Starts from where the panel stands now, not from displayPos.
  Slide(rt ? rt->GetAnchoredPosition() : hidePos, hidePos, [root] {
    if (root) eng::Destroy(root.Get());
  });
}
