/*
 * Arms the listed tools, which then work in their own Update; empty references are skipped.
 */
#include "foundation/EditAllcha.h"

void EditAllcha::Update() {
  if (!isrunflag) return;
  isrunflag = false;
  Run();
}

void EditAllcha::Run() {
  for (engine::Ref<EditChaMode>& tool : allchamode) {
    if (!tool) continue;
    tool->isrunflag = true;
    tool->enabled = true;
  }
}
