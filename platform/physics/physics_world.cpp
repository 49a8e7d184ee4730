/*
 * Keeps a Bullet world in line with the scene's colliders and rigidbodies, steps it, and reports
 * contacts and ray hits. Each registered component has an entry; a sync compares entries with
 * their components and rebuilds or moves what differs, colliders before bodies, because a body's
 * compound is made from shapes the collider entries own. A step syncs, simulates, writes poses and
 * velocities back, then compares the touching pairs with those of the step before to choose exit,
 * enter or stay callbacks. Ray casts sync first too, so they see current transforms.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_handlers.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace eng {

namespace {

// Broad-phase groups: static objects only meet bodies; bodies meet everything.
constexpr int kStaticGroup = 1;
// A static object has group 1 and mask 2, a body group 2 and mask 3. Two static objects fail the
// test since 1 & 2 is 0; a static object and a body pass it both ways.
constexpr int kBodyGroup = 2;
// Resolve reads this index before it casts the user pointer, so the two must be set together and
// must agree.
constexpr int kColliderTag = 0;  // btCollisionObject user index: what the user pointer is
constexpr int kBodyTag = 1;

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet takes w last, the glm constructor takes it first, hence the different order in the two
// conversions.
btQuaternion Bt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
glm::quat Glm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
btTransform Pose(const glm::vec3& p, const glm::quat& q) { return btTransform(Bt(q), Bt(p)); }

// How a collider is represented in Bullet. None means not synced yet, or cut loose from a removed
// rigidbody. Static and Kinematic colliders have an object of their own; a DynamicChild is part of
// its rigidbody's compound. A trigger on a dynamic rigidbody is Kinematic, because the no-response
// flag applies to a whole object and not to one child.
enum class Mode { None, Static, Kinematic, DynamicChild };

// A ray-cast callback that filters by layer and trigger per collider (a compound body holds
// several) and keeps the nearest hit, or the nearest hit of every collider.
struct RayHitRecord {
  const void* entry = nullptr;
  // Position along the cast segment: 0 at the origin, 1 at the end point.
  float fraction = 1.0f;
  glm::vec3 normal{0.0f};
  int triangle = -1;
};

struct RayCollector : btCollisionWorld::RayResultCallback {
  // Gives the collider hit (nullptr to skip), its entry and whether it is a triangle mesh.
  using Resolver = std::function<const Collider*(const btCollisionObject*, int, const void**, bool*)>;

  RayCollector(Resolver r, std::uint32_t layerMask, bool triggers, bool every)
      : resolve(std::move(r)), mask(layerMask), hitTriggers(triggers), all(every) {
    // Both groups are let through, and needsCollision accepts each object, because the children of
    // one compound can differ in layer. The choice is made per collider in addSingleResult.
    m_collisionFilterGroup = kStaticGroup | kBodyGroup;
    m_collisionFilterMask = kStaticGroup | kBodyGroup;
    // Bullet drops triangles seen from behind by itself, and tests convex shapes with its GJK cast
    // in place of the default sub-simplex one.
    m_flags =
        btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a triangle mesh this is the triangle, for a compound the index of the child. A plain
    // primitive carries no shape info and gives -1.
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const void* entry = nullptr;
    bool isMesh = false;
    const Collider* c = resolve(r.m_collisionObject, index, &entry, &isMesh);
    // Returning the unchanged fraction rejects the hit without shortening the ray, so objects
    // behind a skipped one are still found.
    if (!c) return m_closestHitFraction;
    const GameObject* go = c->GetGameObject();
    const int layer = go ? go->GetLayer() : 0;
    // With the default mask 0xFFFFFFFB and layer 2, the shifted mask ends in a 0 bit and the hit
    // is skipped. A collider without an object counts as layer 0.
    if (((mask >> layer) & 1u) == 0 || (c->isTrigger && !hitTriggers)) return m_closestHitFraction;
    // A ray that starts inside a solid primitive does not see it from within.
    if (r.m_hitFraction <= 0.0f && !isMesh) return m_closestHitFraction;
    // Bullet may report the normal in the object's own space; it is then turned by the object's
    // rotation.
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const RayHitRecord rec{entry, r.m_hitFraction, glm::normalize(Glm(n)), isMesh ? index : -1};
    // A mesh can report several triangles. If they come at fractions 0.6 and then 0.4, the second
    // replaces the first, so each collider keeps one record. The closest fraction stays as it was,
    // or colliders farther along would be cut off.
    if (all) {
      auto it =
          std::find_if(hits.begin(), hits.end(), [&](const RayHitRecord& h) { return h.entry == entry; });
      if (it == hits.end())
        hits.push_back(rec);
      else if (rec.fraction < it->fraction)
        *it = rec;
      return m_closestHitFraction;  // keep looking
    }
    // Lowering the closest fraction shortens the ray for the objects still to be tested, so the
    // one record left at the end is the nearest.
    if (hits.empty() || r.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      hits.assign(1, rec);
    }
    return m_closestHitFraction;
  }

  Resolver resolve;
  std::uint32_t mask;
  bool hitTriggers;
  bool all;
  std::vector<RayHitRecord> hits;
};

}  // namespace

// ======================================================================== state

struct PhysicsWorld::Impl {
  struct BodyEntry;

  struct ColliderEntry {
    Collider* collider = nullptr;
    Ref<Collider> ref;
    // Given out in the order of Add. Contact keys are built from it, so the order of callbacks
    // does not depend on addresses.
    std::uint64_t seq = 0;
    Mode mode = Mode::None;
    BodyEntry* body = nullptr;
    bool trigger = false;
    ColliderShape desc;
    // Declared so that the object goes first, then the shape, then the triangles it reads.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;  // Static and Kinematic modes
    glm::vec3 pos{0.0f};
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
    // False after a rebuild, so that the pose is written to the new object even if it equals the
    // stored one.
    bool placed = false;
  };

  struct BodyEntry {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;  // while dynamic
    // Same order as the compound's children and as childPoses, since Bullet names a child by its
    // index alone.
    std::vector<ColliderEntry*> children;
    std::vector<btTransform> childPoses;
    // The pose last exchanged with the transform. When the transform differs from it, game code
    // has moved the object.
    glm::vec3 lastPos{0.0f};
    glm::quat lastRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool rebuild = true;
  };

  struct Contact {
    Ref<Collider> a, b;  // a has the lower sequence number
    ColliderEntry* ea = nullptr;
    ColliderEntry* eb = nullptr;
    std::vector<ContactPoint> points;  // normals from b toward a
  };
  using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;  // (seq a, seq b, trigger)

  explicit Impl(PhysicsWorld& owner) : owner(owner) {}
  ~Impl() {
    // The entries are declared after the world and so are freed before it. Their objects have to
    // leave the world here, or it would be left with pointers to freed bodies.
    for (auto& e : colliders)
      if (e->object) world.removeRigidBody(e->object.get());
    for (auto& b : bodies)
      if (b->body) world.removeRigidBody(b->body.get());
  }

  PhysicsWorld& owner;
  // The world is built with pointers to the four members before it, so it has to stay declared
  // after them.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<ColliderEntry>> colliders;  // in the order they were enabled
  std::unordered_map<const Collider*, ColliderEntry*> colliderIndex;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::unordered_map<const Rigidbody*, BodyEntry*> bodyIndex;
  std::uint64_t nextSeq = 1;
  std::map<Key, Contact> contacts;

  BodyEntry* FindBody(const Rigidbody* rb) const {
    auto it = bodyIndex.find(rb);
    return it == bodyIndex.end() ? nullptr : it->second;
  }

  // ------------------------------------------------------------------ shapes

  std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& d,
                                               std::unique_ptr<btTriangleMesh>& triangles,
                                               const Collider* c) {
    triangles.reset();
    switch (d.kind) {
      case ColliderShape::Kind::None:
        return nullptr;
      case ColliderShape::Kind::Box: {
        auto s = std::make_unique<btBoxShape>(Bt(d.halfExtents));
        const float minHalf = std::min({d.halfExtents.x, d.halfExtents.y, d.halfExtents.z});
        // 0.04 is Bullet's usual margin. A box with a smallest half extent below 0.2 gets a fifth
        // of that instead: 0.05 gives 0.01.
        s->setMargin(std::min(0.04f, 0.2f * minHalf));
        return s;
      }
      case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(d.radius);
      case ColliderShape::Kind::Capsule: {
        // Bullet measures a capsule between the centres of its caps. Height 2 with radius 0.5
        // gives 1; a height below the diameter gives 0, which leaves a sphere.
        const float h = std::max(0.0f, d.height - 2.0f * d.radius);
        if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(d.radius, h);
        if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(d.radius, h);
        return std::make_unique<btCapsuleShape>(d.radius, h);
      }
      case ColliderShape::Kind::Mesh: {
        const Mesh& m = *d.mesh;
        const auto& v = m.GetVertices();
        const std::vector<int> t = m.GetTriangles();
        // A mirroring scale turns the faces inside out; swap two corners to keep them outward.
        const bool mirrored = d.meshScale.x * d.meshScale.y * d.meshScale.z < 0.0f;
        triangles = std::make_unique<btTriangleMesh>(true, false);
        // The scale is applied to the corners, so the shape needs none of its own. Triangles go in
        // mesh order, which lets a hit's index name the mesh's triangle; an incomplete last triple
        // is dropped.
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
          const btVector3 a = Bt(v[t[i]] * d.meshScale), b = Bt(v[t[i + 1]] * d.meshScale),
                          cc = Bt(v[t[i + 2]] * d.meshScale);
          if (mirrored)
            triangles->addTriangle(a, cc, b, false);
          else
            triangles->addTriangle(a, b, cc, false);
        }
        return std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true, true);
      }
      case ColliderShape::Kind::ConvexMesh: {
        auto s = std::make_unique<btConvexHullShape>();
        for (const auto& p : d.mesh->GetVertices()) s->addPoint(Bt(p * d.meshScale), false);
        // The points were added without refreshing the bounds, so these are computed once here for
        // the whole hull.
        s->recalcLocalAabb();
        // Bullet adds the margin outside a hull, so zero keeps the surface at the vertices.
        s->setMargin(0.0f);
        (void)c;
        return s;
      }
    }
    return nullptr;
  }

  // ------------------------------------------------------------------ bodies

  void TearDownBody(BodyEntry& b) {
    // The body leaves the world first, then the compound it uses is freed. The child shapes belong
    // to the collider entries and stay alive, so a caller that wants to replace one has to call
    // this before doing so.
    if (b.body) {
      b.rb->velocity_ = Glm(b.body->getLinearVelocity());
      b.rb->angularVelocity_ = Glm(b.body->getAngularVelocity());
      b.rb->velocitySet_ = b.rb->angularVelocitySet_ = true;  // carried into the rebuilt body
      world.removeRigidBody(b.body.get());
      b.body.reset();
    }
    b.compound.reset();
    b.children.clear();
    b.childPoses.clear();
    b.rebuild = true;
  }

  // Places a collider in its rigidbody's space, without scale, which the shape already has. With
  // the body turned 90 degrees about y, a centre offset of (0, 0, 1) in the world becomes (-1, 0,
  // 0) here.
  btTransform ChildPose(const BodyEntry& b, const ColliderEntry& e) const {
    const Transform* bt = b.rb->GetTransform();
    const glm::quat inv = glm::conjugate(bt->GetRotation());
    const glm::vec3 local = inv * (e.collider->GetWorldCenter() - bt->GetPosition());
    return Pose(local, inv * e.collider->GetTransform()->GetRotation());
  }

  void ApplySettings(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    // The lower limit keeps 1 / dt finite when the fixed step is zero.
    const float dt = std::max(Time::FixedDeltaTime(), 1e-4f);
    // Per-step damping v *= 1 / (1 + drag dt), expressed as Bullet's per-second fraction.
    auto damping = [dt](float drag) {
      if (drag <= 0.0f) return 0.0f;
      // Bullet multiplies the velocity by (1 - d)^dt in each step. With drag 1 and dt 0.02, d is 1
      // - (1 / 1.02)^50, about 0.63, and 0.37^0.02 gives back about 0.98, which is 1 / 1.02.
      return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
    };
    body.setDamping(damping(rb.drag), damping(rb.angularDrag));
    const std::uint32_t c = rb.constraints;
    // A factor of 0 keeps forces and impulses from changing the velocity on that axis.
    body.setLinearFactor(btVector3((c & RigidbodyConstraints::kFreezePositionX) ? 0 : 1,
                                   (c & RigidbodyConstraints::kFreezePositionY) ? 0 : 1,
                                   (c & RigidbodyConstraints::kFreezePositionZ) ? 0 : 1));
    body.setAngularFactor(btVector3((c & RigidbodyConstraints::kFreezeRotationX) ? 0 : 1,
                                    (c & RigidbodyConstraints::kFreezeRotationY) ? 0 : 1,
                                    (c & RigidbodyConstraints::kFreezeRotationZ) ? 0 : 1));
    // Bullet hands the world's gravity to bodies without this flag, both when they are added and
    // when the world's gravity changes. The flag therefore has to go with the zero vector, or
    // gravity would come back.
    if (rb.GetUseGravity()) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(Bt(owner.gravity_));
    } else {
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
  }

  void BuildBody(BodyEntry& b, std::vector<ColliderEntry*> children) {
    // Takes down the old body first, which saves its velocities for the new one.
    TearDownBody(b);
    Rigidbody& rb = *b.rb;
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(children.size()));
    for (ColliderEntry* e : children) {
      const btTransform t = ChildPose(b, *e);
      b.compound->addChildShape(t, e->shape.get());
      b.childPoses.push_back(t);
    }
    b.children = std::move(children);
    const float mass = rb.GetMass();
    btVector3 inertia(0.4f * mass, 0.4f * mass, 0.4f * mass);  // a unit ball, for a body with no shape
    if (!b.children.empty()) b.compound->calculateLocalInertia(mass, inertia);
    // There is no motion state; poses are written to and read from the body's world transform
    // directly.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
    b.body = std::make_unique<btRigidBody>(info);
    const Transform* t = rb.GetTransform();
    b.lastPos = t->GetPosition();
    b.lastRot = t->GetRotation();
    b.body->setWorldTransform(Pose(b.lastPos, b.lastRot));
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    // The body never falls asleep, so poses, velocities and forces written from outside work
    // without waking it.
    b.body->setActivationState(DISABLE_DEACTIVATION);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyTag);
    world.addRigidBody(b.body.get(), kBodyGroup, kStaticGroup | kBodyGroup);
    // Comes after addRigidBody, which gives the world's gravity to a new body because its flags
    // are still clear. For a body that does not use gravity, this call takes it away again.
    ApplySettings(b);
    rb.settingsChanged_ = false;
    b.rebuild = false;
  }

  // ------------------------------------------------------------------ sync

  void RemoveObject(ColliderEntry& e) {
    if (e.object) {
      world.removeRigidBody(e.object.get());
      e.object.reset();
    }
  }

  void SyncCollider(ColliderEntry& e) {
    Collider* c = e.collider;
    // A rigidbody that is not registered here counts as none, and the collider becomes Static.
    BodyEntry* be = FindBody(c->GetAttachedRigidbody());
    Mode mode = !be                                       ? Mode::Static
                : (be->rb->IsKinematic() || c->isTrigger) ? Mode::Kinematic
                                                          : Mode::DynamicChild;
    ColliderShape desc = c->Describe(c->GetTransform()->GetLossyScale());
    if (mode == Mode::DynamicChild && desc.kind == ColliderShape::Kind::Mesh) {
      desc.kind = ColliderShape::Kind::ConvexMesh;  // a moving body cannot carry a triangle soup
      // The stored description is already a hull on later syncs, so the warning is not repeated
      // each time.
      if (e.desc.kind != ColliderShape::Kind::ConvexMesh)
        Log::Warning("MeshCollider on \"{0}\": a dynamic rigidbody uses the convex hull of the mesh",
                     c->GetName());
    }
    // These changes need a new shape or object. A new entry has mode None, which differs from each
    // mode chosen above, so its first sync always comes through here.
    if (mode != e.mode || be != e.body || c->isTrigger != e.trigger || !(desc == e.desc) ||
        (!e.shape && desc.kind != ColliderShape::Kind::None)) {
      // Whatever uses the old shape has to go before BuildShape's result replaces it: the
      // collider's own object, or the whole compound body if it was a child.
      RemoveObject(e);
      if (e.mode == Mode::DynamicChild && e.body) TearDownBody(*e.body);  // it holds the old shape
      e.shape = BuildShape(desc, e.triangles, c);
      e.mode = mode;
      e.body = be;
      e.trigger = c->isTrigger;
      e.desc = desc;
      e.placed = false;
      if (mode == Mode::DynamicChild) {
        // The body itself is built in SyncBody, after every collider has its current shape.
        be->rebuild = true;
      } else if (e.shape) {
        // Mass 0 makes the object immovable for the solver. It is moved only by the poses written
        // below.
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, e.shape.get());
        e.object = std::make_unique<btRigidBody>(info);
        int flags = e.object->getCollisionFlags();
        if (mode == Mode::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Contacts of a trigger are still detected, and Step reads them, but they push nothing.
        if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(flags);
        e.object->setUserPointer(&e);
        e.object->setUserIndex(kColliderTag);
        if (mode == Mode::Kinematic) {
          // Bullet skips a pair in which neither object is active, so a sleeping kinematic object
          // would lose its contacts with others at rest.
          e.object->setActivationState(DISABLE_DEACTIVATION);
          world.addRigidBody(e.object.get(), kBodyGroup, kStaticGroup | kBodyGroup);
        } else {
          world.addRigidBody(e.object.get(), kStaticGroup, kBodyGroup);
        }
      }
    }
    // A child of a compound is placed by SyncBody, and a collider without a shape has nothing to
    // place.
    if (!e.object) return;
    const glm::vec3 pos = c->GetWorldCenter();
    const glm::quat rot = c->GetTransform()->GetRotation();
    if (!e.placed || pos != e.pos || rot != e.rot) {
      e.object->setWorldTransform(Pose(pos, rot));
      // Bullet derives a kinematic object's velocity from the distance to this earlier pose.
      // Setting both equal at first keeps the object from seeming to rush in from the world's
      // origin.
      if (!e.placed) e.object->setInterpolationWorldTransform(e.object->getWorldTransform());
      // Rays can be cast between steps and are tested against the broad-phase box first, so the
      // box has to follow at once.
      world.updateSingleAabb(e.object.get());
      e.pos = pos;
      e.rot = rot;
      e.placed = true;
    }
  }

  void SyncBody(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    // A kinematic rigidbody has no Bullet body; its colliders follow their transforms as separate
    // Kinematic objects.
    if (rb.IsKinematic()) {
      if (b.body) TearDownBody(b);
      rb.settingsChanged_ = false;
      return;
    }
    std::vector<ColliderEntry*> children;
    for (auto& e : colliders)
      if (e->body == &b && e->mode == Mode::DynamicChild && e->shape) children.push_back(e.get());
    // The children are gathered in enabling order, so an unchanged set compares equal. A collider
    // that joined or left makes the lists differ and leads to a rebuild.
    if (b.rebuild || !b.body || children != b.children) BuildBody(b, std::move(children));
    // BuildBody clears this flag, so a body built just now is not set up twice.
    if (rb.settingsChanged_) {
      // Mass changes need the inertia again; the rest is cheap.
      btVector3 inertia(0.4f * rb.GetMass(), 0.4f * rb.GetMass(), 0.4f * rb.GetMass());
      if (!b.children.empty()) b.compound->calculateLocalInertia(rb.GetMass(), inertia);
      b.body->setMassProps(rb.GetMass(), inertia);
      b.body->updateInertiaTensor();
      ApplySettings(b);
      rb.settingsChanged_ = false;
    }
    btRigidBody& body = *b.body;
    const Transform* t = rb.GetTransform();
    const glm::vec3 pos = t->GetPosition();
    const glm::quat rot = t->GetRotation();
    if (pos != b.lastPos || rot != b.lastRot) {  // moved by game code since the last step
      // This is a jump, not a motion: the velocity stays as it was, and the interpolation pose
      // moves along.
      body.setWorldTransform(Pose(pos, rot));
      body.setInterpolationWorldTransform(body.getWorldTransform());
      b.lastPos = pos;
      b.lastRot = rot;
      world.updateSingleAabb(&body);
    }
    bool childMoved = false;
    for (std::size_t i = 0; i < b.children.size(); ++i) {
      const btTransform p = ChildPose(b, *b.children[i]);
      if (!(p == b.childPoses[i])) {
        // Passing false puts off the bounds update, which is done once after the loop if a child
        // has moved.
        b.compound->updateChildTransform(static_cast<int>(i), p, false);
        b.childPoses[i] = p;
        childMoved = true;
      }
    }
    if (childMoved) {
      b.compound->recalculateLocalAabb();
      world.updateSingleAabb(&body);
    }
    ApplyPending(b);
  }

  void ApplyPending(BodyEntry& b) {
    // A set velocity replaces the body's, then impulses add to it at once: velocity 2 and impulse
    // 3 on mass 1.5 give 4 on a free axis. Forces wait in Bullet for the next step. All requests
    // are cleared, so a second sync before that step does not apply them twice. The velocities are
    // read back to include the impulses.
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    if (rb.velocitySet_) body.setLinearVelocity(Bt(rb.velocity_));
    if (rb.angularVelocitySet_) body.setAngularVelocity(Bt(rb.angularVelocity_));
    rb.velocitySet_ = rb.angularVelocitySet_ = false;
    if (rb.force_ != glm::vec3(0.0f)) body.applyCentralForce(Bt(rb.force_));
    if (rb.torque_ != glm::vec3(0.0f)) body.applyTorque(Bt(rb.torque_));
    if (rb.impulse_ != glm::vec3(0.0f)) body.applyCentralImpulse(Bt(rb.impulse_));
    if (rb.angularImpulse_ != glm::vec3(0.0f)) body.applyTorqueImpulse(Bt(rb.angularImpulse_));
    rb.force_ = rb.torque_ = rb.impulse_ = rb.angularImpulse_ = glm::vec3(0.0f);
    rb.velocity_ = Glm(body.getLinearVelocity());
    rb.angularVelocity_ = Glm(body.getAngularVelocity());
  }

  void Sync() {
    for (auto& e : colliders) SyncCollider(*e);
    for (auto& b : bodies) SyncBody(*b);
  }

  // ------------------------------------------------------------------ lookups

  ColliderEntry* Resolve(const btCollisionObject* o, int childIndex) const {
    if (!o) return nullptr;
    // An object with the collider tag stands for one collider. For a compound the child index
    // picks the entry; without a valid index the answer is clear only when there is a single
    // child.
    if (o->getUserIndex() == kColliderTag) return static_cast<ColliderEntry*>(o->getUserPointer());
    auto* b = static_cast<BodyEntry*>(o->getUserPointer());
    if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size())) return b->children[childIndex];
    return b->children.size() == 1 ? b->children[0] : nullptr;
  }

  static Rigidbody* BodyOf(const ColliderEntry& e) { return e.body ? e.body->rb : nullptr; }

  // ------------------------------------------------------------------ ray casts

  std::vector<RaycastHit> Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                               std::uint32_t mask, bool hitTriggers, bool all) {
    Sync();
    std::vector<RaycastHit> out;
    const float dirLen = glm::length(direction);
    // The negated comparisons turn away NaN as well as zero and negative values.
    if (!(dirLen > 0.0f) || !(maxDistance > 0.0f) || world.getNumCollisionObjects() == 0) return out;
    const glm::vec3 dir = direction / dirLen;
    // Bullet needs an end point. Going no farther than just past the farthest corner of
    // everything there is keeps the hit fractions (floats) precise for long or endless rays.
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    float farthest = 0.0f;
    // The three bits of k pick low or high per axis: k = 5 gives (hi.x, lo.y, hi.z).
    for (int k = 0; k < 8; ++k) {
      const glm::vec3 corner((k & 1) ? hi.x() : lo.x(), (k & 2) ? hi.y() : lo.y(), (k & 4) ? hi.z() : lo.z());
      farthest = std::max(farthest, glm::length(corner - origin));
    }
    // With an endless ray and the farthest corner 30 away, the segment is 31 long.
    const float len = std::min(maxDistance, farthest + 1.0f);
    RayCollector cb(
        [this](const btCollisionObject* o, int index, const void** entry, bool* isMesh) -> const Collider* {
          // Only a collider with its own object can be a triangle mesh. For a compound the index
          // names a child, so it must not be reported as a triangle.
          ColliderEntry* e = Resolve(o, index);
          if (!e) return nullptr;
          *entry = e;
          *isMesh = e->object && e->desc.kind == ColliderShape::Kind::Mesh;
          return e->collider;
        },
        mask, hitTriggers, all);
    world.rayTest(Bt(origin), Bt(origin + dir * len), cb);
    for (const RayHitRecord& h : cb.hits) {
      const auto* e = static_cast<const ColliderEntry*>(h.entry);
      RaycastHit r;
      r.collider = e->collider;
      r.gameObject = e->collider->GetGameObject();
      r.rigidbody = e->collider->GetAttachedRigidbody();
      r.transform = e->collider->GetTransform();
      // Fractions refer to the shortened segment, not to maxDistance: 0.25 of 31 is 7.75.
      r.distance = h.fraction * len;
      r.point = origin + dir * r.distance;
      r.normal = h.normal;
      r.triangleIndex = h.triangle;
      out.push_back(r);
    }
    // Bullet does not report hits in order of distance, so they are sorted here.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
  }
};

// ======================================================================== the world

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(*this)) {
  impl_->world.setGravity(Bt(gravity_));
  // The hook captures this, so the destructor has to remove it before the world goes away.
  hook_ = engine_.AddPhaseHook(FramePhase::Physics, [this] { Step(Time::FixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() { engine_.RemovePhaseHook(hook_); }

PhysicsWorld* PhysicsWorld::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Service<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::Existing() {
  Engine* e = Engine::Current();
  return e ? e->FindService<PhysicsWorld>() : nullptr;
}

int PhysicsWorld::ObjectCount() const { return impl_->world.getNumCollisionObjects(); }

void PhysicsWorld::Add(Collider* c) {
  // A second Add is ignored. Nothing is built here; mode None makes the next sync create the shape
  // and object.
  if (impl_->colliderIndex.count(c)) return;
  auto e = std::make_unique<Impl::ColliderEntry>();
  e->collider = c;
  e->ref = Ref<Collider>(c);
  e->seq = impl_->nextSeq++;
  impl_->colliderIndex[c] = e.get();
  impl_->colliders.push_back(std::move(e));
}

// Takes the shape's users out of Bullet, then drops the contacts that point to the entry, and
// frees the entry last. Dropping the contacts is also why the collider leaves without an exit
// callback. If it was part of a compound, the body is rebuilt from the remaining children at the
// next sync.
void PhysicsWorld::Remove(Collider* c) {
  auto it = impl_->colliderIndex.find(c);
  if (it == impl_->colliderIndex.end()) return;
  Impl::ColliderEntry* e = it->second;
  impl_->RemoveObject(*e);
  if (e->mode == Mode::DynamicChild && e->body) impl_->TearDownBody(*e->body);
  for (auto k = impl_->contacts.begin(); k != impl_->contacts.end();) {
    if (k->second.ea == e || k->second.eb == e)
      k = impl_->contacts.erase(k);
    else
      ++k;
  }
  impl_->colliderIndex.erase(it);
  auto& list = impl_->colliders;
  list.erase(std::find_if(list.begin(), list.end(), [e](const auto& p) { return p.get() == e; }));
}

void PhysicsWorld::Add(Rigidbody* r) {
  // Colliders that belong to this rigidbody are still Static if they were synced before; the next
  // sync finds the new entry and switches them.
  if (impl_->bodyIndex.count(r)) return;
  auto b = std::make_unique<Impl::BodyEntry>();
  b->rb = r;
  impl_->bodyIndex[r] = b.get();
  impl_->bodies.push_back(std::move(b));
}

void PhysicsWorld::Remove(Rigidbody* r) {
  auto it = impl_->bodyIndex.find(r);
  if (it == impl_->bodyIndex.end()) return;
  Impl::BodyEntry* b = it->second;
  // Writes the last velocities into the component if there is a body, so r must still be alive
  // here.
  impl_->TearDownBody(*b);
  // Its colliders become static (or join another body) at the next sync.
  for (auto& e : impl_->colliders) {
    if (e->body != b) continue;
    impl_->RemoveObject(*e);
    // The pointer must not outlive the entry freed below. Contacts stay, since the colliders are
    // still registered; a pair that no longer counts gets its exit at the next step.
    e->body = nullptr;
    e->mode = Mode::None;
  }
  impl_->bodyIndex.erase(it);
  auto& list = impl_->bodies;
  list.erase(std::find_if(list.begin(), list.end(), [b](const auto& p) { return p.get() == b; }));
}

void PhysicsWorld::SetGravity(const glm::vec3& g) {
  // Kept here as well because ApplySettings reads it for bodies built or changed later.
  gravity_ = g;
  impl_->world.setGravity(Bt(g));
  for (auto& b : impl_->bodies)
    if (b->body && b->rb->GetUseGravity()) b->body->setGravity(Bt(g));
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

// ------------------------------------------------------------------------ stepping

namespace {

// Finds the handlers on the collider's object and on its rigidbody's object and passes each to
// call. Objects and components are held through Ref and looked up again before use, since a
// callback may destroy them. The component list is copied first because a callback may also change
// it.
template <class Handler, class Fn>
void Deliver(const Ref<Collider>& self, Fn&& call) {
  Collider* c = self.Get();
  if (!c || !c->GetGameObject()) return;
  std::vector<Ref<GameObject>> targets{Ref<GameObject>(c->GetGameObject())};
  if (Rigidbody* rb = c->GetAttachedRigidbody(); rb && rb->GetGameObject() != c->GetGameObject())
    targets.emplace_back(rb->GetGameObject());
  for (const Ref<GameObject>& t : targets) {
    GameObject* go = t.Get();
    // Checked when the target's turn comes, so an object deactivated by an earlier handler is
    // passed over.
    if (!go || !go->ActiveInHierarchy()) continue;
    std::vector<Ref<Component>> comps;
    for (const auto& p : go->Components()) comps.emplace_back(p.get());
    for (const Ref<Component>& rc : comps) {
      Component* comp = rc.Get();
      if (!comp) continue;
      // The handler interfaces are not related to Component, so a dynamic_cast across the object's
      // bases is needed to find them.
      auto* h = dynamic_cast<Handler*>(comp);
      if (!h) continue;
      try {
        call(*h);
      } catch (const std::exception& e) {
        Log::Exception(comp->GetTypeName(), e);
      } catch (...) {
        Log::Exception(comp->GetTypeName(), "unknown exception");
      }
    }
  }
}

Collision MakeCollision(Collider* other, const glm::vec3& selfVelocity, std::vector<ContactPoint> points) {
  Collision c;
  c.collider = other;
  c.rigidbody = other->GetAttachedRigidbody();
  c.gameObject = other->GetGameObject();
  c.transform = other->GetTransform();
  // A collider without a rigidbody counts as resting. If this one falls at (0, -3, 0) onto a
  // static floor, the result is (0, 3, 0).
  c.relativeVelocity = (c.rigidbody ? c.rigidbody->GetVelocity() : glm::vec3(0.0f)) - selfVelocity;
  c.contacts = std::move(points);
  return c;
}

}  // namespace

void PhysicsWorld::Step(float seconds) {
  Impl& m = *impl_;
  m.Sync();
  // With 0 as the sub-step limit Bullet takes one step of exactly this length instead of splitting
  // it into fixed pieces. A zero step skips only the simulation; the contacts are still compared
  // and reported.
  if (seconds > 0.0f) m.world.stepSimulation(seconds, 0);

  // Dynamic bodies hand their placement back to their transforms.
  for (auto& b : m.bodies) {
    if (!b->body) continue;
    const btTransform& t = b->body->getWorldTransform();
    Transform* tr = b->rb->GetTransform();
    tr->SetPositionAndRotation(Glm(t.getOrigin()), glm::normalize(Glm(t.getRotation())));
    // Read back from the transform and not from the body, so that a rounding difference between
    // the two does not look like a move by game code at the next sync.
    b->lastPos = tr->GetPosition();
    b->lastRot = tr->GetRotation();
    b->rb->velocity_ = Glm(b->body->getLinearVelocity());
    b->rb->angularVelocity_ = Glm(b->body->getAngularVelocity());
  }

  // Pairs touching now.
  std::map<Impl::Key, Impl::Contact> now;
  const int manifolds = m.dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* man = m.dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < man->getNumContacts(); ++j) {
      const btManifoldPoint& pt = man->getContactPoint(j);
      // Bullet also keeps points for shapes that are close but still apart; a positive distance is
      // such a gap.
      if (pt.getDistance() > 0.0f) continue;
      Impl::ColliderEntry* a = m.Resolve(man->getBody0(), pt.m_index0);
      Impl::ColliderEntry* b = m.Resolve(man->getBody1(), pt.m_index1);
      if (!a || !b || a == b) continue;
      Rigidbody* ra = Impl::BodyOf(*a);
      Rigidbody* rb = Impl::BodyOf(*b);
      if (ra && ra == rb) continue;
      const bool trigger = a->trigger || b->trigger;
      // DynamicChild is the mode of a solid collider on a dynamic rigidbody, so a solid pair needs
      // it on at least one side.
      if (trigger ? !(ra || rb) : !(a->mode == Mode::DynamicChild || b->mode == Mode::DynamicChild)) continue;
      glm::vec3 normal = Glm(pt.m_normalWorldOnB);  // from b toward a
      glm::vec3 point = Glm(pt.getPositionWorldOnB());
      // Bullet may name the two objects in either order. Sorting by sequence number gives one key
      // per pair; after a swap the normal is turned and the point is taken from the other side, so
      // it still lies on b.
      if (a->seq > b->seq) {
        std::swap(a, b);
        normal = -normal;
        point = Glm(pt.getPositionWorldOnA());
      }
      // All points of a pair end up in one record; the first one fills in the two sides.
      Impl::Contact& c = now[{a->seq, b->seq, trigger}];
      if (!c.ea) {
        c.ea = a;
        c.eb = b;
        c.a = a->ref;
        c.b = b->ref;
      }
      c.points.push_back({point, normal, pt.getDistance()});
    }
  }

  struct Event {
    int phase;  // 0 exit, 1 enter, 2 stay
    bool trigger;
    Impl::Contact contact;
  };
  std::vector<Event> events;
  // Trigger is part of the key. If colliders 3 and 7 stay in touch while one becomes a trigger,
  // (3, 7, false) is gone and (3, 7, true) is new, which gives a collision exit and then a trigger
  // enter.
  for (const auto& [key, c] : m.contacts)
    if (!now.count(key)) events.push_back({0, std::get<2>(key), c});
  for (const auto& [key, c] : now) events.push_back({m.contacts.count(key) ? 2 : 1, std::get<2>(key), c});
  // The maps list pairs by sequence number, and the stable sort keeps that order within each
  // phase.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& x, const Event& y) { return x.phase < y.phase; });
  // Replaced before any callback runs, so a collider removed by a callback is erased from the new
  // records. The events are copies, and from here on only their Refs are followed, since ea and eb
  // may point to freed entries.
  m.contacts = std::move(now);

  for (const Event& ev : events) {
    const Ref<Collider> a = ev.contact.a, b = ev.contact.b;
    // If an earlier callback destroyed one of the two, neither side hears of the event.
    if (!a || !b) continue;
    if (ev.trigger) {
      auto run = [&ev](const Ref<Collider>& self, const Ref<Collider>& other) {
        Deliver<ITriggerHandler>(self, [&](ITriggerHandler& h) {
          // Looked up for each handler, as the one before may have destroyed the other collider.
          Collider* o = other.Get();
          if (!o) return;
          if (ev.phase == 0)
            h.OnTriggerExit(o);
          else if (ev.phase == 1)
            h.OnTriggerEnter(o);
          else
            h.OnTriggerStay(o);
        });
      };
      run(a, b);
      run(b, a);
    } else {
      auto run = [&ev](const Ref<Collider>& self, const Ref<Collider>& other, bool flip) {
        Deliver<ICollisionHandler>(self, [&](ICollisionHandler& h) {
          Collider* o = other.Get();
          Collider* s = self.Get();
          if (!o || !s) return;
          // Each handler gets its own copy. The stored normals point toward a, so they are turned
          // for b's handlers, which expect them to point toward b.
          std::vector<ContactPoint> pts = ev.contact.points;
          if (flip)
            for (auto& p : pts) p.normal = -p.normal;
          Rigidbody* srb = s->GetAttachedRigidbody();
          const Collision col = MakeCollision(o, srb ? srb->GetVelocity() : glm::vec3(0.0f), std::move(pts));
          if (ev.phase == 0)
            h.OnCollisionExit(col);
          else if (ev.phase == 1)
            h.OnCollisionEnter(col);
          else
            h.OnCollisionStay(col);
        });
      };
      run(a, b, false);
      run(b, a, true);
    }
  }
}

// ------------------------------------------------------------------------ ray casts

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
  // UseGlobal takes the world's setting; otherwise only Collide includes triggers.
  const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                               ? queriesHitTriggers
                               : triggers == QueryTriggerInteraction::Collide;
  std::vector<RaycastHit> hits = impl_->Cast(origin, direction, maxDistance, layerMask, hitTriggers, false);
  if (hits.empty()) return std::nullopt;
  // In this mode the collector keeps a single record, so the front is the nearest hit.
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
  const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                               ? queriesHitTriggers
                               : triggers == QueryTriggerInteraction::Collide;
  // The last argument asks for one hit per collider instead of the nearest one alone.
  return impl_->Cast(origin, direction, maxDistance, layerMask, hitTriggers, true);
}

}  // namespace eng
