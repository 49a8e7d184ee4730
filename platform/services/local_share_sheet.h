#pragma once
// The share sheet on the desktop: what would be shared is recorded in "share.jsonl".
#include <string_view>

#include "platform/services/json_lines_sink.h"
#include "platform/services/service_context.h"
#include "platform/services/share_sheet.h"

namespace eng {

class LocalShareSheet : public IShareSheet {
 public:
  static constexpr std::string_view kFileName = "share.jsonl";

  explicit LocalShareSheet(const ServiceContext& context)
      : sink_(context.File(std::string(kFileName)), "share", context.nowText) {}

  void Share(const std::string& title, const std::string& text) override {
    ++count_;
    sink_.Append("share", title, {{"text", text}});
  }
  int ShareCount() const { return count_; }

 private:
  JsonLinesSink sink_;
  int count_ = 0;
};

}  // namespace eng
