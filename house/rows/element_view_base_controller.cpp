/*
 * Drives one element row: it connects the element's saved values to the row's widgets and carries
 * out purchases. Initialize and PostInit prepare the row, and RegisterUpdate then puts MyUpdate on
 * the host's frame list, where it picks the panel and refreshes texts, price and click handlers. A
 * tap on the add button runs AddElement, which takes the money, raises the income and the made
 * count, updates the saved increase and reports to the host. Widgets are reached through
 * references that may be empty, so the data side keeps working without a view.
 */
#include "house/rows/element_view_base_controller.h"

#include <algorithm>
#include <cctype>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/data/game_data.h"
#include "house/rows/element_cost.h"
#include "house/rows/element_row_host.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"

using MyCurrency::IdleCurrency;

namespace {

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.Get()) o->SetActive(shown);
}

// Switches the object that carries the component, so a button goes together with its caption and
// other children.
template <class C>
void ShowOwner(const eng::Ref<C>& component, bool shown) {
  if (C* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

void SetText(const eng::Ref<eng::Text>& text, std::string value) {
  if (eng::Text* t = text.Get()) t->SetText(std::move(value));
}

// 3 made of 12 gives 0.25. A limit of 0 is treated as 1, which avoids a division by zero.
float Ratio(int made, int maxLimit) {
  return static_cast<float>(made) / static_cast<float>(std::max(1, maxLimit));
}

}  // namespace

ElementViewBaseController::ElementViewBaseController(ElementScrollViewItem* elementScrollViewItem,
                                                     Element* elementData)
    : scrollView(elementScrollViewItem),
      data(elementData),
      update_(this, &ElementViewBaseController::MyUpdate) {}

// The frame list holds a delegate bound to this object, so it must be taken off before the object
// goes away.
ElementViewBaseController::~ElementViewBaseController() {
  if (registered_) RegisterUpdate(false);
}

// ------------------------------------------------------------------ set-up

void ElementViewBaseController::Initialize() {
  if (!data) return;
  // Done before the check for a view, because the income texts multiply this amount.
  data->UnitBoostPerSecondInCurrency = IdleCurrency(data->UnitBoostPerSecond);
  elementID = data->elementID;
  ElementScrollViewItem* item = scrollView.Get();
  if (!item) return;
  if (eng::Image* icon = item->icon.Get()) icon->SetSprite(data->ElementTexture);
  SetText(item->maxNumberOfUnits, std::to_string(data->MaxLimit));

  Show(item->maxedObj, false);
  ShowOwner(item->changeButton, false);
  // Only the goal is set; the bar itself moves there over the next frames.
  item->tempProgress = Ratio(data->CurrentElementsMade(), data->MaxLimit);
  if (data->KeysAwarded < 1) Show(item->keyObj, false);

  // Gives the buttons their handlers before the first refresh. UpdateUI replaces this assumed "can
  // pay" state with the real comparison.
  ChangeAddButtonState(true);

  if (!IsCompleted()) {
    Show(item->maxedObj, false);
    ShowOwner(item->changeButton, false);
    item->SetMaxed(false);
  } else {
    ShowOwner(item->changeButton, data->hasVersion);
    Show(item->maxedObj, !data->hasVersion);
    item->SetMaxed(true);
  }
  DisableGlow();
}

// Looks the required elements up once and keeps them. The list runs parallel to
// data->Requirements, so index i means the same rule in both; an all-max rule or an unknown
// element leaves a nullptr in its place to keep the indexes aligned.
const std::vector<Element*>& ElementViewBaseController::RequirementTargets() const {
  if (!targetsResolved_ && data) {
    targetsResolved_ = true;
    requirementTargets_.clear();
    for (const ElementUnlockRequirement& rule : data->Requirements) {
      requirementTargets_.push_back(rule.allMax ? nullptr : ElementRowHost::Get().GetElement(rule.elementID));
    }
  }
  return requirementTargets_;
}

void ElementViewBaseController::PostInit() {
  if (!data) return;
  // Drops targets found earlier, so the lookup is repeated with the host installed now. Call this
  // once the host can find the other elements, since a failed lookup is kept as well.
  targetsResolved_ = false;
  const std::vector<Element*>& targets = RequirementTargets();
  for (std::size_t i = 0; i < data->Requirements.size(); ++i) {
    ElementUnlockRequirement& rule = data->Requirements[i];
    // A max-unit rule takes its threshold from the target: with a target limit of 50,
    // RequiredUnits becomes 50 and CheckRequirements1 can compare plain numbers.
    if (!rule.allMax && rule.maxUnit && targets[i]) rule.RequiredUnits = targets[i]->MaxLimit;
  }
}

void ElementViewBaseController::OnActive(bool active) {
  if (!active || !data) return;
  ElementScrollViewItem* item = scrollView.Get();
  if (!item) return;
  if (eng::Image* icon = item->icon.Get()) icon->SetSprite(data->ElementTexture);
  SetText(item->elementName, Upper(data->title));
}

void ElementViewBaseController::RegisterUpdate(bool flag) {
  eng::Event<>* list = ElementRowHost::Get().CustomUpdate();
  // Without a list nothing is registered, and clearing the flag spares the destructor a pointless
  // removal.
  if (!list) {
    registered_ = false;
    return;
  }
  // Taken off first, so a room shown twice in a row still refreshes its rows once a frame.
  while (list->Contains(update_)) *list -= update_;
  if (flag) *list += update_;
  registered_ = flag;
}

// ------------------------------------------------------------------ per frame

void ElementViewBaseController::MyUpdate() {
  UpdateUIButtons();
  UpdateUI();
}

void ElementViewBaseController::UpdateUIButtons() {
  ElementScrollViewItem* item = scrollView.Get();
  if (!item || !data) return;
  // The lock is tested first, so a locked element with versions shows its requirement and not the
  // style choice. Each branch sets all three panels, which leaves exactly one visible.
  if (!Unlocked) {
    Show(item->activeParent, false);
    Show(item->disableParent, true);
    Show(item->selectPanel, false);
  } else if (data->hasVersion && !data->versionSelected()) {
    Show(item->activeParent, false);
    Show(item->disableParent, false);
    Show(item->selectPanel, true);
  } else {
    Show(item->activeParent, true);
    Show(item->disableParent, false);
    Show(item->selectPanel, false);
  }
}

void ElementViewBaseController::UpdateUI() {
  if (!data) return;
  const int m = GetMultiplier();
  const IdleCurrency price = GetPrice(m);
  // Repeated on each refresh, so the tap handler follows the balance: a row becomes buyable as
  // soon as the income reaches the price.
  ChangeAddButtonState(GameData().CurrentUnits() >= price);

  ElementScrollViewItem* item = scrollView.Get();
  if (!item) return;
  // Nothing left to buy, or a multiplier of 0, hides the add button.
  ShowOwner(item->addButton, m > 0);
  SetText(item->maxNumberOfUnits, std::to_string(data->MaxLimit));

  const bool complete = IsCompleted();
  if (!complete) {
    // Shows what the next purchase adds: 3 per unit and m = 10 give an amount of 30. A complete
    // row shows the income of all its units instead.
    SetText(item->unitsToAdd, "+" + (data->UnitBoostPerSecondInCurrency * m).ToString() + "/Sec");
    SetText(item->numberOfUnits,
            std::to_string(data->CurrentElementsMade()) + "/" + std::to_string(data->MaxLimit));
  } else {
    Show(item->keyObj, false);
    SetText(item->unitsToAdd, (data->UnitBoostPerSecondInCurrency * data->MaxLimit).ToString() + "/Sec");
    SetText(item->numberOfUnits, std::to_string(data->MaxLimit));
  }
  SetText(item->cost, price.ToString());

  if (!Unlocked) SetText(item->requirementText, RequirementText());

  if (!complete) {
    Show(item->maxedObj, false);
    Show(item->progressObj, true);
    ShowOwner(item->changeButton, false);
    item->SetMaxed(false);
  } else {
    ShowOwner(item->changeButton, data->hasVersion);
    Show(item->maxedObj, true);
    Show(item->progressObj, false);
    item->SetMaxed(true);
  }
}

std::string ElementViewBaseController::RequirementText() const {
  if (!data || data->Requirements.empty()) return {};
  // Only the last requirement is shown, even when an earlier one is still open. If its element was
  // not found, the name made from its identifier stands in for the title.
  const ElementUnlockRequirement& last = data->Requirements.back();
  if (last.allMax) return "ALL MAX";
  const Element* target = RequirementTargets().back();
  return "COMPLETE\n" + Upper(target ? target->title : ToName(last.elementID)) + "\nTO\nUNLOCK";
}

// ------------------------------------------------------------------ rules

void ElementViewBaseController::CheckRequirements1() {
  // Unlocking goes one way: once set, the flag is not tested again here. An element without
  // requirements passes the loop and unlocks at the first call.
  if (Unlocked || !data) return;
  const std::vector<Element*>& targets = RequirementTargets();
  for (std::size_t i = 0; i < data->Requirements.size(); ++i) {
    const ElementUnlockRequirement& rule = data->Requirements[i];
    if (rule.allMax) {
      if (!ElementRowHost::Get().AreOtherElementViewsOfRoomComplete(*this)) return;
    } else if (!targets[i] || targets[i]->CurrentElementsMade() < rule.RequiredUnits) {
      // One unmet rule is enough to stay locked, and a target that was not found counts as unmet.
      return;
    }
  }
  Unlocked = true;
}

int ElementViewBaseController::GetMultiplier() const {
  if (!data) return 0;
  const int left = data->MaxLimit - data->CurrentElementsMade();
  // Caps the chosen quantity at what is left: with a limit of 25, 20 made and a multiplier of 10
  // the result is 5. The outer max keeps it from going negative when more than the limit has been
  // made.
  return std::max(0, std::min(GameData().CurrentMultiplier(), left));
}

IdleCurrency ElementViewBaseController::GetCost(int multiplier) const {
  return ElementCost::LinearPrice(data->DefaultUnitsCost, data->CurrentUnitsBoostCostAdded(), multiplier);
}

IdleCurrency ElementViewBaseController::GetCostExponeatial(int multiplier) const {
  return ElementCost::ExponentialPrice(data->DefaultUnitsCost, data->DefaultUnitsCostMultiplier,
                                       data->CurrentElementsMade(), multiplier);
}

// Both rules read data without a check, so callers must test it first, as UpdateUI and AddElement
// do.
IdleCurrency ElementViewBaseController::GetPrice(int multiplier) const {
  return IsExponentialCost() ? GetCostExponeatial(multiplier) : GetCost(multiplier);
}

// Must run after the made count has been raised. With a unit cost of 100, a multiplier of 0.1, no
// increase yet and a curve value of 0.5, buying one unit gives d = 10 and a new increase of 10 +
// 10 x 0.5 = 15.
void ElementViewBaseController::CalculateCost(int multiplier) {
  const int made = data->CurrentElementsMade();
  // The curve is read at the units made after the purchase, the same for every unit of it.
  const float extra = ElementRowHost::Get().GetExtraCostMultiplier(made, data->MaxLimit);
  data->SetCurrentUnitsBoostCostAdded(
      ElementCost::IncreaseAfterPurchase(data->CurrentUnitsBoostCostAdded(), data->DefaultUnitsCost,
                                         data->DefaultUnitsCostMultiplier, multiplier, extra));
}

bool ElementViewBaseController::IsExponentialCost() {
  const auto& config = ConfigManager<GameConfigSystem::GameConfig>::GetConfig();
  // While no config is loaded, the linear rule applies.
  return config && config->isExponentialCost;
}

// ------------------------------------------------------------------ buttons

void ElementViewBaseController::PlayTapFeedback() {
  IElementRowHost& host = ElementRowHost::Get();
  if (ElementScrollViewItem* item = scrollView.Get()) {
    // The whole row pops: up to 1.1 at once, back to its scale over 0.1 s, exactly restored at the end.
    eng::Transform* t = item->GetTransform();
    // A fixed scale of 1 and not the current one: a second tap during the pop would otherwise take
    // the enlarged scale as the resting one.
    const glm::vec3 rest(1.0f);
    t->SetLocalScale(rest * 1.1f);
    eng::Tweens::ScaleLocal(t, rest, 0.1f).SetEase(eng::Ease::InOutBack).OnComplete([t, rest] {
      t->SetLocalScale(rest);
    });
  }
  host.PlayHaptic();
  host.PlayButtonClickedSound();
}

void ElementViewBaseController::AddElement() {
  if (!data) return;
  PlayTapFeedback();
  const int m = GetMultiplier();
  // A complete element buys nothing; going on would complete it (and pay its keys) a second time.
  if (m <= 0) return;
  // The price is taken before the count and the increase change, since both feed into it.
  const IdleCurrency cost = GetPrice(m);
  GameData gameData;
  // Checked again at the tap, because the handler was chosen at the last refresh and the balance
  // may have dropped since.
  if (gameData.CurrentUnits() < cost) return;
  // The coin burst shows money spent: a tap that buys nothing throws none.
  if (ElementScrollViewItem* item = scrollView.Get())
    ElementRowHost::Get().SpawnCoinParticles(item->coinParticlePos.Get());

  gameData.SetCurrentUnits(gameData.CurrentUnits() - cost);
  gameData.SetCurrentUnitsGeneratedPerSecond(gameData.CurrentUnitsGeneratedPerSecond() +
                                             data->UnitBoostPerSecond * static_cast<float>(m));
  data->SetCurrentElementsMade(data->CurrentElementsMade() + m);

  IElementRowHost& host = ElementRowHost::Get();
  ElementScrollViewItem* item = scrollView.Get();
  if (item && item->addButton) {
    const glm::vec3 at = item->addButton->GetTransform()->GetPosition();
    host.SpawnAddEffect("+" + std::to_string(m), glm::vec3(at.x, at.y, 0.0f));
  }
  // Only the linear rule keeps a saved increase; the exponential one works from the made count. It
  // comes before UpdateUI so that the refreshed row already shows the next price.
  if (!IsExponentialCost()) CalculateCost(m);
  UpdateUI();
  if (IsCompleted()) host.OnElementCompleted(*this);
  // The item is fetched again because the host's completion handler has run since the last fetch.
  if ((item = scrollView.Get())) item->tempProgress = Ratio(data->CurrentElementsMade(), data->MaxLimit);
  host.OnElementMade(*this);
  if (IsCompleted()) {
    DisableGlow();
  } else {
    EnableGlow();
  }
}

void ElementViewBaseController::NoCoinAvailableForAddElement() {
  PlayTapFeedback();
  ElementRowHost::Get().NoCoinAvailableForAddElement(*this);
}

void ElementViewBaseController::ChangeAddButtonState(bool isCoinAvailable) {
  ElementScrollViewItem* item = scrollView.Get();
  if (!item) return;
  eng::Button* add = item->addButton.Get();
  eng::Button* select = item->selectButton.Get();
  eng::Button* change = item->changeButton.Get();
  // This method runs on every refresh, so old handlers have to go first; otherwise they would pile
  // up and one tap would buy several times.
  for (eng::Button* b : {add, select, change}) {
    if (b) b->onClick.RemoveAllListeners();
  }
  // With input disabled the method stops after the removal, so the buttons stay visible but do
  // nothing when tapped.
  if (!data || !data->enableInput) return;

  if (add) {
    add->onClick.AddListener(
        isCoinAvailable ? eng::Delegate<>(this, &ElementViewBaseController::AddElement)
                        : eng::Delegate<>(this, &ElementViewBaseController::NoCoinAvailableForAddElement));
  }
  if (auto* states = item->stateChangeEffectForAddBtn.Get()) {
    states->stateChangeSystemUtility.DoEffect(isCoinAvailable ? kEnableState : kDisableState);
  }
  // Choosing a first style and changing it later take the same path; the host receives the row in
  // both cases.
  const eng::Delegate<> catalog(this, &ElementViewBaseController::OnCatalogSelectBtnClicked);
  if (select) select->onClick.AddListener(catalog);
  if (change) change->onClick.AddListener(catalog);
}

void ElementViewBaseController::OnCatalogSelectBtnClicked() {
  ElementRowHost::Get().OnCatalogSelectBtnClicked(*this);
}

void ElementViewBaseController::SetEnableInput(bool inputEnable) {
  if (!data) return;
  data->enableInput = inputEnable;
  // Refreshing at once attaches or removes the handlers now and not at the next frame.
  UpdateUI();
}

bool ElementViewBaseController::IsCompleted() const {
  // Uses >= so that a saved count above the limit still counts as complete. A row without data is
  // never complete.
  return data && data->CurrentElementsMade() >= data->MaxLimit;
}

void ElementViewBaseController::EnableGlow() {
  if (ElementScrollViewItem* item = scrollView.Get()) ShowOwner(item->glowImage, true);
}

void ElementViewBaseController::DisableGlow() {
  if (ElementScrollViewItem* item = scrollView.Get()) ShowOwner(item->glowImage, false);
}
