/*
 * Goes straight to scene 1; an engine must already be current.
 */
#include "core/startup/startgame.h"

#include "platform/scene/engine.h"

void Startgame::Start() { eng::Engine::Current()->Scenes().LoadScene(1); }
