#pragma once
// Ways to make a disk fail as a player's can, for tests that run as the administrator too: one who
// ignores a file's read-only mode until these rights are dropped.
#include <cerrno>
#include <linux/capability.h>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace mb {

// Drops, for this thread and the threads it starts from now on, the rights that let the
// administrator write files whose modes forbid it; the destructor gives them back.
class WithoutOverrideRights {
public:
    WithoutOverrideRights() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            dropped[cap / 32].effective &= ~(1u << (cap % 32));
        held_ = syscall(SYS_capset, &header_, dropped) == 0;
    }
    ~WithoutOverrideRights() {
        if (held_) syscall(SYS_capset, &header_, saved_);
    }
    WithoutOverrideRights(const WithoutOverrideRights&) = delete;
    WithoutOverrideRights& operator=(const WithoutOverrideRights&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool held_ = false;
};

// A folder (or file) made read-only for every thread of the process, as a read-only disk would
// be: bound read-only onto itself. Mounting needs the administrator; mounted() says whether it
// could be done.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const std::string& path) : path_(path) {
        if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
        mounted_ = ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (!mounted_) ::umount2(path.c_str(), MNT_DETACH);
    }
    ~ReadOnlyMount() { Release(); }
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;
    bool mounted() const { return mounted_; }
    // Writable again.
    void Release() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        mounted_ = false;
    }

private:
    std::string path_;
    bool mounted_ = false;
};

// A folder the game may not write to, as a player meets one: on a read-only disk (a read-only bind
// mount, which needs the administrator), or of mode 0555 with the override rights dropped. Writable
// again when this goes; ready() says whether it could be made so.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(const std::string& folder, bool onReadOnlyDisk) : folder_(folder) {
        if (onReadOnlyDisk) {
            disk_.emplace(folder);
            ready_ = disk_->mounted();
        } else if (::chmod(folder.c_str(), 0555) == 0) {
            player_.emplace();
            ready_ = true;
        }
    }
    ~ReadOnlyFolder() {
        player_.reset();
        disk_.reset();
        ::chmod(folder_.c_str(), 0700);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool ready() const { return ready_; }

private:
    std::string folder_;
    std::optional<ReadOnlyMount> disk_;
    std::optional<WithoutOverrideRights> player_;
    bool ready_ = false;
};

// A small memory disk mounted on a folder, so that writing past its size fails with ENOSPC as a
// full disk does. Mounting needs the administrator; mounted() says whether it could be made.
class SmallDisk {
public:
    SmallDisk(const std::string& folder, size_t bytes) : folder_(folder) {
        std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
        error_ = mounted_ ? 0 : errno;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    int error() const { return error_; }

private:
    std::string folder_;
    bool mounted_ = false;
    int error_ = 0;
};

} // namespace mb
