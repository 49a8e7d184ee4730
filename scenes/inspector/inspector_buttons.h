#pragma once
// The developer buttons of the game's classes, registered in one place above every module they
// name (the classes' own modules know nothing of the developer tools). Safe to call more than once;
// the house scene calls it as it is built, so the developer menu and tests find the buttons there.
//
//   InspectorButtons::RegisterAll();
//   InspectorRegistry::Press(*gm, "AddKeyForTest");
namespace InspectorButtons {

void RegisterAll();

}  // namespace InspectorButtons
