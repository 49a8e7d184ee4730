#pragma once
// The list item of an element row, built in code: the object tree with every widget the row uses and the
// add button's "enable" and "disable" states. The coordinator instantiates it once per element under its
// room's list content.
//
//   eng::GameObject* row = eng::Instantiate(ElementRowTemplate::Get(), listContent);
//   auto* item = row->GetComponent<ElementScrollViewItem>();
#include "platform/scene/object_template.h"

namespace ElementRowTemplate {

inline constexpr const char* kName = "ElementRow";
// Row size in canvas units.
inline constexpr float kWidth = 1000.0f;
inline constexpr float kHeight = 220.0f;

// The template (also registered under kName the first time it is asked for).
const eng::Template& Get();

}  // namespace ElementRowTemplate
