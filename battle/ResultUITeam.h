#pragma once

#include <vector>

#include "battle/ResultUIChallenge.h"
#include "battle/UIfightinfo.h"
#include "foundation/ChallengeRecords.h"
#include "foundation/FightRecords.h"

// The result of a team challenge: both sides' boards, their scores, won or lost, and the
// rewards by the player's place in the team.
class ResultUITeam : public ResultUIChallenge {
 public:
  std::vector<planefightinfo> enemyfightinfo;
  std::vector<planefightinfo> frifightinfo;
  std::vector<UIfightinfo> infoLabelsFri;
  std::vector<UIfightinfo> infoLabelsAI;
  engine::Ref<engine::Label> friScore;
  engine::Ref<engine::Label> aiScore;
  engine::Ref<engine::GameObject> titlename;
  engine::Ref<engine::Label> falsename;
  ChallengeData challdata;
  bool iswin = false;
  int ranknum = 0;

  // Builds both boards, the scores and the win or loss.
  void init_ui_info();
  void sortinfo();

 protected:
  explicit ResultUITeam(bool dtb) : dtb_(dtb) {}
  static engine::GameObject* MakeRoot(engine::Transform* uiroot, const char* name);
  void Layout();
  void Fill() override;
  // Builds a screen of kind T, hidden, under the UI root.
  template <class T>
  static T* BuildOn(engine::Transform* uiroot, const char* name);

 private:
  bool dtb_;
};

template <class T>
T* ResultUITeam::BuildOn(engine::Transform* uiroot, const char* name) {
  T* ui = MakeRoot(uiroot, name)->template AddComponent<T>();
  ui->Layout();
  return ui;
}
