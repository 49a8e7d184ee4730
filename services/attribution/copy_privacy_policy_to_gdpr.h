#pragma once
// An authoring action: copies the privacy-policy links of a text asset (one per line) into the
// consent module of the advertising kit.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/services/ads_kit.h"

class CopyPrivacyPolicyToGDPR : public eng::Component {
  DW_COMPONENT(CopyPrivacyPolicyToGDPR)

 public:
  // The kit whose consent settings receive the links; null: the current kit.
  eng::IAdsKit* gDPRSettings = nullptr;
  // The asset's text.
  std::string textAsset;

  // Splits the text at line breaks, trims each line (a "\r" of CRLF text included) and drops the
  // empty ones; the rest become the privacy links. Returns them.
  std::vector<std::string> UpdatePolicy();
};
