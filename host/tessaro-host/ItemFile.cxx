#include "ItemFile.hxx"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>

namespace hostprogram {

namespace {

bool parse_int(std::string_view text, int& value)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// Lines of a file with their numbers, skipping blank and comment lines.
template <class Visit>
bool each_line(const std::string& path, std::string& problem, Visit visit)
{
    std::ifstream file(path);
    if (!file) {
        problem = path + ": cannot read";
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#')
            continue;
        std::string why = visit(line, number);
        if (!why.empty()) {
            problem = path + ":" + std::to_string(number) + ": " + why;
            return false;
        }
    }
    return true;
}

std::string unquoted(std::string text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

// Splits `text` into a leading quoted word and the rest; false without one.
bool quoted_word(const std::string& text, std::string& word, std::string& rest)
{
    if (text.size() < 2 || text.front() != '"')
        return false;
    std::size_t close = text.find('"', 1);
    if (close == std::string::npos)
        return false;
    word = text.substr(1, close - 1);
    rest = text.substr(std::min(text.size(), close + 1));
    rest.erase(0, std::min(rest.size(), rest.find_first_not_of(' ')));
    return true;
}

} // namespace

bool read_items(const std::string& path, std::vector<CAM_item_id_s>& items, std::string& problem)
{
    std::vector<CAM_item_id_s> read;
    bool ok = each_line(path, problem, [&](const std::string& line, int) -> std::string {
        std::size_t space = line.find(' ');
        CAM_item_id_s item{};
        if (!parse_int(std::string_view(line).substr(0, space), item.code))
            return "not an item code: " + line;
        std::string title = space == std::string::npos ? "" : line.substr(space + 1);
        if (title.size() > CAM_ITEM_TITLE_SIZE - 1)
            return "title longer than 131 bytes";
        std::memcpy(item.title, title.data(), title.size());
        read.push_back(item);
        return {};
    });
    if (ok)
        items = std::move(read);
    return ok;
}

bool read_script(const std::string& path, std::vector<Action>& actions, std::string& problem)
{
    std::vector<Action> read;
    bool ok = each_line(path, problem, [&](const std::string& line, int number) -> std::string {
        std::size_t space = line.find(' ');
        std::string verb = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        Action action{Action::Apply, 0, {}, {}, number};
        std::string word;
        std::string after;
        if (verb == "set" && quoted_word(rest, word, after)) {
            action.kind = Action::SetLabelled;
            action.target = word;
            action.text = unquoted(after);
        } else if (verb == "select" || verb == "also-select" || verb == "activate") {
            if (!quoted_word(rest, word, after) || after.empty())
                return verb + " needs a quoted tree title and a row text";
            action.kind = verb == "select" ? Action::Select : verb == "activate" ? Action::Activate : Action::AlsoSelect;
            action.target = word;
            action.text = unquoted(after);
        } else if (verb == "set") {
            std::size_t gap = rest.find(' ');
            if (gap == std::string::npos || !parse_int(std::string_view(rest).substr(0, gap), action.code))
                return "set needs an item code and a value";
            action.kind = Action::Set;
            action.text = unquoted(rest.substr(gap + 1));
        } else if (verb == "press") {
            if (rest.empty())
                return "press needs a button label";
            action.kind = Action::Press;
            action.text = unquoted(rest);
        } else if (verb == "focus" || verb == "answer") {
            if (!parse_int(rest, action.code))
                return verb + " needs a number";
            action.kind = verb == "focus" ? Action::Focus : Action::Answer;
        } else if ((verb == "apply" || verb == "ok" || verb == "cancel") && rest.empty()) {
            action.kind = verb == "apply" ? Action::Apply : verb == "ok" ? Action::Ok : Action::Cancel;
        } else {
            return "unknown action: " + line;
        }
        read.push_back(action);
        return {};
    });
    if (ok)
        actions = std::move(read);
    return ok;
}

} // namespace hostprogram
