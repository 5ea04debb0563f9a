#include "engine/device/TemporaryFolder.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/syscall.h>
#include <unistd.h>

namespace mb {
namespace {

// The folders still held, for a signal handler that may neither allocate nor lock.
constexpr int MostFolders = 16;
constexpr size_t LongestPath = 4096;
// Deeper than any folder a tool fills; a deeper one is left for the system to clean.
constexpr int DeepestTree = 32;
char held[MostFolders][LongestPath];
// A place claimed by a folder, and one whose path is written, for the handler to remove.
std::atomic<bool> taken[MostFolders];
std::atomic<bool> ready[MostFolders];

struct DirectoryEntry {
    uint64_t inode;
    int64_t offset;
    unsigned short length;
    unsigned char type;
    char name[1];
};

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Removes a file or a whole folder with system calls alone, as a signal handler may.
void RemoveTree(int parent, const char* name, int depth) {
    if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT) return;
    int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    alignas(8) char entries[2048];
    bool removedAny = false;
    while (depth < DeepestTree) {
        long read = ::syscall(SYS_getdents64, folder, entries, sizeof entries);
        if (read <= 0) {
            // Entries removed while the folder was read may hide others: read it again until a
            // reading removes nothing.
            if (read < 0 || !removedAny) break;
            removedAny = false;
            ::lseek(folder, 0, SEEK_SET);
            continue;
        }
        for (long at = 0; at < read;) {
            auto* entry = reinterpret_cast<DirectoryEntry*>(entries + at);
            at += entry->length;
            if (IsDotOrDotDot(entry->name)) continue;
            RemoveTree(folder, entry->name, depth + 1);
            removedAny = true;
        }
    }
    ::close(folder);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

void OnEndingSignal(int signal, siginfo_t*, void*) {
    int saved = errno;
    for (int i = 0; i < MostFolders; ++i)
        if (ready[i].load(std::memory_order_acquire)) RemoveTree(AT_FDCWD, held[i], 0);
    errno = saved;
    // Ends as the signal would have: the parent sees the process killed by it.
    struct sigaction plain{};
    plain.sa_handler = SIG_DFL;
    ::sigaction(signal, &plain, nullptr);
    ::raise(signal);
}

int Hold(const std::string& path) {
    if (path.size() >= LongestPath) return -1;
    for (int i = 0; i < MostFolders; ++i) {
        bool expected = false;
        if (!taken[i].compare_exchange_strong(expected, true)) continue;
        std::memcpy(held[i], path.c_str(), path.size() + 1);
        ready[i].store(true, std::memory_order_release);
        return i;
    }
    return -1;
}

} // namespace

void TemporaryFolder::EndOnSignal() {
    struct sigaction ending{};
    ending.sa_sigaction = OnEndingSignal;
    ending.sa_flags = SA_SIGINFO;
    sigemptyset(&ending.sa_mask);
    for (int signal : {SIGINT, SIGTERM})
        ::sigaction(signal, &ending, nullptr);
}

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code failed;
    std::filesystem::path root = std::filesystem::temp_directory_path(failed);
    if (failed) return;
    // mkdtemp makes the folder with mode 0700 under a name of its own choosing.
    std::string pattern = (root / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return;
    path_ = std::filesystem::absolute(pattern, failed).string();
    if (failed) path_ = pattern;
    slot_ = Hold(path_);
    EndOnSignal();
}

TemporaryFolder::~TemporaryFolder() {
    if (slot_ >= 0) {
        ready[slot_].store(false, std::memory_order_release);
        taken[slot_].store(false);
    }
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace mb
