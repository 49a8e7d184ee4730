#include "ui/bubbles/virus_path_follower.h"

#include "platform/scene/transform.h"
#include "platform/time/time.h"

void VirusPathFollower::Update() {
  if (!path || !running) return;
  distanceTravelled += speed * eng::Time::DeltaTime() * kSpeedFactor;
  eng::Transform* t = GetTransform();
  t->SetPosition(path->GetPointAtDistance(distanceTravelled, endOfPathMode));
  if (rotationEnable) t->SetRotation(path->GetRotationAtDistance(distanceTravelled, endOfPathMode));
  if (distanceTravelled >= path->Length()) {
    running = false;
    // The callback may destroy this object; nothing of it is touched afterwards.
    if (onPathCompleted) onPathCompleted(this);
  }
}
