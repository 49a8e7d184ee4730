/*
 * Words the error for a JSON value of the wrong kind, pairing what the reader wanted with what it
 * found.
 */
#include "platform/json/json.h"

namespace eng::Json::detail {

namespace {
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Missing:
      return "nothing";
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return "a boolean";
    case Kind::Integer:
      return "an integer";
    case Kind::Float:
      return "a number with a fraction or exponent";
    case Kind::String:
      return "a string";
    case Kind::Array:
      return "an array";
    case Kind::Object:
      return "an object";
  }
  return "an unknown value";
}
}  // namespace

// Returns false so that readers can end with `|| Fail(...)`. The path starts empty because callers
// prepend keys and indices on the way out.
bool Fail(ReadError* e, ValueRef v, const char* expected) {
  if (e) {
    e->path.clear();
    e->message = std::string("expected ") + expected + ", found " + KindName(v.GetKind());
  }
  return false;
}

}  // namespace eng::Json::detail
