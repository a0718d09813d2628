#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A loaded scene: its build index and name (-1 and "" before the first load).
struct Scene {
  int buildIndex = -1;
  std::string name;
  bool IsValid() const { return buildIndex >= 0; }
};

// Progress of a background scene load.
class AsyncOperation {
 public:
  // Share of the scene's build steps done, in [0, 1].
  float progress() const { return progress_; }
  // True once the new scene has replaced the old one.
  bool isDone() const { return isDone_; }

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool isDone_ = false;
};

// Scenes by build index, each built by registered steps (plain functions that create the
// scene's objects). A load replaces every object of the current scene except those kept
// with DontDestroyOnLoad.
class SceneManager {
 public:
  using BuildStep = std::function<void()>;

  // Registers (or replaces) a scene; its steps run in order.
  static void RegisterScene(int buildIndex, std::string name, std::vector<BuildStep> steps);
  static void RegisterScene(int buildIndex, std::string name, BuildStep build);
  static int sceneCountInBuildSettings();

  // Takes effect after the current frame. An index that is not registered is a logged error
  // and changes nothing.
  static void LoadScene(int buildIndex);
  // Builds the scene one step per frame, hidden, then replaces the current scene with it.
  // Null (and a logged error) for an index that is not registered.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  static Scene GetActiveScene();

  // Engine: runs a pending switch or the next background step (start of the frame).
  static void ProcessPendingLoad();
  // Engine: forgets the active scene and any pending load (registrations stay).
  static void Reset();
};

}  // namespace engine
