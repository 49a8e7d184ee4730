/*
 * Builds the store in code and runs its two offers, each of which pays diamonds for a watched
 * advertisement. Template creates the widgets and stores them in the component's fields;
 * DisplayAsDiamonds then shows the screen, reads the current reward from the configuration and
 * binds the clicks. A tap on an offer leaves through HouseActions to the advertisement and comes
 * back in a callback, where the balance is changed. Closing goes through the fade screen if there
 * is one.
 */
#include "ui/store/store_screen.h"

#include <fmt/format.h>

#include "core/data/game_data.h"
#include "platform/scene/game_object.h"
#include "platform/ui/layout_group.h"
#include "services/analytics/analytics_manager_extension.h"
#include "ui/bubbles/house_actions.h"
#include "ui/effects/entrance_animations.h"
#include "ui/popups/popup_extensions.h"
#include "ui/screens/fade_screen.h"
#include "ui/store/screen_build.h"

void StoreScreen::DisplayAsDiamonds() {
  Display();
  if (closeButton) {
    const eng::EventList<>::Listener close(this, &StoreScreen::Close);
    // Taking off the same object and method pair before adding it keeps other listeners on the
    // button, which clearing the list would not.
    closeButton->onClick.RemoveListener(close);
    closeButton->onClick.AddListener(close);
  }
  const int diamonds = HouseActions::Current().Config().storeData.diamondsUsingAd;
  for (DiamondsRvBtn& offer : diamondsRvBtn) DiamondsUsingAd(offer, diamonds);
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void StoreScreen::DiamondsUsingAd(DiamondsRvBtn& offer, int diamondsUsingAd) {
  if (offer.diamondText) offer.diamondText->SetText(fmt::format("+{0}", diamondsUsingAd));
  if (!offer.button) return;
  // Every opening adds a new lambda, so the list is emptied first; otherwise a second opening
  // would make one tap ask for two advertisements.
  offer.button->onClick.RemoveAllListeners();
  offer.button->onClick.AddListener(eng::EventList<>::Listener([diamondsUsingAd] {
    HouseActions::Current().PlayButtonClickedSound();
    // The reward is captured by value and the callback uses neither the screen nor the offer, so
    // the amount paid is the one shown at opening. With a reward of 5, a balance of 12 becomes 17;
    // when nothing is granted the balance stays untouched.
    HouseActions::Current().DisplayAd([diamondsUsingAd](bool granted) {
      if (!granted) {
        PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
        return;
      }
      AnalyticsManagerExtension::TriggerEventForRewardVideo("free_diamonds");
      GameData data;
      data.SetCurrentDiamonds(data.CurrentDiamonds() + static_cast<float>(diamondsUsingAd));
      PopupExtensions::DisplayAutoDestroyPopup(fmt::format("Received {0} free diamonds", diamondsUsingAd));
    });
  }));
}

void StoreScreen::Close() {
  HouseActions::Current().PlayButtonClickedSound();
  if (FadeScreen* fade = BaseScreenManager::GetScreen<FadeScreen>()) {
    fade->FadeInOut<StoreScreen>(false, nullptr, nullptr, 0.2f);
  } else {
    // Without a fade screen the store still closes, only without the transition.
    Hide();
  }
}

eng::Template StoreScreen::Template() {
  return eng::Template("StoreScreen", [](eng::GameObject& root) {
    ScreenBuild::Panel(root, {0.12f, 0.1f, 0.2f, 1.0f});
    eng::Transform* t = root.GetTransform();
    ScreenBuild::Label(t, "Title", "STORE", 84, {0.0f, 800.0f}, {900.0f, 140.0f})
        ->GetGameObject()
        ->AddComponent<AnimateMe>()
        ->animationType = AnimationType::FromTopPosition;

    eng::RectTransform* view = eng::CreateUiObject("Scroll View", t);
    view->SetAnchoredPosition({0.0f, -60.0f});
    view->SetSizeDelta({980.0f, 1400.0f});
    eng::RectTransform* content = eng::CreateUiObject("Content", view->GetGameObject()->GetTransform());
    // The content hangs from the top edge of the view at the view's full width; its 1400 units
    // equal the view's height.
    content->Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 1400.0f});
    auto* layout = content->GetGameObject()->AddComponent<eng::VerticalLayoutGroup>();
    layout->spacing = 40.0f;
    layout->childAlignment = eng::TextAnchor::UpperCenter;
    auto* scroll = view->GetGameObject()->AddComponent<eng::ScrollRect>();
    scroll->SetContent(content);

    auto* screen = root.AddComponent<StoreScreen>();
    screen->scrollRect = scroll;
    // The layout group positions the offers, hence the zero positions. The "+5" is a placeholder
    // that DiamondsUsingAd overwrites at each opening.
    for (int i = 0; i < 2; ++i) {
      eng::Button* b =
          ScreenBuild::Button(content->GetGameObject()->GetTransform(), fmt::format("FreeDiamonds_{0}", i),
                              "", {0.0f, 0.0f}, {900.0f, 260.0f}, ScreenBuild::kButtonGreen);
      ScreenBuild::Label(b->GetTransform(), "Caption", "FREE DIAMONDS", 44, {-150.0f, 0.0f},
                         {500.0f, 120.0f});
      eng::Text* amount =
          ScreenBuild::Label(b->GetTransform(), "DiamondText", "+5", 64, {280.0f, 0.0f}, {260.0f, 120.0f});
      screen->diamondsRvBtn.push_back({b, amount});
    }
    screen->closeButton = ScreenBuild::Button(t, "CloseButton", "X", {440.0f, 860.0f}, {140.0f, 140.0f},
                                              ScreenBuild::kButtonRed);
    root.SetActive(false);
  });
}
