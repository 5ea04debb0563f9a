// The leak checker of sanitizer builds reads this list. SDL keeps its error text in per-thread
// storage that only process exit frees, Mesa's drivers keep their caches until they are
// unloaded, and fontconfig keeps its configuration's caches for the process; none is ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
