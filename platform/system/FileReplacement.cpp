#include "platform/system/FileReplacement.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <limits.h>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform::system {

namespace {

namespace fs = std::filesystem;

std::mutex listenerMutex;
std::function<void(const std::string&)> listener;

std::system_error failure(int error, const std::string& what) { return {error, std::generic_category(), what}; }

std::string randomPart() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string part(8, ' ');
    for (char& c : part)
        c = kLetters[pick(device)];
    return part;
}

// The target's own name, cut so the temporary name fits the longest name a folder takes;
// never inside a UTF-8 character.
std::string shortenedName(std::string name, std::size_t room) {
    if (name.size() <= room)
        return name;
    name.resize(room);
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
        name.pop_back();
    if (!name.empty() && static_cast<unsigned char>(name.back()) >= 0xC0)
        name.pop_back();
    return name;
}

bool anyExists(const std::string& path, const std::vector<std::string>& companions) {
    struct stat info {};
    for (const std::string& companion : companions)
        if (::lstat((path + companion).c_str(), &info) == 0)
            return true;
    return false;
}

void syncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw failure(errno, "Cannot open " + path);
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (synced != 0)
        throw failure(error, "Cannot write " + path);
}

}  // namespace

FileReplacement::FileReplacement(std::string target, const std::string& suffix, std::vector<std::string> companions)
    : target_(std::move(target)), companions_(std::move(companions)) {
    const std::string folder = folderOf(target_);
    std::size_t longestCompanion = 0;
    for (const std::string& companion : companions_)
        longestCompanion = std::max(longestCompanion, companion.size());
    const std::size_t fixed = 2 + 8 + suffix.size() + longestCompanion;   // two dots, the random part
    const std::string name = shortenedName(fs::path(target_).filename().string(), NAME_MAX - fixed);
    // A name taken, by a file or by a companion left from a stop, is passed over for another.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = folder + "/." + name + "." + randomPart() + suffix;
        if (anyExists(candidate, companions_))
            continue;
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            throw failure(errno, "Cannot create a file in " + folder);
        ::close(fd);
        path_ = candidate;
        return;
    }
    throw failure(EEXIST, "No free temporary name in " + folder);
}

FileReplacement::~FileReplacement() { discard(); }

void FileReplacement::discard() {
    if (done_)
        return;
    done_ = true;
    std::error_code ignored;
    fs::remove(path_, ignored);
    for (const std::string& companion : companions_)
        fs::remove(path_ + companion, ignored);
}

void FileReplacement::commit() {
    // Written data first, then the name: a power cut after the rename must not leave the target empty.
    syncFile(path_);
    if (::rename(path_.c_str(), target_.c_str()) != 0)
        throw failure(errno, "Cannot replace " + target_);
    done_ = true;
    syncFolder(folderOf(target_));
}

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced)
        return;
    std::function<void(const std::string&)> tell;
    {
        const std::lock_guard lock(listenerMutex);
        tell = listener;
    }
    if (tell)
        tell(folder);
}

FolderSyncListener::FolderSyncListener(std::function<void(const std::string&)> synced) {
    const std::lock_guard lock(listenerMutex);
    previous_ = std::exchange(listener, std::move(synced));
}

FolderSyncListener::~FolderSyncListener() {
    const std::lock_guard lock(listenerMutex);
    listener = std::move(previous_);
}

}  // namespace platform::system
