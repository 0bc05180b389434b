#include "kernos/NameString.hxx"

#include "standin/Standin.hxx"

namespace Velkor {

// The stand-in's stored names are already what a user reads.
TemporaryNameString::TemporaryNameString(const char* name) : m_text(name ? name : "")
{
    standin::record("TemporaryNameString", standin::args(name));
}

TemporaryNameUString::TemporaryNameUString(const char* name) : m_text(name ? name : "")
{
    standin::record("TemporaryNameUString", standin::args(name));
}

} // namespace Velkor
