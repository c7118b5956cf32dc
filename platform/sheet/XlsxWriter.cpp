#include "platform/sheet/XlsxWriter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <locale.h>
#include <map>
#include <set>
#include <system_error>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <xlsxwriter.h>

#include "platform/numbers/Parse.h"
#include "platform/sheet/XlsxReadBack.h"
#include "platform/system/FileReplacement.h"

#ifdef __GLIBC__
// The C library's list of its open streams, with its lock: the only road back to a stream
// libxlsxwriter has lost.
extern "C" {
extern struct _IO_FILE* _IO_list_all;
void _IO_list_lock();
void _IO_list_unlock();
}
#endif

namespace platform::sheet {

namespace {

// Excel's own number format 49 is "@", the text format.
constexpr uint8_t kTextFormatIndex = 49;

using StyleKey = std::tuple<bool, bool, std::optional<std::uint32_t>, std::optional<std::uint32_t>,
                            HorizontalAlignment, VerticalAlignment, bool>;

StyleKey styleOf(const CellStyle& c) {
    return {c.textFormat, c.bold, c.fontColor, c.fillColor, c.horizontal, c.vertical, c.wrap};
}

uint8_t toLxw(HorizontalAlignment a) {
    switch (a) {
    case HorizontalAlignment::Left: return LXW_ALIGN_LEFT;
    case HorizontalAlignment::Center: return LXW_ALIGN_CENTER;
    case HorizontalAlignment::Right: return LXW_ALIGN_RIGHT;
    case HorizontalAlignment::General: break;
    }
    return LXW_ALIGN_NONE;
}

uint8_t toLxw(VerticalAlignment a) {
    switch (a) {
    case VerticalAlignment::Top: return LXW_ALIGN_VERTICAL_TOP;
    case VerticalAlignment::Center: return LXW_ALIGN_VERTICAL_CENTER;
    case VerticalAlignment::Bottom: break;
    }
    return LXW_ALIGN_NONE;   // Excel's default: bottom
}

// libxlsxwriter prints the numbers of the workbook's XML (widths, margins, heights, cell values)
// with the C library, which follows the locale; the file format wants a point whatever the
// user's locale, so this thread prints them as the C locale does while the object lives. The
// process's locale, and so every other thread, is left alone.
class PointDecimals {
public:
    PointDecimals() {
        const locale_t current = duplocale(uselocale(locale_t{}));
        c_ = current != locale_t{} ? newlocale(LC_NUMERIC_MASK, "C", current) : locale_t{};
        if (c_ == locale_t{}) {
            if (current != locale_t{})
                freelocale(current);
            throw SheetError("Cannot prepare the workbook's number format");
        }
        previous_ = uselocale(c_);
    }
    ~PointDecimals() {
        uselocale(previous_);
        freelocale(c_);
    }
    PointDecimals(const PointDecimals&) = delete;
    PointDecimals& operator=(const PointDecimals&) = delete;

private:
    locale_t c_{};
    locale_t previous_{};
};

// libxlsxwriter writes each part to a temporary file in the workbook's folder, removed from
// the folder as it is made, and leaves it open when it stops half-way: when a zip write fails,
// or when a workbook is freed unclosed. Nothing then holds its stream, and the file keeps its
// room on the disk until the program ends. These are found by their descriptors, which point
// at the library's names ("tmp." and ten characters) in the folder, and closed.
class LibraryTemporaries {
public:
    explicit LibraryTemporaries(const std::string& folder) : before_(descriptors()) {
        std::error_code ec;
        folder_ = std::filesystem::canonical(folder, ec).string();
        ++live_;
    }
    ~LibraryTemporaries() { --live_; }
    LibraryTemporaries(const LibraryTemporaries&) = delete;
    LibraryTemporaries& operator=(const LibraryTemporaries&) = delete;

    // Closes those opened since this object was made. Another workbook being written at the
    // same time could own some of them, so they are then left alone.
    void release() const {
        if (live_ != 1 || folder_.empty())
            return;
        for (const auto& [fd, file] : descriptors())
            if (isLibraryTemporary(file) && !before_.contains({fd, file}))
                closeStream(fd);
    }

private:
    // Each open descriptor with the file it points at: a number alone is taken again once freed.
    static std::set<std::pair<int, std::string>> descriptors() {
        std::set<std::pair<int, std::string>> open;
        std::error_code ec;
        for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            std::error_code unread;
            const std::string file = std::filesystem::read_symlink(it->path(), unread).string();
            if (!unread)
                open.emplace(std::atoi(it->path().filename().c_str()), file);
        }
        return open;
    }

    bool isLibraryTemporary(const std::string& file) const {
        const std::string head = folder_ + "/tmp.";
        const std::string tail = " (deleted)";
        return file.size() == head.size() + 10 + tail.size() && file.starts_with(head) && file.ends_with(tail);
    }

    // The stream is closed whole where the C library lists its streams; else its descriptor is
    // pointed at /dev/null, so the stream, never to be used again, writes nowhere at exit.
    static void closeStream(int fd) {
        if (FILE* stream = streamOf(fd)) {
            std::fclose(stream);
            return;
        }
        const int nowhere = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (nowhere < 0)
            return;
        ::dup2(nowhere, fd);
        ::close(nowhere);
    }

    static FILE* streamOf([[maybe_unused]] int fd) {
        FILE* found = nullptr;
#ifdef __GLIBC__
        _IO_list_lock();
        for (FILE* f = _IO_list_all; f && !found; f = f->_chain)
            if (f->_fileno == fd)
                found = f;
        _IO_list_unlock();
#endif
        return found;
    }

    std::set<std::pair<int, std::string>> before_;
    std::string folder_;
    static inline std::atomic<int> live_{0};
};

// Progress is told about every this many cells. Assembling and compressing the file at the
// end takes 1.1 to 1.6 times as long as writing the cells (measured on the large site's
// summaries), so it counts as much again and a third, told by the time it has taken against
// the time the cells took.
constexpr std::size_t kProgressStep = 4096;
constexpr std::chrono::milliseconds kWaitingStep{50};
using Clock = std::chrono::steady_clock;
constexpr double kClosingShare = 1.3;   // closing = cells × this

// One workbook under construction; frees it when writing stops half-way. Rows go to a
// temporary file beside the workbook as they are finished (constant memory), so cells must
// arrive row by row, and a row's height before the next row starts.
class Workbook {
public:
    explicit Workbook(const std::string& path) : folder_(system::folderOf(path)), temporaries_(folder_) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = folder_.data();
        errno = 0;
        book_ = workbook_new_opt(path.c_str(), &options);
        if (!book_)
            throw SheetError("Cannot create the workbook " + path,
                             errno != 0 ? std::error_code(errno, std::generic_category()) : std::error_code());
        sheet_ = workbook_add_worksheet(book_, nullptr);
        if (!sheet_) {
            lxw_workbook_free(book_);   // no destructor runs for a constructor that throws
            temporaries_.release();
            throw SheetError("Cannot add a worksheet to the workbook");
        }
    }
    ~Workbook() {
        if (!book_)
            return;
        lxw_workbook_free(book_);
        temporaries_.release();
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_worksheet* sheet() const { return sheet_; }

    // Formats are owned by the workbook; one per distinct style.
    lxw_format* formatFor(const CellStyle& c) {
        if (c == CellStyle{})
            return nullptr;
        auto [it, added] = formats_.try_emplace(styleOf(c), nullptr);
        if (!added)
            return it->second;
        lxw_format* f = workbook_add_format(book_);
        if (!f)
            throw SheetError("Out of memory while formatting the workbook");
        if (c.textFormat)
            format_set_num_format_index(f, kTextFormatIndex);
        if (c.bold)
            format_set_bold(f);
        if (c.fontColor)
            format_set_font_color(f, *c.fontColor);
        if (c.fillColor) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, *c.fillColor);
        }
        if (c.horizontal != HorizontalAlignment::General)
            format_set_align(f, toLxw(c.horizontal));
        if (c.vertical != VerticalAlignment::Bottom)
            format_set_align(f, toLxw(c.vertical));
        if (c.wrap)
            format_set_text_wrap(f);
        it->second = f;
        return f;
    }

    // Writes the file, then has `readBack` check it; the workbook is gone afterwards whatever
    // the outcome. libxlsxwriter tells nothing while it assembles and compresses the file, which
    // takes as long as the cells did, so it closes on a thread of its own while `waiting` is
    // called here every few moments: the caller keeps its windows painted and its progress moving.
    void close(const std::function<void()>& readBack, const std::function<void()>& waiting) {
        lxw_workbook* book = std::exchange(book_, nullptr);
        auto closing = std::async(std::launch::async, [book, &readBack] {
            std::optional<PointDecimals> pointDecimals;   // a thread's locale is its own
            try {
                pointDecimals.emplace();
            } catch (...) {
                lxw_workbook_free(book);
                throw;
            }
            // The library keeps no cause of its own: the errno of the failed call is it.
            errno = 0;
            const lxw_error error = workbook_close(book);
            const int cause = errno;
            if (error == LXW_NO_ERROR)
                readBack();
            return std::make_pair(error, cause);
        });
        while (waiting && closing.wait_for(kWaitingStep) != std::future_status::ready)
            waiting();
        std::pair<lxw_error, int> outcome;
        try {
            outcome = closing.get();
        } catch (...) {
            temporaries_.release();
            throw;
        }
        if (outcome.first != LXW_NO_ERROR)
            temporaries_.release();
        check(outcome.first, "Cannot write the workbook", outcome.second);
    }

    // `cause`: errno as the failed call left it.
    static void check(lxw_error error, const std::string& what, int cause = 0) {
        if (error != LXW_NO_ERROR)
            throw SheetError(what + ": " + lxw_strerror(error),
                             cause != 0 ? std::error_code(cause, std::generic_category()) : std::error_code());
    }

private:
    std::string folder_;
    LibraryTemporaries temporaries_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::map<StyleKey, lxw_format*> formats_;
};

// What the sheet holds for a cell: a number, a text, or a formatted blank; an empty cell
// without a format is not written at all. Its text is left to the caller, which has it.
std::optional<ExpectedCell> planned(const SheetModel::CellView& c, char separator) {
    const CellPosition at = c.position();
    ExpectedCell cell;
    cell.row = static_cast<std::uint32_t>(at.row - 1);
    cell.col = static_cast<std::uint16_t>(at.col - 1);
    const auto number =
        c.number() ? c.number() : c.style().textFormat ? std::nullopt : cellNumber(c.value(), separator);
    if (number) {
        cell.kind = ExpectedCell::Kind::Number;
        cell.number = *number;
    } else if (c.value().empty()) {
        if (c.style() == CellStyle{})
            return std::nullopt;
        cell.kind = ExpectedCell::Kind::Blank;
    }
    return cell;
}

void writeCell(Workbook& book, const SheetModel::CellView& c, char separator) {
    const auto cell = planned(c, separator);
    if (!cell)
        return;
    lxw_format* format = book.formatFor(c.style());
    errno = 0;
    lxw_error error = LXW_NO_ERROR;
    switch (cell->kind) {
    case ExpectedCell::Kind::Number:
        error = worksheet_write_number(book.sheet(), cell->row, cell->col, cell->number, format);
        break;
    case ExpectedCell::Kind::Text:
        error = worksheet_write_string(book.sheet(), cell->row, cell->col, c.c_str(), format);
        break;
    case ExpectedCell::Kind::Blank:
        error = worksheet_write_blank(book.sheet(), cell->row, cell->col, format);
        break;
    }
    if (error != LXW_NO_ERROR) {   // the message is built only for a failure: cells are many
        const CellPosition at = c.position();
        Workbook::check(error, "Cell at row " + std::to_string(at.row) + ", column " + std::to_string(at.col), errno);
    }
}

// The cells the sheet should hold, one by one, for reading the workbook back.
ExpectedCells expectedCells(const SheetModel& sheet, char separator) {
    return [&sheet, separator, at = sheet.cells().begin()]() mutable -> std::optional<ExpectedCell> {
        for (; at != sheet.cells().end(); ++at) {
            const SheetModel::CellView c = *at;
            if (auto cell = planned(c, separator)) {
                if (cell->kind == ExpectedCell::Kind::Text)
                    cell->text = c.value();
                ++at;
                return cell;
            }
        }
        return std::nullopt;
    };
}

void setRowHeight(Workbook& book, int row, double height) {
    Workbook::check(worksheet_set_row(book.sheet(), row - 1, height, nullptr), "Row height");
}

// Rows in order: each row's height as the row is reached, then its cells from left to right.
void fill(Workbook& book, const SheetModel& sheet, char separator, const WriteProgress& progress,
          std::size_t total) {
    lxw_worksheet* ws = book.sheet();
    for (const auto& [col, width] : sheet.columnWidths())
        Workbook::check(worksheet_set_column(ws, col - 1, col - 1, width, nullptr), "Column width");
    const auto& heights = sheet.rowHeights();
    auto height = heights.begin();
    std::size_t written = 0;
    for (const SheetModel::CellView c : sheet.cells()) {
        for (; height != heights.end() && height->first <= c.position().row; ++height)
            setRowHeight(book, height->first, height->second);
        writeCell(book, c, separator);
        ++written;
        if (progress && written % kProgressStep == 0)
            progress(written, total);
    }
    for (; height != heights.end(); ++height)
        setRowHeight(book, height->first, height->second);
    if (progress)
        progress(written, total);
    const CellPosition s = sheet.selected();
    worksheet_set_selection(ws, s.row - 1, s.col - 1, s.row - 1, s.col - 1);
}

}  // namespace

std::optional<double> cellNumber(std::string_view text, char separator) {
    const char other = separator == ',' ? '.' : ',';
    if (text.find(other) != std::string_view::npos)
        return std::nullopt;
    return numbers::parseNumber(text, separator);
}

void writeXlsx(const SheetModel& sheet, const std::string& path, char separator, const WriteProgress& progress) {
    try {
        const PointDecimals pointDecimals;
        const std::size_t cells = sheet.cells().size();
        const auto closing = static_cast<std::size_t>(static_cast<double>(cells) * kClosingShare);
        const std::size_t total = cells + closing;
        system::FileReplacement file(path, ".xlsx");
        Workbook book(file.path());
        const auto started = Clock::now();
        fill(book, sheet, separator, progress, total);
        const auto cellsTook = std::max<Clock::duration>(Clock::now() - started, std::chrono::milliseconds(1));
        const auto closingStarted = Clock::now();
        book.close([&] { checkWorkbook(file.path(), "xl/worksheets/sheet1.xml", expectedCells(sheet, separator)); },
                   [&] {
            if (!progress || closing == 0)
                return;
            // Short of the end until the file is complete.
            const double share = std::chrono::duration<double>(Clock::now() - closingStarted) /
                                 std::chrono::duration<double>(cellsTook * kClosingShare);
            progress(cells + std::min(static_cast<std::size_t>(share * closing), closing - 1), total);
        });
        file.commit();
        if (progress)
            progress(total, total);
    } catch (const SheetError&) {
        throw;
    } catch (const std::system_error& e) {
        throw SheetError("Cannot write the workbook " + path + ": " + e.code().message(), e.code());
    }
}

}  // namespace platform::sheet
