/*
 * Plays the host's side of the tool library from one shared state: the scripted export results,
 * the material names and the material objects made so far. The exports and the material choice
 * take the user's answer from standin, turn it into their own return value and record the call.
 * The script functions in navis write the state these calls read, so they have to run first, and a
 * reset puts the defaults back.
 */
#include "navis/ToolLibrary.hxx"

#include <map>
#include <utility>

#include "machina/Cutter.hxx"
#include "machina/SetupViews.hxx"
#include "standin/Standin.hxx"

namespace {

constexpr int LibraryReferenceParam = 1067;
constexpr int ExportCancelled = 2;

struct ToolLibrary {
    int code = 0;
    int results[3] = {0, 0, 0};
    std::vector<std::string> materials{"HSS", "CARBIDE"};
    std::map<std::string, Velkor::OM::tag_t> materialObjects;
};

ToolLibrary& toolLibrary()
{
    static ToolLibrary library;
    return library;
}

// Exists for its initialiser, which registers the reset. The state is a function-local static,
// built on first use, so the order of static initialisers does not matter.
const bool toolLibraryResetHook = [] {
    standin::on_reset([] { toolLibrary() = ToolLibrary{}; });
    return true;
}();

// The material object of a name, made once (the host owns it until the reset).
Velkor::OM::tag_t material_of(const std::string& name)
{
    // A name seen for the first time gets a 0 entry here, and the reference lets the new tag land
    // in the map. A tag whose object is gone is replaced in the same way.
    Velkor::OM::tag_t& tag = toolLibrary().materialObjects[name];
    if (!OM_ask_object_of_tag(tag))
        tag = OM_ask_object_tag(machina::make_object("Velkor::PARAM", name.c_str()));
    return tag;
}

} // namespace

int UI_CUTTER_export_cutter(Velkor::CUTTER* tool, int status[3])
{
    const ToolLibrary& library = toolLibrary();
    const int answer = standin::next_modal_answer("tool export", -2);
    // Only Cancel overrides the scripted code; any other answer returns library.code.
    const int code = answer == -3 ? ExportCancelled : library.code;
    for (int i = 0; i < 3; ++i)
        status[i] = library.results[i];
    standin::record("UI_CUTTER_export_cutter", standin::args(tool),
                    standin::args(code, status[0], status[1], status[2]));
    // The cutter's own result decides, so a failed holder or tracking point does not hold the
    // reference back. A tool named MILL gets LIB_MILL.
    if (tool && code != ExportCancelled && code != 3 && status[0] == 0)
        PARAM_set_string(tool, LibraryReferenceParam, ("LIB_" + std::string(tool->AskName())).c_str());
    return code;
}

Velkor::OM::tag_t UI_CAMMAT_cutter_lib()
{
    const int answer = standin::next_modal_answer("cutter material", -2);
    const auto& names = toolLibrary().materials;
    // Answers count from 1: with HSS and CARBIDE, -2 and 1 give HSS and 2 gives CARBIDE, while 0,
    // -3 and 3 fall outside the range and leave the tag 0.
    int chosen = answer == -2 ? 1 : answer;
    Velkor::OM::tag_t material = 0;
    if (chosen >= 1 && chosen <= static_cast<int>(names.size()))
        material = material_of(names[chosen - 1]);
    standin::record("UI_CAMMAT_cutter_lib", {}, standin::args(material));
    return material;
}

void UI_HOLDER_retrieve_holder(Velkor::CUTTER* tool) { standin::record("UI_HOLDER_retrieve_holder", standin::args(tool)); }

int UI_HOLDER_export_holder(Velkor::CUTTER* tool)
{
    const int answer = standin::next_modal_answer("holder export", -2);
    // Other answers pass through unchanged, which is how a script returns 1 for an unchanged
    // holder.
    const int result = answer == -2 ? 0 : answer == -3 ? ExportCancelled : answer;
    standin::record("UI_HOLDER_export_holder", standin::args(tool), standin::args(result));
    return result;
}

void UI_CUTTER_undisplay_preview(UI_PARAM_s* ui) { standin::record("UI_CUTTER_undisplay_preview", ui ? "ui" : "null"); }

namespace navis {

// The values are not used up by an export; they hold for each one until they are set again or
// reset.
void script_tool_export(int code, int cutter, int holder, int trackpoints)
{
    toolLibrary().code = code;
    toolLibrary().results[0] = cutter;
    toolLibrary().results[1] = holder;
    toolLibrary().results[2] = trackpoints;
}

// Material objects already made stay cached, so a name found in both the old and the new list
// keeps its tag.
void set_cutter_materials(std::vector<std::string> names) { toolLibrary().materials = std::move(names); }

} // namespace navis
