// The host's string: a text held in UTF-8, shown in the locale's encoding.
#pragma once

#include <string>

namespace Velkor {

class UString {
public:
    UString() = default;
    UString(const char* text);
    // The text in UTF-8.
    const char* GetText() const { return m_text.c_str(); }
    // The text in the locale's encoding (kernos/Control.hxx); the string keeps
    // it until it changes or goes.
    const char* to_locale() const;

private:
    std::string m_text;
    mutable std::string m_locale;
};

} // namespace Velkor
