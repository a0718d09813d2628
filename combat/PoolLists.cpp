/*
 * Holds the tier test and the missile hand-out that the pool templates in the header leave to a
 * source file.
 */
#include "combat/PoolLists.h"

#include "combat/QualityTier.h"
#include "combat/missilemove.h"
#include "foundation/GlobalInf.h"

namespace pool {

bool StrongTier() {
  return QualityTier() > 100;
}

missilemove* TakeMissile(std::vector<engine::Ref<missilemove>>& disable,
                         std::vector<engine::Ref<missilemove>>& enable, const engine::GameObject* original,
                         engine::Transform* parent) {
  missilemove* m = TakeFirst(disable);
  if (!m && StrongTier()) m = Grow<missilemove>(original, parent);
  if (!m) {
    // Taking the front and appending it again below keeps the list oldest first.
    m = TakeFirst(enable);
    if (m) m->ReleaseTargets();
  }
  if (m) enable.emplace_back(m);
  return m;
}

}  // namespace pool
