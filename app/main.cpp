/*
 * Hands the parsed command line to RunGame and returns its code.
 */
#include "app/game_scenes.h"

int main(int argc, char** argv) { return RunGame(eng::ParseAppOptions(argc, argv)); }
