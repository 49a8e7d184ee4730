/*
 * Turns a text with one link per line into a list and hands it to the consent settings of the
 * chosen kit.
 */
#include "services/attribution/copy_privacy_policy_to_gdpr.h"

#include <cctype>
#include <string_view>

#include "platform/services/services.h"

std::vector<std::string> CopyPrivacyPolicyToGDPR::UpdatePolicy() {
  std::vector<std::string> links;
  std::string_view rest = textAsset;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // Without a further line break the rest becomes empty, which ends the loop after this last
    // line; a final line needs no "\n".
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
    if (!line.empty()) links.emplace_back(line);
  }
  eng::IAdsKit& kit = gDPRSettings ? *gDPRSettings : eng::Services::Current().Kit();
  // Called even when no link was found, so an empty text passes an empty list.
  kit.SetPrivacyPolicyLinks(links);
  return links;
}
