#include "machina/ViewStates.hxx"

#include <cctype>
#include <climits>
#include <cstring>
#include <string>

#include "standin/Standin.hxx"
#include "vellum/Layouts.hxx"
#include "vellum/Part.hxx"

namespace {

// A character of a name, UTF-8 sequences counted once.
std::size_t ViewStatesCharacters(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

bool ViewStatesReserved(const std::string& name)
{
    for (const char* reserved : {"NONE", "CURRENT"}) {
        if (name.size() != std::strlen(reserved))
            continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = std::toupper(static_cast<unsigned char>(name[i])) == reserved[i];
        if (same)
            return true;
    }
    return false;
}

bool ViewStatesNameCharacter(unsigned char c)
{
    // The ASCII test comes first because isalnum depends on the locale for higher bytes.
    return c < 0x80 && (std::isalnum(c) || c == '.' || c == '_' || c == '-');
}

int ViewStatesNameResult(int classId, const std::string& name, int firstCharacterRule)
{
    // The first broken rule decides the result: "-a b" gives 3 for its space, not 4 for its
    // leading dash.
    if (name.empty())
        return 1;
    if (ViewStatesReserved(name))
        return 2;
    for (unsigned char c : name)
        if (!ViewStatesNameCharacter(c))
            return 3;
    if (firstCharacterRule == 1 && !std::isalnum(static_cast<unsigned char>(name[0])))
        return 4;
    if (classId == Velkor::LAYOUT_baseClassId && ViewStatesCharacters(name) > machina::LayoutNameLimit)
        return 5;
    return 0;
}

} // namespace

int PARAM_save_view_state(Velkor::PARAM* param, const char* name, bool layers)
{
    int saved = standin::next_answer("view state", 1);
    if (saved != 0) {
        const Velkor::OM::tag_t part = CONTEXT_ask_work_part();
        saved = param && name && vellum::save_layout(part, name, OM_ask_object_tag(param), layers) ? 1 : 0;
    }
    standin::record("PARAM_save_view_state", standin::args(param, name, layers), std::to_string(saved));
    return saved;
}

int CAM_name_validate(int classId, char* name, int firstCharacterRule)
{
    int result = standin::next_answer("name validate", INT_MIN);
    // INT_MIN marks that no answer was scripted, so a scripted 0 is still returned as an answer.
    if (result == INT_MIN)
        result = ViewStatesNameResult(classId, name ? name : "", firstCharacterRule);
    standin::record("CAM_name_validate", standin::args(classId, static_cast<const char*>(name), firstCharacterRule),
                    std::to_string(result));
    return result;
}
