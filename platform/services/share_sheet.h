#pragma once
// The native share sheet.
#include <string>

namespace eng {

class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  virtual void Share(const std::string& title, const std::string& text) = 0;
};

}  // namespace eng
