// How the host writes texts it was handed (titles, labels, choices, names
// from a user's files) for people and for JSON, whatever their bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace frameset {

#ifdef TESSARO_STANDIN
// A JSON string of `text`; bytes that are not UTF-8 become U+FFFD.
std::string json_string(const std::string& text);
// A JSON value of a number; one that is not finite becomes a string ("inf", "-inf", "nan").
std::string json_number(double value);
// The length of the UTF-8 sequence starting at `at`, or 0 when none starts there.
std::size_t utf8_length(const std::string& text, std::size_t at);
#endif

// `text` with control bytes and bytes that are not UTF-8 written as \xNN
// (and with `quotes`, quotes and backslashes escaped), for messages.
std::string escaped(const std::string& text, bool quotes);
// `text` escaped between double quotes.
std::string quoted(const std::string& text);

#ifdef TESSARO_STANDIN
// What a user sees of a label: a host label "##" and digits, then the text
// ("##06Stepover"), shows only the text; any other label shows as it is.
std::string shown_label(const std::string& label);
#endif
// How a user's `name` names a label: as it is, as a user sees a host label
// (`name` "Stepover" names "##06Stepover"), or not at all.
enum class Naming { None, Shown, Exact };
Naming naming(const std::string& name, const std::string& label);
#ifdef TESSARO_STANDIN
// The place in `labels` of the one `name` names: the first that is `name`,
// else the first that shows as `name`; -1 when none does, or when labels
// that differ show as `name` (`ambiguous` then lists them).
int find_named(const std::vector<std::string>& labels, const std::string& name, std::vector<std::string>& ambiguous);
// "is ambiguous: ...", why a name that shows as several labels names none of them.
std::string ambiguity(const std::vector<std::string>& labels);
// A number as a user would type it: the shortest text that reads back as it.
std::string typed_number(double value);
#endif

} // namespace frameset
