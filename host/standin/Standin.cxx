#include "standin/Standin.hxx"
#include "standin/Looking.hxx"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <map>
#include <ostream>
#include <stdexcept>
#include <unordered_map>

#include "kernos/Error.hxx"
#include "kernos/OM.hxx"

namespace standin {

unsigned long long detail::read_number(const char*& at)
{
    unsigned long long number = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        number |= static_cast<unsigned long long>(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return number;
    }
}

namespace {

using detail::MostNumberBytes;
using detail::read_number;
using detail::write_number;

// Names of calls: a log line keeps its name's number.
class CallNames {
public:
    std::uint32_t id(std::string_view name)
    {
        auto found = m_ids.find(name);
        if (found == m_ids.end()) {
            found = m_ids.emplace(std::string(name), static_cast<std::uint32_t>(m_names.size())).first;
            m_names.push_back(&found->first);
        }
        return found->second;
    }
    const std::string& name(std::uint32_t id) const { return *m_names[id]; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> m_ids;
    std::vector<const std::string*> m_names;
};

// Calls recorded since the log was last read, one after the other: the
// number of the call's name, then its arguments and its result, each as its
// length and the captured values. The blocks stay through a reset, so that
// opening a large dialog again writes into memory the log already has.
class Pending {
public:
    void add(std::uint32_t call, const Logged& args, const Logged& result)
    {
        Block& block = room(most_bytes(args, result));
        char* at = block.bytes.get() + block.used;
        at = write_number(at, call);
        at = write(at, args);
        at = write(at, result);
        block.used = static_cast<std::size_t>(at - block.bytes.get());
        ++m_count;
    }

    bool empty() const { return m_count == 0; }
    void clear()
    {
        for (Block& block : m_blocks)
            block.used = 0;
        m_current = 0;
        m_count = 0;
    }
    // What an entry of these takes at most.
    static std::size_t most_bytes(const Logged& args, const Logged& result)
    {
        return 3 * MostNumberBytes + size_of(args) + size_of(result);
    }

    // Each entry's name's number, then its arguments and its result as captured.
    template <class Visit>
    void each(Visit visit) const
    {
        for (std::size_t i = 0; i < m_blocks.size() && i <= m_current; ++i) {
            const char* at = m_blocks[i].bytes.get();
            const char* end = at + m_blocks[i].used;
            while (at < end) {
                const auto call = static_cast<std::uint32_t>(read_number(at));
                const std::string_view args = take(at);
                const std::string_view result = take(at);
                visit(call, args, result);
            }
        }
    }

private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::size_t used = 0;
    };
    static constexpr std::size_t BlockBytes = std::size_t{1} << 16;

    // Text goes in as one plain value, so that both read back alike.
    static std::size_t size_of(const Logged& logged)
    {
        return logged.captured() ? logged.captured()->size() : 1 + MostNumberBytes + logged.text().size();
    }
    static char* write(char* at, const Logged& logged)
    {
        if (const Arguments* captured = logged.captured()) {
            at = write_number(at, captured->size());
            std::memcpy(at, captured->data(), captured->size());
            return at + captured->size();
        }
        const std::string_view text = logged.text();
        if (text.empty())
            return write_number(at, 0);
        char value[1 + MostNumberBytes];
        value[0] = static_cast<char>(Arguments::Kind::Plain);
        const std::size_t head = static_cast<std::size_t>(write_number(value + 1, text.size()) - value);
        at = write_number(at, head + text.size());
        std::memcpy(at, value, head);
        std::memcpy(at + head, text.data(), text.size());
        return at + head + text.size();
    }
    static std::string_view take(const char*& at)
    {
        const auto length = static_cast<std::size_t>(read_number(at));
        const std::string_view bytes(at, length);
        at += length;
        return bytes;
    }
    // The block an entry of at most `bytes` goes into: it never spans two.
    Block& room(std::size_t bytes)
    {
        while (m_current < m_blocks.size() && m_blocks[m_current].size - m_blocks[m_current].used < bytes)
            ++m_current;
        if (m_current == m_blocks.size()) {
            const std::size_t size = std::max(BlockBytes, bytes);
            m_blocks.push_back({std::make_unique_for_overwrite<char[]>(size), size, 0});
        }
        return m_blocks[m_current];
    }

    std::vector<Block> m_blocks;
    std::size_t m_current = 0;
    std::size_t m_count = 0;
};

// Class names as a logged object had them. Class ids are never handed out
// twice and the registry stays, so one copy per id serves every entry; 0
// stands for a class the registry does not know.
class ClassNames {
public:
    unsigned long long id(int classId)
    {
        const char* name = OM_ask_class_name(classId);
        if (!name || classId <= 0)
            return 0;
        const auto index = static_cast<std::size_t>(classId);
        if (index >= m_byId.size())
            m_byId.resize(std::max(index + 1, m_byId.size() * 2));
        if (!m_byId[index])
            m_byId[index] = std::make_unique<const std::string>(name);
        return index;
    }
    const std::string& name(unsigned long long id) const
    {
        static const std::string unknown = "?";
        return id == 0 ? unknown : *m_byId[static_cast<std::size_t>(id)];
    }

private:
    std::vector<std::unique_ptr<const std::string>> m_byId;
};

struct State {
    std::vector<LogEntry> log;
    CallNames callNames;
    ClassNames classNames;
    Pending pending;
    bool logging = true;
    // Calls in the log (read or pending) and the bytes they took; those past the bound.
    std::size_t recordedCalls = 0;
    std::size_t recordedBytes = 0;
    std::size_t unrecordedCalls = 0;
    std::size_t mostCalls = MostLoggedCalls;
    std::size_t mostBytes = MostLoggedBytes;
    std::map<std::string, std::deque<int>> answers;
    // Default answers given per modal interaction since the step began.
    std::map<std::string, int> defaults;
    int defaultBound = 0;
    std::vector<std::function<void()>> resetHooks;
    struct ScriptedFailure {
        int code = 0;
        int times = -1;
        Failure how = Failure::Answer;
    };
    std::map<std::string, std::deque<ScriptedFailure>, std::less<>> failures;
    // Raises scripted and not yet spent; while 0, record looks for none.
    int raisesScripted = 0;
    // Inside a scripted failure: what it logs and raises raises nothing more.
    int failing = 0;
    std::map<std::string, int, std::less<>> raised;
    // Looking scopes held: the check reads without a trace.
    int looking = 0;
};

// The plain functions that can fail, each with whether it answers a code.
// Filled by static initialisers, hence a function's own static.
std::map<std::string, bool, std::less<>>& failing()
{
    static std::map<std::string, bool, std::less<>> calls;
    return calls;
}

State& state()
{
    static State instance;
    return instance;
}

double read_real(const char*& at)
{
    double value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

template <class T>
void append_number(std::string& out, T value)
{
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}

// As an output stream shows a double by default: six significant digits.
void append_real(std::string& out, double value)
{
    char digits[40];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6);
    out.append(digits, written.ptr);
}

// The captured values as args() used to write them at once: ", " between
// values, but none after values that showed nothing.
void format(std::string_view captured, std::string& out)
{
    const std::size_t start = out.size();
    const char* at = captured.data();
    const char* end = at + captured.size();
    while (at < end) {
        if (out.size() > start)
            out += ", ";
        switch (static_cast<Arguments::Kind>(*at++)) {
        case Arguments::Kind::Null:
            out += "null";
            break;
        case Arguments::Kind::True:
            out += "true";
            break;
        case Arguments::Kind::False:
            out += "false";
            break;
        case Arguments::Kind::Signed: {
            const unsigned long long zigzag = read_number(at);
            append_number(out, static_cast<long long>(zigzag >> 1) ^ -static_cast<long long>(zigzag & 1));
            break;
        }
        case Arguments::Kind::Unsigned:
            append_number(out, read_number(at));
            break;
        case Arguments::Kind::Real:
            append_real(out, read_real(at));
            break;
        case Arguments::Kind::Object:
            out += state().classNames.name(read_number(at));
            out += '#';
            append_number(out, read_number(at));
            break;
        case Arguments::Kind::Pointer:
            out += "ptr";
            break;
        case Arguments::Kind::Quoted:
        case Arguments::Kind::Plain: {
            const bool quoted = static_cast<Arguments::Kind>(at[-1]) == Arguments::Kind::Quoted;
            const auto length = static_cast<std::size_t>(read_number(at));
            if (quoted)
                out += '"';
            out.append(at, length);
            if (quoted)
                out += '"';
            at += length;
            break;
        }
        }
    }
}

std::string formatted(std::string_view captured)
{
    std::string out;
    format(captured, out);
    return out;
}

// Brings the log up to date with what was recorded since it was last read.
std::vector<LogEntry>& readable()
{
    State& s = state();
    if (!s.pending.empty()) {
        s.pending.each([&](std::uint32_t call, std::string_view args, std::string_view result) {
            s.log.push_back({s.callNames.name(call), formatted(args), formatted(result)});
        });
        s.pending.clear();
    }
    return s.log;
}

} // namespace

Arguments& Arguments::operator=(const Arguments& other)
{
    if (this != &other) {
        m_size = 0;
        append(other.data(), other.m_size);
    }
    return *this;
}

void Arguments::grow(std::size_t needed)
{
    const std::size_t capacity = std::max(needed, m_capacity * 2);
    auto bytes = std::make_unique<char[]>(capacity);
    std::memcpy(bytes.get(), data(), m_size);
    m_heap = std::move(bytes);
    m_capacity = capacity;
}

void Arguments::add_text(Kind kind, std::string_view text)
{
    put(kind, text.size());
    append(text.data(), text.size());
}

void Arguments::add_object(const Velkor::OM::Object* object)
{
    if (!object) {
        put(Kind::Null);
        return;
    }
    put(Kind::Object, state().classNames.id(object->GetClassId()));
    put_number(OM_ask_object_tag(object));
}

std::string Arguments::text() const { return formatted({data(), m_size}); }

bool operator==(const Arguments& captured, std::string_view text) { return captured.text() == text; }
std::ostream& operator<<(std::ostream& out, const Arguments& captured) { return out << captured.text(); }
std::string operator+(const Arguments& captured, std::string_view text) { return captured.text().append(text); }
std::string operator+(std::string_view text, const Arguments& captured) { return std::string(text) + captured.text(); }
std::string operator+(const Arguments& captured, const char* text) { return captured.text().append(text); }
std::string operator+(const char* text, const Arguments& captured) { return text + captured.text(); }
std::string operator+(const Arguments& captured, const std::string& text) { return captured.text() + text; }
std::string operator+(const std::string& text, const Arguments& captured) { return text + captured.text(); }

namespace {

// A failure scripted for `call` that is still to come, or null.
State::ScriptedFailure* next_failure(std::string_view call, bool raisesOnly)
{
    auto found = state().failures.find(call);
    if (found == state().failures.end())
        return nullptr;
    for (State::ScriptedFailure& failure : found->second)
        if (failure.times != 0 && (!raisesOnly || failure.how == Failure::Raise))
            return &failure;
    return nullptr;
}

// Takes one call of `failure`, logs `call` as it failed, and raises when it raises.
int fail_now(std::string_view call, const Logged& args, State::ScriptedFailure& failure)
{
    State& s = state();
    if (failure.times > 0 && --failure.times == 0 && failure.how == Failure::Raise)
        --s.raisesScripted;
    const int code = failure.code;
    ++s.failing;
    struct Leave {
        ~Leave() { --state().failing; }
    } leave;
    if (failure.how == Failure::Raise) {
        ++s.raised[std::string(call)];
        record(call, args, "raised " + std::to_string(code));
        ERROR_raise(__FILE__, __LINE__, code, "%s raised", std::string(call).c_str());
    }
    record(call, args, "error " + std::to_string(code));
    return code;
}

} // namespace

void record(std::string_view call, const Logged& args, const Logged& result)
{
    State& s = state();
    if (s.looking > 0)
        return;
    // Any call the host logs may raise in place of logging what it did; not
    // while an error unwinds (a destructor's call), where a second one ends
    // the process.
    if (s.raisesScripted > 0 && s.failing == 0 && std::uncaught_exceptions() == 0)
        if (State::ScriptedFailure* failure = next_failure(call, true))
            fail_now(call, args, *failure);
    if (!s.logging)
        return;
    const std::size_t bytes = Pending::most_bytes(args, result);
    if (s.unrecordedCalls > 0 || s.recordedCalls >= s.mostCalls || s.recordedBytes + bytes > s.mostBytes) {
        // The first call past the bound leaves a line saying so, in its place.
        if (s.unrecordedCalls++ == 0)
            s.pending.add(s.callNames.id("standin::log_bound"),
                          "the host log holds " + std::to_string(s.recordedCalls) +
                              " calls; later calls are counted, not recorded",
                          {});
        return;
    }
    s.pending.add(s.callNames.id(call), args, result);
    ++s.recordedCalls;
    s.recordedBytes += bytes;
}

const std::vector<LogEntry>& log() { return readable(); }

std::vector<LogEntry> calls(std::string_view name)
{
    std::vector<LogEntry> found;
    for (const auto& entry : readable())
        if (entry.call == name)
            found.push_back(entry);
    return found;
}

std::size_t count(std::string_view name)
{
    const std::vector<LogEntry>& entries = readable();
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& entry) { return entry.call == name; }));
}

void set_logging(bool on) { state().logging = on; }
bool logging() { return state().logging; }

void bound_log(std::size_t calls, std::size_t bytes)
{
    state().mostCalls = calls;
    state().mostBytes = bytes;
}

std::size_t unrecorded_calls() { return state().unrecordedCalls; }

void reset()
{
    state().log.clear();
    state().pending.clear();
    state().logging = true;
    state().recordedCalls = 0;
    state().recordedBytes = 0;
    state().unrecordedCalls = 0;
    state().mostCalls = MostLoggedCalls;
    state().mostBytes = MostLoggedBytes;
    state().answers.clear();
    state().failures.clear();
    state().raisesScripted = 0;
    state().failing = 0;
    state().raised.clear();
    state().defaults.clear();
    state().defaultBound = 0;
    for (const auto& hook : state().resetHooks)
        hook();
}

void on_reset(std::function<void()> hook) { state().resetHooks.push_back(std::move(hook)); }

void script_answer(const std::string& call, int answer) { state().answers[call].push_back(answer); }

int next_answer(const std::string& call, int fallback)
{
    auto found = state().answers.find(call);
    if (found == state().answers.end() || found->second.empty())
        return fallback;
    int answer = found->second.front();
    if (state().looking > 0)
        return answer;
    found->second.pop_front();
    return answer;
}

void fail(const std::string& call, int code, int times, Failure how)
{
    state().failures[call].push_back({code, times, how});
    if (how == Failure::Raise && times != 0)
        ++state().raisesScripted;
}

FailingCalls::FailingCalls(std::initializer_list<const char*> calls)
{
    for (const char* call : calls)
        failing()[call] = true;
}

RaisingCalls::RaisingCalls(std::initializer_list<const char*> calls)
{
    for (const char* call : calls)
        failing()[call] = false;
}

namespace {

bool is_word_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_word_char(char c) { return is_word_start(c) || (c >= '0' && c <= '9'); }

// C++ words joined by "::", as the host logs its functions and methods.
bool is_call_name(std::string_view name)
{
    constexpr std::size_t LongestName = 200;
    if (name.empty() || name.size() > LongestName)
        return false;
    bool wordStart = true;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0 && !wordStart) {
            wordStart = true;
            ++i;
            continue;
        }
        if (wordStart ? !is_word_start(name[i]) : !is_word_char(name[i]))
            return false;
        wordStart = false;
    }
    return !wordStart;
}

// Lines the host logs of what it does itself, and calls that cannot raise
// or raise already.
bool is_hosts_own(std::string_view name)
{
    for (std::string_view prefix : {"standin::", "UIFW_events::", "UIFW_dialog::", "JAM::refused"})
        if (name.substr(0, prefix.size()) == prefix)
            return true;
    return name == "ERROR_raise" || name == "ERROR_internal";
}

} // namespace

bool can_fail(const std::string& call, bool answering)
{
    auto found = failing().find(call);
    if (found != failing().end())
        return found->second || !answering;
    return !answering && is_call_name(call) && !is_hosts_own(call);
}

int raised_count(const std::string& call)
{
    auto found = state().raised.find(call);
    return found == state().raised.end() ? 0 : found->second;
}

std::vector<std::string> failing_calls()
{
    std::vector<std::string> names;
    for (const auto& entry : failing())
        names.push_back(entry.first);
    return names;
}

int scripted_failure(const std::string& call, const Logged& args)
{
    if (state().looking > 0)
        return 0;
    State::ScriptedFailure* failure = next_failure(call, false);
    return failure ? fail_now(call, args, *failure) : 0;
}

namespace {

bool has_queued(const std::string& call)
{
    auto found = state().answers.find(call);
    return found != state().answers.end() && !found->second.empty();
}

} // namespace

int next_modal_answer(const std::string& call, int fallback)
{
    if (state().looking > 0)
        looked_and_did("asked the user (" + call + ")");
    if (has_queued("modal"))
        return next_answer("modal", fallback);
    if (has_queued(call))
        return next_answer(call, fallback);
    // A user would have stopped answering long before: the library asks again in a loop.
    const int given = ++state().defaults[call];
    if (state().defaultBound > 0 && given > state().defaultBound)
        throw std::runtime_error("the host dialog \"" + call + "\" was answered with its default " +
                                 std::to_string(state().defaultBound) +
                                 " times in one step with no answer left in the script: the dialog asks again and again");
    return fallback;
}

void bound_default_answers(int bound)
{
    state().defaultBound = bound;
    state().defaults.clear();
}

void begin_step() { state().defaults.clear(); }

Looking::Looking() { ++state().looking; }

Looking::~Looking() { --state().looking; }

bool looking() { return state().looking > 0; }

void looked_and_did(const std::string& what)
{
    std::fprintf(stderr, "stand-in host: the host's check %s while it looked, which it must not\n", what.c_str());
    std::abort();
}

std::string describe(const Velkor::OM::Object* object)
{
    if (!object)
        return "null";
    const char* name = OM_ask_class_name(object->GetClassId());
    return std::string(name ? name : "?") + "#" + std::to_string(OM_ask_object_tag(object));
}

} // namespace standin
