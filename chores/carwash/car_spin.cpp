/*
 * Scales the turn by the frame time, so 20 degrees per second gives 1 degree in a 0.05 s frame.
 */
#include "chores/carwash/car_spin.h"

#include "platform/scene/transform.h"
#include "platform/time/time.h"

void CarSpin::Update() {
  GetTransform()->Rotate(glm::vec3(0.0f, degreesPerSecond * eng::Time::DeltaTime(), 0.0f));
}
