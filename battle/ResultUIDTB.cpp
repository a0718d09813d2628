/*
 * Builds the base-defence result screen by giving its type and root name to the shared team
 * builder.
 */
#include "battle/ResultUIDTB.h"

ResultUIDTB* ResultUIDTB::Build(engine::Transform* uiroot) {
  return BuildOn<ResultUIDTB>(uiroot, "ResultUIDTB");
}
