#pragma once
// Sets the vertex colours of one part of a furniture model. Black is plain wood and white varnished
// wood to the vertex-colour material; a painted piece uses the colours as they are. The part's own
// copy of its mesh is written, never the template's.
//
// On enable, inside the wood shop, a part starts black, or in the wood colour when the step being
// played paints the piece; elsewhere (a piece shown in the house) it is left as it is until the
// "SetDefaultColorToVertext" message tells it which look to take.
#include <glm/vec4.hpp>
#include <memory>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

class addColor1 : public eng::Component {
  DW_COMPONENT(addColor1)

 public:
  static constexpr const char* kDefaultColorMessage = "SetDefaultColorToVertext";
  static constexpr glm::vec4 kWoodColor{147.0f / 255.0f, 104.0f / 255.0f, 63.0f / 255.0f, 1.0f};

  std::shared_ptr<eng::Mesh> mesh;

  void DoBlack();
  void DoWhite();
  void DoDefault();
  void DoColor(const glm::vec4& color);
  // Black when the piece keeps its wood texture, the wood colour when it is painted.
  void SetDefaultColorToVertext(bool isDefaltTexture);
  // The look a part starts with inside the wood shop (what enabling it applies).
  void StartingColors();

  void Awake() override;
  void OnEnable() override;
};
