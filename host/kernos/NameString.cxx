#include "kernos/NameString.hxx"

#include "standin/Standin.hxx"

namespace Velkor {

// The stand-in's stored names are already what a user reads.
TemporaryNameString::TemporaryNameString(const char* name) : m_text(name ? name : "")
{
    standin::record("TemporaryNameString", standin::args(name));
}

TemporaryNameString::TemporaryNameString(const char* name, int limit) : m_text(name ? name : "")
{
    // Cut between characters, never inside a UTF-8 sequence.
    int characters = 0;
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        if ((static_cast<unsigned char>(m_text[i]) & 0xC0) == 0x80)
            continue;
        if (characters++ == limit) {
            m_text.resize(i);
            break;
        }
    }
    standin::record("TemporaryNameString", standin::args(name, limit), standin::arg_text(m_text));
}

TemporaryNameUString::TemporaryNameUString(const char* name) : m_text(name ? name : "")
{
    standin::record("TemporaryNameUString", standin::args(name));
}

} // namespace Velkor
