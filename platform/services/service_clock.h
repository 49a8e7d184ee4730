#pragma once
// The local date and time as the service records write it: "2024-05-01T13:45:09.120".
#include <string>

namespace eng {

std::string LocalTimeText();

}  // namespace eng
