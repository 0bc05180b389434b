/*
 * Turns texts of unknown bytes and numbers into output for JSON and messages, and matches names a
 * user writes against dialog labels. Both text writers walk the input with the UTF-8 check,
 * copying whole valid sequences and replacing a bad byte on its own before going on with the next.
 * Name lookup rests on how a label is shown, and the quoting used for messages also serves the
 * explanation of an ambiguous name.
 */
#include "frameset/Text.hxx"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "standin/Standin.hxx"

namespace frameset {

std::size_t utf8_length(const std::string& text, std::size_t at)
{
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text fails the loop below without a separate length check.
    auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned first = byte(at);
    // The leading bits give the length: 0xC3 starts two bytes, 0xE2 three, 0xF0 four. A stray
    // continuation byte such as 0x82 gives 0.
    const std::size_t length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
    if (at >= text.size() || length == 0 || (length == 2 && first < 0xC2) || (length == 4 && first > 0xF4))
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    // No overlong three- or four-byte forms, no surrogates, nothing past U+10FFFF.
    const unsigned second = byte(at + 1);
    if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second >= 0xA0) || (first == 0xF0 && second < 0x90) ||
        (first == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

// The shortest text that reads back as the number, so that a program
// reading the JSON gets the value the widget holds.
std::string json_number(double value)
{
    if (std::isnan(value))
        return "\"nan\"";
    if (std::isinf(value))
        return value > 0 ? "\"inf\"" : "\"-inf\"";
    return typed_number(value);
}

std::string json_string(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_length(text, i);
        if (length == 0) {
            // One replacement for each bad byte: a cut-off pair E2 82 yields two of them.
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (length > 1) {
            out.append(text, i, length);
            i += length;
            continue;
        }
        const char c = text[i++];
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string escaped(const std::string& text, bool quotes)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = utf8_length(text, i);
        // Without quotes a backslash passes unchanged, so a literal \x41 in the text then looks
        // the same as an escaped byte.
        if (quotes && (c == '"' || c == '\\')) {
            out += '\\';
            out += static_cast<char>(c);
        } else if (length > 1 || (length == 1 && c >= 0x20 && c != 0x7F)) {
            out.append(text, i, length);
            i += length;
            continue;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        }
        ++i;
    }
    return out;
}

std::string quoted(const std::string& text) { return "\"" + escaped(text, true) + "\""; }

std::string shown_label(const std::string& label)
{
    if (label.size() < 3 || label.compare(0, 2, "##") != 0)
        return label;
    // "##12" has nothing after its digits and shows as an empty text, while "##abc" has no digits
    // and is returned whole.
    const std::size_t text = label.find_first_not_of("0123456789", 2);
    if (text == 2)
        return label;
    return text == std::string::npos ? std::string() : label.substr(text);
}

Naming naming(const std::string& name, const std::string& label)
{
    if (label == name)
        return Naming::Exact;
    const std::string shown = shown_label(label);
    return shown != label && shown == name ? Naming::Shown : Naming::None;
}

// An exact match wins even after several shown ones. Labels "##06Step" and "##07Step" both show as
// "Step", so that name gives -1 and lists both; two equal labels "##06Step" count as one, and the
// first place is returned.
int find_named(const std::vector<std::string>& labels, const std::string& name, std::vector<std::string>& ambiguous)
{
    ambiguous.clear();
    int found = -1;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Naming how = naming(name, labels[i]);
        if (how == Naming::Exact)
            return (ambiguous.clear(), static_cast<int>(i));
        if (how != Naming::Shown)
            continue;
        if (found < 0)
            found = static_cast<int>(i);
        if (std::find(ambiguous.begin(), ambiguous.end(), labels[i]) == ambiguous.end())
            ambiguous.push_back(labels[i]);
    }
    if (ambiguous.size() > 1)
        return -1;
    // A single entry is no ambiguity; the list is emptied so that callers can take a filled one as
    // the reason for a -1.
    ambiguous.clear();
    return found;
}

std::string ambiguity(const std::vector<std::string>& labels)
{
    // A few are enough to show what to write instead.
    constexpr std::size_t Named = 4;
    std::string list;
    // The " and " comes before the last label only if the whole list fits. Five labels give four
    // joined by commas, then " and 1 more".
    for (std::size_t i = 0; i < labels.size() && i < Named; ++i)
        list += (i == 0 ? "" : i + 1 == labels.size() ? " and " : ", ") + quoted(labels[i]);
    if (labels.size() > Named)
        list += " and " + std::to_string(labels.size() - Named) + " more";
    return "is ambiguous: it is how the dialog shows " + list + "; name one of these";
}

std::string typed_number(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    // The shortest form of a double needs at most 24 characters, so 32 are enough; to_chars adds
    // no terminator, hence the string is built from the end pointer.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : standin::arg_text(value);
}

} // namespace frameset
