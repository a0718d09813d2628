/*
 * Gives engine tests a fixture that starts the engine before each test and shuts it down after,
 * and a component that logs its life-cycle calls. Several probes can write to one log, so the
 * order of calls across objects can be read from a single list.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh engine per test; everything is destroyed afterwards.
class EngineTest : public ::testing::Test {
 protected:
  // A derived fixture with its own SetUp must call this one before it adds hooks or objects.
  void SetUp() override { Engine::Init(1); }
  void TearDown() override { Engine::Shutdown(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::RunFrame(kFrame);
  }
};

// Records its life-cycle calls as "label:Call".
class Probe : public Behaviour {
 public:
  Probe(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override { Say("Update"); }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }

 private:
  void Say(const char* what) { log_->push_back(label_ + ":" + what); }
  // Not owned; the log must outlive the probe, including an OnDestroy call made during shutdown.
  std::vector<std::string>* log_;
  std::string label_;
};

}  // namespace engine::testing
