/*
 * Supplies the wizard pages with template parts, subtypes, names, components and help from one
 * scripted state. A page gets the templates from the session, asks which parts offer a class,
 * passes a part's index on to get its subtypes, and then asks for the template object by part name
 * and subtype. The navis functions fill the state beforehand and a reset clears it, along with the
 * cache of template objects. Lists go back as SM_alloc copies, so they do not depend on the state
 * afterwards.
 */
#include "navis/WizardSteps.hxx"

#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "frameset/UICOMP.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "machina/SetupViews.hxx"
#include "standin/Standin.hxx"

namespace {

using Velkor::OM::tag_t;

// The subtypes are keyed by class id. A part's position in the parts vector is the index callers
// receive and hand back.
struct WizardTemplatePart {
    std::string name;
    std::map<int, std::vector<std::string>> subtypes;
};

// Names are kept as pairs of class id and name, so the same name can be taken in one class and
// free in another.
struct WizardStepsState {
    std::vector<WizardTemplatePart> parts;
    bool noTemplates = false;
    std::set<std::pair<int, std::string>> names;
    // Template objects made on first request: (part, class, subtype) to tag.
    std::map<std::tuple<std::string, int, std::string>, tag_t> objects;
    std::vector<std::string> help;
    std::set<std::string> refusedComponents;
};

WizardStepsState& wizardSteps()
{
    static WizardStepsState state;
    return state;
}

const int wizardStepsResetHook = [] {
    standin::on_reset([] { wizardSteps() = WizardStepsState{}; });
    return 0;
}();

// Registers both classes under their parent during static initialisation; the constant itself
// carries no information.
const int wizardStepsClasses = [] {
    Velkor::OM::registry::add_host_class_of<Velkor::WIZCAM_app>("Velkor::WIZCAM_app", "Velkor::OM::MethodicObject");
    Velkor::OM::registry::add_host_class_of<Velkor::WIZCAM_generate_step>("Velkor::WIZCAM_generate_step",
                                                                          "Velkor::OM::MethodicObject");
    return 0;
}();

// The extra byte carries the terminator. The copy is the receiver's to free.
char* wizard_copy(const std::string& text)
{
    auto* copy = static_cast<char*>(SM_alloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Ends the array with a null entry, so an empty list still gives an array of one slot and the
// caller has the same thing to free whatever the count.
char** wizard_copies(const std::vector<std::string>& texts)
{
    auto** copies = static_cast<char**>(SM_alloc((texts.size() + 1) * sizeof(char*)));
    for (std::size_t i = 0; i < texts.size(); ++i)
        copies[i] = wizard_copy(texts[i]);
    copies[texts.size()] = nullptr;
    return copies;
}

// Null means either an index out of range or a part without that class; callers treat both alike.
// The pointer leads into the shared state, so it must not be kept across changes to the parts.
const std::vector<std::string>* subtypes_of(int part, int classId)
{
    const auto& parts = wizardSteps().parts;
    if (part < 0 || part >= static_cast<int>(parts.size()))
        return nullptr;
    auto found = parts[static_cast<std::size_t>(part)].subtypes.find(classId);
    return found == parts[static_cast<std::size_t>(part)].subtypes.end() ? nullptr : &found->second;
}

} // namespace

namespace Velkor {

PARAM* WIZCAM_app::AskGroup(int kind) const
{
    PARAM* group = nullptr;
    // Kinds start at 1 and slots at 0, so kind 3 reads m_groups[2]. Any other kind gives null.
    if (kind >= 1 && kind <= 4)
        group = static_cast<PARAM*>(OM_ask_object_of_tag(m_groups[kind - 1]));
    standin::record("WIZCAM_app::AskGroup", standin::args(this, kind), standin::describe(group));
    return group;
}

void WIZCAM_app::SetGroup(int kind, PARAM* group)
{
    // Keeps the tag instead of the pointer, so AskGroup looks the object up afresh each time. A
    // null group clears the slot, and a kind outside 1 to 4 is ignored.
    if (kind >= 1 && kind <= 4)
        m_groups[kind - 1] = group ? OM_ask_object_tag(group) : 0;
}

void WIZCAM_generate_step::AskListItems(int* count, char*** texts)
{
    standin::record("WIZCAM_generate_step::AskListItems", standin::args(this), std::to_string(m_texts.size()));
    *count = static_cast<int>(m_texts.size());
    *texts = wizard_copies(m_texts);
}

void WIZCAM_generate_step::Generate()
{
    // The running count is both the result recorded and what generate_calls reports; no tool path
    // is made here.
    ++m_generateCalls;
    standin::record("WIZCAM_generate_step::Generate", standin::args(this), std::to_string(m_generateCalls));
}

namespace Cam {

void SessionTemplates::AskPartsOfClass(int classId, int* count, char*** names, int** parts)
{
    std::vector<std::string> found;
    std::vector<int> indexes;
    // Names and indexes grow together, so entry k of both describes one part. If parts 0 and 2 of
    // three offer the class, the indexes are 0 and 2, and 2 is what AskSubtypes needs for the
    // second name.
    for (std::size_t i = 0; i < wizardSteps().parts.size(); ++i)
        if (wizardSteps().parts[i].subtypes.count(classId)) {
            found.push_back(wizardSteps().parts[i].name);
            indexes.push_back(static_cast<int>(i));
        }
    standin::record("Cam::SessionTemplates::AskPartsOfClass", standin::args(OM_ask_class_name(classId)),
                    std::to_string(found.size()));
    *count = static_cast<int>(found.size());
    *names = wizard_copies(found);
    *parts = static_cast<int*>(SM_alloc((indexes.size() + 1) * sizeof(int)));
    // The array has one spare int, which keeps the allocation above zero bytes when no part
    // matches; only the first count entries are filled.
    for (std::size_t i = 0; i < indexes.size(); ++i)
        (*parts)[i] = indexes[i];
}

bool SessionTemplates::AskSubtypes(int part, int classId, int* count, char*** names)
{
    const std::vector<std::string>* subtypes = subtypes_of(part, classId);
    // Unscripted, the query succeeds exactly when the part offers the class. A scripted 0 makes it
    // fail, and a scripted 1 for a part without the class succeeds with an empty list. Failure
    // still sets the count to 0 and hands over an array to free.
    bool answered = standin::next_answer("Cam::SessionTemplates::AskSubtypes", subtypes ? 1 : 0) != 0;
    std::vector<std::string> texts = answered && subtypes ? *subtypes : std::vector<std::string>{};
    standin::record("Cam::SessionTemplates::AskSubtypes", standin::args(part, OM_ask_class_name(classId)),
                    answered ? std::to_string(texts.size()) : "false");
    // A failed query may leave its outputs half written, as the host's does.
    *count = static_cast<int>(texts.size());
    *names = wizard_copies(texts);
    return answered;
}

tag_t SessionTemplates::AskObject(const char* partName, const char* subtype, int classId)
{
    tag_t tag = 0;
    const std::string part = partName ? partName : "";
    const std::string name = subtype ? subtype : "";
    // Stops at the first part that yields a tag. The tag stays 0 when the part name, the class or
    // the subtype does not match.
    for (std::size_t i = 0; i < wizardSteps().parts.size() && !tag; ++i) {
        const std::vector<std::string>* subtypes = subtypes_of(static_cast<int>(i), classId);
        if (wizardSteps().parts[i].name != part || !subtypes)
            continue;
        for (const std::string& offered : *subtypes)
            if (offered == name) {
                // The reference writes straight into the cache, so asking again for the same part,
                // class and subtype gives the same object while it lives. One that has gone is
                // made anew under the same key.
                tag_t& made = wizardSteps().objects[{part, classId, name}];
                if (!made || !OM_ask_object_of_tag(made))
                    made = OM_ask_object_tag(machina::make_object(OM_ask_class_name(classId), name.c_str()));
                tag = made;
            }
    }
    standin::record("Cam::SessionTemplates::AskObject", standin::args(partName, subtype, OM_ask_class_name(classId)),
                    std::to_string(tag));
    return tag;
}

} // namespace Cam

} // namespace Velkor

Velkor::Cam::SessionTemplates* CAM_session_ask_templates(CAM_session_s* session)
{
    // One object serves every session, as it has no data of its own; its methods read the shared
    // state, so a reset needs no new one.
    static Velkor::Cam::SessionTemplates templates;
    Velkor::Cam::SessionTemplates* answer = session && !wizardSteps().noTemplates ? &templates : nullptr;
    standin::record("CAM_session_ask_templates", {}, answer ? "templates" : "null");
    return answer;
}

bool CAM_name_exists(int classId, const char* name)
{
    // The null test has to come first, since the lookup builds a std::string from the name.
    bool exists = name && wizardSteps().names.count({classId, name}) > 0;
    standin::record("CAM_name_exists", standin::args(OM_ask_class_name(classId), name), exists ? "true" : "false");
    return exists;
}

void CAM_ask_default_name(int classId, const char* name, char* buffer)
{
    std::string wanted = name ? name : "";
    std::string answer = wanted;
    // Tries the wanted name, then adds _1, _2 and so on to it, not to the last try: with MILL and
    // MILL_1 taken the answer is MILL_2. An empty name skips the loop and stays empty.
    for (int n = 1; !answer.empty() && wizardSteps().names.count({classId, answer}); ++n)
        answer = wanted + "_" + std::to_string(n);
    // The size includes the terminator, so 132 characters still fit; a longer answer becomes empty
    // instead of being cut, as a cut name could be one already taken.
    if (answer.size() >= CAM_default_name_size)
        answer.clear();
    // Writes without knowing the buffer's length, so the caller must provide CAM_default_name_size
    // bytes.
    std::memcpy(buffer, answer.c_str(), answer.size() + 1);
    standin::record("CAM_ask_default_name", standin::args(OM_ask_class_name(classId), name), standin::arg_text(answer));
}

Velkor::OM::Object* CSO_ask_object_of_tag(Velkor::OM::tag_t tag)
{
    Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
    standin::record("CSO_ask_object_of_tag", standin::args(static_cast<int>(tag)), standin::describe(object));
    return object;
}

Velkor::UICOMP* UIFW_create_component(const char* className)
{
    const int classId = OM_ask_class_id(className);
    // A class id of 0 ends the test early, so the refused names are searched only for a known
    // subclass of UICOMP.
    const bool component = classId && Velkor::OM::registry::is_subclass(classId, OM_ask_class_id("Velkor::UICOMP")) &&
                           !wizardSteps().refusedComponents.count(className);
    // The cast is unchecked and depends on the subclass test above.
    Velkor::UICOMP* made =
        component ? static_cast<Velkor::UICOMP*>(Velkor::OM::registry::create(classId, 1, nullptr)) : nullptr;
    standin::record("UIFW_create_component", standin::args(className), standin::describe(made));
    return made;
}

void WIZ_display_help(const char* url)
{
    // Kept in the order shown, repeats included; a null reference is stored as an empty string.
    wizardSteps().help.push_back(url ? url : "");
    standin::record("WIZ_display_help", standin::args(url));
}

namespace navis {

void add_template_subtypes(const std::string& part, int classId, const std::vector<std::string>& subtypes)
{
    for (WizardTemplatePart& each : wizardSteps().parts)
        if (each.name == part) {
            // Declaring the same part and class again replaces its subtypes instead of adding to
            // them; the part's other classes stay.
            each.subtypes[classId] = subtypes;
            return;
        }
    // New parts go to the end, so indexes already handed out still fit.
    wizardSteps().parts.push_back({part, {{classId, subtypes}}});
}

void set_no_session_templates() { wizardSteps().noTemplates = true; }

void add_existing_name(int classId, const std::string& name) { wizardSteps().names.insert({classId, name}); }

void refuse_component(const std::string& className) { wizardSteps().refusedComponents.insert(className); }

// Refers to the live list, which grows with later help calls and is emptied by a reset; copy it to
// keep it.
const std::vector<std::string>& shown_help() { return wizardSteps().help; }

} // namespace navis
