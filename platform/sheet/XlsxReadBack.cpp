/*
 * Checks that an .xlsx file on disk holds what was written. Zip finds the central directory, lists
 * the members and inflates each one in pieces while verifying its size and CRC. The sheet part's
 * pieces go to SheetCheck, which splits the XML into tags and matches every <c> against the next
 * cell the ExpectedCells callable hands out. Every other part goes to EndCheck, which only checks
 * that its root element closes. Any mismatch throws SheetError through notWhole(), with a cause
 * from cutCause().
 */
#include "platform/sheet/XlsxReadBack.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <memory>
#include <string_view>
#include <sys/resource.h>
#include <vector>
#include <xlsxwriter.h>
#include <zlib.h>

#include "platform/sheet/XlsxWriter.h"

namespace platform::sheet {

namespace {

// What cut a part the library thought written: the only writes that fail without the library
// noticing are those the system refused for room.
std::error_code cutCause() {
    // A finite RLIMIT_FSIZE is taken to be the reason the write stopped (EFBIG). Otherwise the
    // cause is a full disk (ENOSPC).
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return std::make_error_code(std::errc::file_too_large);
    return std::make_error_code(std::errc::no_space_on_device);
}

[[noreturn]] void notWhole(const std::string& path, const std::string& what) {
    throw SheetError("The workbook " + path + " was not written whole: " + what, cutCause());
}

// ---- The zip ----

struct Member {
    std::string name;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t packed = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

// Zip fields are little-endian, so the bytes 0x50 0x4B 0x05 0x06 read as 0x06054b50.
std::uint32_t le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

class Zip {
public:
    // On glibc, "e" opens the file close-on-exec.
    explicit Zip(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "rbe")) {
        if (!file_)
            throw SheetError("Cannot read back the workbook " + path, std::error_code(errno, std::generic_category()));
    }

    std::vector<Member> members() {
        // The end record lies in the last 22 bytes, or before a comment of at most 64 KB.
        if (::fseeko(file_.get(), 0, SEEK_END) != 0)
            notWhole(path_, "its end cannot be found");
        const off_t end = ::ftello(file_.get());
        const off_t tail = std::min<off_t>(end, 22 + 0xFFFF);
        std::vector<unsigned char> bytes(static_cast<std::size_t>(tail));
        read(end - tail, bytes.data(), bytes.size());
        // The search starts where the end record would start if there were no comment, and walks
        // back one byte at a time.
        std::size_t at = bytes.size() < 22 ? std::string::npos : bytes.size() - 22;
        while (at != std::string::npos && le(&bytes[at], 4) != 0x06054b50)
            at = at == 0 ? std::string::npos : at - 1;
        if (at == std::string::npos)
            notWhole(path_, "it has no zip directory");
        // From the end record: the total number of entries, the directory's size and the
        // directory's offset.
        const std::uint32_t count = le(&bytes[at + 10], 2);
        const std::uint32_t directorySize = le(&bytes[at + 12], 4);
        const std::uint32_t directoryAt = le(&bytes[at + 16], 4);
        if (static_cast<off_t>(directoryAt) + directorySize > end)
            notWhole(path_, "its zip directory lies past its end");
        std::vector<unsigned char> directory(directorySize);
        read(directoryAt, directory.data(), directory.size());
        std::vector<Member> found;
        // Each directory record has 46 fixed bytes followed by the name, the extra field and the
        // comment. The loop stops after `count` records.
        for (std::size_t p = 0; found.size() < count; ) {
            if (p + 46 > directory.size() || le(&directory[p], 4) != 0x02014b50)
                notWhole(path_, "its zip directory is damaged");
            Member m;
            m.method = static_cast<std::uint16_t>(le(&directory[p + 10], 2));
            m.crc = le(&directory[p + 16], 4);
            m.packed = le(&directory[p + 20], 4);
            m.size = le(&directory[p + 24], 4);
            const std::size_t nameLength = le(&directory[p + 28], 2);
            // The extra field and the comment are skipped together.
            const std::size_t extra = le(&directory[p + 30], 2) + le(&directory[p + 32], 2);
            m.offset = le(&directory[p + 42], 4);
            if (p + 46 + nameLength > directory.size())
                notWhole(path_, "its zip directory is damaged");
            m.name.assign(reinterpret_cast<const char*>(&directory[p + 46]), nameLength);
            found.push_back(std::move(m));
            p += 46 + nameLength + extra;
        }
        return found;
    }

    // Inflates one member into `sink`, a few pieces at a time, and checks its size and checksum.
    void inflate(const Member& m, const std::function<void(std::string_view)>& sink) {
        // The local header repeats the name and has its own extra field, whose lengths at offsets
        // 26 and 28 can differ from the directory's. So the data's start is computed from these
        // lengths.
        std::array<unsigned char, 30> local{};
        read(m.offset, local.data(), local.size());
        if (le(local.data(), 4) != 0x04034b50)
            notWhole(path_, "the part " + m.name + " is missing");
        seek(static_cast<off_t>(m.offset) + 30 + le(&local[26], 2) + le(&local[28], 2));
        if (m.method != Z_DEFLATED && m.method != 0)
            notWhole(path_, "the part " + m.name + " is packed in an unknown way");
        z_stream z{};
        // A negative window size means raw deflate without a zlib header, which is how zip stores
        // data.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            throw SheetError("Out of memory while reading back the workbook");
        // inflateEnd runs even when notWhole() throws partway through.
        const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&z, inflateEnd);
        std::vector<unsigned char> in(64 * 1024);
        std::vector<unsigned char> out(256 * 1024);
        std::uint32_t left = m.packed;
        std::uint32_t size = 0;
        uLong crc = crc32(0, nullptr, 0);
        // The size and CRC cover exactly the bytes handed to the sink.
        const auto give = [&](const unsigned char* data, std::size_t n) {
            size += static_cast<std::uint32_t>(n);
            crc = crc32(crc, data, static_cast<uInt>(n));
            sink(std::string_view(reinterpret_cast<const char*>(data), n));
        };
        int status = Z_OK;
        while (left > 0 && status != Z_STREAM_END) {
            // At most 64 KB of packed data is read per round, and never past the member's end.
            const std::size_t n = std::min<std::size_t>(left, in.size());
            if (std::fread(in.data(), 1, n, file_.get()) != n)
                notWhole(path_, "the part " + m.name + " ends early");
            left -= static_cast<std::uint32_t>(n);
            // Method 0 is stored uncompressed, so its bytes pass straight through.
            if (m.method == 0) {
                give(in.data(), n);
                continue;
            }
            z.next_in = in.data();
            z.avail_in = static_cast<uInt>(n);
            do {
                z.next_out = out.data();
                z.avail_out = static_cast<uInt>(out.size());
                // Z_BUF_ERROR only means no progress is possible without more input, which the
                // next read supplies.
                status = ::inflate(&z, Z_NO_FLUSH);
                if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                    notWhole(path_, "the part " + m.name + " is damaged");
                give(out.data(), out.size() - z.avail_out);
            } while (z.avail_out == 0 && status != Z_STREAM_END);
        }
        // A deflated member must reach its stream end; the byte count and CRC must match the
        // directory in every case.
        if ((m.method != 0 && status != Z_STREAM_END) || size != m.size || crc != m.crc)
            notWhole(path_, "the part " + m.name + " is damaged");
    }

private:
    void seek(off_t at) {
        if (::fseeko(file_.get(), at, SEEK_SET) != 0)
            notWhole(path_, "it ends early");
    }
    void read(off_t at, unsigned char* into, std::size_t n) {
        seek(at);
        if (std::fread(into, 1, n, file_.get()) != n)
            notWhole(path_, "it ends early");
    }

    std::string path_;
    File file_;
};

// ---- XML ----

// The XML entities libxlsxwriter writes, and character references.
std::string unescaped(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    // "&lt;b&gt;" gives "<b>". An '&' with no ';' after it is copied as a plain character.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        if (end == std::string_view::npos) {
            plain += text[i];
            continue;
        }
        // The name lies between '&' and ';', so for "&amp;" it is "amp".
        const std::string_view name = text.substr(i + 1, end - i - 1);
        if (name == "amp") plain += '&';
        else if (name == "lt") plain += '<';
        else if (name == "gt") plain += '>';
        else if (name == "quot") plain += '"';
        else if (name == "apos") plain += '\'';
        else {
            plain += text.substr(i, end - i + 1);   // left as it stands: it then matches nothing
        }
        i = end;
    }
    return plain;
}

// Excel's escape of a control character, "_x0001_", which libxlsxwriter writes for those.
std::string controlsDecoded(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned code = 0;
        // The test i + 6 < size keeps the closing '_' inside the text. Exactly four hex digits are
        // needed, and only codes below 0x20 are decoded: "_x0001_" becomes byte 1, while "_x0041_"
        // is kept as written.
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_' &&
            std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16).ptr == text.data() + i + 6 &&
            code < 0x20) {
            plain += static_cast<char>(code);
            i += 6;
            continue;
        }
        plain += text[i];
    }
    return plain;
}

std::string_view attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must follow a space and be followed by =", so "r" does not match inside "xr" or
        // inside a value. In <c r="B2" t="inlineStr">, "t" gives "inlineStr".
        if (at == 0 || tag[at - 1] != ' ' || tag.substr(at + name.size(), 2) != "=\"")
            continue;
        const std::size_t start = at + name.size() + 2;
        const std::size_t end = tag.find('"', start);
        return end == std::string_view::npos ? std::string_view() : tag.substr(start, end - start);
    }
    return {};
}

// The name of a start, end or empty element's tag.
std::string_view elementName(std::string_view tag) {
    // For "</row>" the name starts after "</"; "<c r=...>" and "<c/>" both give "c".
    const std::size_t start = tag.size() > 1 && tag[1] == '/' ? 2 : 1;
    std::size_t end = start;
    while (end < tag.size() && tag[end] != ' ' && tag[end] != '>' && tag[end] != '/')
        ++end;
    return tag.substr(start, end - start);
}

// A number as the sheet holds it; none for text that is not one. Numbers at the ends of the
// range (a subnormal, the largest rounded past it) read as the C library reads them.
std::optional<double> numberIn(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed. An out-of-range result such as "1e309" falls through to
    // strtod_l.
    if (end != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        return std::nullopt;
    if (error == std::errc())
        return number;
    // The C locale is created once, so '.' is the decimal point whatever the process locale is.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* stop = nullptr;
    number = strtod_l(text.c_str(), &stop, c);
    return stop == text.c_str() + text.size() ? std::optional(number) : std::nullopt;
}

bool sameNumber(double written, double expected) {
    // NaN counts as equal to NaN here, unlike with ==.
    if (written == expected || (std::isnan(written) && std::isnan(expected)))
        return true;
    // The library prints 16 significant digits, which can round the largest number past the range.
    if (std::isinf(written) && !std::isinf(expected))
        return std::signbit(written) == std::signbit(expected) &&
               std::fabs(expected) >= std::numeric_limits<double>::max() * (1 - 1e-15);
    // The tolerance is relative: 0.1000000000000001 and 0.1 differ by about 1e-16, within 1e-15 *
    // 0.1.
    return std::fabs(written - expected) <= 1e-15 * std::max(std::fabs(written), std::fabs(expected));
}

// Splits XML arriving in pieces into tags and the text between them.
class Tokens {
public:
    // Calls `tag` for each whole tag and `text` for the text before it.
    template <typename Tag, typename Text>
    void feed(std::string_view piece, Tag&& tag, Text&& text) {
        // A tag split across pieces, such as "<c r" followed by "=\"A1\">", is reported only once
        // its '>' arrives.
        pending_.append(piece);
        std::size_t at = 0;
        for (;;) {
            const std::size_t open = pending_.find('<', at);
            if (open == std::string::npos)
                break;
            const std::size_t close = pending_.find('>', open);
            if (close == std::string::npos)
                break;
            // Text is reported only when the tag after it is complete, so a value split across
            // pieces arrives in one call.
            text(std::string_view(pending_).substr(at, open - at));
            tag(std::string_view(pending_).substr(open, close - open + 1));
            at = close + 1;
        }
        pending_.erase(0, at);
    }
    // What is left after the last tag.
    const std::string& rest() const { return pending_; }

private:
    std::string pending_;
};

// A part other than the sheet: whole when it ends with the closing tag of its first element.
class EndCheck {
public:
    void feed(std::string_view piece) {
        tokens_.feed(
            piece,
            [&](std::string_view tag) {
                // The XML declaration is neither the root nor its end.
                if (tag.starts_with("<?"))
                    return;
                if (root_.empty())
                    root_ = elementName(tag);
                // closed_ is recomputed for each tag, so only the last tag decides. It is true for
                // the root's end tag, or for an empty root such as "<x/>" when that is the first
                // element.
                closed_ = tag == "</" + root_ + ">" || (tag.ends_with("/>") && elementName(tag) == root_ && !opened_);
                opened_ = true;
            },
            [](std::string_view) {});
    }
    // Anything other than whitespace after the last tag means the part continues.
    bool whole() const { return closed_ && tokens_.rest().find_first_not_of(" \r\n\t") == std::string::npos; }

private:
    Tokens tokens_;
    std::string root_;
    bool opened_ = false;
    bool closed_ = false;
};

// The sheet: every cell in <sheetData> is the next one expected, whole, with its value, and
// none is missing or added; the part ends with </worksheet>.
class SheetCheck {
public:
    // Only references are kept, so the path and the cells must outlive the check.
    SheetCheck(const std::string& path, const ExpectedCells& cells) : path_(path), cells_(cells) {}

    void feed(std::string_view piece) {
        tokens_.feed(
            piece, [&](std::string_view tag) { onTag(tag); },
            [&](std::string_view text) {
                // Text inside <v> or <t> is gathered; between rows and cells, only whitespace is
                // allowed.
                if (inValue_)
                    value_.append(text);
                else if (state_ == State::Rows && text.find_first_not_of(" \r\n\t") != std::string_view::npos)
                    fault("text outside a cell");
            });
    }

    // The last tag must be </worksheet>, and the source must have nothing left to give. A further
    // cell means one written but absent from the file.
    void finish() {
        if (state_ != State::After || last_ != "</worksheet>" ||
            tokens_.rest().find_first_not_of(" \r\n\t") != std::string::npos)
            fault("the sheet ends early");
        if (const auto missing = cells_())
            fault("the cell " + reference(*missing) + " is missing");
    }

private:
    enum class State { Before, Rows, InCell, After };

    static std::string reference(const ExpectedCell& c) {
        // libxlsxwriter fills in the cell's name, such as "B12"; 32 bytes leaves ample room.
        char name[32];
        lxw_rowcol_to_cell(name, c.row, c.col);
        return name;
    }

    [[noreturn]] void fault(const std::string& what) const { notWhole(path_, what); }

    void onTag(std::string_view tag) {
        // Every tag is kept so that finish() can see the final one.
        last_ = tag;
        switch (state_) {
        case State::Before:
            // An empty sheet writes <sheetData/> and no rows.
            if (tag == "<sheetData/>")
                state_ = State::After;
            else if (tag == "<sheetData>")
                state_ = State::Rows;
            return;
        case State::Rows: return onRowsTag(tag);
        case State::InCell: return onCellTag(tag);
        case State::After: return;
        }
    }

    void onRowsTag(std::string_view tag) {
        if (tag == "</sheetData>") {
            state_ = State::After;
            return;
        }
        // Row tags are passed over; only cells are compared.
        if (tag == "</row>" || (elementName(tag) == "row" && tag[1] != '/'))
            return;
        if (elementName(tag) != "c")
            fault("an unknown element in the sheet");
        // Each <c> takes the next expected cell, so the cells must appear in exactly the written
        // order.
        const auto expected = cells_();
        if (!expected)
            fault("a cell beyond those written");
        expected_ = *expected;
        if (attribute(tag, "r") != reference(expected_))
            fault("the cell " + reference(expected_) + " is missing");
        // A self-closing <c .../> is a blank cell, and only a blank is expected to be one.
        const bool blank = tag.ends_with("/>");
        if (blank != (expected_.kind == ExpectedCell::Kind::Blank))
            fault("the cell " + reference(expected_) + " is damaged");
        if (blank)
            return;
        // Inline strings are the text cells; any other type is read as a number.
        const bool text = attribute(tag, "t") == "inlineStr";
        if (text != (expected_.kind == ExpectedCell::Kind::Text))
            fault("the cell " + reference(expected_) + " is damaged");
        value_.clear();
        state_ = State::InCell;
    }

    void onCellTag(std::string_view tag) {
        const std::string_view name = elementName(tag);
        if (tag == "</c>") {
            checkValue();
            state_ = State::Rows;
        } else if (name == "v" || name == "t") {
            // This switches on at <v> or <t> and off at </v> or </t>.
            inValue_ = tag[1] != '/';
        } else if (name != "is") {
            fault("the cell " + reference(expected_) + " is cut short");
        }
    }

    void checkValue() const {
        if (expected_.kind == ExpectedCell::Kind::Number) {
            const auto written = numberIn(value_);
            if (!written || !sameNumber(*written, expected_.number))
                fault("the cell " + reference(expected_) + " holds another number");
            return;
        }
        const std::string text = unescaped(value_);
        // The text may match either as unescaped or with control escapes decoded.
        if (text != expected_.text && controlsDecoded(text) != expected_.text)
            fault("the cell " + reference(expected_) + " holds another text");
    }

    const std::string& path_;
    const ExpectedCells& cells_;
    Tokens tokens_;
    State state_ = State::Before;
    ExpectedCell expected_;
    std::string value_;
    bool inValue_ = false;
    std::string last_;
};

}  // namespace

void checkWorkbook(const std::string& path, const std::string& sheetPart, const ExpectedCells& cells) {
    Zip zip(path);
    bool sheetFound = false;
    // Every member is inflated, so its CRC and size are checked whatever it holds.
    for (const Member& m : zip.members()) {
        if (m.name == sheetPart) {
            SheetCheck sheet(path, cells);
            zip.inflate(m, [&](std::string_view piece) { sheet.feed(piece); });
            sheet.finish();
            sheetFound = true;
            continue;
        }
        // Every other part only has to end whole.
        EndCheck end;
        zip.inflate(m, [&](std::string_view piece) { end.feed(piece); });
        if (!end.whole())
            notWhole(path, "the part " + m.name + " ends early");
    }
    // A file whose parts are all whole still fails without the sheet part.
    if (!sheetFound)
        notWhole(path, "the sheet is missing");
}

}  // namespace platform::sheet
