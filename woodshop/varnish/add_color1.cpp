/*
 * Fills a part's mesh with one flat colour, picked from the current run on enable, by a message
 * argument, or asked for directly.
 */
#include "woodshop/varnish/add_color1.h"

#include <any>
#include <vector>

#include "platform/render/mesh_filter.h"
#include "woodshop/host/game_abstract_handler.h"

void addColor1::Awake() {
  RegisterMessage(kDefaultColorMessage, [this](const std::any& argument) {
    // An argument that is missing or not a bool gives a null pointer and counts as true, which
    // means black.
    const bool* flag = std::any_cast<bool>(&argument);
    SetDefaultColorToVertext(flag ? *flag : true);
  });
}

void addColor1::OnEnable() { StartingColors(); }

void addColor1::StartingColors() {
  GameAbstractHandler* host = GameAbstractHandler::instance.Get();
  if (!host) return;
  const BaseGameManager* run = host->basegame.get();
  // A null run falls to black, the same as a varnish step that keeps the wood texture.
  if (run && run->gameType() == GameType::Varnish && !run->level.isDefaltTexture)
    DoDefault();
  else
    DoBlack();
}

void addColor1::DoBlack() { DoColor({0.0f, 0.0f, 0.0f, 1.0f}); }
void addColor1::DoWhite() { DoColor({1.0f, 1.0f, 1.0f, 1.0f}); }
void addColor1::DoDefault() { DoColor(kWoodColor); }

void addColor1::DoColor(const glm::vec4& color) {
  auto* filter = GetComponent<eng::MeshFilter>();
  if (!filter || !filter->GetSharedMesh()) return;
  mesh = filter->GetMesh();
  mesh->SetColors(std::vector<glm::vec4>(static_cast<std::size_t>(mesh->VertexCount()), color));
}

void addColor1::SetDefaultColorToVertext(bool isDefaltTexture) {
  if (isDefaltTexture)
    DoBlack();
  else
    DoDefault();
}
