#include "platform/db/RowStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

namespace platform::db {
namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

// Field encodings; small integers and the 0/1 flags take one or two bytes.
enum Tag : char { Null, Zero, One, Int8, Int32, Int64, Real, ShortText, LongText };

template <typename T>
void put(std::vector<char>& out, T v) {
    const std::size_t at = out.size();
    out.resize(at + sizeof v);
    std::memcpy(out.data() + at, &v, sizeof v);
}

template <typename T>
T take(const char*& in) {
    T v;
    std::memcpy(&v, in, sizeof v);
    in += sizeof v;
    return v;
}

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

void encodeColumn(std::vector<char>& out, sqlite3_stmt* st, int c) {
    switch (sqlite3_column_type(st, c)) {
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
}

// Steps over one encoded field.
void skip(const char*& in) {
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

}  // namespace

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
    scratch_.clear();
    for (int c = first, n = sqlite3_column_count(st); c < n; ++c)
        encodeColumn(scratch_, st, c);
    char* at = reserve(scratch_.size());
    std::memcpy(at, scratch_.data(), scratch_.size());
    rows_.push_back(at);
    return rows_.size() - 1;
}

std::size_t RowStore::append(const std::vector<Value>& row) {
    rows_.push_back(nullptr);
    replace(rows_.size() - 1, row);
    return rows_.size() - 1;
}

void RowStore::replace(std::size_t row, const std::vector<Value>& values) {
    scratch_.clear();
    for (std::size_t c = 0; c < width_; ++c)
        encodeValue(scratch_, c < values.size() ? values[c] : Value());
    char* at = reserve(scratch_.size());
    std::memcpy(at, scratch_.data(), scratch_.size());
    rows_[row] = at;
}

void RowStore::fieldStarts(std::size_t row, std::vector<const char*>& starts) const {
    starts.resize(width_);
    const char* in = rows_[row];
    for (std::size_t c = 0; c < width_; ++c) {
        starts[c] = in;
        skip(in);
    }
}

Value RowStore::value(const char* field) { return decode(field); }

Value RowStore::cell(std::size_t row, std::size_t column) const {
    const char* in = rows_[row];
    for (std::size_t c = 0; c < column; ++c)
        skip(in);
    return decode(in);
}

}  // namespace platform::db
