#pragma once
// One analytics event as it waits in the queue: a name and its typed parameters in the order they
// were added. The back ends receive the parameters as texts (StringValue), so every text form here
// is culture-invariant: a float or decimal never picks up a decimal comma.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/currency/decimal.h"

class EventData {
 public:
  class EventParamter {
   public:
    explicit EventParamter(std::string key) : Key(std::move(key)) {}
    virtual ~EventParamter() = default;

    std::string Key;
    // The value as the back ends receive it.
    virtual std::string StringValue() const = 0;
  };

  class IntEventParamter final : public EventParamter {
   public:
    IntEventParamter(std::string key, std::int32_t value) : EventParamter(std::move(key)), Value(value) {}
    std::int32_t Value;
    std::string StringValue() const override;
  };

  class LongEventParamter final : public EventParamter {
   public:
    LongEventParamter(std::string key, std::int64_t value) : EventParamter(std::move(key)), Value(value) {}
    std::int64_t Value;
    std::string StringValue() const override;
  };

  class FloatEventParamter final : public EventParamter {
   public:
    FloatEventParamter(std::string key, float value) : EventParamter(std::move(key)), Value(value) {}
    float Value;
    // The shortest text that reads back to the same float: 0.5f gives "0.5", 2.0f gives "2".
    std::string StringValue() const override;
  };

  class StringEventParamter final : public EventParamter {
   public:
    StringEventParamter(std::string key, std::string value)
        : EventParamter(std::move(key)), Value(std::move(value)) {}
    std::string Value;
    std::string StringValue() const override { return Value; }
  };

  class DecimalEventParamter final : public EventParamter {
   public:
    DecimalEventParamter(std::string key, MyCurrency::Decimal value)
        : EventParamter(std::move(key)), Value(value) {}
    MyCurrency::Decimal Value;
    std::string StringValue() const override { return Value.ToString(); }
  };

  // Parameters are never changed once added, so copies of an event share them.
  using Parameters = std::vector<std::shared_ptr<const EventParamter>>;

  explicit EventData(std::string eventName) : eventName(std::move(eventName)) {}
  EventData(std::string eventName, Parameters eventParamters)
      : eventName(std::move(eventName)), eventParamters(std::move(eventParamters)) {}

  std::string eventName;
  // Empty: a parameterless event.
  Parameters eventParamters;

  // Each appends the matching parameter record.
  void Add(std::string key, std::string val);
  void Add(std::string key, const char* val);
  void Add(std::string key, std::int32_t val);
  void Add(std::string key, float val);
  void Add(std::string key, std::int64_t val);
  void Add(std::string key, MyCurrency::Decimal val);
};
