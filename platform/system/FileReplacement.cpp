#include "platform/system/FileReplacement.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <limits.h>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>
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

// ---- Records of writes under way ----
// A record is a small file named as records are (16 letters or digits and ".write") in the
// records folder, made and synced before its temporary file exists and removed once the write
// is committed or discarded; its writer holds a lock on it all along (flock, held per open
// file, so a second holder in the same program is refused too). A record nobody holds is what
// a stopped write left. Its contents, each ended by a NUL: the target's absolute path, the
// writer's suffix, the temporary file's name and each companion.
// The clean-up trusts nothing but what the program itself makes: the folder only when it is a
// real folder of the user's, only entries named as records, only regular files, and of a
// record only a temporary beside its target named as a writer names it, with the companions a
// writer keeps. Where the folder fails that, or no lock can be taken, writes go on unrecorded.

constexpr char kRecordEnding[] = ".write";
constexpr const char* kKnownCompanions[] = {"-journal", "-wal", "-shm"};
std::atomic<int> failingRecordLocks{0};

std::string recordsFolder() { return configFolder() + "/writes"; }

bool lettersOrDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

bool namedAsRecord(std::string_view name) {
    return name.size() == 16 + sizeof kRecordEnding - 1 && name.ends_with(kRecordEnding) &&
           lettersOrDigits(name.substr(0, 16));
}

int lockRecord(int fd, int operation) {
    if (failingRecordLocks.load() > 0) {
        errno = ENOLCK;
        return -1;
    }
    int locked;
    do
        locked = ::flock(fd, operation);
    while (locked != 0 && errno == EINTR);
    return locked;
}

// The records folder, opened, when it is one to trust: a folder, not a link, of the user's
// own; made first when `make` asks for it. -1 otherwise.
int openRecordsFolder(bool make) {
    const std::string folder = recordsFolder();
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(folder.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT && make) {
        std::error_code ec;
        fs::create_directories(configFolder(), ec);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return -1;
        fd = ::open(folder.c_str(), kFlags);
    }
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether `fd` is still the file `name` names in `folder`: a record removed by a clean-up
// between its opening and its locking is not.
bool stillNamed(int fd, int folder, const std::string& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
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

// How a writer's temporary file begins, before its random part: a dot, the target's name,
// shortened so the whole name with its suffix and companions fits a folder, and a dot.
std::string temporaryStem(const std::string& targetName, const std::string& suffix,
                          const std::vector<std::string>& companions) {
    std::size_t longestCompanion = 0;
    for (const std::string& companion : companions)
        longestCompanion = std::max(longestCompanion, companion.size());
    const std::size_t fixed = 2 + 8 + suffix.size() + longestCompanion;   // two dots, the random part
    return "." + shortenedName(targetName, NAME_MAX - fixed) + ".";
}

// Whether `name` is a temporary file's name for `target` as the writer makes it.
bool temporaryOf(const fs::path& target, const std::string& suffix, const std::string& name,
                 const std::vector<std::string>& companions) {
    const std::string targetName = target.filename().string();
    if (!target.is_absolute() || targetName.empty() || targetName == "." || targetName == "..")
        return false;
    if (!suffix.empty() && (suffix[0] != '.' || suffix.size() < 2 || !lettersOrDigits(suffix.substr(1))))
        return false;
    const std::string stem = temporaryStem(targetName, suffix, companions);
    return name.size() == stem.size() + 8 + suffix.size() && name.starts_with(stem) && name.ends_with(suffix) &&
           lettersOrDigits(std::string_view(name).substr(stem.size(), 8));
}

std::string recordText(const std::string& target, const std::string& suffix, const std::string& temporaryName,
                       const std::vector<std::string>& companions) {
    std::string text = target + '\0' + suffix + '\0' + temporaryName + '\0';
    for (const std::string& companion : companions)
        text += companion + '\0';
    return text;
}

std::optional<std::string> contentsOf(int fd) {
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
    return text;
}

// The files a record names: its temporary file, beside its target, and the companions; none
// for a record that names anything else.
std::optional<std::vector<std::string>> filesRecorded(const std::string& text) {
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\0', start);
        if (end == std::string::npos)
            return std::nullopt;
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (fields.size() < 3)
        return std::nullopt;
    const fs::path target(fields[0]);
    const std::vector<std::string> companions(fields.begin() + 3, fields.end());
    for (const std::string& companion : companions)
        if (std::find(std::begin(kKnownCompanions), std::end(kKnownCompanions), companion) ==
            std::end(kKnownCompanions))
            return std::nullopt;
    if (!temporaryOf(target, fields[1], fields[2], companions))
        return std::nullopt;
    const std::string temporary = (target.parent_path() / fields[2]).string();
    std::vector<std::string> files{temporary};
    for (const std::string& companion : companions)
        files.push_back(temporary + companion);
    return files;
}

// Records the write of the temporary file `temporaryName` beside `target` before it starts and
// returns the held record, or -1 when none can be made or held: the write then goes on as it
// would without its record, and leaves none.
int makeRecord(const std::string& target, const std::string& suffix, const std::string& temporaryName,
               const std::vector<std::string>& companions, std::string& recordPath) {
    std::error_code ec;
    const fs::path absoluteTarget = fs::absolute(target, ec);
    if (ec)
        return -1;
    const std::string text = recordText(absoluteTarget.string(), suffix, temporaryName, companions);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int folder = openRecordsFolder(true);
        if (folder < 0)
            return -1;
        const std::string name = randomPart() + randomPart() + kRecordEnding;
        const int fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const int error = errno;
        // The folder removed, emptied at another write's end, since it was opened; or the name taken.
        if (fd < 0) {
            ::close(folder);
            if (error == ENOENT || error == EEXIST)
                continue;
            return -1;
        }
        bool held = lockRecord(fd, LOCK_EX) == 0;
        if (held && !stillNamed(fd, folder, name)) {
            ::close(fd);
            ::close(folder);
            continue;
        }
        held = held && writeAll(fd, text) && ::fsync(fd) == 0;
        if (!held) {
            ::unlinkat(folder, name.c_str(), 0);
            ::close(fd);
            ::close(folder);
            return -1;
        }
        // Synced without telling the sync listener: the settings folder's own bookkeeping is none
        // of the writes' folders.
        (void)!::fsync(folder);
        ::close(folder);
        recordPath = recordsFolder() + "/" + name;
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

// Carries out the record `name` when no running write holds it. A regular file alone is opened,
// and without waiting, so nothing planted there can stop the program.
void removeStoppedWrite(int folder, const std::string& name) {
    struct stat seen {};
    if (::fstatat(folder, name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) ||
        seen.st_uid != ::geteuid())
        return;
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    // A record held is a write under way, here or in another running program.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || lockRecord(fd, LOCK_EX | LOCK_NB) != 0 ||
        !stillNamed(fd, folder, name)) {
        ::close(fd);
        return;
    }
    const std::optional<std::string> text = contentsOf(fd);
    // An empty record was stopped before it was written, and so before its temporary file was made.
    bool cleared = text && text->empty();
    if (const auto files = text ? filesRecorded(*text) : std::nullopt) {
        cleared = true;
        for (const std::string& file : *files)
            if (::unlink(file.c_str()) != 0 && errno != ENOENT)
                cleared = false;
    }
    // One that cannot be removed yet is tried again next time; one that names what no writer
    // makes is left alone.
    if (cleared)
        ::unlinkat(folder, name.c_str(), 0);
    ::close(fd);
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
    const std::string stem = temporaryStem(fs::path(target_).filename().string(), suffix, companions_);
    // A name taken, by a file or by a companion left from a stop, is passed over for another.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = stem + randomPart() + suffix;
        const std::string candidate = folder + "/" + name;
        if (anyExists(candidate, companions_))
            continue;
        recordHold_ = makeRecord(target_, suffix, name, companions_, record_);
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
    const int folder = openRecordsFolder(false);
    if (folder < 0)
        return;
    std::vector<std::string> records;
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed)) {
        while (const dirent* entry = ::readdir(entries))
            if (namedAsRecord(entry->d_name))
                records.emplace_back(entry->d_name);
        ::closedir(entries);
    } else if (listed >= 0) {
        ::close(listed);
    }
    for (const std::string& record : records)
        removeStoppedWrite(folder, record);
    ::close(folder);
    ::rmdir(recordsFolder().c_str());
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

FailingRecordLocks::FailingRecordLocks() { ++failingRecordLocks; }

FailingRecordLocks::~FailingRecordLocks() { --failingRecordLocks; }

}  // namespace platform::system
