#include "foundation/MenuPlayerprefs.h"

#include "foundation/PrefsKeys.h"

namespace {

template <size_t N>
void ReadLocks(std::array<weaponlock, N>& locks, PrefKey lock, PrefKey curlv) {
  for (size_t i = 0; i < N; ++i) {
    const int index = static_cast<int>(i);
    locks[i].islock = PrefsKeys::Get(lock, index);
    locks[i].curlv = PrefsKeys::Get(curlv, index);
  }
}

}  // namespace

void MenuPlayerprefs::Awake() {
  if (!instance) instance = this;
}

void MenuPlayerprefs::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MenuPlayerprefs::readStoreData() {
  if (storeflag) return;
  storeflag = true;
  for (size_t p = 0; p < DS_Plane.size(); ++p) {
    const int index = static_cast<int>(p);
    DataSave_Plane& plane = DS_Plane[p];
    plane.islock = PrefsKeys::Get(PrefsKeys::planelock, index);
    plane.armourtype = PrefsKeys::Get(PrefsKeys::armourtype, index);
    plane.guntype = PrefsKeys::Get(PrefsKeys::guntype, index);
    plane.longtype = PrefsKeys::Get(PrefsKeys::longtype, index);
    plane.multipletype = PrefsKeys::Get(PrefsKeys::multipletype, index);
    plane.misstype = PrefsKeys::Get(PrefsKeys::misstype, index);
  }
  ReadLocks(armourlock, PrefsKeys::armourlock, PrefsKeys::armourlockcurlv);
  ReadLocks(gunlock, PrefsKeys::gunlock, PrefsKeys::gunlockcurlv);
  ReadLocks(longlock, PrefsKeys::longlock, PrefsKeys::longlockcurlv);
  ReadLocks(multiplelock, PrefsKeys::multiplelock, PrefsKeys::multiplelockcurlv);
  ReadLocks(misslock, PrefsKeys::misslock, PrefsKeys::misslockcurlv);
  for (size_t p = 0; p < planehint.size(); ++p)
    planehint[p] = PrefsKeys::Get(PrefsKeys::planehint, static_cast<int>(p));
  planehint[0] = 0;
}
