#include "platform/system/FileReplacement.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <limits.h>
#include <mutex>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "platform/system/Folders.h"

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

// The most links followed from a target, as the system itself follows before ELOOP.
constexpr int kMostLinks = 40;

// The file a followed link names, under its folder's own name.
std::string tidy(const std::string& path) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::path(folderOf(path)), ec);
    return ec ? path : (folder / fs::path(path).filename()).string();
}

// The file `path` names once its links, if any, are followed: the file to replace.
std::string fileNamed(const std::string& path) {
    std::string current = path;
    for (int followed = 0; followed <= kMostLinks; ++followed) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return followed == 0 ? current : tidy(current);
        std::error_code ec;
        const fs::path says = fs::read_symlink(current, ec);
        if (ec)
            throw failure(ec.value(), "Cannot read the link " + current);
        // The folder as the system walks it: ".." in a link leaves the folder the link lies in,
        // wherever that folder's own path came through.
        const fs::path folder = fs::weakly_canonical(fs::path(folderOf(current)), ec);
        if (ec)
            throw failure(ec.value(), "Cannot follow the link " + current);
        current = (folder / says).string();
    }
    throw failure(ELOOP, "Too many links from " + path);
}

// Gives the new version what the user set on the file it replaces: owner and group where
// the system lets us, and the permissions. A file system without them keeps its own.
void takeOverFrom(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    (void)!::fchmod(fd, old.st_mode & 0777);
}

// Makes a folder's entries durable without telling the listener: the settings folder's own
// bookkeeping is none of the writes' folders.
void syncEntries(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)!::fsync(fd);
    ::close(fd);
}

// ---- Records of writes under way ----
// A record is a small file in the settings folder, made and synced before its temporary file
// exists and removed once the write is committed or discarded; its writer holds a lock on it
// all along (flock, held per open file, so a second holder in the same program is refused
// too). A record nobody holds is what a stopped write left. Its contents: the number of
// companions, the temporary file's absolute path and each companion, each ended by a NUL.

std::string recordsFolder() { return configFolder() + "/writes"; }

// Whether `fd` is still the file `path` names: a record removed by a cleanup between its
// opening and its locking is not.
bool stillNamed(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

std::string recordText(const std::string& temporary, const std::vector<std::string>& companions) {
    std::string text = std::to_string(companions.size()) + '\0' + temporary + '\0';
    for (const std::string& companion : companions)
        text += companion + '\0';
    return text;
}

// The files a whole record names; none for a record cut short by a stop while it was written,
// or one that names anything but a hidden file and its companions.
std::optional<std::vector<std::string>> filesRecorded(int fd) {
    constexpr std::size_t kLongest = 64 * 1024;
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || text.size() + static_cast<std::size_t>(n) > kLongest)
            return std::nullopt;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\0', start);
        if (end == std::string::npos)
            return std::nullopt;
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (fields.size() < 2 || fields[0] != std::to_string(fields.size() - 2))
        return std::nullopt;
    const fs::path temporary(fields[1]);
    if (!temporary.is_absolute() || !temporary.filename().string().starts_with("."))
        return std::nullopt;
    std::vector<std::string> files{fields[1]};
    for (std::size_t i = 2; i < fields.size(); ++i) {
        if (fields[i].empty() || fields[i].find('/') != std::string::npos)
            return std::nullopt;
        files.push_back(fields[1] + fields[i]);
    }
    return files;
}

// Records the write of `temporary` before it starts and returns the held record, or -1 when
// the settings folder takes none: the write then goes on as it would without its record.
int makeRecord(const std::string& temporary, const std::vector<std::string>& companions, std::string& recordPath) {
    const std::string folder = recordsFolder();
    const std::string text = recordText(temporary, companions);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::string path = folder + "/" + randomPart() + randomPart();
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == ENOENT) {
            std::error_code ec;
            fs::create_directories(folder, ec);
            continue;
        }
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX) != 0 || !stillNamed(fd, path)) {
            ::close(fd);
            continue;
        }
        if (!writeAll(fd, text) || ::fsync(fd) != 0) {
            ::unlink(path.c_str());
            ::close(fd);
            return -1;
        }
        syncEntries(folder);
        recordPath = path;
        return fd;
    }
    return -1;
}

void dropRecord(std::string& path, int& hold) {
    if (hold < 0)
        return;
    // Gone before the hold ends: no cleanup can find it unheld.
    ::unlink(path.c_str());
    ::close(hold);
    hold = -1;
    // The settings folder keeps no empty folder of ours; one still in use is not removed.
    ::rmdir(folderOf(path).c_str());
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
    : target_(fileNamed(target)), companions_(std::move(companions)) {
    removeStoppedWrites();
    struct stat old {};
    const bool found = ::stat(target_.c_str(), &old) == 0;
    // A folder is no file to replace: said now, before the writer fills a file the rename refuses.
    if (found && S_ISDIR(old.st_mode))
        throw failure(EISDIR, "Cannot replace the folder " + target_ + " with a file");
    const bool replacing = found && S_ISREG(old.st_mode);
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
        recordHold_ = makeRecord(fs::absolute(candidate).string(), companions_, record_);
        // Unreadable to others until it has the permissions of the file it replaces.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        const int error = errno;
        if (fd < 0)
            dropRecord(record_, recordHold_);
        if (fd < 0 && error == EEXIST)
            continue;
        if (fd < 0)
            throw failure(error, "Cannot create a file in " + folder);
        if (replacing)
            takeOverFrom(fd, old);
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
    dropRecord(record_, recordHold_);
}

void FileReplacement::commit() {
    // Written data first, then the name: a power cut after the rename must not leave the target empty.
    syncFile(path_);
    if (::rename(path_.c_str(), target_.c_str()) != 0)
        throw failure(errno, "Cannot replace " + target_);
    done_ = true;
    syncFolder(folderOf(target_));
    dropRecord(record_, recordHold_);
}

void removeStoppedWrites() {
    const std::string folder = recordsFolder();
    std::vector<std::string> records;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        records.push_back(it->path().string());
    for (const std::string& record : records) {
        const int fd = ::open(record.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // A record held is a write under way, here or in another running program.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !stillNamed(fd, record)) {
            ::close(fd);
            continue;
        }
        bool cleared = true;
        if (const auto files = filesRecorded(fd))
            for (const std::string& file : *files)
                if (::unlink(file.c_str()) != 0 && errno != ENOENT)
                    cleared = false;
        // One that cannot be removed yet is tried again next time.
        if (cleared)
            ::unlink(record.c_str());
        ::close(fd);
    }
    if (!records.empty())
        ::rmdir(folder.c_str());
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
