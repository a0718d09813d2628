#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// Level-authoring tool: the challenge maps' building and warship groups and the enemy start
// poses. Parent k of a root list gives the group of kind k.
class Editbuild : public engine::Behaviour {
 public:
  bool issea = false;
  std::vector<engine::Ref<engine::Transform>> roots;
  std::vector<engine::Ref<engine::Transform>> roots_fri;
  std::vector<engine::Ref<engine::Transform>> roots_ship;
  std::vector<engine::Ref<engine::Transform>> roots_ship_fri;
  engine::Ref<engine::Transform> root_start;
  bool isrunflag = false;

  void Update() override;
  // Sea map: the four sea lists. Land map: the enemy start poses and the land building lists.
  void Run();
  // The land building lists DataBuild_AI and DataBuild_Fri from roots and roots_fri.
  void readinfo();
  void readinfo_fri();
};
