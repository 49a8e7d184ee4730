#include "app/game_scenes.h"

int main(int argc, char** argv) { return eng::RunApp(argc, argv, GameAppSetup()); }
