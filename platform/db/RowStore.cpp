/*
 * Keeps result rows as packed byte strings in large blocks: one tag byte per field, then its
 * fixed-size number or its length-prefixed text. Fields become Values again only when read. Rows
 * arrive from a stepped SQLite statement or from Values; both paths encode into scratch_, copy the
 * bytes into space from reserve() and record the row's start in rows_. Readers walk a row with
 * skip() to reach a field and then decode() it. sortBy() reads the leading fields of every row as
 * SortFields, replaces texts by their collation rank, and reorders only the row pointers.
 */
#include "platform/db/RowStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>
#include <type_traits>

namespace platform::db {
namespace {

// A new block gets this size, or the size of one row when that row is larger.
constexpr std::size_t kBlockBytes = 64 * 1024;

// Field encodings; small integers and the 0/1 flags take one or two bytes.
enum Tag : char { Null, Zero, One, Int8, Int32, Int64, Real, ShortText, LongText };

// Appends the raw bytes of v in the machine's byte order; memcpy lets a value sit at any byte
// offset, as it does after a one-byte tag.
template <typename T>
void put(std::vector<char>& out, T v) {
    const std::size_t at = out.size();
    out.resize(at + sizeof v);
    std::memcpy(out.data() + at, &v, sizeof v);
}

// Reads a T at in and moves in past it; the caller must know that many bytes follow.
template <typename T>
T take(const char*& in) {
    T v;
    std::memcpy(&v, in, sizeof v);
    in += sizeof v;
    return v;
}

// Picks the smallest form: 0 and 1 are a tag alone, -128..127 a tag and one byte, the 32-bit range
// a tag and four bytes, the rest a tag and eight. For example 200 is outside int8, so it takes
// Int32 and five bytes in all.
void encodeInt(std::vector<char>& out, std::int64_t v) {
    if (v == 0 || v == 1) {
        out.push_back(v ? One : Zero);
    } else if (v >= std::numeric_limits<std::int8_t>::min() && v <= std::numeric_limits<std::int8_t>::max()) {
        out.push_back(Int8);
        put(out, static_cast<std::int8_t>(v));
    } else if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
        out.push_back(Int32);
        put(out, static_cast<std::int32_t>(v));
    } else {
        out.push_back(Int64);
        put(out, v);
    }
}

// Up to 255 bytes the length is one byte, above that eight; a 300-byte text costs 1 + 8 + 300
// bytes. The bytes are copied as they are, zero bytes included.
void encodeText(std::vector<char>& out, const char* text, std::size_t bytes) {
    if (bytes <= std::numeric_limits<std::uint8_t>::max()) {
        out.push_back(ShortText);
        put(out, static_cast<std::uint8_t>(bytes));
    } else {
        out.push_back(LongText);
        put(out, static_cast<std::uint64_t>(bytes));
    }
    out.insert(out.end(), text, text + bytes);
}

// Value alternatives other than integer, real and string are stored as Null.
void encodeValue(std::vector<char>& out, const Value& value) {
    value.visit([&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int64_t>) {
            encodeInt(out, v);
        } else if constexpr (std::is_same_v<T, double>) {
            out.push_back(Real);
            put(out, v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            encodeText(out, v.data(), v.size());
        } else {
            out.push_back(Null);
        }
    });
}

// True when the field was a blob, which is stored as its bytes, like a text.
bool encodeColumn(std::vector<char>& out, sqlite3_stmt* st, int c) {
    // Goes by the column's own storage type, so a number stays a number whatever the declared
    // column type. Text and blob both reach the default branch and are stored as ShortText or
    // LongText.
    const int type = sqlite3_column_type(st, c);
    switch (type) {
    case SQLITE_INTEGER:
        encodeInt(out, sqlite3_column_int64(st, c));
        break;
    case SQLITE_FLOAT:
        out.push_back(Real);
        put(out, sqlite3_column_double(st, c));
        break;
    case SQLITE_NULL:
        out.push_back(Null);
        break;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        encodeText(out, text, static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
    }
    }
    // Reported so the store can refuse to sort, since a stored blob now looks like a text.
    return type == SQLITE_BLOB;
}

// Steps over one encoded field.
void skip(const char*& in) {
    // Zero, One and Null are the tag alone, so nothing more is skipped; for texts, reading the
    // length moves in past the length, then the bytes are stepped over.
    switch (*in++) {
    case Int8: in += 1; break;
    case Int32: in += 4; break;
    case Int64:
    case Real: in += 8; break;
    case ShortText: in += take<std::uint8_t>(in); break;
    case LongText: in += take<std::uint64_t>(in); break;
    default: break;
    }
}

// Reads the field at in without moving any caller's pointer, copying a text into a new string.
Value decode(const char* in) {
    switch (*in++) {
    case Zero: return Value(0);
    case One: return Value(1);
    case Int8: return Value(static_cast<long long>(take<std::int8_t>(in)));
    case Int32: return Value(static_cast<long long>(take<std::int32_t>(in)));
    case Int64: return Value(static_cast<long long>(take<std::int64_t>(in)));
    case Real: return Value(take<double>(in));
    case ShortText: {
        const std::size_t n = take<std::uint8_t>(in);
        return Value(std::string(in, n));
    }
    case LongText: {
        const std::size_t n = take<std::uint64_t>(in);
        return Value(std::string(in, n));
    }
    default: return Value();
    }
}

// One encoded field as ORDER BY compares it, read without copying its text.
struct SortField {
    // Zero, One and every integer width become Integer, so they compare by value whatever their
    // encoding.
    enum Kind { Null, Integer, Real, Text } kind = Null;
    std::int64_t integer = 0;
    double real = 0.0;
    // Points into the row's block, so the field is usable only while the store's rows stay
    // unchanged.
    const unsigned char* text = nullptr;
    std::uint32_t rank = 0;   // of the text among the field's texts, once ranked
    std::size_t bytes = 0;
};

// Moves in past the field, so calling it once per column walks a row from left to right.
SortField sortField(const char*& in) {
    SortField f;
    switch (*in++) {
    case Zero: f.kind = SortField::Integer; break;
    case One: f.kind = SortField::Integer; f.integer = 1; break;
    case Int8: f.kind = SortField::Integer; f.integer = take<std::int8_t>(in); break;
    case Int32: f.kind = SortField::Integer; f.integer = take<std::int32_t>(in); break;
    case Int64: f.kind = SortField::Integer; f.integer = take<std::int64_t>(in); break;
    case Real: f.kind = SortField::Real; f.real = take<double>(in); break;
    case ShortText: f.kind = SortField::Text; f.bytes = take<std::uint8_t>(in); break;
    case LongText: f.kind = SortField::Text; f.bytes = take<std::uint64_t>(in); break;
    default: break;
    }
    // Only texts leave in at their bytes, which are then stepped over; numbers were already
    // consumed by take().
    if (f.kind == SortField::Text) {
        f.text = reinterpret_cast<const unsigned char*>(in);
        in += f.bytes;
    }
    return f;
}

template <typename T>
int threeWay(T a, T b) {
    // Uses only <, so the same template serves integers, doubles and long doubles.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// An integer against a real, exactly: the long double holds every 64-bit integer, as in
// SQLite's own comparison on this platform.
int integerAgainstReal(std::int64_t i, double r) {
    // Stops the build where long double cannot hold every int64. Converting to double would round
    // integers above 2^53 and could make 2^53+1 compare equal to the real 2^53.
    static_assert(std::numeric_limits<long double>::digits >= 64, "an integer must convert exactly");
    return threeWay(static_cast<long double>(i), static_cast<long double>(r));
}

// Folds A to Z only; bytes above 127 are left as they are.
unsigned char lowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// NOCASE as SQLite defines it: ASCII letters folded over the shorter length (stopping at a
// zero byte of the first text), then the shorter text first.
int compareNoCase(const SortField& a, const SortField& b) {
    // Example: "abc" against "ABD" matches a and b, then c against d gives -1. "ab" against "AB "
    // runs out of common length with r = 0, so the shorter text comes first.
    std::size_t n = std::min(a.bytes, b.bytes);
    const unsigned char* x = a.text;
    const unsigned char* y = b.text;
    for (; n > 0 && *x != 0 && lowerAscii(*x) == lowerAscii(*y); --n, ++x, ++y) {
    }
    // n > 0 here means the loop stopped on a difference or on a zero byte in the first text, and
    // that byte pair decides.
    const int r = n > 0 ? threeWay<int>(lowerAscii(*x), lowerAscii(*y)) : 0;
    return r != 0 ? r : threeWay(a.bytes, b.bytes);
}

int compareBytes(const unsigned char* x, std::size_t nx, const unsigned char* y, std::size_t ny) {
    const std::size_t n = std::min(nx, ny);
    // Only memcmp's sign is meaningful, so it is reduced to -1, 0 or 1; with no common length, or
    // an equal prefix, the lengths decide.
    const int r = n ? std::memcmp(x, y, n) : 0;
    return r != 0 ? threeWay(r, 0) : threeWay(nx, ny);
}

std::size_t trimmedLength(const SortField& f) {
    std::size_t n = f.bytes;
    // Only the space byte is trimmed; tabs and other blanks still count.
    while (n > 0 && f.text[n - 1] == ' ')
        --n;
    return n;
}

int compareText(const SortField& a, const SortField& b, Collation collation) {
    switch (collation) {
    case Collation::NoCase: return compareNoCase(a, b);
    case Collation::RTrim: return compareBytes(a.text, trimmedLength(a), b.text, trimmedLength(b));
    default: return compareBytes(a.text, a.bytes, b.text, b.bytes);
    }
}

// Groups for ORDER BY: NULL first, then Integer and Real sharing one group and compared by value,
// then texts.
int rank(SortField::Kind kind) {
    return kind == SortField::Null ? 0 : (kind == SortField::Text ? 2 : 1);
}

// The text as the collation sees it for equality: ASCII letters folded for NOCASE, trailing
// spaces gone for RTRIM. Nothing for a text with a zero byte, which NOCASE compares in a way
// no plain key follows.
std::optional<std::string> equalityKey(const SortField& f, Collation collation) {
    // Two texts get the same key exactly when compareText finds them equal under this collation,
    // which rankTexts needs so that equal texts share a rank.
    const char* text = reinterpret_cast<const char*>(f.text);
    switch (collation) {
    case Collation::NoCase: {
        std::string key(text, f.bytes);
        for (char& ch : key) {
            // A zero byte ends the NOCASE comparison early, so texts differing after it still
            // compare equal, and no key can express that.
            if (ch == '\0')
                return std::nullopt;
            ch = static_cast<char>(lowerAscii(static_cast<unsigned char>(ch)));
        }
        return key;
    }
    case Collation::RTrim: return std::string(text, trimmedLength(f));
    default: return std::string(text, f.bytes);
    }
}

// Replaces the texts of field c by their ranks (in `text`'s place, as `rank`); false when a
// text cannot be ranked so.
bool rankTexts(std::vector<SortField>& keys, std::size_t keyCount, std::size_t c, Collation collation) {
    // Gives each distinct key an id in order of first appearance, sorts one representative text
    // per id, then writes each row's rank as the position of its id's representative. Example
    // under NOCASE with rows "b", "A", "a": keys "b" and "a" get ids 0 and 1, and the
    // representatives sort as "A", "b". So "b" gets rank 1, and "A" and "a" both get rank 0.
    std::unordered_map<std::string, std::uint32_t> distinct;
    std::vector<SortField> firstOf;            // one text of each distinct key
    // One id per row; rows whose field is not a text keep 0, which is never read.
    std::vector<std::uint32_t> idOf(keys.size() / keyCount, 0);
    for (std::size_t r = 0; r < idOf.size(); ++r) {
        const SortField& f = keys[r * keyCount + c];
        if (f.kind != SortField::Text)
            continue;
        std::optional<std::string> key = equalityKey(f, collation);
        // Returns before this column gets any rank; earlier columns may already hold ranks, but
        // sortBy then returns without touching rows_.
        if (!key)
            return false;
        // try_emplace keeps the first id for a repeated key and reports whether the key was new.
        const auto [at, added] = distinct.try_emplace(std::move(*key), static_cast<std::uint32_t>(firstOf.size()));
        if (added)
            firstOf.push_back(f);
        idOf[r] = at->second;
    }
    if (firstOf.empty())
        return true;
    std::vector<std::uint32_t> byText(firstOf.size());
    std::iota(byText.begin(), byText.end(), std::uint32_t{0});
    std::sort(byText.begin(), byText.end(), [&](std::uint32_t x, std::uint32_t y) {
        return compareText(firstOf[x], firstOf[y], collation) < 0;
    });
    // Inverts the sorted order: rankOf[id] is the position where that id's representative landed.
    std::vector<std::uint32_t> rankOf(firstOf.size());
    for (std::size_t i = 0; i < byText.size(); ++i)
        rankOf[byText[i]] = static_cast<std::uint32_t>(i);
    for (std::size_t r = 0; r < idOf.size(); ++r) {
        SortField& f = keys[r * keyCount + c];
        if (f.kind == SortField::Text)
            f.rank = rankOf[idOf[r]];
    }
    return true;
}

// compareFields once the texts are ranks.
int compareRanked(const SortField& a, const SortField& b) {
    // Fields of the same kind compare directly, texts by rank, so both must already have been
    // ranked by rankTexts.
    if (a.kind == b.kind) {
        switch (a.kind) {
        case SortField::Integer: return threeWay(a.integer, b.integer);
        case SortField::Real: return threeWay(a.real, b.real);
        case SortField::Text: return threeWay(a.rank, b.rank);
        default: return 0;
        }
    }
    if (rank(a.kind) != rank(b.kind))
        return threeWay(rank(a.kind), rank(b.kind));
    // Only an Integer paired with a Real gets here, in either order; the sign is flipped when the
    // real is on the left. Example: 3 against 2.5 gives 1.
    return a.kind == SortField::Integer ? integerAgainstReal(a.integer, b.real)
                                        : -integerAgainstReal(b.integer, a.real);
}

}  // namespace

bool RowStore::sortBy(const std::vector<Collation>& collations) {
    // Checked first so that a refused sort leaves the rows exactly as they were.
    if (blobs_)
        return false;
    // Collations beyond the row width are ignored; with no keys, or with fewer than two rows,
    // there is nothing to reorder.
    const std::size_t keyCount = std::min(collations.size(), width_);
    const std::size_t n = rows_.size();
    if (keyCount == 0 || n < 2)
        return true;
    // Row-major, keyCount entries per row, so the comparator can take one row's keys as a single
    // array.
    std::vector<SortField> keys(n * keyCount);
    for (std::size_t r = 0; r < n; ++r) {
        const char* in = rows_[r];
        for (std::size_t c = 0; c < keyCount; ++c)
            keys[r * keyCount + c] = sortField(in);
    }
    // A text becomes its rank among the field's distinct texts (equal under the collation,
    // equal rank), so ordering the rows compares numbers, not texts through their collation.
    for (std::size_t c = 0; c < keyCount; ++c)
        if (!rankTexts(keys, keyCount, c, collations[c]))
            return false;
    // Sorting row indices keeps keys and rows_ in step; stable_sort keeps the stored order of rows
    // that are equal on every key.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        const SortField* a = &keys[x * keyCount];
        const SortField* b = &keys[y * keyCount];
        for (std::size_t c = 0; c < keyCount; ++c)
            if (const int r = compareRanked(a[c], b[c]); r != 0)
                return r < 0;
        return false;
    });
    // Only pointers move; the encoded bytes stay where they are in their blocks.
    std::vector<const char*> sorted(n);
    for (std::size_t r = 0; r < n; ++r)
        sorted[r] = rows_[order[r]];
    rows_.swap(sorted);
    return true;
}

// Starts a new block when the row does not fit in what is left of the last one; the unused tail of
// that block is never filled. Blocks are not freed or moved here, so row pointers stay valid.
// Example: with 65,000 bytes used, a 1,000-byte row opens a new 64 KB block, and a 100,000-byte
// row gets a block of exactly that size.
char* RowStore::reserve(std::size_t bytes) {
    if (blocks_.empty() || used_ + bytes > blockSize_) {
        blockSize_ = std::max(kBlockBytes, bytes);
        blocks_.push_back(std::make_unique<char[]>(blockSize_));
        used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    used_ += bytes;
    return at;
}

std::size_t RowStore::append(sqlite3_stmt* st, int first) {
    // The whole row is encoded into scratch_ before reserving, because its byte size is known only
    // once encoding ends.
    scratch_.clear();
    for (int c = first, n = sqlite3_column_count(st); c < n; ++c)
        if (encodeColumn(scratch_, st, c))
            blobs_ = true;
    char* at = reserve(scratch_.size());
    std::memcpy(at, scratch_.data(), scratch_.size());
    rows_.push_back(at);
    return rows_.size() - 1;
}

std::size_t RowStore::append(const std::vector<Value>& row) {
    // Pushes a placeholder so that replace() fills the new last slot and the row's number is fixed
    // first.
    rows_.push_back(nullptr);
    replace(rows_.size() - 1, row);
    return rows_.size() - 1;
}

// Always encodes exactly width_ fields: missing values become Null and extra values are ignored.
// The old bytes stay in their block unreclaimed, and rows_[row] points at the new copy.
void RowStore::replace(std::size_t row, const std::vector<Value>& values) {
    scratch_.clear();
    for (std::size_t c = 0; c < width_; ++c)
        encodeValue(scratch_, c < values.size() ? values[c] : Value());
    char* at = reserve(scratch_.size());
    std::memcpy(at, scratch_.data(), scratch_.size());
    rows_[row] = at;
}

// Walks the row once with skip(); the pointers stay usable until the row is replaced.
void RowStore::fieldStarts(std::size_t row, std::vector<const char*>& starts) const {
    starts.resize(width_);
    const char* in = rows_[row];
    for (std::size_t c = 0; c < width_; ++c) {
        starts[c] = in;
        skip(in);
    }
}

Value RowStore::value(const char* field) { return decode(field); }

// Skips over each earlier field from the row's start, so the cost grows with the column number.
Value RowStore::cell(std::size_t row, std::size_t column) const {
    const char* in = rows_[row];
    for (std::size_t c = 0; c < column; ++c)
        skip(in);
    return decode(in);
}

}  // namespace platform::db
