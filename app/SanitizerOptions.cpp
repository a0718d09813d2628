// Defaults of the sanitized build (ASAN_OPTIONS from the environment still apply on top). GCC 12's
// leak checker with glibc 2.36 can crash at exit while reading the dynamic TLS of the GL driver's
// threads ("Tracer caught signal 11"), so it does not follow __tls_get_addr; our own thread-locals
// are static TLS and are still scanned.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
