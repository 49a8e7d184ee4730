#pragma once
// Opens accepted links with xdg-open, started with an argument vector (never a shell). In headless
// runs, or when the settings switch it off, links are only recorded. Every attempt is recorded in
// "links.jsonl"; a refused link is recorded and logged without its text.
#include <string>
#include <string_view>

#include "platform/services/json_lines_sink.h"
#include "platform/services/link_opener.h"
#include "platform/services/service_context.h"
#include "platform/services/service_settings.h"

namespace eng {

class LocalLinkOpener : public ILinkOpener {
 public:
  static constexpr std::string_view kFileName = "links.jsonl";

  LocalLinkOpener(const ServiceContext& context, const LinkSettings& settings);
  bool OpenURL(const std::string& url) override;

  bool OpensExternally() const { return openExternally_; }
  int OpenedCount() const { return opened_; }

 private:
  JsonLinesSink sink_;
  bool openExternally_;
  int opened_ = 0;
};

}  // namespace eng
