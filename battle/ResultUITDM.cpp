/*
 * Builds the team deathmatch result screen by giving its type and root name to the shared team
 * builder.
 */
#include "battle/ResultUITDM.h"

ResultUITDM* ResultUITDM::Build(engine::Transform* uiroot) {
  return BuildOn<ResultUITDM>(uiroot, "ResultUITDM");
}
