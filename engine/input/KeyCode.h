#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// clang-format off
#define TIDEWING_KEY_CODES(X)                                                                   \
  X(None) X(Backspace) X(Tab) X(Return) X(Escape) X(Space)                                      \
  X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8)     \
  X(Alpha9)                                                                                     \
  X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R)     \
  X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                                       \
  X(UpArrow) X(DownArrow) X(RightArrow) X(LeftArrow)                                            \
  X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)              \
  X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)
// clang-format on

// Keyboard keys. Escape doubles as the back key of handheld devices.
enum class KeyCode : int32_t {
#define TIDEWING_KEY_ENUM(name) name,
  TIDEWING_KEY_CODES(TIDEWING_KEY_ENUM)
#undef TIDEWING_KEY_ENUM
};

inline constexpr int kKeyCodeCount = 0
#define TIDEWING_KEY_COUNT(name) +1
    TIDEWING_KEY_CODES(TIDEWING_KEY_COUNT)
#undef TIDEWING_KEY_COUNT
    ;

// The key named, ignoring case; KeyCode::None when no key has that name.
KeyCode KeyFromName(std::string_view name);

}  // namespace engine
