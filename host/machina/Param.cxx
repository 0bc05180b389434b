/*
 * Keeps an object's inheritance links and derives the names other code asks for, recording queries
 * through standin::record. SetInheritedFrom stores the source's tag in m_inheritedFrom, and
 * AskInheritedFrom turns that tag back into an object on each call, so the two share one map.
 */
#include "machina/Param.hxx"

#include <cctype>
#include <cstring>
#include <string>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {
const int paramClass = Velkor::OM::registry::add_host_class_of<Velkor::PARAM>("Velkor::PARAM", "Velkor::CSO");
}

const char* Velkor::PARAM::ask_ui_class_name() const
{
    const char* name = OM::registry::is_a(this, "Velkor::SCOPR") ? "Velkor::CamUI::SurfaceContour" : nullptr;
    standin::record("PARAM::ask_ui_class_name", standin::args(this), standin::arg_text(name));
    return name;
}

void Velkor::PARAM::Dump() { standin::record("PARAM::Dump", standin::args(this)); }

bool Velkor::PARAM::AskInheritedFrom(int paramIndex, PARAM** source) const
{
    PARAM* found = nullptr;
    if (auto entry = m_inheritedFrom.find(paramIndex); entry != m_inheritedFrom.end()) {
        // The tag may no longer lead to an object, or may lead to one of another class. Both are
        // checked before the static_cast, and either case answers as not inherited.
        OM::Object* object = OM_ask_object_of_tag(entry->second);
        if (object && OM::registry::is_subclass(object->GetClassId(), paramClass))
            found = static_cast<PARAM*>(object);
    }
    if (source)
        *source = found;
    standin::record("PARAM::AskInheritedFrom", standin::args(this, paramIndex), standin::describe(found));
    return found != nullptr;
}

void Velkor::PARAM::SetInheritedFrom(int paramIndex, PARAM* source)
{
    if (source)
        m_inheritedFrom[paramIndex] = OM_ask_object_tag(source);
    else
        m_inheritedFrom.erase(paramIndex);
}

// Post variables are lower case words joined by underscores, after "zep_".
void PARAM_convert_to_zep_var_name(const char* title, char* out, int size)
{
    std::string name = "zep_";
    for (const char* c = title ? title : ""; *c; ++c) {
        auto ch = static_cast<unsigned char>(*c);
        // Each other character gives its own underscore, without merging: "Feed (mm)" becomes
        // "zep_feed__mm_".
        name += std::isalnum(ch) ? static_cast<char>(std::tolower(ch)) : '_';
    }
    if (out && size > 0) {
        // One byte is kept for the terminator, so "zep_cut_feed" with size 6 is cut to "zep_c".
        std::size_t length = std::min(name.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(out, name.data(), length);
        out[length] = '\0';
    }
    standin::record("PARAM_convert_to_zep_var_name", standin::args(title), name);
}
