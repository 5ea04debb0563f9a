// The leak checker of sanitizer builds reads this list. SDL keeps its error text in per-thread
// storage that only process exit frees, and Mesa's drivers keep their caches until they are
// unloaded; neither is ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n";
}
