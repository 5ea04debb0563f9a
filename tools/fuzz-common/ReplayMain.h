#pragma once
// Without the fuzzer's own driver a fuzz tool is a plain program: `--seed WHERE` writes its starting
// inputs, and any other arguments are files it reads back through the fuzz entry, one by one.
#include "TearDown.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace mb::fuzz {

inline int ReplayOrSeed(int argc, char** argv, int (*writeSeeds)(const char* where)) {
    if (argc == 3 && std::string(argv[1]) == "--seed") return writeSeeds(argv[2]);
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        std::printf("%s: read\n", argv[i]);
    }
    TearDown();
    return 0;
}

} // namespace mb::fuzz
