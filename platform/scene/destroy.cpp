/*
 * Checks destroy requests from game code and hands them to the engine, which queues, delays or
 * runs them; without a current engine or with a null pointer they do nothing.
 */
#include "platform/scene/destroy.h"

#include "platform/log/log.h"
#include "platform/scene/engine_internal.h"

namespace eng {

void Destroy(GameObject* object) {
  Engine* e = Engine::Current();
  if (!e || !object) return;
  Engine::Internal::QueueDestroy(*e, object);
}

void Destroy(GameObject* object, float delaySeconds) {
  Engine* e = Engine::Current();
  if (!e || !object) return;
  // Zero, or a negative delay such as -1, joins the queue now and so reads as destroying at once;
  // a positive delay leaves the object unmarked until it is due.
  if (delaySeconds <= 0.0f) {
    Destroy(object);
    return;
  }
  Engine::Internal::DelayDestroy(*e, object, delaySeconds);
}

void Destroy(Component* component) {
  Engine* e = Engine::Current();
  if (!e || !component) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("Destroying the Transform of \"{0}\" is not allowed; destroy the object instead",
               component->GetName());
    return;
  }
  Engine::Internal::QueueDestroy(*e, component);
}

void DestroyImmediate(GameObject* object) {
  Engine* e = Engine::Current();
  if (!e || !object) return;
  Engine::Internal::DestroyNow(*e, {object});
}

void KeepAcrossLoads(GameObject* object) {
  if (Engine* e = Engine::Current()) e->Scenes().KeepAcrossLoads(object);
}

}  // namespace eng
