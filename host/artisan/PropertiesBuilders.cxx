#include "artisan/PropertiesBuilders.hxx"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

// Holds 0 until propertiesClasses assigns the registered id during start-up.
int Velkor::CSOClassId = 0;

namespace {

// The names are a set because only membership matters. The two lists keep call order and repeats,
// so refreshing one node twice leaves two entries.
struct PropertiesState {
    std::set<Velkor::OM::tag_t> fixedNames;
    std::vector<Velkor::OM::tag_t> refreshed;
    std::vector<std::string> templateCalls;
};

PropertiesState& propertiesState()
{
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static PropertiesState state;
    return state;
}

const int propertiesResetHook = [] {
    // Assigns an empty state to the same object, so references handed out by refreshed_nodes and
    // template_calls stay valid but show empty lists afterwards.
    standin::on_reset([] { propertiesState() = PropertiesState{}; });
    return 0;
}();

const int propertiesClasses = [] {
    using Velkor::OM::registry::add_host_class;
    using Velkor::OM::registry::add_host_class_of;
    Velkor::CSOClassId = add_host_class("Velkor::CSO", "Velkor::OM::TaggedObject", nullptr, nullptr);
    add_host_class_of<Velkor::PropertiesDialogData>("Velkor::PropertiesDialogData", "Velkor::OM::TaggedObject");
    add_host_class_of<Velkor::CamBuilder::GeneralPropertiesBuilder>("Velkor::CamBuilder::GeneralPropertiesBuilder",
                                                                    "Velkor::CamBuilder::CamBuilder");
    add_host_class_of<Velkor::CamBuilder::TemplateSettingBuilder>("Velkor::CamBuilder::TemplateSettingBuilder",
                                                                  "Velkor::CamBuilder::CamBuilder");
    return 0;
}();

int propertiesClassId(const char* name)
{
    // A name that isn't registered gives 0 instead of an id.
    const auto* record = Velkor::OM::registry::find(std::string(name));
    return record ? record->id : 0;
}

std::string propertiesTagsText(int count, const Velkor::OM::tag_t* tags)
{
    // Tags 4 and 9 become "[4 9]", with a space before each tag but the first. A null array or a
    // count of 0 gives "[]".
    std::string text = "[";
    for (int i = 0; tags && i < count; ++i)
        text += (i ? " " : "") + std::to_string(tags[i]);
    return text + "]";
}

// "CAM.CAMSetup" 29 and "CAM.InspectionSetup" 8 take the same arguments:
// (setup tag, count, object tags, template status, propagate flag).
int applyTemplateSettings(const char* interfaceName, std::vector<Velkor::JAM::Argument>& arguments)
{
    // Reading starts at index 1; the setup tag at index 0 is not used.
    const int* count = scribe::argument<int>(arguments, 1);
    Velkor::OM::tag_t* const* tags = scribe::argument<Velkor::OM::tag_t*>(arguments, 2);
    const bool* status = scribe::argument<bool>(arguments, 3);
    const bool* propagate = scribe::argument<bool>(arguments, 4);
    if (!count || *count < 0 || (*count > 0 && (!tags || !*tags)) || !status || !propagate)
        return 1;
    // The interface name leads the text, so calls through the two setups can be told apart in one
    // list. The settings are only recorded here and no object is changed.
    propertiesState().templateCalls.push_back(std::string(interfaceName) + ": " + propertiesTagsText(*count, *tags) +
                                              " " + standin::arg_text(*status) + " " + standin::arg_text(*propagate));
    standin::record(std::string(interfaceName) + " template settings",
                    standin::args(propertiesTagsText(*count, *tags), *status, *propagate));
    return 0;
}

const int propertiesJournal = [] {
    scribe::set_default_handler("PropertiesManager", 4, [](std::vector<Velkor::JAM::Argument>& arguments) {
        const int* count = scribe::argument<int>(arguments, 1);
        Velkor::OM::tag_t* const* tags = scribe::argument<Velkor::OM::tag_t*>(arguments, 2);
        if (!count || *count < 0 || (*count > 0 && (!tags || !*tags)))
            return 1;
        auto* builder = static_cast<Velkor::CamBuilder::GeneralPropertiesBuilder*>(Velkor::OM::registry::create(
            propertiesClassId("Velkor::CamBuilder::GeneralPropertiesBuilder"), 1, nullptr));
        builder->SetSelectedObjects(std::vector<Velkor::OM::tag_t>(*tags, *tags + *count));
        const int answer = scribe::answer_object_tag(arguments, 3, builder);
        // If the tag can't be handed back, the caller has no way to reach the new builder, so it
        // is deleted here and the failure code is returned.
        if (answer != 0)
            OM_delete_object(builder);
        return answer;
    });
    scribe::set_default_handler("Cam.CamGeneralPropertiesBuilder", 4,
                                [](std::vector<Velkor::JAM::Argument>& arguments) {
                                    // Answers 0 when the tag names an existing object, whatever
                                    // its class, and 1 otherwise. It changes nothing.
                                    const Velkor::OM::tag_t* tag = scribe::argument<Velkor::OM::tag_t>(arguments, 0);
                                    return tag && OM_ask_object_of_tag(*tag) ? 0 : 1;
                                });
    scribe::set_default_handler("CAM.CAMSetup", 29, [](std::vector<Velkor::JAM::Argument>& arguments) {
        return applyTemplateSettings("CAM.CAMSetup 29", arguments);
    });
    scribe::set_default_handler("CAM.InspectionSetup", 8, [](std::vector<Velkor::JAM::Argument>& arguments) {
        return applyTemplateSettings("CAM.InspectionSetup 8", arguments);
    });
    return 0;
}();

} // namespace

// The pointer leads into the dialog data's own vector: the caller must not free it, and it goes
// stale when the vector changes. Its length comes from GetNumObjects.
const Velkor::OM::tag_t* Velkor::PropertiesDialogData::GetObjects() const
{
    standin::record("PropertiesDialogData::GetObjects", standin::args(this),
                    propertiesTagsText(static_cast<int>(m_objects.size()), m_objects.data()));
    return m_objects.empty() ? nullptr : m_objects.data();
}

int Velkor::PropertiesDialogData::GetNumObjects() const
{
    standin::record("PropertiesDialogData::GetNumObjects", standin::args(this),
                    standin::args(static_cast<int>(m_objects.size())));
    return static_cast<int>(m_objects.size());
}

namespace Velkor::CamBuilder {

void GeneralPropertiesBuilder::GetSelectedObjects(OM::tag_t** objects, int* count) const
{
    // Both output pointers must be valid, as they are written without a check. An empty selection
    // gives a count of 0 and a null array, with no allocation.
    standin::record("GeneralPropertiesBuilder::GetSelectedObjects", standin::args(this),
                    propertiesTagsText(static_cast<int>(m_selected.size()), m_selected.data()));
    *count = static_cast<int>(m_selected.size());
    *objects = nullptr;
    if (m_selected.empty())
        return;
    *objects = static_cast<OM::tag_t*>(SM_alloc(m_selected.size() * sizeof(OM::tag_t)));
    // The caller gets its own copy and is responsible for its memory; changing it doesn't affect
    // the selection held here.
    std::copy(m_selected.begin(), m_selected.end(), *objects);
}

// Maps the widget attribute "m_name" to the property "name", the same key OnCommit reads. A null
// or different attribute name gives null.
const char* GeneralPropertiesBuilder::WidgetProperty(const char* attributeName) const
{
    return attributeName && std::strcmp(attributeName, "m_name") == 0 ? "name" : nullptr;
}

// The name goes to the first selected object, as the page shows it.
void GeneralPropertiesBuilder::OnCommit()
{
    // This copy must stay alive for the whole function, because the name pointer below points into
    // it.
    const PropertyValue held = GetProperty("name");
    const auto* name = std::get_if<std::string>(&held);
    OM::Object* object = m_selected.empty() ? nullptr : OM_ask_object_of_tag(m_selected.front());
    // Nothing is renamed when the property holds no string, the selection is empty, or the first
    // object is not a PARAM.
    if (!name || !object || !OM::registry::is_a(object, "Velkor::PARAM"))
        return;
    auto* param = static_cast<PARAM*>(object);
    // An unchanged name ends the commit here, so neither a log entry nor a SetName call follows.
    if (*name == param->AskName())
        return;
    // Logged before SetName, while AskName still gives the old name, so the entry shows old and
    // new side by side.
    standin::record("GeneralPropertiesBuilder rename", standin::args(param, param->AskName(), *name));
    param->SetName(name->c_str());
}

bool TemplateSettingBuilder::GetTemplateStatus() const
{
    standin::record("TemplateSettingBuilder::GetTemplateStatus", standin::args(this),
                    standin::arg_text(m_templateStatus));
    return m_templateStatus;
}

bool TemplateSettingBuilder::GetPropagateTemplate() const
{
    standin::record("TemplateSettingBuilder::GetPropagateTemplate", standin::args(this),
                    standin::arg_text(m_propagate));
    return m_propagate;
}

// Only stores the flag in the builder. Applying it to objects is a separate step, journalled by
// the setup operations above.
void TemplateSettingBuilder::SetTemplateStatus(bool status)
{
    standin::record("TemplateSettingBuilder::SetTemplateStatus", standin::args(this, status));
    m_templateStatus = status;
}

void TemplateSettingBuilder::SetPropagateTemplate(bool propagate)
{
    standin::record("TemplateSettingBuilder::SetPropagateTemplate", standin::args(this, propagate));
    m_propagate = propagate;
}

// Returns a reference to the builder's own vector, so a caller that needs the tags after the
// builder is gone must copy them.
const std::vector<OM::tag_t>& TemplateSettingBuilder::GetObjects() const
{
    standin::record("TemplateSettingBuilder::GetObjects", standin::args(this),
                    propertiesTagsText(static_cast<int>(m_objects.size()), m_objects.data()));
    return m_objects;
}

} // namespace Velkor::CamBuilder

// A valid name starts with a letter or digit and goes on with letters, digits or any of "_-.#". So
// "A-1.2" passes, while "_A", "A B", an empty name and a null one fail. The class id is used for
// the log only.
bool UI_CAM_is_valid_name(int classId, const char* name, int mode)
{
    // The null test comes first, so name[0] and strlen are never reached with a null pointer. Mode
    // 1 adds a limit: 30 characters pass and 31 fail. The cast is needed because isalnum is
    // undefined for negative char values.
    bool valid = name && std::isalnum(static_cast<unsigned char>(name[0])) && (mode != 1 || std::strlen(name) <= 30);
    // Testing valid before *at keeps a null name from being read, and stops at the first bad
    // character.
    for (const char* at = name; valid && *at; ++at)
        valid = std::isalnum(static_cast<unsigned char>(*at)) || std::strchr("_-.#", *at);
    standin::record("UI_CAM_is_valid_name", standin::args(OM_ask_class_name(classId), name, mode),
                    standin::arg_text(valid));
    return valid;
}

bool PARAM_ask_name_fixed(const Velkor::PARAM* param)
{
    // A null group counts as fixed whatever the set holds; other objects are fixed only while
    // their tag is in it. A null param is not fixed.
    const bool fixed =
        param && (param->AskIsNullGroup() || propertiesState().fixedNames.count(OM_ask_object_tag(param)) > 0);
    standin::record("PARAM_ask_name_fixed", standin::args(param), standin::arg_text(fixed));
    return fixed;
}

void UI_ONT_refresh_node(UI_ONT_navigator_s* navigator, Velkor::PARAM* object)
{
    // The call is logged even when an argument is null, but a node is added to the list only when
    // both are present. The navigator appears in the log just as present or absent.
    standin::record("UI_ONT_refresh_node", standin::args(navigator != nullptr, object));
    if (navigator && object)
        propertiesState().refreshed.push_back(OM_ask_object_tag(object));
}

namespace artisan {

void set_name_fixed(Velkor::OM::tag_t object, bool fixed)
{
    // Repeating a call is harmless: inserting a tag twice keeps one entry, and erasing an absent
    // tag does nothing.
    if (fixed)
        propertiesState().fixedNames.insert(object);
    else
        propertiesState().fixedNames.erase(object);
}

// A live view of the shared list, not a snapshot: later refreshes show up in it, and a reset
// empties it.
const std::vector<Velkor::OM::tag_t>& refreshed_nodes() { return propertiesState().refreshed; }

const std::vector<std::string>& template_calls() { return propertiesState().templateCalls; }

} // namespace artisan
