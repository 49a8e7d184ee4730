#pragma once
// Small shared operations on numbers, collections and scene objects, and the one stored form of
// every saved list: {"Items":[...]}.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/random.h"

class GameUtility {
 public:
  // The number followed by "%", unscaled: 56 gives "56%".
  static std::string ToPercentage(int number);

  // Destroys every direct child's object; they go at the end of the frame, so all are visited.
  static void DeleteAllChild(eng::Transform* parent);

  // An authoring-time marker; nothing to do while the game runs.
  static void SetDirty(const void*) {}

  // The object's T, added when it has none.
  template <class T>
  static T* GetORAddComponant(eng::GameObject* object) {
    if (T* existing = object->GetComponent<T>()) return existing;
    return object->AddComponent<T>();
  }

  // An item at a uniformly drawn index (engine random); an empty collection is an index error.
  template <class Items>
  static auto& Random(Items& items) {
    if (items.empty()) throw std::out_of_range("GameUtility::Random: the collection is empty");
    return items[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(items.size())))];
  }

  // In place, from the back: for n = size .. 2, swap item n-1 with one drawn from [0, n).
  template <class Items>
  static void Shuffle(Items& items) {
    using std::swap;
    for (int n = static_cast<int>(items.size()); n > 1; --n) {
      int k = eng::Random::Range(0, n);
      swap(items[static_cast<std::size_t>(k)], items[static_cast<std::size_t>(n - 1)]);
    }
  }

  class JSONHelper {
   public:
    template <class T>
    struct Wrapper {
      std::vector<T> Items;
      DW_JSON_FIELDS(Wrapper, Items)
    };

    // {"Items":[...]}, each element as the engine's JSON writes it.
    template <class T>
    static std::string ToJson(const std::vector<T>& items) {
      return eng::Json::ToJson(Wrapper<T>{items});
    }
    template <class T>
    static std::string ToJsonList(const std::vector<T>& items) {
      return ToJson(items);
    }

    // The Items of the text; a text that holds no readable wrapper (an empty text, broken syntax,
    // elements of the wrong shape) throws std::invalid_argument. An object without "Items" is an
    // empty list.
    template <class T>
    static std::vector<T> FromJson(std::string_view text) {
      Wrapper<T> wrapper;
      eng::Json::ReadError error;
      if (!eng::Json::FromJson(text, wrapper, &error)) {
        throw std::invalid_argument("JSONHelper: not a list wrapper (" + error.Text() + ")");
      }
      return std::move(wrapper.Items);
    }
    template <class T>
    static std::vector<T> FromJsonList(std::string_view text) {
      return FromJson<T>(text);
    }
  };
};
