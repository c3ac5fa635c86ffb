#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/AssetError.h"
#include "platform/EnumNames.h"
#include "platform/Math.h"

namespace Engine {

/// A record lists its members once, in the order they are written:
///   template <class V> void Visit(V& v) { v("boardSize", boardSize); v("modes", modes); }

namespace record_detail {

using Json = nlohmann::ordered_json;

/// Appends a member name to a JSON pointer, escaping "~" and "/".
inline std::string Child(const std::string& pointer, std::string_view name) {
    // One pass over the name keeps the "~" of an escape from being escaped again: "a/b~c" under
    // "/modes" gives "/modes/a~1b~0c".
    std::string out = pointer + "/";
    for (char c : name) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

inline std::string Child(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

// Detects Visit(V&) for any visitor without naming the visitor type.
struct ProbeVisitor {
    template <class M>
    void operator()(const char*, M&) {}
};
// Only the call is checked. With Visit returning void its body is not instantiated here, so a
// member of an unsupported type is reported later, by the static_assert in Read or Write.
template <class T>
concept HasVisit = requires(T& t, ProbeVisitor& v) {
    t.Visit(v);
};

inline std::string TypeName(const Json& j) {
    return j.type_name();
}

struct Context {
    std::string_view file;
    // When set, members a record does not know are listed here instead of refused.
    std::vector<std::string>* ignored = nullptr;
    [[noreturn]] void Fail(const std::string& pointer, const std::string& what) const {
        throw AssetError(std::string(file), pointer, what);
    }
    void Expect(bool ok, const std::string& pointer, const Json& j, const char* expected) const {
        if (!ok)
            Fail(pointer, std::string("expected ") + expected + ", found " + TypeName(j));
    }
};

// Declared ahead because Reader calls it for members while its definition below uses Reader.
template <class T>
void Read(const Json& j, T& out, const std::string& pointer, const Context& cx);

template <class I>
void ReadInteger(const Json& j, I& out, const std::string& pointer, const Context& cx) {
    cx.Expect(j.is_number_integer(), pointer, j, "an integer");
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            cx.Fail(pointer, "integer " + std::to_string(v) + " is out of range");
        }
        out = static_cast<I>(v);
        return;
    }
    const auto v = j.get<std::int64_t>();
    bool inRange = false;
    if constexpr (std::is_unsigned_v<I>) {
        inRange = v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<I>::max();
    } else {
        inRange = v >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
                  v <= static_cast<std::int64_t>(std::numeric_limits<I>::max());
    }
    if (!inRange)
        cx.Fail(pointer, "integer " + std::to_string(v) + " is out of range");
    out = static_cast<I>(v);
}

inline float ReadUnit(const Json& j, const std::string& pointer, const Context& cx) {
    cx.Expect(j.is_number(), pointer, j, "a number");
    const double v = j.get<double>();
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // rejected as well.
    if (!(v >= 0.0 && v <= 1.0))
        cx.Fail(pointer, "colour channel must lie in 0..1");
    return static_cast<float>(v);
}

inline int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

inline void ReadColor(const Json& j, Color& out, const std::string& pointer, const Context& cx) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        // The length includes the "#", so 7 means three channels and 9 means four. Checking it
        // first also keeps the i + 2 index below within the string.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
            cx.Fail(pointer, "colour \"" + s + "\" is not #RRGGBB or #RRGGBBAA");
        }
        // Alpha starts at 1 and keeps that value when the text has only six digits.
        float channels[4] = {1, 1, 1, 1};
        // Each step takes two digits after the "#". For "#FF8000", i runs over 0, 2 and 4 and
        // gives 255, 128 and 0, stored in channels 0, 1 and 2 as 1, about 0.502 and 0.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = HexDigit(s[i + 1]);
            const int lo = HexDigit(s[i + 2]);
            if (hi < 0 || lo < 0)
                cx.Fail(pointer, "colour \"" + s + "\" has a non-hex digit");
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    cx.Expect(j.is_array() && (j.size() == 3 || j.size() == 4), pointer, j,
              "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
    // Channels go straight into the target, so a bad later channel leaves it half changed.
    // ReadRecord hides this from its callers by reading into a copy.
    out.r = ReadUnit(j[0], Child(pointer, 0), cx);
    out.g = ReadUnit(j[1], Child(pointer, 1), cx);
    out.b = ReadUnit(j[2], Child(pointer, 2), cx);
    out.a = j.size() == 4 ? ReadUnit(j[3], Child(pointer, 3), cx) : 1.0f;
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
constexpr bool kIsInteger =
    std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>;

class Reader {
public:
    Reader(const Json& object, const std::string& pointer, const Context& cx)
        : object_(object), pointer_(pointer), cx_(cx) {}

    template <class M>
    void operator()(const char* name, M& member) {
        auto it = object_.find(name);
        if (it == object_.end())
            return;
        // Only a view of the name is kept, so the text passed by Visit must live until
        // RejectUnknown has run; string literals do.
        seen_.push_back(name);
        Read(*it, member, Child(pointer_, name), cx_);
    }

    void RejectUnknown() const {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            bool known = false;
            for (std::string_view s : seen_)
                known = known || s == it.key();
            if (known)
                continue;
            if (cx_.ignored == nullptr)
                cx_.Fail(Child(pointer_, it.key()), "unknown member");
            cx_.ignored->push_back(Child(pointer_, it.key()));
        }
    }

private:
    const Json& object_;
    const std::string& pointer_;
    const Context& cx_;
    std::vector<std::string_view> seen_;
};

template <class T>
void Read(const Json& j, T& out, const std::string& pointer, const Context& cx) {
    if constexpr (std::is_same_v<T, bool>) {
        cx.Expect(j.is_boolean(), pointer, j, "true or false");
        out = j.get<bool>();
    } else if constexpr (kIsInteger<T>) {
        ReadInteger(j, out, pointer, cx);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        cx.Expect(j.is_number(), pointer, j, "a number");
        const double v = j.get<double>();
        // Converting a double past the float range is undefined, so it is refused here.
        if (std::is_same_v<T, float> && std::abs(v) > std::numeric_limits<float>::max())
            cx.Fail(pointer, "number " + j.dump() + " is out of range");
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        cx.Expect(j.is_string(), pointer, j, "a string");
        out = j.get<std::string>();
    } else if constexpr (NamedEnum<T>) {
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            for (const auto& [value, name] : EnumNames<T>::values) {
                if (s == name) {
                    out = value;
                    return;
                }
            }
            cx.Fail(pointer, "\"" + s + "\" is not a known name");
        }
        cx.Expect(j.is_number_integer(), pointer, j, "a name or an integer");
        std::int64_t v = 0;
        ReadInteger(j, v, pointer, cx);
        for (const auto& [value, name] : EnumNames<T>::values) {
            if (static_cast<std::int64_t>(value) == v) {
                out = value;
                return;
            }
        }
        cx.Fail(pointer, std::to_string(v) + " is not a known value");
    } else if constexpr (std::is_same_v<T, Vector2>) {
        cx.Expect(j.is_array() && j.size() == 2, pointer, j, "[x, y]");
        Read(j[0], out.x, Child(pointer, 0), cx);
        Read(j[1], out.y, Child(pointer, 1), cx);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        cx.Expect(j.is_array() && j.size() == 3, pointer, j, "[x, y, z]");
        Read(j[0], out.x, Child(pointer, 0), cx);
        Read(j[1], out.y, Child(pointer, 1), cx);
        Read(j[2], out.z, Child(pointer, 2), cx);
    } else if constexpr (std::is_same_v<T, Color>) {
        ReadColor(j, out, pointer, cx);
    } else if constexpr (IsVector<T>::value) {
        cx.Expect(j.is_array(), pointer, j, "an array");
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Elements start from the element type's construction defaults.
            typename T::value_type item{};
            Read(j[i], item, Child(pointer, i), cx);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (IsArray<T>::value) {
        const std::string expected = "an array of " + std::to_string(std::tuple_size_v<T>);
        cx.Expect(j.is_array() && j.size() == std::tuple_size_v<T>, pointer, j, expected.c_str());
        T items{};
        for (std::size_t i = 0; i < items.size(); ++i)
            Read(j[i], items[i], Child(pointer, i), cx);
        out = items;
    } else if constexpr (HasVisit<T>) {
        cx.Expect(j.is_object(), pointer, j, "an object");
        Reader reader(j, pointer, cx);
        out.Visit(reader);
        reader.RejectUnknown();
    } else {
        static_assert(sizeof(T) == 0, "this member type cannot be read from a record");
    }
}

template <class T>
Json Write(const T& in);

class Writer {
public:
    explicit Writer(Json& object) : object_(object) {}
    template <class M>
    void operator()(const char* name, M& member) {
        // The ordered JSON type appends new keys at the end, which is what keeps the output in
        // Visit's order.
        object_[name] = Write(static_cast<const M&>(member));
    }

private:
    Json& object_;
};

template <class T>
Json Write(const T& in) {
    if constexpr (std::is_same_v<T, bool> || kIsInteger<T> || std::is_same_v<T, double> ||
                  std::is_same_v<T, std::string>) {
        return Json(in);
    } else if constexpr (std::is_same_v<T, float>) {
        // Through double, so the float reads back bit for bit.
        return Json(static_cast<double>(in));
    } else if constexpr (NamedEnum<T>) {
        for (const auto& [value, name] : EnumNames<T>::values) {
            if (value == in)
                return Json(name);
        }
        return Json(static_cast<std::int64_t>(in));
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return Json::array({Write(in.x), Write(in.y)});
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return Json::array({Write(in.x), Write(in.y), Write(in.z)});
    } else if constexpr (std::is_same_v<T, Color>) {
        return Json::array({Write(in.r), Write(in.g), Write(in.b), Write(in.a)});
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        Json out = Json::array();
        for (const auto& item : in)
            out.push_back(Write(item));
        return out;
    } else if constexpr (HasVisit<T>) {
        Json out = Json::object();
        Writer writer(out);
        // Visit is not const (the reader shares it); the writer only reads the members.
        const_cast<T&>(in).Visit(writer);
        return out;
    } else {
        static_assert(sizeof(T) == 0, "this member type cannot be written to a record");
    }
}

// The same text as Write(in).dump(), written in one pass without building the JSON tree.

inline void AppendText(std::string& out, std::string_view s) {
    const std::size_t start = out.size();
    out += '"';
    // Plain characters go out in runs; only the ones that need escaping one by one.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x80 && c != '"' && c != '\\')
            continue;
        out.append(s.data() + plain, i - plain);
        plain = i + 1;
        if (u >= 0x80) {
            // Outside ASCII the library checks the UTF-8 (and refuses a bad sequence): its
            // own writer, so the bytes and the failures stay its own.
            out.resize(start);
            out += Json(std::string(s)).dump();
            return;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
                out += escaped;
            }
        }
    }
    out.append(s.data() + plain, s.size() - plain);
    out += '"';
}

template <class I>
void AppendInteger(std::string& out, I value) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

inline void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char digits[64];
    const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, static_cast<std::size_t>(end - digits));
}

template <class T>
void WriteText(const T& in, std::string& out);

class TextWriter {
public:
    explicit TextWriter(std::string& out) : out_(out) {}
    template <class M>
    void operator()(const char* name, M& member) {
        out_ += first_ ? '{' : ',';
        first_ = false;
        AppendText(out_, name);
        out_ += ':';
        WriteText(static_cast<const M&>(member), out_);
    }
    void Close() { out_ += first_ ? "{}" : "}"; }

private:
    std::string& out_;
    bool first_ = true;
};

template <class T>
void WriteText(const T& in, std::string& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out += in ? "true" : "false";
    } else if constexpr (kIsInteger<T>) {
        AppendInteger(out, in);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        AppendDouble(out, static_cast<double>(in));
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendText(out, in);
    } else if constexpr (NamedEnum<T>) {
        for (const auto& [value, name] : EnumNames<T>::values) {
            if (value == in) {
                AppendText(out, name);
                return;
            }
        }
        AppendInteger(out, static_cast<std::int64_t>(in));
    } else if constexpr (std::is_same_v<T, Vector2>) {
        WriteText(std::vector<float>{in.x, in.y}, out);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        WriteText(std::vector<float>{in.x, in.y, in.z}, out);
    } else if constexpr (std::is_same_v<T, Color>) {
        WriteText(std::vector<float>{in.r, in.g, in.b, in.a}, out);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& item : in) {
            if (!first)
                out += ',';
            first = false;
            WriteText(item, out);
        }
        out += ']';
    } else if constexpr (HasVisit<T>) {
        TextWriter writer(out);
        const_cast<T&>(in).Visit(writer);
        writer.Close();
    } else {
        static_assert(sizeof(T) == 0, "this member type cannot be written to a record");
    }
}

}  // namespace record_detail

/// Reads a record from JSON. Absent members keep the values `out` already has (construction
/// defaults); a member of the wrong type, an unknown member or a value out of range throws
/// AssetError naming the file and the JSON pointer. On an error `out` is left unchanged.
template <class T>
void ReadRecord(const nlohmann::ordered_json& j, T& out, std::string_view file) {
    // The copy carries the caller's current values into the read as defaults, so T must be
    // copyable. The empty pointer passed next denotes the document root.
    T copy = out;
    record_detail::Read(j, copy, std::string(), record_detail::Context{file});
    out = std::move(copy);
}

/// As ReadRecord, but members the record does not know are skipped and their JSON pointers added
/// to `ignored`, so a record written by a newer version still reads.
template <class T>
void ReadRecordIgnoringUnknown(const nlohmann::ordered_json& j, T& out, std::string_view file,
                               std::vector<std::string>& ignored) {
    T copy = out;
    std::vector<std::string> found;
    record_detail::Read(j, copy, std::string(), record_detail::Context{file, &found});
    out = std::move(copy);
    ignored.insert(ignored.end(), found.begin(), found.end());
}

/// Writes a record as JSON, members in the order Visit lists them.
template <class T>
nlohmann::ordered_json WriteRecord(const T& in) {
    return record_detail::Write(in);
}

/// Writes a record's text into `out` (replacing what it held, keeping its memory): the same
/// bytes as WriteRecord(in).dump(), in one pass without the JSON tree.
template <class T>
void WriteRecordText(const T& in, std::string& out) {
    out.clear();
    record_detail::WriteText(in, out);
}

}  // namespace Engine
