#pragma once
// The layout pass over one subtree, as the canvas pass runs it every frame: content size fitters
// first, children before parents (a list's content grows with its rows before the list is
// placed), then layout groups from the top down, each rectangle brought in line with its
// Transform as it is reached. Call Rebuild when code needs the result before the frame's pass
// (a scroll view positioning freshly filled content does).
namespace eng {

class GameObject;

namespace UiLayout {

void FitSubtree(GameObject* root);
// Arranges the layout groups of `root` and below, syncing each rectangle on the way.
void ArrangeSubtree(GameObject* root);
void Rebuild(GameObject* root);

}  // namespace UiLayout
}  // namespace eng
