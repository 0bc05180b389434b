/*
 * Turns the text of item lists and scripts into checked values. read_lines opens a file, enforces
 * the bounds and drops blank and comment lines; each_line passes what is left to a visitor, from
 * which read_items and read_script build their lists. read_action picks the form of a script line
 * by its verb and takes the rest apart with the small word and number parsers, or hands it to a
 * registered reader. Problems travel back as strings, an empty one meaning success, and each_line
 * puts the path and line number in front. The file readers collect into locals and hand over their
 * results only once the whole file has passed.
 */
#include "ItemFile.hxx"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "ScenarioRegistry.hxx"

namespace hostprogram {

namespace {

// Closes the descriptor however reading ends.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        // A failed open leaves -1 here, which must not be closed.
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads at most `limit` + 1 bytes, so that a file that grew past the bound is seen.
bool read_bounded(int fd, std::size_t limit, std::string& content, std::string& why)
{
    char buffer[65536];
    // The loop ends only once limit + 1 bytes are in. With a limit of 10, a file of 10 bytes asks
    // for one more, gets 0 and passes; a file of 11 fills the extra byte and falls through to the
    // error.
    while (content.size() <= limit) {
        ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit + 1 - content.size()));
        // A signal interrupted the read before any data came, so it is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            why = std::strerror(errno);
            return false;
        }
        if (got == 0)
            return true;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    why = "larger than " + std::to_string(limit) + " bytes";
    return false;
}

} // namespace

// from_chars takes no leading space or plus sign and reports a number too large for int as an
// error. For `12x` it has already written 12 when the end test fails, so callers must not rely on
// `value` after false.
bool parse_int(const std::string& text, int& value)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

std::string integer_range(int lowest, int highest)
{
    return "from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

std::string integer_problem(const std::string& word, int& value, int lowest, int highest, const char* what)
{
    // Parsed into a local so that a malformed or out-of-range word leaves the caller's value
    // alone.
    int read = 0;
    if (!parse_int(word, read) || read < lowest || read > highest)
        return std::string("not ") + what + " " + integer_range(lowest, highest) + ": " + quoted(word);
    value = read;
    return {};
}

std::string finite_problem(const std::string& word, double& value)
{
    // finite_number writes its result even when it answers false, so the caller's value is
    // shielded by this local.
    double read = 0.0;
    if (!finite_number(word, read))
        return "not a finite number: " + quoted(word);
    value = read;
    return {};
}

bool read_lines(const std::string& path, std::vector<Line>& lines, std::string& problem)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer; the file type tests
    // below then refuse it. O_CLOEXEC keeps the descriptor out of programs started later.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {};
    // The descriptor is examined, not the path, so the type tested is that of the very file that
    // will be read.
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0) {
        problem = path + ": cannot read: " + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(status.st_mode)) {
        problem = path + ": is a directory, not a file";
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = path + ": is not a regular file";
        return false;
    }
    std::string content;
    std::string why;
    if (!read_bounded(file.fd, MaxFileBytes, content, why)) {
        problem = path + ": " + why;
        return false;
    }
    std::vector<Line> read;
    std::size_t start = 0;
    // `number` counts skipped lines too, so messages show the line as an editor does. A last line
    // without a newline ends at content.size(), and a final newline adds no empty line.
    for (int number = 1; start < content.size(); ++number) {
        std::size_t end = std::min(content.find('\n', start), content.size());
        std::string text = content.substr(start, end - start);
        start = end + 1;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        std::string where = path + ":" + std::to_string(number) + ": ";
        // Measured after the CR is gone and before comments are skipped, so the bounds hold for
        // comment lines as well.
        if (text.size() > MaxLineBytes) {
            problem = where + "line longer than " + std::to_string(MaxLineBytes) + " bytes";
            return false;
        }
        if (text.find('\0') != std::string::npos) {
            problem = where + "NUL byte in the line";
            return false;
        }
        // Only a '#' in the first column makes a comment; an indented one is kept as an entry.
        if (text.find_first_not_of(" \t") == std::string::npos || text[0] == '#')
            continue;
        read.push_back(Line{number, std::move(text)});
    }
    lines = std::move(read);
    return true;
}

namespace {

// Reads the lines of `path` and hands each to `visit`, which answers why the
// line is wrong, or nothing.
template <class Visit>
bool each_line(const std::string& path, std::size_t maxEntries, std::string& problem, Visit visit)
{
    std::vector<Line> lines;
    if (!read_lines(path, lines, problem))
        return false;
    // Blank lines and comments are already gone, so they do not count towards the bound.
    if (lines.size() > maxEntries) {
        problem = path + ": more than " + std::to_string(maxEntries) + " entries";
        return false;
    }
    for (const Line& line : lines) {
        // The first complaint ends the walk, but earlier lines have been visited by then, which is
        // why the callers' visitors fill locals.
        std::string why = visit(line.text, line.number);
        if (!why.empty()) {
            problem = path + ":" + std::to_string(line.number) + ": " + why;
            return false;
        }
    }
    return true;
}

} // namespace

std::string unquoted(std::string text)
{
    // The length test keeps a lone quote from counting as both ends. One pair is removed at most,
    // and quotes inside stay.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

std::vector<std::string> words_of(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    // Runs of spaces give no empty words, and a tab counts as part of a word.
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

bool finite_number(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // strtod stops at once on empty text and would pass the end test, hence the separate check.
    // The end test refuses `1.5x`; isfinite refuses inf, nan and overflow such as 1e999.
    return !text.empty() && end && *end == '\0' && std::isfinite(value);
}

bool finite_numbers(const std::string& text, std::size_t count, std::vector<double>& numbers)
{
    const std::vector<std::string> words = words_of(text);
    std::vector<double> read(words.size());
    if (words.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!finite_number(words[i], read[i]))
            return false;
    numbers = std::move(read);
    return true;
}

std::string read_tree_and_name(const std::string& verb, const std::string& rest, Action& action)
{
    std::string after;
    // `"Tools" New name` gives the target Tools and the text `New name`: the name runs to the end
    // of the line and may hold spaces. The target may already be set when the line is refused.
    if (!quoted_word(rest, action.target, after) || after.find_first_not_of(" \t") == std::string::npos)
        return verb + " needs a quoted tree title and the new name";
    action.text = unquoted(after.substr(after.find_first_not_of(" \t")));
    return {};
}

std::string read_field_and_word(const std::string& usage, const std::string& rest, Action& action)
{
    std::string after;
    if (!quoted_word(rest, action.target, after))
        return usage;
    // Split before the quotes come off, so a quoted value with a space in it counts as two words
    // and is refused.
    const std::vector<std::string> words = words_of(after);
    if (words.size() != 1)
        return usage;
    action.text = unquoted(words.front());
    return {};
}

bool quoted_word(const std::string& text, std::string& word, std::string& rest)
{
    if (text.size() < 2 || text.front() != '"')
        return false;
    // The word ends at the next quote; there is no escape for a quote inside it. In `"Face 1" 12`
    // the closing quote is at 7, so the word is `Face 1` and the rest `12`. An empty pair of
    // quotes is a valid, empty word.
    std::size_t close = text.find('"', 1);
    if (close == std::string::npos)
        return false;
    // `text` is read again after this assignment, so `word` must not be the same string as `text`.
    word = text.substr(1, close - 1);
    rest = text.substr(std::min(text.size(), close + 1));
    // When only spaces are left, the search gives npos and the whole rest is erased.
    rest.erase(0, std::min(rest.size(), rest.find_first_not_of(' ')));
    return true;
}

bool read_items(const std::string& path, std::vector<CAM_item_id_s>& items, std::string& problem,
                std::vector<int>* lines)
{
    std::vector<CAM_item_id_s> read;
    std::vector<int> numbers;
    bool ok = each_line(path, MaxItems, problem, [&](const std::string& line, int number) -> std::string {
        std::size_t space = line.find(' ');
        CAM_item_id_s item{};
        // Without a space, substr takes the whole line as the code and the title stays empty.
        if (std::string why = integer_problem(line.substr(0, space), item.code, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max(), "an item code");
            !why.empty())
            return why;
        std::string title = space == std::string::npos ? "" : line.substr(space + 1);
        // One byte is kept back: the item starts zeroed, so a title of the greatest length still
        // ends in NUL after the memcpy.
        if (title.size() > CAM_ITEM_TITLE_SIZE - 1)
            return "title longer than 131 bytes";
        std::memcpy(item.title, title.data(), title.size());
        read.push_back(item);
        numbers.push_back(number);
        return {};
    });
    if (ok)
        items = std::move(read);
    // The two lists grew together, so entry i of `lines` is the line of item i.
    if (ok && lines)
        *lines = std::move(numbers);
    return ok;
}

std::string read_action(const std::string& line, int number, Action& action)
{
    std::size_t space = line.find(' ');
    std::string verb = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    // Clears what an earlier line may have left in the caller's action, since each form below sets
    // only the fields it uses.
    action = Action{};
    action.kind = Action::Apply;
    action.line = number;
    std::string word;
    std::string after;
    // The quoted form is tried first; without a quoted word, set and choose fall through to the
    // item code branch. An empty value is allowed for set but not for choose.
    if ((verb == "set" || verb == "choose") && quoted_word(rest, word, after)) {
        if (verb == "choose" && after.empty())
            return "choose needs an entry after the label";
        action.kind = verb == "set" ? Action::SetLabelled : Action::ChooseLabelled;
        action.target = word;
        action.text = unquoted(after);
    } else if (verb == "select" || verb == "also-select" || verb == "activate") {
        if (!quoted_word(rest, word, after) || after.empty())
            return verb + " needs a quoted tree title and a row text";
        action.kind = verb == "select" ? Action::Select : verb == "activate" ? Action::Activate : Action::AlsoSelect;
        action.target = word;
        action.text = unquoted(after);
    } else if (verb == "set" || verb == "choose") {
        // `set 12 5` splits at the first space into code 12 and value `5`; later spaces belong to
        // the value.
        std::size_t gap = rest.find(' ');
        if (gap == std::string::npos || !parse_int(rest.substr(0, gap), action.code))
            return verb + " needs an item code " + integer_range() + " and a " +
                   (verb == "set" ? "value" : "pop-up entry");
        action.kind = verb == "set" ? Action::Set : Action::Choose;
        action.text = unquoted(rest.substr(gap + 1));
    } else if ((verb == "focus" || verb == "page") && !rest.empty() && rest.front() == '"') {
        if (!quoted_word(rest, word, after) || !after.empty())
            return verb + " needs one quoted " + (verb == "page" ? "page title" : "widget label");
        action.kind = verb == "page" ? Action::Page : Action::FocusLabelled;
        action.target = word;
    } else if (verb == "page") {
        return "page needs a quoted page title";
    } else if (const ScriptAction* registered = find_action(verb)) {
        // Registered verbs are looked up after the forms above and before press, focus by code,
        // answer, idle and the plain buttons, so the order of the branches decides who wins a
        // shared verb. The reader fills in the remaining fields.
        action.kind = Action::Registered;
        action.verb = verb;
        if (std::string why = registered->read(rest, action); !why.empty())
            return why;
    } else if (verb == "press") {
        if (rest.empty())
            return "press needs a button label";
        action.kind = Action::Press;
        // `press "Add" 2` ends with the label Add and code 2, while `press "Add"` leaves code 0.
        // Without quotes, `press Add 2` means a button labelled `Add 2`.
        action.text = unquoted(rest);
        // press "LABEL" N: the N-th of the buttons a label shares.
        if (quoted_word(rest, word, after) && !after.empty()) {
            if (std::string why = integer_problem(after, action.code, 1, MaxSharedLabel, "a button's occurrence");
                !why.empty())
                return "press \"LABEL\" N: " + why;
            action.text = word;
        }
    } else if (verb == "focus" || verb == "answer") {
        if (!parse_int(rest, action.code))
            return verb + " needs " + (verb == "focus" ? "an item code " : "a number ") + integer_range() + ": " +
                   quoted(rest);
        action.kind = verb == "focus" ? Action::Focus : Action::Answer;
    } else if (verb == "idle") {
        if (!parse_int(rest, action.code) || action.code < 1 || action.code > MaxIdleSteps)
            return "idle needs a number of steps from 1 to " + std::to_string(MaxIdleSteps);
        action.kind = Action::Idle;
    } else if ((verb == "apply" || verb == "ok" || verb == "cancel") && rest.empty()) {
        // Reached only when nothing follows the verb; `apply now` ends as an unknown action.
        action.kind = verb == "apply" ? Action::Apply : verb == "ok" ? Action::Ok : Action::Cancel;
    } else {
        return "unknown action: " + quoted(line);
    }
    return {};
}

bool read_script(const std::string& path, std::vector<Action>& actions, std::string& problem)
{
    std::vector<Action> read;
    int idleSteps = 0;
    bool ok = each_line(path, MaxActions, problem, [&](const std::string& line, int number) -> std::string {
        Action action;
        if (std::string why = read_action(line, number, action); !why.empty())
            return why;
        if (action.kind == Action::Idle) {
            // One action adds at most MaxIdleSteps and the script stops once the sum is over, so
            // the sum cannot overflow. Ten lines of `idle 1000` reach 10000 and pass; one more
            // step is refused.
            idleSteps += action.code;
            if (idleSteps > MaxScriptIdleSteps)
                return "more than " + std::to_string(MaxScriptIdleSteps) + " idle steps in the script";
        }
        read.push_back(action);
        return {};
    });
    if (ok)
        actions = std::move(read);
    return ok;
}

} // namespace hostprogram
