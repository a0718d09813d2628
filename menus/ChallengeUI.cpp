#include "menus/ChallengeUI.h"

void ChallengeUI::enable(int id) {
  curid = id;
  Show(true);
}

void ChallengeUI::disable() {
  Show(false);
}

engine::GameObject* ChallengeUI::Build() {
  return Shell<ChallengeUI>("challengeUI", "Challenges", 10)->gameObject();
}
