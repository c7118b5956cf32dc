// The machine's read-outs on Linux: uname, os-release, sysinfo, statvfs, and the
// version numbers shared libraries carry in their file names.
#include "platform/system/SystemInfo.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <gnu/libc-version.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <vector>

#include "platform/system/Folders.h"

namespace platform::system {

namespace {

// The leading numbers of a dotted text ("6.1.0-18-amd64" -> 6, 1, 0), at most `count`.
std::vector<unsigned> leadingNumbers(std::string_view text, std::size_t count) {
    std::vector<unsigned> numbers;
    const char* p = text.data();
    const char* end = p + text.size();
    while (numbers.size() < count && p < end) {
        unsigned n = 0;
        // Stops at the first character that is neither a digit nor a single dot after a number:
        // "5.x" gives 5 alone. A number too large for unsigned ends the list, and "-1" gives
        // nothing, since from_chars takes no sign for unsigned.
        const auto [next, ec] = std::from_chars(p, end, n);
        if (ec != std::errc())
            break;
        numbers.push_back(n);
        if (next == end || *next != '.')
            break;
        p = next + 1;
    }
    return numbers;
}

std::string unquoted(std::string value) {
    // Strips one matching pair of quotes, double or single. A value opening with one kind and
    // closing with the other comes back unchanged, as does a lone quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

KernelInfo kernelInfo(int (*query)(struct utsname*)) {
    struct utsname names {};
    // The query parameter lets tests replace uname. Any nonzero return gives the default
    // KernelInfo.
    if ((query ? query : ::uname)(&names) != 0)
        return {};
    KernelInfo info;
    info.name = names.sysname;
    info.release = names.release;
    const auto numbers = leadingNumbers(info.release, 3);
    int* parts[] = {&info.major, &info.minor, &info.patch};
    // Only as many parts as numbers were found are set, so a release "5.4" leaves patch at 0.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        *parts[i] = static_cast<int>(numbers[i]);
    return info;
}

std::string osReleaseName(const std::string& path) {
    std::ifstream in(path);
    std::string line, prettyName, name;
    while (std::getline(in, line)) {
        // Without this, a file saved with CR LF ends would keep the CR inside the value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // rfind at position 0 is a prefix test. A later line with the same key overwrites an
        // earlier one, and PRETTY_NAME wins at the end whatever the order of the lines.
        if (line.rfind("PRETTY_NAME=", 0) == 0)
            prettyName = unquoted(line.substr(12));
        else if (line.rfind("NAME=", 0) == 0)
            name = unquoted(line.substr(5));
    }
    return prettyName.empty() ? name : prettyName;
}

MemoryStatus memoryStatus(int (*query)(struct sysinfo*)) {
    struct sysinfo figures {};
    if ((query ? query : ::sysinfo)(&figures) != 0)
        return {};
    // sysinfo counts memory in units of mem_unit bytes: 1,000,000 units of 4096 give 4,096,000,000
    // bytes. A unit of 0 is taken as 1.
    const std::uint64_t unit = figures.mem_unit ? figures.mem_unit : 1;
    MemoryStatus status;
    status.totalPhysical = figures.totalram * unit;
    // Buffers can be given back at once, as free memory can.
    status.availablePhysical = (figures.freeram + figures.bufferram) * unit;
    status.availablePageFile = figures.freeswap * unit;
    return status;
}

double freeDiskBytes(const std::string& path) {
    struct statvfs volume {};
    if (path.empty() || ::statvfs(path.c_str(), &volume) != 0)
        return -1;
    // f_bavail counts the blocks free to unprivileged users and f_frsize gives their size, so 1000
    // blocks of 4096 give 4,096,000. A double holds both the product and the -1 failure value.
    return static_cast<double>(volume.f_bavail) * static_cast<double>(volume.f_frsize);
}

std::string systemLibraryFolder() {
    // A function only the C library holds: sanitizers wrap the common ones.
    const std::string library = modulePathOf(reinterpret_cast<const void*>(&::gnu_get_libc_version));
    // An empty module path gives empty text rather than the parent of nothing.
    return library.empty() ? std::string() : std::filesystem::path(library).parent_path().string();
}

std::string fileVersion(const std::string& path) {
    std::error_code ec;
    // canonical follows links to the real file, so the version comes from the name a link points
    // at. A missing file sets ec and gives empty text.
    const auto file = std::filesystem::canonical(path, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec))
        return {};
    const std::string name = file.filename().string();
    // The last ".so." in the name is used, so numbers inside the library's own name are not taken.
    const auto so = name.rfind(".so.");
    if (so == std::string::npos)
        return {};
    const std::string_view numbersText = std::string_view(name).substr(so + 4);
    auto numbers = leadingNumbers(numbersText, 4);
    std::size_t digitsAndDots = 0;
    // Rebuilds the length the numbers take as plain digits and dots. "0.8.6" gives 2+2+2 less the
    // final dot, 5, matching its 5 characters. "0.8.6a", "01" and "1.2.3.4.5" (cut at four
    // numbers) give lengths that differ, so they are refused.
    for (unsigned n : numbers)
        digitsAndDots += std::to_string(n).size() + 1;
    // Only a name that is all version numbers after ".so." carries a version.
    if (numbers.empty() || digitsAndDots - 1 != numbersText.size())
        return {};
    numbers.resize(4, 0);
    return std::to_string(numbers[0]) + "." + std::to_string(numbers[1]) + "." + std::to_string(numbers[2]) + "." +
           std::to_string(numbers[3]);
}

}  // namespace platform::system
