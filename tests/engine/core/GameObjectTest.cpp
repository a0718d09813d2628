/*
 * Checks how objects and components are found, copied, reparented and destroyed. The lookup tests
 * cover names, paths, tags and base types, with inactive objects left out unless asked for. The
 * copy tests check that handles into the copied hierarchy are redirected to the copy, while
 * handles to outside objects stay as they are. Other tests cover refused input, which is logged
 * and changes nothing, and components added in the middle of destruction.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

class GameObjectTest : public EngineTest {};

struct Base : Behaviour {};
// Adds nothing of its own; it lets the tests find a component by its base type.
struct Derived : Base {};

// Keeps handles in plain fields, in a vector and in vectors inside a map, so that a copy has to
// redirect them in each kind of place.
struct Holder : Behaviour {
  int value = 0;
  Ref<Transform> part;
  Ref<GameObject> outside;
  std::vector<Ref<Transform>> parts;  // a ship's parts, a base's mounts
  std::map<int, std::vector<Ref<GameObject>>> groups;
  bool valueSeenInAwake = false;
  // True only if the fields were filled in before Awake ran, which is how the copy test sees the
  // order of the two.
  void Awake() override { valueSeenInAwake = value == 7 && part; }
};

TEST_F(GameObjectTest, FindSeesActiveObjectsAndPaths) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("child"), child);
  EXPECT_EQ(GameObject::Find("root/child"), child);
  EXPECT_EQ(GameObject::Find("hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("nobody"), nullptr);
  EXPECT_EQ(root->transform()->Find("child"), child->transform());
  child->tag = "MainCamera";
  EXPECT_EQ(GameObject::FindWithTag("MainCamera"), child);
}

TEST_F(GameObjectTest, ComponentLookups) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  Derived* d = child->AddComponent<Derived>();
  EXPECT_EQ(root->GetComponentInChildren<Base>(), d);
  EXPECT_EQ(child->GetComponentInParent<Base>(), d);
  EXPECT_EQ(root->GetComponent<Base>(), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Base>(), d);
  child->SetActive(false);
  // The component now sits on an inactive object, so it is found only when the extra argument asks
  // for inactive ones.
  EXPECT_EQ(root->GetComponentInChildren<Base>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Base>(true), d);
  EXPECT_EQ(GameObject::FindObjectOfType<Base>(), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Base>(true), d);
  EXPECT_NE(child->transform(), nullptr);
  EXPECT_EQ(d->transform(), child->transform());
}

TEST_F(GameObjectTest, InstantiateCopiesTheHierarchyAndPointsHandlesAtTheCopy) {
  GameObject* original = GameObject::Create("Plane");
  GameObject* part = GameObject::Create("wing", original->transform());
  part->transform()->SetLocalPosition({1, 2, 3});
  GameObject* other = GameObject::Create("other");
  Holder* h = original->AddComponent<Holder>();
  h->value = 7;
  h->part = part->transform();
  h->outside = other;
  GameObject* tail = GameObject::Create("tail", part->transform());
  // Mixes handles to parts of the original with one to an outside object, so redirecting all of
  // them would fail as surely as redirecting none.
  h->parts = {part->transform(), tail->transform(), other->transform()};
  h->groups[3] = {tail, original, other};
  original->layer = 9;

  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  GameObject* copy = Instantiate(original, parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Plane(Clone)");
  EXPECT_EQ(copy->layer, 9);
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  Holder* ch = copy->GetComponent<Holder>();
  ASSERT_NE(ch, nullptr);
  EXPECT_NE(ch, h);
  EXPECT_TRUE(ch->valueSeenInAwake);
  EXPECT_EQ(ch->part.get(), copy->transform()->Find("wing"));
  EXPECT_EQ(ch->outside.get(), other);
  // The wing keeps its local position (1, 2, 3) and the new parent stands at (10, 0, 0), which
  // gives (11, 2, 3).
  EXPECT_EQ(ch->part->position(), Vector3(11, 2, 3));
  EXPECT_EQ(h->part.get(), part->transform());
  // References kept in containers point into the copy too; outside ones stay.
  Transform* copiedWing = copy->transform()->Find("wing");
  // Asserted rather than expected, because the indexing below would run past the end of a shorter
  // vector.
  ASSERT_EQ(ch->parts.size(), 3u);
  EXPECT_EQ(ch->parts[0].get(), copiedWing);
  EXPECT_EQ(ch->parts[1].get(), copiedWing->Find("tail"));
  EXPECT_EQ(ch->parts[2].get(), other->transform());
  ASSERT_EQ(ch->groups[3].size(), 3u);
  EXPECT_EQ(ch->groups[3][0].get(), copiedWing->Find("tail")->gameObject());
  EXPECT_EQ(ch->groups[3][1].get(), copy);
  EXPECT_EQ(ch->groups[3][2].get(), other);
  // Redirecting the copy's handles must leave those of the original alone.
  EXPECT_EQ(h->parts[0].get(), part->transform());
  EXPECT_EQ(h->groups[3][1].get(), original);
}

TEST_F(GameObjectTest, InstantiateInsideTheOriginalCopiesItOnce) {
  GameObject* original = GameObject::Create("box");
  GameObject::Create("lid", original->transform());
  // The copy becomes a child of the very object being copied. If it were taken for part of the
  // original, it would be copied into itself. The original ends with the lid and the copy, so two
  // children, and the copy with its own lid alone.
  GameObject* copy = Instantiate(original, original->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(original->transform()->childCount(), 2);
  EXPECT_EQ(copy->transform()->childCount(), 1);
}

TEST_F(GameObjectTest, InstantiateOfNullIsALoggedError) {
  LogCapture log;
  EXPECT_EQ(Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
  EXPECT_TRUE(log.Contains("Instantiate"));
}

TEST_F(GameObjectTest, LayerOutsideRangeIsRefused) {
  GameObject* go = GameObject::Create("go");
  go->layer = 31;
  for (int bad : {-1, 32}) {
    // A new capture for each value, so the message for -1 cannot satisfy the check for 32.
    LogCapture log;
    go->layer = bad;
    EXPECT_TRUE(log.Contains("layer " + std::to_string(bad))) << bad;
    // The refused value leaves the earlier layer, 31, in place.
    EXPECT_EQ(go->layer, 31);
  }
}

// Adds to its own and a sibling object while being destroyed.
struct Clinger : Behaviour {
  Ref<GameObject> sibling;
  void OnDestroy() override {
    AddComponent();
    if (sibling) sibling->AddComponent<Base>();
  }
  void AddComponent() { gameObject()->AddComponent<Base>(); }
};

TEST_F(GameObjectTest, ComponentsAddedWhileDyingDieWithTheirObject) {
  GameObject* root = GameObject::Create("root");
  GameObject* first = GameObject::Create("first", root->transform());
  GameObject* second = GameObject::Create("second", root->transform());
  // The first child stands before the second under the root, so its own turn may be over by the
  // time Clinger adds a component to it. That component must still not outlive its object.
  second->AddComponent<Clinger>()->sibling = first;
  Object::Destroy(root);
  Frames(2);
  EXPECT_EQ(GameObject::Find("first"), nullptr);
  // Inactive objects are included, so a leftover component cannot hide on one.
  EXPECT_EQ(GameObject::FindObjectOfType<Base>(true), nullptr);
}

TEST_F(GameObjectTest, ReparentingUpdatesActiveState) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* go = GameObject::Create("go");
  // An object is active in the hierarchy only if its parents are too. Its own flag is not changed
  // by the move, so it becomes active again as soon as it leaves the inactive parent.
  go->transform()->SetParent(off->transform());
  EXPECT_FALSE(go->activeInHierarchy());
  go->transform()->SetParent(nullptr);
  EXPECT_TRUE(go->activeInHierarchy());
}

}  // namespace
}  // namespace engine::testing
