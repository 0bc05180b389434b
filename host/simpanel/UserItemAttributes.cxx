/*
 * Reads an attribute text in stages: attributeText cuts it at the first ">", attributeValue takes
 * what follows the first "=", and listElements splits that at commas. The getters build on these
 * and leave their output unwritten when they answer 1. A null attribute becomes empty text, so it
 * fails like one without a value.
 */
#include "simpanel/UserItemAttributes.hxx"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "standin/Standin.hxx"

namespace {

// The text of the attribute up to its ">".
std::string attributeText(const char* attribute)
{
    if (!attribute)
        return {};
    const char* end = std::strchr(attribute, '>');
    return end ? std::string(attribute, end) : std::string(attribute);
}

// The value after "=", null when there is no "=" or nothing after it.
bool attributeValue(const char* attribute, std::string& value)
{
    const std::string text = attributeText(attribute);
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals + 1 >= text.size())
        return false;
    value = text.substr(equals + 1);
    return true;
}

// Empty elements are kept: "A,,B" gives "A", "" and "B", and "A," gives "A" and "". The result has
// at least one element.
std::vector<std::string> listElements(const std::string& value)
{
    std::vector<std::string> elements;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = value.find(',', start);
        elements.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return elements;
        start = comma + 1;
    }
}

} // namespace

void UI_SIMD_recheck_attribute(char* text)
{
    standin::record("UI_SIMD_recheck_attribute", standin::args(text));
    if (!text)
        return;
    // Works back from the end, so blanks inside the text stay; a text of blanks alone becomes
    // empty.
    std::size_t n = std::strlen(text);
    while (n > 0 && std::strchr(" \t\r\n", text[n - 1]))
        text[--n] = '\0';
}

// The "=" must follow the name directly: "FEED" matches "FEED=5" but not "FEEDRATE=5". Case
// matters, and a null name matches nothing.
bool UI_SIMD_is_attribute_valid(const char* attribute, const char* name)
{
    const std::string text = attributeText(attribute);
    const std::size_t length = name ? std::strlen(name) : 0;
    return name && text.compare(0, length, name) == 0 && text.size() > length && text[length] == '=';
}

int UI_SIMD_get_att_value(const char* attribute, char* value)
{
    std::string text;
    if (!value || !attributeValue(attribute, text))
        return 1;
    // A longer value is cut and still answers 0; 132 characters and the terminator fill the
    // caller's 133.
    text = text.substr(0, 132);
    std::memcpy(value, text.c_str(), text.size() + 1);
    return 0;
}

int UI_SIMD_get_att_int_value(const char* attribute, int* value)
{
    std::string text;
    if (!value || !attributeValue(attribute, text))
        return 1;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // The number must be the whole rest of the value: "12" is read, "12mm" and "12 " are not.
    if (end == text.c_str() || *end)
        return 1;
    *value = static_cast<int>(number);
    return 0;
}

int UI_SIMD_get_att_bool_value(const char* attribute, bool* value)
{
    std::string text;
    if (!value || !attributeValue(attribute, text))
        return 1;
    // Lower case makes "TRUE" and "True" count as well. The cast to unsigned char is needed
    // because tolower is undefined for negative values.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text != "true" && text != "false" && text != "1" && text != "0")
        return 1;
    *value = text == "true" || text == "1";
    return 0;
}

int UI_SIMD_get_att_list_length(const char* attribute, int* length)
{
    std::string text;
    if (!length || !attributeValue(attribute, text))
        return 1;
    *length = static_cast<int>(listElements(text).size());
    return 0;
}

int UI_SIMD_get_att_list_element_max_size(const char* attribute, int* size)
{
    std::string text;
    if (!size || !attributeValue(attribute, text))
        return 1;
    // Counts characters without the terminator: "AB,CDEF,G" gives 4, so a buffer for
    // UI_SIMD_get_att_list needs 5.
    std::size_t longest = 0;
    for (const std::string& element : listElements(text))
        longest = std::max(longest, element.size());
    *size = static_cast<int>(longest);
    return 0;
}

// The caller provides one buffer per element, as counted by UI_SIMD_get_att_list_length; the
// terminator is copied too.
int UI_SIMD_get_att_list(const char* attribute, char** elements)
{
    std::string text;
    if (!elements || !attributeValue(attribute, text))
        return 1;
    int i = 0;
    for (const std::string& element : listElements(text))
        std::memcpy(elements[i++], element.c_str(), element.size() + 1);
    return 0;
}
