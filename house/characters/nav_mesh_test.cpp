/*
 * Sends the referenced agent to this object's x and z, or does nothing without an agent.
 */
#include "house/characters/nav_mesh_test.h"

#include "platform/scene/transform.h"

void NavMeshTest::FollowMe() {
  WaypointAgent* agent = navMeshAgent.Get();
  if (!agent) return;
  const glm::vec3 me = GetTransform()->GetPosition();
  agent->SetDestination(glm::vec3(me.x, agent->GetTransform()->GetPosition().y, me.z));
}
