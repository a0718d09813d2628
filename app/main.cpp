#include <cstdio>

int main() {
  std::puts("tidewing");
  return 0;
}
