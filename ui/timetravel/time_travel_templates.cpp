/*
 * Builds the object trees of the time-travel popup, the time-travel result and the welcome-back
 * screen. Each template stretches its root over the parent behind a dim backdrop, adds the
 * component and stores the created widgets in its fields. Labels created without text are left for
 * the component to fill. Every root ends up inactive, so showing a screen means activating it.
 */
#include "ui/timetravel/time_travel_templates.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"
#include "ui/effects/entrance_animations.h"
#include "ui/effects/text_typing_effect.h"
#include "ui/timetravel/time_travel_popup.h"
#include "ui/timetravel/time_travel_screen.h"
#include "ui/timetravel/wellcome_screen.h"

namespace {

constexpr glm::vec4 kPanel{1.0f, 0.96f, 0.88f, 1.0f};
constexpr glm::vec4 kInk{0.15f, 0.1f, 0.05f, 1.0f};
constexpr glm::vec4 kGreen{0.35f, 0.78f, 0.35f, 1.0f};
constexpr glm::vec4 kBlue{0.35f, 0.6f, 0.95f, 1.0f};
constexpr glm::vec4 kGrey{0.85f, 0.85f, 0.85f, 1.0f};

using eng::UiBuild::Place;

// Panels here let taps through unless asked otherwise; buttons and the backdrop take them.
eng::Image* Fill(eng::RectTransform* rect, glm::vec4 color, bool raycast = false) {
  eng::Image* image = eng::UiBuild::AddImage(rect, color);
  // Set explicitly in both cases, so the choice does not depend on what AddImage leaves behind.
  image->SetRaycastTarget(raycast);
  return image;
}

eng::Text* Label(const std::string& name, eng::RectTransform* parent, glm::vec2 position, glm::vec2 size,
                 int fontSize, std::string text = "") {
  return eng::UiBuild::AddLabel(Place(name, parent->GetTransform(), position, size), std::move(text),
                                fontSize, kInk);
}

eng::Button* MakeButton(const std::string& name, eng::RectTransform* parent, glm::vec2 position,
                        glm::vec2 size, glm::vec4 color) {
  return eng::UiBuild::AddButton(Place(name, parent->GetTransform(), position, size), nullptr, color);
}

// Sets up the root shared by the three templates. The backdrop sits on the root itself, so panels
// added later as children are drawn over it.
eng::RectTransform* Root(eng::GameObject& root) {
  eng::RectTransform* rect = eng::RectTransform::Of(&root);
  eng::StretchToParent(rect);
  // The dim backdrop keeps taps from reaching what lies behind.
  Fill(rect, glm::vec4(0.0f, 0.0f, 0.0f, 0.6f), true);
  return rect;
}

// Builds both kinds of row; withPrice chooses between them. The button is the row itself, so the
// whole 900 by 190 area is the tap target. The advertisement row gets a fixed "FREE" label and
// leaves diamondPriceText unset, so code that fills that row must not count on it.
TimeTravelListItem* OfferRow(const std::string& name, eng::RectTransform* parent, glm::vec2 position,
                             bool withPrice) {
  eng::Button* button =
      MakeButton(name, parent, position, glm::vec2(900.0f, 190.0f), withPrice ? kGrey : kGreen);
  eng::RectTransform* rect = eng::RectTransform::Of(button->GetGameObject());
  auto* item = button->GetGameObject()->AddComponent<TimeTravelListItem>();
  item->button = button;
  // Offer rows: seconds left, cash right; the advertisement row the other way round (its field names
  // are swapped in the same way).
  item->timeTravelCashText =
      Label(withPrice ? "Seconds" : "Cash", rect, glm::vec2(-180.0f, 40.0f), glm::vec2(520.0f, 80.0f), 44);
  item->timeTravelSecText =
      Label(withPrice ? "Cash" : "Seconds", rect, glm::vec2(-180.0f, -45.0f), glm::vec2(520.0f, 80.0f), 52);
  if (withPrice) {
    eng::RectTransform* price =
        Place("PriceTag", rect->GetTransform(), glm::vec2(320.0f, 0.0f), glm::vec2(200.0f, 120.0f));
    // The tag's image takes no taps, so it does not block the row's button beneath it.
    Fill(price, kBlue);
    item->diamondPriceText = Label("Price", price, glm::vec2(0.0f), glm::vec2(200.0f, 120.0f), 52);
  } else {
    Label("Watch", rect, glm::vec2(320.0f, 0.0f), glm::vec2(220.0f, 120.0f), 44, "FREE");
  }
  return item;
}

}  // namespace

namespace TimeTravelTemplates {

eng::Template TimeTravelPopup() {
  return eng::Template("TimeTravelPopup", [](eng::GameObject& root) {
    eng::RectTransform* rootRect = Root(root);
    eng::RectTransform* body =
        Place("Body", rootRect->GetTransform(), glm::vec2(0.0f), glm::vec2(980.0f, 1500.0f));
    Fill(body, kPanel);
    // The leading colons are needed: inside this namespace the plain name means the template
    // function, not the component class.
    auto* popup = root.AddComponent<::TimeTravelPopup>();
    Label("Title", body, glm::vec2(0.0f, 640.0f), glm::vec2(900.0f, 140.0f), 72, "Time Travel")
        ->GetGameObject()
        ->AddComponent<AnimateMe>()
        ->animationType = AnimationType::FromTopPosition;
    // The order of the list is the order of the offers, because the popup matches row i with offer
    // i. The centres lie at 440, 220, 0 and -220; at a height of 190 this leaves gaps of 30. The
    // advertisement row at -460 follows after a gap of 50.
    for (int i = 0; i < 4; ++i) {
      popup->timeTravelListItems.emplace_back(
          OfferRow("Offer" + std::to_string(i), body, glm::vec2(0.0f, 440.0f - 220.0f * i), true));
    }
    popup->timeTravelUsingAd = OfferRow("AdOffer", body, glm::vec2(0.0f, -460.0f), false);
    eng::Button* close =
        MakeButton("Close", body, glm::vec2(0.0f, -650.0f), glm::vec2(400.0f, 120.0f), kGrey);
    Label("Text", eng::RectTransform::Of(close->GetGameObject()), glm::vec2(0.0f), glm::vec2(400.0f, 120.0f),
          48, "Close");
    popup->closeBtn = close;
    // The rows, the advertisement row and the close button must be in their fields when the popup
    // is first activated, because it fills itself only then.
    root.SetActive(false);
  });
}

eng::Template TimeTravelScreen() {
  return eng::Template("TimeTravelScreen", [](eng::GameObject& root) {
    eng::RectTransform* rootRect = Root(root);
    auto* screen = root.AddComponent<::TimeTravelScreen>();

    eng::RectTransform* panel1 =
        Place("Panel1", rootRect->GetTransform(), glm::vec2(0.0f), glm::vec2(960.0f, 800.0f));
    Fill(panel1, kPanel);
    screen->panel1 = panel1->GetGameObject();
    // Stays empty here; Display writes the title each time the screen is shown.
    screen->timeTravelAnimationText =
        Label("Title", panel1, glm::vec2(0.0f, 250.0f), glm::vec2(880.0f, 140.0f), 72);
    screen->remainingTime = Label("Clock", panel1, glm::vec2(0.0f, 50.0f), glm::vec2(880.0f, 160.0f), 110);
    eng::RectTransform* track =
        Place("Slider", panel1->GetTransform(), glm::vec2(0.0f, -200.0f), glm::vec2(800.0f, 60.0f));
    Fill(track, kGrey);
    eng::RectTransform* fill = eng::UiBuild::Stretch("Fill", track->GetTransform());
    Fill(fill, kGreen);
    // The slider sits on the grey track and drives the green child as its fill. Its range of 0 to
    // 1 matches the progress value Clock writes, and it is not interactable, so the player cannot
    // drag it while the clock runs.
    auto* slider = track->GetGameObject()->AddComponent<eng::Slider>();
    slider->SetRange(0.0f, 1.0f);
    slider->SetFillRect(fill);
    slider->SetInteractable(false);
    screen->slider = slider;

    eng::RectTransform* panel2 =
        Place("Panel2", rootRect->GetTransform(), glm::vec2(0.0f), glm::vec2(960.0f, 900.0f));
    Fill(panel2, kPanel);
    screen->panel2 = panel2->GetGameObject();
    screen->timeTravelTime = Label("Time", panel2, glm::vec2(0.0f, 280.0f), glm::vec2(880.0f, 140.0f), 90);
    screen->timeTravelCoinText = Label("Coin", panel2, glm::vec2(0.0f, 40.0f), glm::vec2(880.0f, 260.0f), 80);
    eng::Button* ok = MakeButton("Ok", panel2, glm::vec2(0.0f, -300.0f), glm::vec2(480.0f, 160.0f), kGreen);
    Label("Text", eng::RectTransform::Of(ok->GetGameObject()), glm::vec2(0.0f), glm::vec2(480.0f, 160.0f), 56,
          "OK");
    screen->onBtn = ok;
    // The two panels overlap at the centre, so only one may show at a time. Clock sets both again
    // at the start of each run, which also covers a second display.
    panel2->GetGameObject()->SetActive(false);
    root.SetActive(false);
  });
}

eng::Template WellcomeScreen() {
  return eng::Template("WellcomeScreen", [](eng::GameObject& root) {
    eng::RectTransform* rootRect = Root(root);
    auto* screen = root.AddComponent<::WellcomeScreen>();
    eng::RectTransform* body =
        Place("Body", rootRect->GetTransform(), glm::vec2(0.0f), glm::vec2(980.0f, 1600.0f));
    Fill(body, kPanel);
    Label("Title", body, glm::vec2(0.0f, 690.0f), glm::vec2(900.0f, 120.0f), 72, "Welcome back!")
        ->GetGameObject()
        ->AddComponent<TextTypingEffect>();
    screen->aweText = Label("AwayTime", body, glm::vec2(0.0f, 560.0f), glm::vec2(900.0f, 100.0f), 64);
    screen->earnedCoin = Label("Earned", body, glm::vec2(0.0f, 430.0f), glm::vec2(900.0f, 130.0f), 96);
    auto* earnedPop = screen->earnedCoin->GetGameObject()->AddComponent<AnimateMe>();
    earnedPop->animationType = AnimationType::Scale;
    earnedPop->IsBounceEffect = true;

    // A fan of seven labels around the pivot, laid out by the pointer's segment angles: the pointer at
    // z = 0 points right, at 93 straight up and a little past; segment i is at the middle of its range.
    // The fan fits between the earned amount above and the offered amount below.
    eng::RectTransform* wheel =
        Place("Wheel", body->GetTransform(), glm::vec2(-210.0f, -200.0f), glm::vec2(20.0f, 20.0f));
    // Degrees, counted anticlockwise from the right, so segment 0 is at the top and segment 6 at
    // the right. Keep the order: progressMultiplier is filled by segment index.
    const float middles[7] = {90.15f, 80.52f, 66.37f, 46.51f, 26.6f, 12.39f, 2.8f};
    for (int i = 0; i < 7; ++i) {
      const float radians = glm::radians(middles[i]);
      // Puts each label's centre on a circle of radius 420. Segment 0 at 90.15 degrees lands near
      // (-1, 420) and segment 6 at 2.8 degrees near (419, 21). With the wheel at y -200, the
      // labels reach from about -214 to 255 in the body, between the offered amount's top at -275
      // and the earned amount's bottom at 365.
      const glm::vec2 at(std::cos(radians) * 420.0f, std::sin(radians) * 420.0f);
      screen->progressMultiplier.emplace_back(
          Label("Segment" + std::to_string(i), wheel, at, glm::vec2(140.0f, 70.0f), 44));
    }
    // An empty object at the wheel's centre that serves as the turning point. The needle is its
    // child, 350 long and centred at 175, so one end lies on the pivot and turning the pointer
    // swings the other end around. That end stops at 350, where the 140 wide label on the right
    // begins.
    eng::RectTransform* pointer = Place("Pointer", wheel->GetTransform(), glm::vec2(0.0f), glm::vec2(0.0f));
    eng::RectTransform* needle =
        Place("Needle", pointer->GetTransform(), glm::vec2(175.0f, 0.0f), glm::vec2(350.0f, 16.0f));
    Fill(needle, glm::vec4(0.85f, 0.2f, 0.2f, 1.0f));
    screen->pointer = pointer->GetTransform();

    screen->adMulFinalValue = Label("AdValue", body, glm::vec2(0.0f, -330.0f), glm::vec2(900.0f, 110.0f), 72);
    eng::Button* rv = MakeButton("Rv", body, glm::vec2(0.0f, -470.0f), glm::vec2(700.0f, 150.0f), kGreen);
    Label("Text", eng::RectTransform::Of(rv->GetGameObject()), glm::vec2(0.0f), glm::vec2(700.0f, 150.0f), 52,
          "WATCH AD");
    screen->rvBtn = rv;
    // Shares the bottom line with the collect button: centres at -230 and 230 with a width of 420
    // leave a gap of 40 between them.
    eng::Button* diamond =
        MakeButton("Diamond", body, glm::vec2(-230.0f, -650.0f), glm::vec2(420.0f, 140.0f), kBlue);
    eng::RectTransform* diamondRect = eng::RectTransform::Of(diamond->GetGameObject());
    // These two labels are stored in no field; from the component they can be reached only as
    // children of the button, so their names and lower case matter to a lookup by name.
    Label("value", diamondRect, glm::vec2(-130.0f, 0.0f), glm::vec2(140.0f, 120.0f), 48);
    Label("text", diamondRect, glm::vec2(70.0f, 0.0f), glm::vec2(260.0f, 120.0f), 44);
    screen->diamondBtn = diamond;
    eng::Button* collect =
        MakeButton("Collect", body, glm::vec2(230.0f, -650.0f), glm::vec2(420.0f, 140.0f), kGrey);
    Label("Text", eng::RectTransform::Of(collect->GetGameObject()), glm::vec2(0.0f),
          glm::vec2(420.0f, 140.0f), 48, "COLLECT");
    // Collecting and closing are the same button here; the template adds no separate close button.
    screen->closeBtn = collect;
    root.SetActive(false);
  });
}

}  // namespace TimeTravelTemplates
