#pragma once
// What the gallery shows, one item per picture: every screen and popup of the house, the house
// and each room empty, half and complete, every chore as it starts and with its reward popup, and
// every wood-shop step. Each item brings a freshly loaded house (its saved game as the item needs
// it) to the state it shows, by opening screens and setting state directly: it is a viewing aid,
// not a proof that a player gets there.
#include <functional>
#include <string>
#include <vector>

class GameSession;

struct GalleryItem {
  std::string id;  // the picture's file name, without ".png"
  std::string group;
  std::string caption;
  // From a freshly loaded house; false when the state could not be reached (logged).
  std::function<bool(GameSession&)> show;
};

std::vector<GalleryItem> GalleryItems();
