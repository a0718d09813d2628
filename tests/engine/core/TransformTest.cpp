/*
 * Checks transform arithmetic against values worked out by hand: conversion between local and
 * world space, reparenting, and moving and turning. Results are compared with a small tolerance
 * because rotations round. Refused operations are checked through the captured log and an
 * unchanged hierarchy.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/math/ExpectNear.h"

namespace engine::testing {
namespace {

class TransformTest : public EngineTest {};

constexpr ExpectNearVector ExpectNear{1e-4f};

TEST_F(TransformTest, PointsThroughAScaledRotatedParent) {
  Transform* parent = GameObject::Create("p")->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale({2, 2, 2});
  Transform* child = GameObject::Create("c", parent)->transform();
  child->SetLocalPosition({0, 0, 1});
  // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0)
  // and moved by the parent's position to (12, 0, 0).
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(parent->TransformPoint({0, 0, 1}), {12, 0, 0});
  ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  ExpectNear(parent->InverseTransformPoint({10, 4, 0}), {0, 2, 0});
  // A direction is rotated but not scaled and keeps its length of 1. TransformVector applies the
  // scale too, giving 2.
  ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
  ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  ExpectNear(parent->worldToLocalMatrix().MultiplyPoint3x4({12, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPose) {
  Transform* parent = GameObject::Create("p")->transform();
  parent->SetPosition({5, 0, 0});
  parent->SetLocalScale({2, 2, 2});
  Transform* a = GameObject::Create("a")->transform();
  a->SetPosition({1, 1, 1});
  a->SetParent(parent, true);
  ExpectNear(a->position(), {1, 1, 1});
  // Keeping the world pose under a parent of scale 2 means the local scale has to drop to 1/2.
  ExpectNear(a->localScale(), {0.5f, 0.5f, 0.5f});
  Transform* b = GameObject::Create("b")->transform();
  b->SetPosition({1, 1, 1});
  b->SetParent(parent, false);
  ExpectNear(b->localPosition(), {1, 1, 1});
  // The local pose is kept instead, so the world position moves: 5 + 2 * 1 = 7 in x, and 2 * 1 = 2
  // in y and z.
  ExpectNear(b->position(), {7, 2, 2});
  EXPECT_EQ(parent->childCount(), 2);
  EXPECT_EQ(parent->GetChild(1), b);
}

TEST_F(TransformTest, ParentInsideOwnHierarchyIsRefused) {
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b", a)->transform();
  LogCapture log;
  // Accepting this would make a loop of a and b. It is refused with an error, and both parents
  // stay as they were.
  a->SetParent(b);
  EXPECT_TRUE(log.Contains("\"b\""));
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(a->GetChild(3), nullptr);
  EXPECT_TRUE(log.Contains("index 3"));
}

TEST_F(TransformTest, TranslateRotateLookAt) {
  Transform* t = GameObject::Create("t")->transform();
  t->Rotate(0, 90, 0);
  t->Translate(0, 0, 2);
  // Translate moves along the object's own axes by default, and after the yaw its forward axis
  // points along world x.
  ExpectNear(t->position(), {2, 0, 0});
  t->Translate({0, 0, 1}, Space::World);
  ExpectNear(t->position(), {2, 0, 1});
  t->LookAt(Vector3(2, 0, 5));
  ExpectNear(t->forward(), {0, 0, 1});
  t->Rotate(Vector3::right(), 90, Space::World);
  ExpectNear(t->forward(), {0, -1, 0});
  // At a pitch of 90 degrees the conversion back to Euler angles is very sensitive to rounding,
  // hence the wider tolerance.
  ExpectNear(t->eulerAngles(), {90, 0, 0}, 1e-2f);
}

}  // namespace
}  // namespace engine::testing
