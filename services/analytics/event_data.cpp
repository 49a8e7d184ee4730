/*
 * Turns typed parameter values into text and appends new parameters to an event. Each Add overload
 * wraps its value in a shared record of the matching type; the text is made only when StringValue
 * is called, which AnalyticsManager does on delivery.
 */
#include "services/analytics/event_data.h"

#include "platform/json/json_writer.h"

std::string EventData::IntEventParamter::StringValue() const { return std::to_string(Value); }

std::string EventData::LongEventParamter::StringValue() const { return std::to_string(Value); }

// The JSON writer's number text is locale-independent and round-trips; non-finite values come out
// as "NaN", "Infinity" and "-Infinity".
std::string EventData::FloatEventParamter::StringValue() const { return eng::Json::FloatText(Value); }

void EventData::Add(std::string key, std::string val) {
  // Appends without looking for the same key, so duplicates stay in the event until delivery.
  eventParamters.push_back(std::make_shared<StringEventParamter>(std::move(key), std::move(val)));
}
// Null becomes an empty text, since a std::string must not be built from a null pointer.
void EventData::Add(std::string key, const char* val) { Add(std::move(key), std::string(val ? val : "")); }
void EventData::Add(std::string key, std::int32_t val) {
  eventParamters.push_back(std::make_shared<IntEventParamter>(std::move(key), val));
}
void EventData::Add(std::string key, float val) {
  eventParamters.push_back(std::make_shared<FloatEventParamter>(std::move(key), val));
}
void EventData::Add(std::string key, std::int64_t val) {
  eventParamters.push_back(std::make_shared<LongEventParamter>(std::move(key), val));
}
void EventData::Add(std::string key, MyCurrency::Decimal val) {
  eventParamters.push_back(std::make_shared<DecimalEventParamter>(std::move(key), val));
}
