/*
 * Builds each island group with its bases on their mounts, lets one frame run, then casts a ray
 * straight down at each building and compares the ground it hits with the building's own height.
 * The box colliders are collected first and then switched off, so the list still leads to the
 * buildings while the rays pass through them. Each group gets its own engine, so nothing from one
 * group lies under the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatTemplates.h"
#include "combat/JDController.h"
#include "combat/islandcon.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

using engine::GameObject;
using engine::Vector3;

struct Group {
  const char* island;
  std::vector<const char*> big, small;  // bases under each mount
  bool objs;                            // the big island's houses
};

// Every building of every island group with every base it can carry stands on its island: land
// under it (not the sea) and its floor at the ground.
TEST(Grounding, EveryBuildingStandsOnItsIsland) {
  const Group groups[] = {
      {"Island/qundao_single", {"JD/AI_JD_1", "JD/AI_JD_2", "JD/Fri_JD_1", "JD/Fri_JD_2"}, {}, false},
      {"Island/bigisland_single", {"JD/AI_JD_1", "JD/AI_JD_2", "JD/Fri_JD_1", "JD/Fri_JD_2"}, {}, true},
      {"Island/island_double",
       {"JD/AI_JD_1", "JD/AI_JD_2", "JD/Fri_JD_1", "JD/Fri_JD_2"},
       {"JD/AI_JD_3", "JD/AI_JD_4"},
       true},
  };
  for (const Group& g : groups) {
    engine::Engine::Init(1);
    CombatTemplates::Register();
    GameObject* root = engine::Instantiate(engine::Resources::Load(g.island));
    ASSERT_NE(root, nullptr) << g.island;
    islandcon* con = root->GetComponent<islandcon>();
    std::vector<GameObject*> placed;
    auto place = [&](const char* path, engine::Transform* mount) {
      GameObject* go = engine::Instantiate(engine::Resources::Load(path), mount);
      if (JDController* jd = go->GetComponent<JDController>()) jd->setpos();
    };
    // All bases of a mount are put on it together. An empty list leaves its mount untouched, so a
    // group without small bases does not read the small mount.
    for (const char* b : g.big) place(b, con->big.get());
    for (const char* b : g.small) place(b, con->small.get());
    if (g.objs) place("Island/bigisland_objs", con->big.get());
    engine::Engine::RunFrame(1.0f / 60.0f);
    std::vector<engine::BoxCollider*> boxes;
    GameObject::FindObjectsOfType(boxes);
    // Only the islands' ground is left for the rays to hit.
    for (engine::BoxCollider* box : boxes) box->enabled = false;
    int buildings = 0;
    for (engine::BoxCollider* box : boxes) {
      GameObject* b = box->gameObject();
      if (b->tag != "building") continue;
      ++buildings;
      const Vector3 foot = b->transform()->position();
      const std::string where =
          std::string(g.island) + " " + b->transform()->parent()->gameObject()->name + "/" + b->name;
      engine::RaycastHit hit;
      // From 3000 down over 4000 units the ray reaches -1000, so a miss means there is no ground
      // at this spot.
      const bool ground = engine::Physics::Raycast(Vector3(foot.x, 3000, foot.z), Vector3::down(), hit, 4000);
      const float groundY = hit.point.y;
      EXPECT_TRUE(ground) << where << " stands in the sea at " << foot.x << ", " << foot.z;
      EXPECT_GT(groundY, 1.0f) << where << " stands in the sea";
      // Either direction counts: with ground at 20, a floor at 25 passes and one at 27 or 13
      // fails.
      EXPECT_NEAR(foot.y, groundY, 6.0f) << where << " floats or sinks";
    }
    // Without this a group whose boxes carry no building tag would pass with nothing checked.
    EXPECT_GT(buildings, 0) << g.island;
    engine::Engine::Shutdown();
  }
}

}  // namespace
