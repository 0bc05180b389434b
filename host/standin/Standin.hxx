// The stand-in host's own inspection surface: one log of every call the
// library makes into the host, scripted answers for queries and modal
// dialogs, and a reset that returns the host to its plain defaults.
#pragma once

#include "standin/Only.hxx"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velkor::OM {
class Object;
}

namespace standin {

struct LogEntry {
    std::string call;
    std::string args;
    std::string result;
};

namespace detail {

// A number in seven-bit groups, the low group first, each but the last with
// its high bit set: most numbers a call passes take a byte or two.
constexpr std::size_t MostNumberBytes = 10;
inline char* write_number(char* at, unsigned long long number)
{
    for (; number >= 0x80; number >>= 7)
        *at++ = static_cast<char>((number & 0x7f) | 0x80);
    *at++ = static_cast<char>(number);
    return at;
}
unsigned long long read_number(const char*& at);

} // namespace detail

// A call's arguments as args() captured them. A large dialog logs hundreds of
// thousands of calls that nobody reads, so the values are kept as they were
// at the call (strings copied, an object by its class name and tag, since
// objects die) in a few bytes each, and turned into text only when the log
// is read. The text converts and compares as the string it stands for.
class Arguments {
public:
    Arguments() = default;
    // Text written already, as a call passes "null" for arguments it has not.
    Arguments(const char* text) { add_text(Kind::Plain, text ? text : ""); }
    Arguments(const Arguments& other) { append(other.data(), other.m_size); }
    Arguments& operator=(const Arguments& other);
    ~Arguments() = default;

    template <class T>
    void add(const T& value);

    std::string text() const;
    operator std::string() const { return text(); }

    const char* data() const { return m_heap ? m_heap.get() : m_inline; }
    std::size_t size() const { return m_size; }

    // Each value is its kind's byte, then numbers (a text's length and its
    // bytes, a class's id and an object's tag) or the eight bytes of a double.
    enum class Kind : unsigned char { Null, True, False, Signed, Unsigned, Real, Object, Pointer, Quoted, Plain };

    void add_text(Kind kind, std::string_view text);
    void add_object(const Velkor::OM::Object* object);

private:
    void put(Kind kind) { append(&kind, 1); }
    void put(Kind kind, unsigned long long number)
    {
        put(kind);
        put_number(number);
    }
    void put_number(unsigned long long number)
    {
        char bytes[detail::MostNumberBytes];
        append(bytes, static_cast<std::size_t>(detail::write_number(bytes, number) - bytes));
    }
    void put_real(double number)
    {
        char bytes[1 + sizeof number];
        bytes[0] = static_cast<char>(Kind::Real);
        std::memcpy(bytes + 1, &number, sizeof number);
        append(bytes, sizeof bytes);
    }
    void append(const void* bytes, std::size_t count)
    {
        if (count == 0)
            return;
        if (m_size + count > m_capacity)
            grow(m_size + count);
        std::memcpy((m_heap ? m_heap.get() : m_inline) + m_size, bytes, count);
        m_size += count;
    }
    void grow(std::size_t needed);

    // Most calls pass a few numbers, objects and short names: no allocation.
    static constexpr std::size_t InlineBytes = 80;
    std::size_t m_size = 0;
    std::size_t m_capacity = InlineBytes;
    std::unique_ptr<char[]> m_heap;
    char m_inline[InlineBytes];
};

bool operator==(const Arguments& captured, std::string_view text);
std::ostream& operator<<(std::ostream& out, const Arguments& captured);
std::string operator+(const Arguments& captured, std::string_view text);
std::string operator+(std::string_view text, const Arguments& captured);
std::string operator+(const Arguments& captured, const char* text);
std::string operator+(const char* text, const Arguments& captured);
std::string operator+(const Arguments& captured, const std::string& text);
std::string operator+(const std::string& text, const Arguments& captured);

// What record takes for a call's arguments or its result: text, or what
// args() captured. It only lives for the call to record.
class Logged {
public:
    Logged() = default;
    Logged(const char* text) : m_text(text ? text : "") {}
    Logged(std::string_view text) : m_text(text) {}
    Logged(const std::string& text) : m_text(text) {}
    Logged(const Arguments& captured) : m_captured(&captured) {}

    std::string_view text() const { return m_text; }
    const Arguments* captured() const { return m_captured; }

private:
    std::string_view m_text;
    const Arguments* m_captured = nullptr;
};

void record(std::string_view call, const Logged& args = {}, const Logged& result = {});
const std::vector<LogEntry>& log();
std::vector<LogEntry> calls(std::string_view name);
std::size_t count(std::string_view name);

// The bench measures the library apart from the log: with logging off,
// record keeps nothing. A reset switches it on again.
void set_logging(bool on);
bool logging();

// The log holds at most this many calls (or this many bytes of captured
// arguments, whichever comes first), so that a dialog that calls the host
// millions of times cannot take all memory: past the bound a call is only
// counted, and the log's last line says where recording stopped
// (`standin::log_bound`). A reset restores the plain bound.
constexpr std::size_t MostLoggedCalls = 500000;
constexpr std::size_t MostLoggedBytes = std::size_t{64} << 20;
void bound_log(std::size_t calls, std::size_t bytes = MostLoggedBytes);
// Calls made past the bound: counted, not in the log.
std::size_t unrecorded_calls();

// Clears the log, scripted answers, flags and overrides of every host
// library (each registers its own part with on_reset). Objects and the
// class registry are real state and stay.
void reset();
void on_reset(std::function<void()> hook);

// Scripted answers: the next answer queued for a call, else the fallback.
void script_answer(const std::string& call, int answer);
int next_answer(const std::string& call, int fallback);
// Failures of plain host functions, by the name a function logs under: as
// `scribe::refuse` does for an operation of an interface, the next `times`
// calls (every call when negative) answer `code` without running, or raise
// a host error with it. A function that answers an error code or raises
// names itself in a static FailingCalls and starts with scripted_failure;
// one whose answer is no code (a tag, the user's choice) names itself in a
// static RaisingCalls and starts with it too, so that it raises in place of
// running.
//
// Every other host function and method can be made to raise as well: it
// raises where it logs its call (record raises in place of logging it, the
// line reading "raised CODE"). Most log as they begin; one that logs its
// result has done its work by then, and one that made an object for its
// caller deletes it before the error passes on (record_made).
enum class Failure { Answer, Raise };
void fail(const std::string& call, int code, int times = -1, Failure how = Failure::Answer);
struct FailingCalls {
    FailingCalls(std::initializer_list<const char*> calls);
};
struct RaisingCalls {
    RaisingCalls(std::initializer_list<const char*> calls);
};
// Whether `call` can be made to answer an error code (`answering`) or to
// raise: to raise, any name the host logs a call of the library under (a
// name of C++ words joined by "::"), but a destructor's and the host's own
// lines of what it does itself (events it delivers, its dialogs' life,
// the stand-in's notes) and the error reporting that raises already.
bool can_fail(const std::string& call, bool answering);
// How many calls of `call` raised a scripted error since the reset.
int raised_count(const std::string& call);
// Logs a call that made `object` for its caller; when a raise is scripted
// for the call, the object goes (`discard`) before the error passes on.
template <class T, class Discard>
T* record_made(std::string_view call, const Logged& args, T* object, Discard discard);
// Logs a query of `object` with what it answers, and answers it.
template <class Object, class T>
T answered(std::string_view call, const Object* object, T answer);
// The names of those that can, in order.
std::vector<std::string> failing_calls();
// At the start of such a function: raises the host error of a raise
// scripted for `call`; else the code a refusal scripted for it answers, 0
// when none. A failure logs the call with `args` and what it did
// ("error CODE", "raised CODE").
[[nodiscard]] int scripted_failure(const std::string& call, const Logged& args = {});

// What the user answers in the next modal interaction of any kind (a message
// box, a dialog run modally, a confirmation): answers queued for "modal"
// come first, in order, then those queued for the call itself.
int next_modal_answer(const std::string& call, int fallback);
// A modal interaction that takes its default answer more than `bound` times
// in one step raises std::runtime_error naming it (0, as after a reset: no
// bound); a step begins with begin_step.
void bound_default_answers(int bound);
void begin_step();

// Text of one argument as the log shows it.
std::string describe(const Velkor::OM::Object* object);
inline std::string arg_text(const char* text) { return text ? "\"" + std::string(text) + "\"" : "null"; }
inline std::string arg_text(char* text) { return arg_text(static_cast<const char*>(text)); }
inline std::string arg_text(const std::string& text) { return "\"" + text + "\""; }
inline std::string arg_text(bool value) { return value ? "true" : "false"; }
inline std::string arg_text(std::nullptr_t) { return "null"; }
template <class T>
std::string arg_text(const T& value)
{
    // A pointer to a class must be complete here, or an object would be
    // logged as a bare pointer in one unit and by name in another.
    if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_cv_t<std::remove_pointer_t<T>>>)
        static_assert(sizeof(std::remove_pointer_t<T>) > 0, "include the class before logging a pointer to it");
    if constexpr (std::is_convertible_v<T, const Velkor::OM::Object*>) {
        return describe(value);
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? "ptr" : "null";
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

namespace detail {

template <class T>
constexpr bool is_character = std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
                              std::is_same_v<T, unsigned char> || std::is_same_v<T, wchar_t> ||
                              std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
                              std::is_same_v<T, char32_t>;

template <class T, bool = std::is_enum_v<T>>
struct PrintsAsNumber : std::bool_constant<std::is_integral_v<T> && !std::is_same_v<T, bool> && !is_character<T>> {
    static constexpr bool negative = std::is_signed_v<T>;
};
// An unscoped enum prints as its number, unless it is a character underneath.
template <class T>
struct PrintsAsNumber<T, true>
    : std::bool_constant<std::is_convertible_v<T, long long> && !is_character<std::underlying_type_t<T>>> {
    static constexpr bool negative = std::is_signed_v<std::underlying_type_t<T>>;
};

} // namespace detail

// Captures each value the way arg_text would show it; what it cannot keep
// as a value it keeps as arg_text's text.
template <class T>
void Arguments::add(const T& value)
{
    using Decayed = std::decay_t<T>;
    if constexpr (std::is_same_v<T, bool>) {
        put(value ? Kind::True : Kind::False);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        put(Kind::Null);
    } else if constexpr (std::is_same_v<Decayed, const char*> || std::is_same_v<Decayed, char*>) {
        const char* text = value;
        if (text)
            add_text(Kind::Quoted, text);
        else
            put(Kind::Null);
    } else if constexpr (std::is_same_v<T, std::string>) {
        add_text(Kind::Quoted, value);
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        add_text(Kind::Plain, value);
    } else if constexpr (detail::PrintsAsNumber<T>::value) {
        if constexpr (detail::PrintsAsNumber<T>::negative) {
            // Zigzag, so that small negative numbers stay short too.
            const auto number = static_cast<unsigned long long>(static_cast<long long>(value));
            put(Kind::Signed, (number << 1) ^ (static_cast<long long>(value) < 0 ? ~0ull : 0ull));
        } else {
            put(Kind::Unsigned, static_cast<unsigned long long>(value));
        }
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        put_real(static_cast<double>(value));
    } else if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, const Velkor::OM::Object*>) {
        if constexpr (std::is_class_v<std::remove_cv_t<std::remove_pointer_t<T>>>)
            static_assert(sizeof(std::remove_pointer_t<T>) > 0, "include the class before logging a pointer to it");
        put(value ? Kind::Pointer : Kind::Null);
    } else if constexpr (std::is_pointer_v<T>) {
        add_object(value);
    } else {
        add_text(Kind::Plain, arg_text(value));
    }
}

template <class... Args>
Arguments args(const Args&... values)
{
    Arguments captured;
    (captured.add(values), ...);
    return captured;
}

template <class T, class Discard>
T* record_made(std::string_view call, const Logged& args, T* object, Discard discard)
{
    try {
        record(call, args, describe(object));
    } catch (...) {
        discard(object);
        throw;
    }
    return object;
}

template <class Object, class T>
T answered(std::string_view call, const Object* object, T answer)
{
    record(call, args(object), args(answer));
    return answer;
}

} // namespace standin
