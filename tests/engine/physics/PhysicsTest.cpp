/*
 * Drives the physics queries and the fixed step through real objects and colliders. Rays are
 * answered at once by Physics::Raycast; trigger contacts arise when fixed steps run, called
 * directly or through whole frames, and reach the TriggerLog components, which write them to one
 * list in the order they come. The later tests aim at kept data: the shapes of static colliders,
 * the set of colliders and the body a collider belongs to must follow changes made between two
 * calls. Object names matter, since the ray table and the log entries are matched by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

class PhysicsTest : public EngineTest {
 protected:
  // Makes an object with one collider of type C and returns the collider. The numbers below rest
  // on the default shapes, a box of size 1 and a sphere of radius 0.5, so a box at z = 10 has its
  // near face at 9.5.
  template <class C>
  C* Place(const char* name, Vector3 position, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetPosition(position);
    return go->AddComponent<C>();
  }
};

TEST_F(PhysicsTest, RaycastHits) {
  Place<BoxCollider>("near", {0, 0, 10});
  Place<SphereCollider>("far", {0, 0, 20});
  Place<BoxCollider>("other layer", {0, 0, 5}, 8);
  Place<BoxCollider>("trigger", {0, 0, 3})->isTrigger = true;
  Place<SeaCollider>("sea", {0, -50, 0});

  struct Case {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int mask;
    const char* hit;  // null: no hit
    float distance;
  };
  // The trigger at z = 3 would be met at 2.5 and the box on layer 8 at 4.5; a cast that failed to
  // skip them would report those. The last case has no direction to normalise and must simply
  // miss.
  const Case cases[] = {
      {"closest of several, triggers ignored", {0, 0, 0}, {0, 0, 1}, 100, ~(1 << 8), "near", 9.5f},
      {"mask lets the other layer through",
       {0, 0, 0},
       {0, 0, 1},
       100,
       Physics::AllLayers,
       "other layer",
       4.5f},
      {"mask of that layer only", {0, 0, 6}, {0, 0, 1}, 100, 1 << 8, nullptr, 0},
      {"short ray", {0, 0, 0}, {0, 0, 1}, 9, ~(1 << 8), nullptr, 0},
      {"starting inside skips that collider", {0, 0, 10}, {0, 0, 1}, 100, ~(1 << 8), "far", 9.5f},
      {"down to the sea", {100, 0, 0}, {0, -1, 0}, 1000, Physics::DefaultRaycastLayers, "sea", 50},
      {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, Physics::AllLayers, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    const bool got = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
    ASSERT_EQ(got, c.hit != nullptr);
    if (!got) continue;
    EXPECT_EQ(hit.gameObject->name, c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(hit.point, c.origin + c.direction.normalized() * c.distance), 0, 1e-3f);
  }
}

TEST_F(PhysicsTest, ShapesFollowTheirTransforms) {
  BoxCollider* box = Place<BoxCollider>("box", {0, 0, 10});
  box->size = {2, 2, 2};
  box->transform()->SetLocalScale({2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 8, 1e-3f) << "size 2 scaled by 2";

  box->transform()->SetPosition({0, 0, 30});
  // No step and no new frame lies between the move and the ray, so the new place is handed to the
  // queries by hand.
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 28, 1e-3f);

  box->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "inactive colliders are gone";
  box->gameObject()->SetActive(true);
  box->enabled = false;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "disabled colliders are gone";
}

// Records the trigger calls its object receives.
class TriggerLog : public Behaviour {
 public:
  explicit TriggerLog(std::vector<std::string>* log) : log_(log) {}
  void OnTriggerEnter(Collider& other) override { Say("Enter", other); }
  void OnTriggerStay(Collider& other) override { Say("Stay", other); }
  void OnTriggerExit(Collider& other) override { Say("Exit", other); }

 private:
  // An entry reads receiver, event, other: plane:Enter:wall is the plane being told of the wall.
  void Say(const char* what, Collider& other) { log_->push_back(name() + ":" + what + ":" + other.name()); }
  // Not owned. Several logs can share one list, which is what lets a test check the order of calls
  // across objects.
  std::vector<std::string>* log_;
};

TEST_F(PhysicsTest, TriggerEnterStayExit) {
  std::vector<std::string> log;
  // A moving body with a trigger sensor, and a static wall.
  GameObject* plane = GameObject::Create("plane");
  plane->AddComponent<Rigidbody>();
  SphereCollider* sensor = plane->AddComponent<SphereCollider>();
  sensor->isTrigger = true;
  plane->AddComponent<TriggerLog>(&log);
  BoxCollider* wall = Place<BoxCollider>("wall", {0, 0, 10});
  wall->gameObject()->AddComponent<TriggerLog>(&log);

  const auto steps = [&](int n) {
    log.clear();
    for (int i = 0; i < n; ++i) Physics::FixedStep();
  };
  steps(1);
  EXPECT_TRUE(log.empty());

  // The sensor's radius of 0.5 carries it to z = 9.7, past the wall's face at 9.5. The first step
  // enters and the second stays; both objects are told, the one with the body first.
  plane->transform()->SetPosition({0, 0, 9.2f});
  steps(2);
  EXPECT_EQ(log, (std::vector<std::string>{"plane:Enter:wall", "wall:Enter:plane", "plane:Stay:wall",
                                           "wall:Stay:plane"}));

  plane->transform()->SetPosition({0, 0, 0});
  // The first step ends the contact and the second must be silent.
  steps(2);
  EXPECT_EQ(log, (std::vector<std::string>{"plane:Exit:wall", "wall:Exit:plane"}));

  plane->transform()->SetPosition({0, 0, 9.2f});
  steps(1);
  // The enter of the step before is cleared away by the next steps(1). The wall's own log goes
  // inactive with it, so only the plane hears of the exit.
  wall->gameObject()->SetActive(false);
  steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"plane:Exit:wall"}))
      << "a collider that goes away ends the contact";
}

// Three groups stand 100 apart so they cannot touch one another, and each overlaps within itself
// while lacking one condition for a contact: a body, two different owners, a trigger.
TEST_F(PhysicsTest, TriggerPairsNeedABodyAndTwoBodies) {
  std::vector<std::string> log;
  // Two static triggers side by side: no body, no contact.
  Place<SphereCollider>("a", {0, 0, 0})->isTrigger = true;
  Place<SphereCollider>("b", {0, 0, 0.5f})->gameObject()->AddComponent<TriggerLog>(&log);
  // A body whose own parts overlap: same body, no contact.
  GameObject* ship = GameObject::Create("ship");
  ship->transform()->SetPosition({100, 0, 0});
  ship->AddComponent<Rigidbody>();
  ship->AddComponent<TriggerLog>(&log);
  GameObject* part = GameObject::Create("part", ship->transform());
  part->transform()->SetLocalPosition({0, 0, 0});
  part->AddComponent<BoxCollider>()->isTrigger = true;
  ship->AddComponent<BoxCollider>();
  // Non-triggers never touch.
  GameObject* body = GameObject::Create("body");
  body->transform()->SetPosition({200, 0, 0});
  body->AddComponent<Rigidbody>();
  body->AddComponent<BoxCollider>();
  body->AddComponent<TriggerLog>(&log);
  Place<BoxCollider>("rock", {200, 0, 0.5f});

  Physics::FixedStep();
  EXPECT_TRUE(log.empty());

  // A part's contact reaches the body's object too.
  Place<SphereCollider>("buoy", {100, 0, 0.2f})->gameObject()->AddComponent<TriggerLog>(&log);
  Physics::FixedStep();
  // The buoy is no trigger, so of the ship's two colliders the trigger on the part makes the pair.
  // The ship's log hears it through the body, while the buoy is given the part's collider, not the
  // ship's.
  EXPECT_EQ(log, (std::vector<std::string>{"ship:Enter:buoy", "buoy:Enter:part"}));
}

TEST_F(PhysicsTest, FixedStepsOfTheFrameLoopDeliverContacts) {
  std::vector<std::string> log;
  GameObject* plane = GameObject::Create("plane");
  plane->AddComponent<Rigidbody>();
  plane->AddComponent<CapsuleCollider>()->isTrigger = true;
  plane->AddComponent<TriggerLog>(&log);
  GameObject* runway = GameObject::Create("runway");
  runway->tag = "jichang";
  runway->AddComponent<BoxCollider>()->size = {10, 1, 100};
  Frames(3);
  ASSERT_FALSE(log.empty());
  // Just the first entry is checked: how many stays follow depends on how many fixed steps the
  // frames hold.
  EXPECT_EQ(log.front(), "plane:Enter:runway");
}

// Static colliders keep their shapes between steps; every way of changing one still
// reaches the next step and the next frame's rays.
TEST_F(PhysicsTest, KeptStaticShapesFollowEveryChange) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture; whatever they change is passed in.
    void (*change)(BoxCollider& wall, Transform& group, Transform& elsewhere);
  };
  // The wall starts at z = 50. Moved, or with a parent at -49, it comes to 1, where its face at
  // 0.5 just meets the sensor's edge; grown to a depth of 100, it reaches back to 0.
  const Case cases[] = {
      {"its own transform moved",
       [](BoxCollider& w, Transform&, Transform&) {
         w.transform()->SetPosition({0, 0, 1});
       }},
      {"its parent moved",
       [](BoxCollider&, Transform& g, Transform&) {
         g.SetPosition({0, 0, -49});
       }},
      {"its parent turned",
       [](BoxCollider&, Transform& g, Transform&) {
         // Half a turn about z = 25 takes the group from 0 to 50 facing back, so the wall 50 ahead
         // of it lands at 0.
         g.RotateAround({0, 0, 25}, Vector3::up(), 180.0f);
       }},
      {"its box grown",
       [](BoxCollider& w, Transform&, Transform&) {
         w.size = {2, 2, 100};
       }},
      {"moved to another parent",
       [](BoxCollider& w, Transform&, Transform& e) { w.transform()->SetParent(&e, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    GameObject* plane = GameObject::Create("plane");
    plane->AddComponent<Rigidbody>();
    plane->AddComponent<SphereCollider>()->isTrigger = true;
    plane->AddComponent<TriggerLog>(&log);
    Transform* group = GameObject::Create("group")->transform();
    Transform* elsewhere = GameObject::Create("elsewhere")->transform();
    elsewhere->SetPosition({0, 0, -49});
    GameObject* wall = GameObject::Create("wall", group);
    wall->transform()->SetLocalPosition({0, 0, 50});
    BoxCollider* box = wall->AddComponent<BoxCollider>();
    // Several quiet steps come first, so that the change meets a shape already kept from before.
    for (int i = 0; i < 3; ++i) Physics::FixedStep();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 20));

    c.change(*box, *group, *elsewhere);
    Physics::FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"plane:Enter:wall"}));
    Frames(1);
    EXPECT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 20)) << "the next frame's rays";
    // The wall goes with the parent it has by now, group or elsewhere.
    for (GameObject* go : {plane, group->gameObject(), elsewhere->gameObject()}) Object::Destroy(go);
    Frames(1);
  }
}

// Colliders come and go between the queries of one frame (each taken out alone, the last
// entry filling its place): every query sees exactly the colliders there are, static, on
// bodies and the sea alike.
TEST_F(PhysicsTest, QueriesRightAfterCollidersComeAndGo) {
  std::vector<GameObject*> walls;
  for (int i = 0; i < 9; ++i) {
    BoxCollider* box = Place<BoxCollider>("wall", {10.0f * static_cast<float>(i), 0, 5});
    // Odd walls get a body and even ones stay static, so both kinds lose and gain entries below.
    if (i % 2 == 1) box->gameObject()->AddComponent<Rigidbody>();
    walls.push_back(box->gameObject());
  }
  GameObject* sea = Place<SeaCollider>("sea", {0, -50, 0})->gameObject();
  walls.back()->SetActive(false);  // comes later
  std::vector<bool> there = {true, true, true, true, true, true, true, true, false};
  auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    for (size_t i = 0; i < walls.size(); ++i) {
      RaycastHit hit;
      // Walls are 10 apart and 1 wide, so a ray up one column can meet no wall but its own, and a
      // stale entry shows as a wrong answer for that index.
      const bool hits = Physics::Raycast({10.0f * static_cast<float>(i), 0, 0}, {0, 0, 1}, hit, 20);
      EXPECT_EQ(hits && hit.gameObject == walls[i], there[i]) << i;
    }
    EXPECT_EQ(Physics::Raycast({5, 0, 0}, Vector3::down(), 100), sea->activeSelf());
  };
  check("all but the last");
  // Mixes first, last and middle entries, static and on bodies; wall 8 comes for the first time, 0
  // and 4 come back.
  const struct {
    size_t wall;
    bool active;
  } changes[] = {{0, false}, {7, false}, {4, false}, {3, false}, {8, true}, {0, true}, {4, true}, {1, false}};
  for (const auto& change : changes) {
    walls[change.wall]->SetActive(change.active);
    there[change.wall] = change.active;
    check(("wall " + std::to_string(change.wall) + (change.active ? " came" : " went")).c_str());
  }
  sea->SetActive(false);
  check("the sea went");
  sea->SetActive(true);
  Frames(1);
  check("the next frame");
}

// Bodies are looked up once, and again when a body or a parent changes.
TEST_F(PhysicsTest, CachedBodiesFollowNewBodiesAndParents) {
  std::vector<std::string> log;
  GameObject* plane = GameObject::Create("plane");
  plane->AddComponent<Rigidbody>();
  plane->AddComponent<SphereCollider>()->isTrigger = true;
  plane->AddComponent<TriggerLog>(&log);
  GameObject* buoy = GameObject::Create("buoy");
  buoy->transform()->SetPosition({0, 0, 0.5f});
  buoy->AddComponent<SphereCollider>()->isTrigger = true;
  Physics::FixedStep();
  ASSERT_EQ(log, (std::vector<std::string>{"plane:Enter:buoy"}));

  log.clear();
  // Passing true keeps the world position, so the two still overlap; the contact ends purely
  // because both colliders now belong to one body.
  buoy->transform()->SetParent(plane->transform(), true);  // now part of the plane's body
  Physics::FixedStep();
  EXPECT_EQ(log, (std::vector<std::string>{"plane:Exit:buoy"}));

  log.clear();
  buoy->AddComponent<Rigidbody>();  // a body of its own again
  Physics::FixedStep();
  EXPECT_EQ(log, (std::vector<std::string>{"plane:Enter:buoy"}));
}

}  // namespace
}  // namespace engine::testing
