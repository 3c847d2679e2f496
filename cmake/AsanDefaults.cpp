// Compiled into every executable of the AddressSanitizer build (cmake/Sanitizers.cmake): the
// sanitizer reads these defaults before the environment's ASAN_OPTIONS, so tests, the children
// they start and runs by hand all get them.
//
// detect_odr_violation=2: a global that two parts of one process define is reported even when both
// have the same size (the default level lets those through).
extern "C" const char* __asan_default_options() { return "detect_odr_violation=2"; }
