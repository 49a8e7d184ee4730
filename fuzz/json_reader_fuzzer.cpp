// Any text through the JSON reader: it never crashes, never takes more than linear time, keeps its
// nesting limit, and what it reads writes out to a text that reads back to the same tree.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/json/json.h"
#include "platform/json/json_dynamic.h"
#include "platform/services/service_files.h"

namespace {

struct Probe {
  int amount = 0;
  std::string name;
  std::vector<float> values;
  DW_JSON_FIELDS(Probe, amount, name, values)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::Json::Dynamic tree;
  std::string error;
  const bool read = eng::Json::ParseText(text, tree, &error);
  fuzz::Require(read || !error.empty());
  eng::Json::Document doc;
  fuzz::Require(doc.Parse(text) == read);
  if (read) {
    fuzz::Require(eng::Json::NestingDepth(tree) <= eng::Json::kMaxNesting);
    const std::string written = eng::DumpJson(tree);
    eng::Json::Dynamic again;
    fuzz::Require(eng::Json::ParseText(written, again));
    fuzz::Require(eng::DumpJson(again) == written);
  }
  // Records read from any text: a failed read leaves the caller's record alone.
  const std::optional<Probe> probe = eng::Json::Parse<Probe>(text);
  if (probe) {
    const std::optional<Probe> back = eng::Json::Parse<Probe>(eng::Json::ToJson(*probe));
    fuzz::Require(back && eng::Json::ToJson(*back) == eng::Json::ToJson(*probe));
  }
  return 0;
}
