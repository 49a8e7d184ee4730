/*
 * Shows the classes of the InspectorRegistry with their live objects and buttons, and runs a
 * pressed button on the chosen object. Refresh rebuilds the list and records in selected_ which
 * object each class heading shows. A press goes through Request, which either calls Run directly
 * or keeps the press in asked_ until Answer, and Run shows the result with the lines logged
 * meanwhile. Presses travel as class and method names and are looked up again at each stage, so a
 * name that is no longer found ends the press quietly. Template builds the fixed parts: the list,
 * the log box and the confirmation box.
 */
#include "ui/debugmenu/inspector_panel.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "ui/order/draw_order.h"
#include "ui/store/screen_build.h"

namespace {

constexpr float kHeadingHeight = 70.0f;
constexpr float kRowHeight = 100.0f;
constexpr float kGap = 10.0f;
// Rows are centred in a list 1040 wide, which leaves 30 free on either side.
constexpr float kRowWidth = 980.0f;
// Limits what Run shows after a press; the latest lines are the ones kept.
constexpr std::size_t kShownLogLines = 10;

// Blue runs at once, orange asks first, and grey cannot be pressed; Refresh makes the choice.
constexpr glm::vec4 kPlainColour{0.25f, 0.55f, 0.9f, 1.0f};
constexpr glm::vec4 kAskingColour{0.9f, 0.55f, 0.2f, 1.0f};
constexpr glm::vec4 kUnavailableColour{0.4f, 0.4f, 0.45f, 1.0f};

// The switch has no default, so a compiler that warns about unhandled values can point out a new
// PressResult; until it has a case here, it reads as an empty text.
const char* ResultText(PressResult r) {
  switch (r) {
    case PressResult::Called:
      return "called";
    case PressResult::UnknownClass:
      return "no such class";
    case PressResult::UnknownButton:
      return "no such button";
    case PressResult::EditorOnly:
      return "offered in the editor only";
    case PressResult::NotConfirmed:
      return "not confirmed, nothing called";
    case PressResult::Failed:
      return "failed";
  }
  return "";
}

// The log lines written while it lives (from any thread).
class LinesWritten {
 public:
  // The sink holds its own share of the state, so a line arriving from another thread while this
  // object is going away still finds a valid mutex and list.
  LinesWritten() : state_(std::make_shared<State>()) {
    sink_ = eng::Log::AddSink([state = state_](const eng::LogEntry& e) {
      std::lock_guard lock(state->mutex);
      state->lines.push_back(e.message);
    });
  }
  ~LinesWritten() { eng::Log::RemoveSink(sink_); }
  // A copy would remove the same sink a second time.
  LinesWritten(const LinesWritten&) = delete;
  LinesWritten& operator=(const LinesWritten&) = delete;
  // Returns a copy made under the lock, because other threads may still be adding lines.
  std::vector<std::string> Lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
  }

 private:
  struct State {
    std::mutex mutex;
    std::vector<std::string> lines;
  };
  std::shared_ptr<State> state_;
  int sink_ = -1;
};

// A row of the list, `height` tall, from the top of the content at `y` (downwards).
eng::RectTransform* Row(eng::Transform* content, const std::string& name, float y, float height) {
  // The caller counts y downwards from the top edge while the interface counts upwards, hence the
  // minus: y = 90 places the row's top 90 below the content's top.
  return eng::UiBuild::Place(name, content, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -y}, {kRowWidth, height});
}

}  // namespace

// Names the row objects of fields and buttons, so that equal method names in two classes still
// give different rows.
std::string InspectorPanel::RowName(const std::string& className, const std::string& methodName) {
  return className + "." + methodName;
}

// The list is built anew at each opening, since objects may have come or gone while the panel was
// closed.
void InspectorPanel::Display() {
  GetGameObject()->SetActive(true);
  Refresh();
}

void InspectorPanel::Close() {
  // A question left open is dropped with its box, so the panel does not reopen on it and a late
  // answer finds nothing to run.
  asked_.reset();
  if (confirmBox) confirmBox->SetActive(false);
  GetGameObject()->SetActive(false);
}

// Gives the first object when nothing was picked yet, but nothing at all when the picked one is
// gone. Falling back to the first there would run the command on an object other than the one the
// heading names; Refresh makes that switch visibly instead.
std::optional<InspectorTarget> InspectorPanel::Selected(const ClassDescription& description) {
  const std::vector<InspectorTarget> targets = InspectorRegistry::Targets(description);
  if (targets.empty()) return std::nullopt;
  auto chosen = selected_.find(description.name);
  if (chosen == selected_.end()) return targets.front();
  for (const InspectorTarget& t : targets)
    if (t.object == chosen->second) return t;
  return std::nullopt;  // the object listed is gone
}

void InspectorPanel::NextTarget(const std::string& className) {
  const ClassDescription* d = InspectorRegistry::Find(className);
  if (!d) return;
  const std::vector<InspectorTarget> targets = InspectorRegistry::Targets(*d);
  if (targets.empty()) return;
  // Stays 0, the first object, when there is no pick or the picked object has gone.
  std::size_t next = 0;
  if (auto chosen = selected_.find(className); chosen != selected_.end()) {
    for (std::size_t i = 0; i < targets.size(); ++i)
      if (targets[i].object == chosen->second) next = (i + 1) % targets.size();
  }
  selected_[className] = targets[next].object;
  Refresh();
}

// Rebuilds the whole list from the registry, with y as the running offset from the top. It changes
// selected_ as well: afterwards each class with live objects has the shown one recorded, and
// Selected relies on that.
void InspectorPanel::Refresh() {
  eng::RectTransform* list = content.Get();
  if (!list) return;
  eng::Transform* t = list->GetTransform();
  for (int i = t->ChildCount() - 1; i >= 0; --i) {
    // Off at once (the rows go at the end of the frame), so the new rows are the only ones shown.
    eng::GameObject* child = t->GetChild(i)->GetGameObject();
    // Rows removed by an earlier refresh in the same frame are still children here and must not be
    // destroyed twice.
    if (child->IsDestroying()) continue;
    child->SetActive(false);
    eng::Destroy(child);
  }

  eng::Ref<InspectorPanel> self(this);
  float y = kGap;
  for (const ClassDescription* d : InspectorRegistry::Classes()) {
    const std::vector<InspectorTarget> targets = InspectorRegistry::Targets(*d);
    // Keep the picked object while it lives; else the first.
    void* shown = targets.empty() ? nullptr : targets.front().object;
    std::string shownName = targets.empty() ? "" : targets.front().name;
    std::size_t shownIndex = 0;
    if (auto chosen = selected_.find(d->name); chosen != selected_.end()) {
      for (std::size_t i = 0; i < targets.size(); ++i) {
        // Objects are compared by address, so two with equal names are still told apart.
        if (targets[i].object != chosen->second) continue;
        shown = targets[i].object;
        shownName = targets[i].name;
        shownIndex = i;
      }
    }
    if (shown) {
      // Recorded even when it is just the default, so that a press goes to the object named in the
      // heading although the registry's order may change later.
      selected_[d->name] = shown;
    } else {
      // Forgets a dead object; once the class has objects again, the first is taken.
      selected_.erase(d->name);
    }

    std::string heading = d->name;
    if (targets.empty()) {
      heading += "   (no object to press on)";
    } else if (targets.size() > 1) {
      // The index counts from 0 and the text from 1: the second of three objects reads "(2 of 3)".
      heading += fmt::format("   on {0} ({1} of {2})", shownName, shownIndex + 1, targets.size());
    } else {
      heading += "   on " + shownName;
    }
    eng::RectTransform* head = Row(t, d->name, y, kHeadingHeight);
    eng::Text* label =
        eng::UiBuild::AddLabel(eng::UiBuild::Stretch("Text", head->GetTransform()), heading, 36,
                               glm::vec4(1.0f, 0.9f, 0.5f, 1.0f), eng::TextAnchor::MiddleLeft);
    label->SetHorizontalOverflow(eng::HorizontalWrapMode::Overflow);
    if (targets.size() > 1) {
      eng::Button* next = ScreenBuild::Button(head->GetTransform(), RowName(d->name, "NextObject"), ">",
                                              {kRowWidth * 0.5f - 60.0f, 0.0f}, {110.0f, kHeadingHeight});
      // Pressing this rebuilds the list and so destroys the button whose listener is running; that
      // works because destruction waits for the end of the frame. The class name is captured by
      // value, so the listener does not lean on the description.
      next->onClick.AddListener([self, name = d->name] {
        if (self) self->NextTarget(name);
      });
    }
    y += kHeadingHeight + kGap;

    // A field with a picker shows what it picks from.
    for (const FieldDescription& f : d->fields) {
      const DisplayOption* options = f.Marker<DisplayOption>();
      // Fields without a picker get no row.
      if (!options) continue;
      std::string line = "  " + f.name + ": one of";
      for (const std::string& o : options->stringOptions) line += " " + o;
      eng::RectTransform* row = Row(t, RowName(d->name, f.name), y, kHeadingHeight);
      eng::UiBuild::AddLabel(eng::UiBuild::Stretch("Text", row->GetTransform()), line, 32, glm::vec4(0.85f),
                             eng::TextAnchor::MiddleLeft);
      y += kHeadingHeight + kGap;
    }

    for (const InspectorButton& b : d->buttons) {
      // A button needs both a mode offered at run time and an object to press on. Otherwise it is
      // still listed, but grey and not interactable, so the reader can see that it exists.
      const bool runnable = IsOfferedAtRunTime(b.attribute.mode) && !targets.empty();
      const glm::vec4 colour = !runnable                             ? kUnavailableColour
                               : AsksBeforeCalling(b.attribute.mode) ? kAskingColour
                                                                     : kPlainColour;
      eng::RectTransform* row = Row(t, RowName(d->name, b.methodName), y, kRowHeight);
      eng::Button* button = eng::UiBuild::AddButton(row, nullptr, colour);
      ScreenBuild::Label(row->GetTransform(), "Text", b.Label(), 40, glm::vec2(0.0f),
                         {kRowWidth, kRowHeight});
      button->SetInteractable(runnable);
      button->onClick.AddListener([self, name = d->name, method = b.methodName] {
        if (self) self->Request(name, method);
      });
      y += kRowHeight + kGap;
    }
  }
  // The content's height is the final offset, which the scroll view needs to know how far it can
  // move. One class with one object, no picker fields and two buttons gives 10 + 80 + 110 + 110 =
  // 310.
  list->SetSizeDelta({list->GetSizeDelta().x, y});
}

void InspectorPanel::Request(const std::string& className, const std::string& methodName) {
  const ClassDescription* d = InspectorRegistry::Find(className);
  const InspectorButton* b = d ? d->FindButton(methodName) : nullptr;
  if (!b) return;
  // A mode not offered at run time skips the question, as there is nothing to confirm; Run still
  // goes to the registry and shows its answer.
  if (!AsksBeforeCalling(b->attribute.mode) || !IsOfferedAtRunTime(b->attribute.mode)) {
    Run(className, methodName, false);
    return;
  }
  // Kept until Answer takes it; a newer request replaces it.
  asked_ = Asked{className, methodName};
  const std::optional<InspectorTarget> target = Selected(*d);
  if (confirmText)
    confirmText->SetText(fmt::format("Run \"{0}\" on {1}?", b->Label(), target ? target->name : d->name));
  if (confirmBox) confirmBox->SetActive(true);
}

void InspectorPanel::Answer(bool yes) {
  // The box goes away on either answer, even when no question is pending.
  if (confirmBox) confirmBox->SetActive(false);
  if (!asked_) return;
  // Taken out and cleared before Run, because the called method may do anything, including opening
  // or closing this panel, and must not meet the old question.
  const Asked asked = std::move(*asked_);
  asked_.reset();
  // A "No" is passed on as well: the registry then gets false from the confirm callback, and the
  // log box can say that nothing was called.
  Run(asked.className, asked.methodName, yes);
}

void InspectorPanel::Run(const std::string& className, const std::string& methodName, bool confirmed) {
  const ClassDescription* d = InspectorRegistry::Find(className);
  const InspectorButton* b = d ? d->FindButton(methodName) : nullptr;
  if (!b) return;
  std::string report;
  const std::optional<InspectorTarget> target = Selected(*d);
  // The target is looked up at the moment of the press, so an object destroyed since the last
  // refresh is reported instead of used.
  if (!target) {
    report = fmt::format("{0}.{1}: the object listed is gone; refresh the list", className, b->Label());
    eng::Log::Warning("{0}", report);
  } else {
    std::vector<std::string> lines;
    PressResult result;
    {
      // The inner block limits the capture to the press itself. Lines from other threads in that
      // time are included, and the list has to be copied before the capture ends.
      LinesWritten written;
      result = InspectorRegistry::PressOn(*target, methodName,
                                          [confirmed](const InspectorButton&) { return confirmed; });
      lines = written.Lines();
    }
    report = fmt::format("{0}.{1} on {2}: {3}", className, b->Label(), target->name, ResultText(result));
    if (lines.empty()) report += "\n(nothing logged)";
    // Compares before subtracting, because the sizes are unsigned and would wrap. With 14 lines it
    // starts at 4 and shows the last 10; with 10 or fewer it starts at 0.
    const std::size_t from = lines.size() > kShownLogLines ? lines.size() - kShownLogLines : 0;
    for (std::size_t i = from; i < lines.size(); ++i) report += "\n" + lines[i];
  }
  if (logText) logText->SetText(report);
}

eng::Template InspectorPanel::Template() {
  return eng::Template("InspectorPanel", [](eng::GameObject& root) {
    ScreenBuild::Panel(root, {0.08f, 0.08f, 0.12f, 1.0f});
    // Above the mini-games' canvases and their popups, so that the panel serves over every scene.
    root.GetComponent<eng::Canvas>()->sortingOrder = DrawOrder::kDeveloper;
    eng::Transform* t = root.GetTransform();
    auto* panel = root.AddComponent<InspectorPanel>();
    ScreenBuild::Label(t, "Title", "INSPECTOR", 64, {0.0f, 880.0f}, {600.0f, 110.0f});
    eng::Button* refresh =
        ScreenBuild::Button(t, "RefreshButton", "Refresh", {-390.0f, 880.0f}, {260.0f, 110.0f});
    refresh->onClick.AddAuthoredListener(eng::EventList<>::Listener(panel, &InspectorPanel::Refresh));
    eng::Button* close = ScreenBuild::Button(t, "CloseButton", "X", {460.0f, 880.0f}, {120.0f, 120.0f},
                                             {0.85f, 0.3f, 0.3f, 1.0f});
    close->onClick.AddAuthoredListener(eng::EventList<>::Listener(panel, &InspectorPanel::Close));

    eng::RectTransform* view = eng::UiBuild::Place("List", t, {0.0f, 130.0f}, {1040.0f, 1380.0f});
    eng::UiBuild::AddImage(view, glm::vec4(1.0f, 1.0f, 1.0f, 0.04f));
    // Clips the rows that scroll beyond the list's frame.
    view->GetGameObject()->AddComponent<eng::RectMask2D>();
    eng::RectTransform* list = eng::CreateUiObject("Content", view->GetTransform());
    // Spans the width of the view and hangs from its top edge with no height of its own; Refresh
    // sets the height, and the content grows downwards.
    list->Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* scroll = view->GetGameObject()->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = eng::ScrollRect::MovementType::Clamped;
    scroll->SetContent(list);
    panel->scroll = scroll;
    panel->content = list;

    eng::RectTransform* logBox = eng::UiBuild::Place("Log", t, {0.0f, -750.0f}, {1040.0f, 340.0f});
    eng::UiBuild::AddImage(logBox, glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
    panel->logText = eng::UiBuild::AddLabel(eng::UiBuild::Stretch("Text", logBox->GetTransform(), 16.0f),
                                            "Press a button: what it logs shows here.", 28, glm::vec4(0.9f),
                                            eng::TextAnchor::UpperLeft);

    // The question before an asking button: over everything of the panel, taps included.
    eng::RectTransform* ask = eng::UiBuild::Stretch("ConfirmBox", t);
    eng::UiBuild::AddImage(ask, glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
    eng::RectTransform* box = eng::UiBuild::Place("Box", ask->GetTransform(), {0.0f, 0.0f}, {860.0f, 420.0f});
    eng::UiBuild::AddImage(box, glm::vec4(0.2f, 0.2f, 0.28f, 1.0f));
    panel->confirmText =
        ScreenBuild::Label(box->GetTransform(), "Question", "", 44, {0.0f, 90.0f}, {800.0f, 180.0f});
    eng::Button* yes = ScreenBuild::Button(box->GetTransform(), "YesButton", "Yes", {-200.0f, -110.0f},
                                           {300.0f, 130.0f}, {0.3f, 0.7f, 0.4f, 1.0f});
    eng::Button* no = ScreenBuild::Button(box->GetTransform(), "NoButton", "No", {200.0f, -110.0f},
                                          {300.0f, 130.0f}, {0.85f, 0.3f, 0.3f, 1.0f});
    // The answers go through lambdas because Answer takes an argument; the checked reference
    // covers a panel that is already gone.
    eng::Ref<InspectorPanel> self(panel);
    yes->onClick.AddAuthoredListener(eng::EventList<>::Listener([self] {
      if (self) self->Answer(true);
    }));
    no->onClick.AddAuthoredListener(eng::EventList<>::Listener([self] {
      if (self) self->Answer(false);
    }));
    ask->GetGameObject()->SetActive(false);
    // The full-size layer is stored, not the inner box, so that hiding it removes the dimming
    // together with the question.
    panel->confirmBox = ask->GetGameObject();
    root.SetActive(false);
  });
}
