/*
 * Keeps a world-space copy of the enabled colliders and answers ray casts and trigger contacts
 * from it. Enabling a collider only queues it. Sync turns queued colliders into entries, retakes
 * the shapes that changed and rebuilds the trees whose entries did. Raycast syncs when the copy is
 * stale, then narrows one distance limit over the unbounded entries and both trees. FixedStep
 * syncs, collects the touching pairs and compares them with the pairs of the step before to send
 * enter, stay and exit. All of it shares the single State behind S(), where entries are addressed
 * by index, so whatever moves an entry must also mend the index lists.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bvh.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

using namespace geometry;

// Rays are cut at this length so that the marching tests stay finite.
constexpr float kMaxRayLength = 1.0e7f;

// A collider as the queries see it: its body, layer and world shape as they stood when
// the world was last synced. An entry is taken again only when its collider's settings or
// a transform on its path to the root changed since; its body is looked up again only
// when a parent or a body changed anywhere.
struct Entry {
  // A plain pointer: Unregister has to remove the entry before the collider goes away.
  Collider* collider = nullptr;
  // Decides which tree the entry is in, so it may only change together with the lists, as Sync
  // does through Sort.
  Rigidbody* body = nullptr;
  int layerBit = 0;
  Collider::Kind kind = Collider::Kind::Box;
  Box box;
  Sphere sphere;
  Capsule capsule;
  SeaPlane sea;
  // Points into the collider itself, so height edits show through at once, while fieldBounds stays
  // as it was until the shape is taken again.
  const HeightField* field = nullptr;
  Aabb fieldBounds;                 // in the terrain object's space
  Vector3 fieldOffset;              // the terrain object's position
  uint64_t stamp = 0;               // Transform::currentStamp() when the shape was taken
  std::array<float, 8> settings{};  // the collider's own values the shape was taken from
};

// Two touching colliders with their bodies as found in one step. It is kept until the next step,
// by which time any of them may be gone, so they are held through Ref and tested again before use.
struct Contact {
  Ref<Collider> a;
  Ref<Collider> b;
  Ref<Rigidbody> bodyA;
  Ref<Rigidbody> bodyB;
  uint64_t key = 0;
};

// The bounded entries of one kind (static scenery, or those of bodies) in a BVH that is
// rebuilt only when one of them changed.
struct Tree {
  // Item n of the BVH is bounds[n], which belongs to entries[n]. Changing the order or length of
  // this list without a rebuild would make the BVH report the wrong colliders.
  std::vector<int32_t> entries;  // BVH item -> entry
  std::vector<Aabb> bounds;
  Bvh bvh;
  bool dirty = true;
};

struct State {
  std::vector<Collider*> added;  // registered since the last sync: their entries come then
  std::vector<Entry> entries;
  std::vector<int32_t> unbounded;  // entries with no bounds (the sea)
  Tree fixed;                      // no body: islands, bases, the runway
  Tree moving;                     // on a body
  // All bits set matches no stamp reached in practice, so the first sync always looks the bodies
  // up.
  uint64_t bodiesSeen = ~0ull;     // hierarchy and body stamps the bodies were looked up at
  uint64_t hierarchySeen = ~0ull;
  int syncedFrame = -1;
  std::vector<Contact> contacts;
  std::vector<Contact> next;
};

// Rises whenever a Rigidbody is made or destroyed.
uint64_t bodyStamp = 0;

State& S() {
  static State s;
  return s;
}

// Moves a world ray into the terrain object's space. Only the origin shifts, so the distance and
// normal of a hit hold in world space without being converted back.
Ray Shifted(const Ray& ray, Vector3 offset) {
  return {ray.origin - offset, ray.direction};
}

// Has no general body: each shape that can be tested against a terrain needs its own
// specialization below.
template <typename Shape>
Shape ShiftedShape(Shape s, Vector3 offset);
template <>
Sphere ShiftedShape(Sphere s, Vector3 o) {
  s.center -= o;
  return s;
}
template <>
Capsule ShiftedShape(Capsule c, Vector3 o) {
  c.a -= o;
  c.b -= o;
  return c;
}
template <>
Box ShiftedShape(Box b, Vector3 o) {
  b.center -= o;
  return b;
}

// The collider's own values that its world shape depends on.
std::array<float, 8> SettingsOf(const Collider* c) {
  // Values a shape doesn't use stay zero, so whole arrays can be compared: a sphere fills four of
  // the eight. A new collider field that affects the world shape must be added here, or editing it
  // leaves the old shape in the queries until the transform changes.
  switch (c->kind()) {
    case Collider::Kind::Box: {
      const auto* b = static_cast<const BoxCollider*>(c);
      return {b->center.x, b->center.y, b->center.z, b->size.x, b->size.y, b->size.z};
    }
    case Collider::Kind::Sphere: {
      const auto* b = static_cast<const SphereCollider*>(c);
      return {b->center.x, b->center.y, b->center.z, b->radius};
    }
    case Collider::Kind::Capsule: {
      const auto* b = static_cast<const CapsuleCollider*>(c);
      return {b->center.x, b->center.y, b->center.z, b->radius, b->height, static_cast<float>(b->direction)};
    }
    case Collider::Kind::Terrain:
      // The heights are too many to compare, so their revision number stands in for them.
      return {static_cast<float>(static_cast<const TerrainCollider*>(c)->heightsRevision())};
    // The sea's shape comes from its transform alone, so there is nothing to record.
    case Collider::Kind::Sea:
      break;
  }
  return {};
}

void TakeShape(Entry& e) {
  Collider* c = e.collider;
  switch (e.kind) {
    case Collider::Kind::Box:
      e.box = static_cast<BoxCollider*>(c)->WorldShape();
      break;
    case Collider::Kind::Sphere:
      e.sphere = static_cast<SphereCollider*>(c)->WorldShape();
      break;
    case Collider::Kind::Capsule:
      e.capsule = static_cast<CapsuleCollider*>(c)->WorldShape();
      break;
    case Collider::Kind::Sea:
      e.sea = static_cast<SeaCollider*>(c)->WorldShape();
      break;
    case Collider::Kind::Terrain:
      e.field = &static_cast<TerrainCollider*>(c)->heightField;
      e.fieldBounds = static_cast<TerrainCollider*>(c)->LocalBounds();
      // Of the terrain's transform only the position is used; rotation and scale don't enter the
      // tests.
      e.fieldOffset = c->transform()->position();
      break;
  }
  // Stamp and settings are recorded along with the shape, since Sync compares against both to
  // decide whether it still holds.
  e.stamp = Transform::currentStamp();
  e.settings = SettingsOf(c);
}

Aabb EntryBounds(const Entry& e) {
  switch (e.kind) {
    case Collider::Kind::Box:
      return BoundsOf(e.box);
    case Collider::Kind::Sphere:
      return BoundsOf(e.sphere);
    case Collider::Kind::Capsule:
      return BoundsOf(e.capsule);
    case Collider::Kind::Terrain: {
      Aabb b = e.fieldBounds;
      b.min += e.fieldOffset;
      b.max += e.fieldOffset;
      return b;
    }
    case Collider::Kind::Sea:
      break;
  }
  // Reached for the sea, which has no bounds. Its entries are kept out of the trees, so this empty
  // box is never put in one.
  return {};
}

void Rebuild(Tree& tree) {
  State& s = S();
  tree.bounds.clear();
  // Bounds are pushed in the order of tree.entries, which is what ties BVH items to entries.
  for (int32_t i : tree.entries) tree.bounds.push_back(EntryBounds(s.entries[static_cast<size_t>(i)]));
  tree.bvh.Build(tree.bounds);
  tree.dirty = false;
}

// The list an entry belongs to, and its tree (none for the sea).
Tree* TreeOf(const Entry& e) {
  State& s = S();
  // Goes by the body stored in the entry, not the collider's present one, so it names the list the
  // entry was actually put in.
  return e.kind == Collider::Kind::Sea ? nullptr : e.body ? &s.moving : &s.fixed;
}
std::vector<int32_t>& ListOf(const Entry& e) {
  Tree* tree = TreeOf(e);
  return tree ? tree->entries : S().unbounded;
}

void AddEntry(Collider* c) {
  State& s = S();
  Entry& e = s.entries.emplace_back();
  e.collider = c;
  e.kind = c->kind();
  // The body must be set before ListOf and TreeOf are asked, as it picks the tree.
  e.body = c->attachedRigidbody();
  TakeShape(e);
  ListOf(e).push_back(static_cast<int32_t>(s.entries.size() - 1));
  if (Tree* tree = TreeOf(e)) tree->dirty = true;
}

// Takes entry k out of its list; the last entry moves into its place.
void RemoveEntry(size_t k) {
  State& s = S();
  const auto index = static_cast<int32_t>(k);
  std::vector<int32_t>& list = ListOf(s.entries[k]);
  // The search result is erased unchecked: this relies on every entry being in exactly the list
  // ListOf names.
  list.erase(std::find(list.begin(), list.end(), index));
  if (Tree* tree = TreeOf(s.entries[k])) tree->dirty = true;
  const size_t last = s.entries.size() - 1;
  // With 5 entries and k = 1, entry 4 is copied to slot 1, and the 4 in its list is overwritten
  // with 1. Nothing else shifts, so the other indices stay right.
  if (k != last) {
    // Same place in its list: that tree's hierarchy stays valid.
    std::vector<int32_t>& lastList = ListOf(s.entries[last]);
    *std::find(lastList.begin(), lastList.end(), static_cast<int32_t>(last)) = index;
    s.entries[k] = s.entries[last];
  }
  s.entries.pop_back();
}

// Which list each entry belongs to, after bodies changed.
void Sort() {
  State& s = S();
  s.unbounded.clear();
  s.fixed.entries.clear();
  s.moving.entries.clear();
  for (size_t i = 0; i < s.entries.size(); ++i) {
    const Entry& e = s.entries[i];
    const auto index = static_cast<int32_t>(i);
    if (e.kind == Collider::Kind::Sea) {
      s.unbounded.push_back(index);
    } else {
      (e.body ? s.moving : s.fixed).entries.push_back(index);
    }
  }
  // Both lists were refilled, so the item numbers in either BVH no longer match.
  s.fixed.dirty = s.moving.dirty = true;
}

void Sync() {
  State& s = S();
  // Colliders that came have their entries made; the others keep theirs.
  for (Collider* c : s.added) AddEntry(c);
  s.added.clear();
  // Looking up a body walks the parents, so it is done for all entries only when a body was made
  // or destroyed or the hierarchy changed.
  if (s.bodiesSeen != bodyStamp || s.hierarchySeen != Transform::hierarchyStamp()) {
    bool moved = false;
    for (Entry& e : s.entries) {
      Rigidbody* body = e.collider->attachedRigidbody();
      // Only gaining or losing a body moves an entry to the other tree. Passing from one body to
      // another just updates the pointer.
      moved = moved || (body == nullptr) != (e.body == nullptr);
      e.body = body;
    }
    s.bodiesSeen = bodyStamp;
    s.hierarchySeen = Transform::hierarchyStamp();
    if (moved) Sort();
  }
  for (Entry& e : s.entries) {
    // Refreshed before the unchanged test below, because a layer change touches neither the
    // transform nor the settings. The mask keeps the shift within 0 to 31; layer 2 gives bit value
    // 4, the one DefaultRaycastLayers leaves out.
    e.layerBit = 1 << (e.collider->gameObject()->layer & 31);
    if (e.collider->transform()->UnchangedSince(e.stamp) && SettingsOf(e.collider) == e.settings) continue;
    TakeShape(e);
    (e.body ? s.moving : s.fixed).dirty = true;
  }
  // A moving body dirties only its own tree, so still scenery isn't rebuilt along with it.
  for (Tree* tree : {&s.fixed, &s.moving}) {
    if (tree->dirty) Rebuild(*tree);
  }
  s.syncedFrame = Time::frameCount;
}

void SyncIfStale() {
  State& s = S();
  // Between syncs in one frame, a moved transform goes unnoticed here. Code that moves something
  // and then casts in the same frame must call SyncTransforms first.
  if (!s.added.empty() || s.fixed.dirty || s.moving.dirty || s.syncedFrame != Time::frameCount) Sync();
}

bool RayEntry(const Ray& ray, const Entry& e, float maxDistance, RayHit& hit) {
  switch (e.kind) {
    case Collider::Kind::Box:
      return geometry::Raycast(ray, e.box, maxDistance, hit);
    case Collider::Kind::Sphere:
      return geometry::Raycast(ray, e.sphere, maxDistance, hit);
    case Collider::Kind::Capsule:
      return geometry::Raycast(ray, e.capsule, maxDistance, hit);
    case Collider::Kind::Sea:
      return geometry::Raycast(ray, e.sea, maxDistance, hit);
    case Collider::Kind::Terrain:
      return geometry::Raycast(Shifted(ray, e.fieldOffset), *e.field, e.fieldBounds, maxDistance, hit);
  }
  return false;
}

// Overlap of a box, sphere or capsule with any entry.
template <typename Shape>
bool ShapeTouches(const Shape& shape, const Entry& e) {
  switch (e.kind) {
    case Collider::Kind::Box:
      return Overlap(shape, e.box);
    case Collider::Kind::Sphere:
      // Overlap is declared for one order of each mixed pair: sphere before capsule before box.
      // The branches here and in the capsule case swap the arguments to fit.
      if constexpr (std::is_same_v<Shape, Sphere>) {
        return Overlap(shape, e.sphere);
      } else {
        return Overlap(e.sphere, shape);
      }
    case Collider::Kind::Capsule:
      if constexpr (std::is_same_v<Shape, Box>) {
        return Overlap(e.capsule, shape);
      } else if constexpr (std::is_same_v<Shape, Sphere>) {
        return Overlap(shape, e.capsule);
      } else {
        return Overlap(shape, e.capsule);
      }
    case Collider::Kind::Sea:
      return Overlap(shape, e.sea);
    case Collider::Kind::Terrain:
      return Overlap(ShiftedShape(shape, e.fieldOffset), *e.field);
  }
  return false;
}

// A surface as the first argument is handled by swapping the two. The swap happens at most once,
// since it requires the other to be a box, sphere or capsule.
bool Touching(const Entry& a, const Entry& b) {
  switch (a.kind) {
    case Collider::Kind::Box:
      return ShapeTouches(a.box, b);
    case Collider::Kind::Sphere:
      return ShapeTouches(a.sphere, b);
    case Collider::Kind::Capsule:
      return ShapeTouches(a.capsule, b);
    case Collider::Kind::Sea:
    case Collider::Kind::Terrain:
      // Static surfaces only touch the movable shapes.
      return b.kind != Collider::Kind::Sea && b.kind != Collider::Kind::Terrain && Touching(b, a);
  }
  return false;
}

// The same key for either order of the pair: ids 7 and 3 both ways give 3 in the high half and 7
// in the low half. FixedStep sorts, removes duplicates and matches steps by it.
uint64_t PairKey(const Collider* a, const Collider* b) {
  auto x = static_cast<uint64_t>(static_cast<uint32_t>(a->GetInstanceID()));
  auto y = static_cast<uint64_t>(static_cast<uint32_t>(b->GetInstanceID()));
  if (x > y) std::swap(x, y);
  return (x << 32) | y;
}

void ConsiderPair(const Entry& a, const Entry& b) {
  if (a.collider == b.collider) return;
  if (!a.collider->isTrigger && !b.collider->isTrigger) return;
  // Two colliders without a body never form a contact. With that ruled out, equal bodies on the
  // next test mean parts of one and the same body.
  if (!a.body && !b.body) return;
  if (a.body == b.body) return;
  // The exact shape test comes last, after the cheap rejections.
  if (!Touching(a, b)) return;
  S().next.push_back({a.collider, b.collider, a.body, b.body, PairKey(a.collider, b.collider)});
}

enum class Phase { Enter, Stay, Exit };

// Tells the components of the collider's object, and of its body's object when that is
// another one, that the other collider touches.
void Notify(Collider* self, Rigidbody* body, Collider* other, Phase phase) {
  // A collider that is gone by now silences the call in both directions, as each side needs the
  // other as its argument.
  if (!self || !other) return;
  GameObject* go = self->gameObject();
  GameObject* bodyObject = body ? body->gameObject() : nullptr;
  // When the body sits on the collider's own object, the second target is null, so its components
  // are told once rather than twice.
  for (GameObject* target : {go, bodyObject == go ? nullptr : bodyObject}) {
    if (!target || !target->activeInHierarchy()) continue;
    const std::vector<Component*>& list = target->components();
    // Indexed, with the size read again each round, because a handler may add components to this
    // object while the loop runs.
    for (size_t i = 0; i < list.size(); ++i) {
      Component* c = list[i];
      if (!c->isActiveAndEnabled()) continue;
      switch (phase) {
        case Phase::Enter:
          c->OnTriggerEnter(*other);
          break;
        case Phase::Stay:
          c->OnTriggerStay(*other);
          break;
        case Phase::Exit:
          c->OnTriggerExit(*other);
          break;
      }
    }
  }
}

}  // namespace

Rigidbody* Collider::attachedRigidbody() const {
  return GetComponentInParent<Rigidbody>();
}

Rigidbody::Rigidbody() {
  ++bodyStamp;
}
// Written out so that copies raise the stamp too. Fields are listed by hand, so a new one must be
// added here to be copied.
Rigidbody::Rigidbody(const Rigidbody& o) : Component(o), isKinematic(o.isKinematic) {
  ++bodyStamp;
}
Rigidbody::~Rigidbody() {
  ++bodyStamp;
}

void Collider::OnEnable() {
  Physics::Register(this);
}
void Collider::OnDisable() {
  Physics::Unregister(this);
}

// Measured on first use after a change and then kept, because it walks every height sample.
const geometry::Aabb& TerrainCollider::LocalBounds() const {
  if (!boundsValid_) {
    bounds_ = geometry::BoundsOf(heightField);
    boundsValid_ = true;
  }
  return bounds_;
}

// Must be called after editing the heights: the flag renews the bounds, and the revision makes
// Sync retake the entry and rebuild its tree.
void TerrainCollider::HeightsChanged() {
  boundsValid_ = false;
  ++heightsRevision_;
}

void TerrainCollider::OnEnable() {
  HeightsChanged();
  Collider::OnEnable();
}

geometry::Box BoxCollider::WorldShape() const {
  const Transform* t = transform();
  const Quaternion r = t->rotation();
  const Vector3 s = t->lossyScale();
  geometry::Box b;
  b.center = t->TransformPoint(center);
  b.axis[0] = r * Vector3::right();
  b.axis[1] = r * Vector3::up();
  b.axis[2] = r * Vector3::forward();
  // fabs keeps the extents positive under mirrored scales: size 2 at scale -3 gives a half extent
  // of 3.
  b.half = Vector3(std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)) * 0.5f;
  return b;
}

geometry::Sphere SphereCollider::WorldShape() const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  // A sphere can't be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, -3) becomes
  // 1.5.
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return {t->TransformPoint(center), radius * scale};
}

geometry::Capsule CapsuleCollider::WorldShape() const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  // Out-of-range directions are pulled to 0, 1 or 2 (x, y, z), which keeps the indexing below
  // within the vector.
  const int axis = std::clamp(direction, 0, 2);
  Vector3 along;
  along[axis] = 1.0f;
  float across = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) across = std::max(across, std::fabs(s[i]));
  }
  const float r = radius * across;
  // The height includes both round caps, so the radius comes off each half. Radius 0.5, height 2,
  // direction 1 and scale (2, 3, 1) give r = 1 and halfLength = 3 - 1 = 2. A capsule shorter than
  // its caps ends at 0, with both end points equal: a sphere.
  const float halfLength = std::max(0.0f, height * std::fabs(s[axis]) * 0.5f - r);
  const Vector3 c = t->TransformPoint(center);
  const Vector3 dir = t->rotation() * along;
  return {c - dir * halfLength, c + dir * halfLength, r};
}

geometry::SeaPlane SeaCollider::WorldShape() const {
  return {transform()->position().y};
}

// Registering twice has no effect, whether the collider is still queued or already has an entry.
// The shape is read at the next sync, so changes made until then count.
void Physics::Register(Collider* c) {
  State& s = S();
  if (std::find(s.added.begin(), s.added.end(), c) != s.added.end()) return;
  if (std::any_of(s.entries.begin(), s.entries.end(), [c](const Entry& e) { return e.collider == c; }))
    return;
  s.added.push_back(c);
}

void Physics::Unregister(Collider* c) {
  State& s = S();
  // A collider still in the queue has no entry yet, so dropping it there is enough.
  if (const auto it = std::find(s.added.begin(), s.added.end(), c); it != s.added.end()) {
    s.added.erase(it);
    return;
  }
  for (size_t k = 0; k < s.entries.size(); ++k) {
    if (s.entries[k].collider == c) {
      // Contacts are left alone: the pair is missing from the next fixed step, which is what makes
      // it report the exit.
      RemoveEntry(k);
      return;
    }
  }
}

void Physics::SyncTransforms() {
  Sync();
}

void Physics::Reset() {
  State& s = S();
  s.added.clear();
  s.entries.clear();
  s.unbounded.clear();
  s.fixed.entries.clear();
  s.moving.entries.clear();
  s.fixed.dirty = s.moving.dirty = true;
  s.contacts.clear();
  s.next.clear();
  // Back to the starting values, so the next sync looks up the bodies whatever the stamps are.
  s.bodiesSeen = s.hierarchySeen = ~0ull;
  s.syncedFrame = -1;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  const Vector3 dir = direction.normalized();
  // A zero direction has no ray to follow. Writing the distance test as a negation turns away NaN
  // as well as zero and negative values.
  if (dir == Vector3::zero() || !(maxDistance > 0.0f)) return false;
  SyncIfStale();
  const State& s = S();
  const Ray ray{origin, dir};
  float best = std::min(maxDistance, kMaxRayLength);
  const Entry* bestEntry = nullptr;
  RayHit bestHit;
  // Returns the limit for whatever is tested next: the hit distance after a hit, otherwise the
  // limit it was given. Later entries can therefore only win by being at least as close.
  const auto test = [&](const Entry& e, float limit) {
    if (e.collider->isTrigger || !(e.layerBit & layerMask)) return limit;
    RayHit h;
    if (RayEntry(ray, e, limit, h) && h.distance <= limit) {
      bestEntry = &e;
      bestHit = h;
      return h.distance;
    }
    return limit;
  };
  // The sea goes first, so its hit already shortens the search through the trees.
  for (int32_t i : s.unbounded) best = test(s.entries[static_cast<size_t>(i)], best);
  for (const Tree* tree : {&s.fixed, &s.moving}) {
    best = tree->bvh.Raycast(ray, best, [&](int32_t item, float limit) {
      return test(s.entries[static_cast<size_t>(tree->entries[static_cast<size_t>(item)])], limit);
    });
  }
  // The caller's hit is left untouched on a miss.
  if (!bestEntry) return false;
  hit.distance = bestHit.distance;
  hit.normal = bestHit.normal;
  hit.point = origin + dir * bestHit.distance;
  hit.collider = bestEntry->collider;
  hit.gameObject = bestEntry->collider->gameObject();
  hit.transform = hit.gameObject->transform();
  return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask);
}

void Physics::FixedStep() {
  Sync();
  State& s = S();
  s.next.clear();
  for (const Entry& e : s.entries) {
    if (!e.collider->isTrigger || e.kind == Collider::Kind::Sea || e.kind == Collider::Kind::Terrain) {
      continue;  // every pair is found from its trigger side; static surfaces are found from there too
    }
    for (int32_t i : s.unbounded) ConsiderPair(e, s.entries[static_cast<size_t>(i)]);
    // The trees only offer entries near these bounds; ConsiderPair then applies the rules and the
    // exact test.
    const Aabb bounds = EntryBounds(e);
    for (const Tree* tree : {&s.fixed, &s.moving}) {
      tree->bvh.Query(bounds, [&](int32_t item) {
        ConsiderPair(e, s.entries[static_cast<size_t>(tree->entries[static_cast<size_t>(item)])]);
      });
    }
  }
  // Static surfaces that are triggers themselves meet the movable shapes here.
  for (const Entry& e : s.entries) {
    if (!e.collider->isTrigger || (e.kind != Collider::Kind::Sea && e.kind != Collider::Kind::Terrain))
      continue;
    // Triggers are skipped because a box, sphere or capsule trigger has already met this surface
    // in the loop above.
    for (const Entry& other : s.entries) {
      if (!other.collider->isTrigger) ConsiderPair(e, other);
    }
  }
  // Two triggers find each other twice: keep each pair once.
  std::sort(s.next.begin(), s.next.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
  // Equal keys are neighbours only after the sort, which unique depends on. Which copy stays
  // doesn't matter, as both sides are notified.
  s.next.erase(std::unique(s.next.begin(), s.next.end(),
                           [](const Contact& x, const Contact& y) { return x.key == y.key; }),
               s.next.end());

  // Walk the old and new sorted lists together: old only -> exit, both -> stay, new only -> enter.
  size_t i = 0;
  size_t j = 0;
  std::vector<Contact>& old = s.contacts;
  // Each side hears about the other. Handlers may enable or disable colliders here, since the walk
  // reads the contact lists and not the entries.
  const auto deliver = [](const Contact& c, Phase phase) {
    Collider* a = c.a.get();
    Collider* b = c.b.get();
    Notify(a, c.bodyA.get(), b, phase);
    Notify(b, c.bodyB.get(), a, phase);
  };
  // With old keys 5 and 8 and new keys 8 and 9, 5 exits, 8 stays and 9 enters. Once one list runs
  // out, the rest of the other goes through its own branch.
  while (i < old.size() || j < s.next.size()) {
    if (j == s.next.size() || (i < old.size() && old[i].key < s.next[j].key)) {
      deliver(old[i++], Phase::Exit);
    } else if (i == old.size() || s.next[j].key < old[i].key) {
      deliver(s.next[j++], Phase::Enter);
    } else {
      ++i;
      deliver(s.next[j++], Phase::Stay);
    }
  }
  // This step's pairs become the old list for the next step, which clears the other one before
  // filling it.
  std::swap(s.contacts, s.next);
}

}  // namespace engine
