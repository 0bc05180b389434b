/*
 * Builds a properties page for one CAM object, checks an edited name and commits it on Apply.
 * Initialization makes a builder through a journalled call and builds the component tree on it;
 * configuration then fills the fields from the object behind the builder's first selected tag. The
 * object name kept by the page is the last one configured or applied, and it serves both to
 * restore the field after a refused entry and to tell on Apply whether the navigator must be
 * refreshed. The commit has to come before that comparison, which reads the name from the object
 * itself.
 */
#include "operations/CamUI_GeneralProperties.hxx"

#include <cstring>
#include <string>

#include "artisan/PropertiesBuilders.hxx"
#include "blocks/ScSelection.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Separator.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Strings.hxx"
#include "kernos/System.hxx"
#include "machina/Param.hxx"
#include "navis/Navigation.hxx"
#include "toolbelt/Messages.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// "PropertiesManager" 4 (work part, count, objects, out builder) makes the page's builder.
constexpr int CreateGeneralPropertiesBuilderOperation = 4;
// "Cam.CamGeneralPropertiesBuilder" 4 (object tag) shows the object's information.
constexpr int GeneralPropertiesInformationOperation = 4;

// The button's host callback, handed the builder alone: a refusal sits on no component.
int GeneralPropertiesInformation(Velkor::OM::tag_t tag)
{
    const int answer =
        Journalled("Cam.CamGeneralPropertiesBuilder")->Call(GeneralPropertiesInformationOperation, {tag});
    static_cast<void>(AcceptedOrReported(nullptr, answer));
    return answer;
}

Velkor::PARAM* GeneralPropertiesParam(Velkor::OM::tag_t object)
{
    // Tag 0 is never looked up, and an object that is not a PARAM gives null too, so callers cover
    // both cases with one test.
    return ObjectAs<Velkor::PARAM>(object ? OM_ask_object_of_tag(object) : nullptr, Velkor::PARAMClassId);
}

std::string GeneralPropertiesCurrentName(Velkor::OM::tag_t object)
{
    const Velkor::PARAM* param = GeneralPropertiesParam(object);
    return param ? param->AskName() : "";
}

} // namespace

bool GeneralProperties::IsDialogDisplayable(int count, const Velkor::OM::tag_t* objects)
{
    // This must precede the read of objects[0]: no objects, several objects or a null array are
    // answered with false before a tag is touched.
    if (count != 1 || !objects)
        return false;
    OM_check_tag_class(objects[0], "Velkor::OM::Object", "GeneralProperties::IsDialogDisplayable");
    const Velkor::OM::Object* object = OM_ask_object_of_tag(objects[0]);
    return object && Velkor::OM::IsSubClass(object->GetClassId(), Velkor::CSOClassId);
}

// The data is the host's properties-dialog data; anything else leaves the page empty.
void GeneralProperties::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* properties = ObjectAs<Velkor::PropertiesDialogData>(data, Velkor::PropertiesDialogDataClassId);
    if (!properties)
        return;
    Velkor::OM::tag_t made = 0;
    const int answer = Journalled("PropertiesManager")
                           ->Call(CreateGeneralPropertiesBuilderOperation,
                                  {CONTEXT_ask_work_part(), properties->GetNumObjects(),
                                   const_cast<Velkor::OM::tag_t*>(properties->GetObjects()), &made});
    if (answer != 0)
        ERROR_raise(__FILE__, __LINE__, answer, "Create GeneralPropertiesBuilder failed");
    auto* builder =
        ObjectAs<Velkor::JAX_BUILDER>(OM_ask_object_of_tag(made), Velkor::CamBuilder::GeneralPropertiesBuilderClassId);
    // A zero answer alone is not enough: the returned tag must also lead to an object of the
    // expected builder class, or the page raises its own error code instead of the call's.
    if (!builder)
        ERROR_raise(__FILE__, __LINE__, 3775001, "Create GeneralPropertiesBuilder failed");
    // Stored before the tree is created, because the configuration code reaches the builder, and
    // through it the selected object, by way of GetBuilder.
    SetBuilder(builder);
    // Built on the builder so that the name field writes the builder's name.
    create_tree(builder, true);
}

Velkor::OM::tag_t GeneralProperties::GetCamObject() const
{
    auto* builder = ObjectAs<Velkor::CamBuilder::GeneralPropertiesBuilder>(
        GetBuilder(), Velkor::CamBuilder::GeneralPropertiesBuilderClassId);
    if (!builder)
        return 0;
    Velkor::OM::tag_t* objects = nullptr;
    int count = 0;
    builder->GetSelectedObjects(&objects, &count);
    // The first tag is copied out before the array is freed; the array belongs to this method once
    // the builder has filled it in. An empty selection gives 0.
    const Velkor::OM::tag_t first = objects && count > 0 ? objects[0] : 0;
    SM_free(objects);
    return first;
}

std::string GeneralProperties::GetObjectName() const { return m_objectName ? m_objectName : ""; }

void GeneralProperties::SetObjectName(const char* name) { set_m_objectName(name); }

void GeneralProperties::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("General");
    // The fields are configured together or not at all; if one of them is missing, only the page
    // title has been set.
    if (!m_generalGroup || !m_name || !m_separator || !m_information)
        return;
    Velkor::UICOMP* members[] = {m_name, m_separator, m_information};
    m_generalGroup->set_members(3, members);
    Velkor::UI::FW::SetStringProperty(m_generalGroup, "Title", "General");
    m_information->SetBuilderCallback(GetBuilder(), &GeneralPropertiesInformation);
    Velkor::UI::FW::SetStringProperty(m_name, "Title", "Name");
    const Velkor::OM::tag_t object = GetCamObject();
    const std::string name = GeneralPropertiesCurrentName(object);
    m_name->set_value(name.c_str());
    // The same name goes into the field and into the page's own copy, so an Apply without an edit
    // finds no difference and refreshes nothing.
    SetObjectName(name.c_str());
    Velkor::UI::FW::SetStringProperty(m_information, "Title", "Information");
    m_information->set_icon("information");
    // An object whose name is fixed still shows it, but the field takes no input.
    if (const Velkor::PARAM* param = GeneralPropertiesParam(object); param && PARAM_ask_name_fixed(param))
        m_name->set_sensitivity(false);
}

void GeneralProperties::set_data_from_customer_default() {}

void GeneralProperties::dialog_post_constructor(DLG_cb_data_s*) {}

// An invalid name is refused with a message; the field shows the stored name again.
Velkor::OM::UpdateResult GeneralProperties::update()
{
    if (!m_name || !m_name->ask_event())
        return Velkor::OM::UpdateHandled;
    const std::string entered = m_name->ask_value();
    // Without a selected object the name is checked against class id 0 instead of the object's
    // class.
    const Velkor::OM::Object* object = GetCamObject() ? OM_ask_object_of_tag(GetCamObject()) : nullptr;
    // The checker gets a locale copy, which is freed as soon as the check is done; the message
    // below uses the text as entered.
    char* local = TEXT_to_locale(entered.c_str());
    const bool valid = UI_CAM_is_valid_name(object ? object->GetClassId() : 0, local, 1);
    SM_free(local);
    // An accepted name is not copied into the page's stored name until Apply. With "A" configured,
    // a valid "B" followed by a refused entry brings the field back to "A", not to "B".
    if (valid)
        return Velkor::OM::UpdateHandled;
    const std::string refused = "\"" + entered + "\" is not a valid name.";
    const char* lines[] = {refused.c_str(), "The name is left as it was."};
    mtErrorDialog("Name", lines, 2, 0, nullptr);
    m_name->set_value(GetObjectName().c_str());
    return Velkor::OM::UpdateHandled;
}

int GeneralProperties::on_apply()
{
    // Without a builder there is nothing to commit, and UpdateONT then returns at once because
    // GetCamObject gives 0.
    if (Velkor::JAX_BUILDER* builder = GetBuilder()) {
        Velkor::OM::tag_t made = 0;
        const int answer =
            Journalled(BuilderInterface)->Call(CommitBuilderOperation, {OM_ask_object_tag(builder), &made});
        // A failed commit raises here, before the navigator refresh below is reached.
        if (answer != 0)
            ERROR_raise(__FILE__, __LINE__, answer, "Commit failed");
    }
    UpdateONT();
    return 0;
}

void GeneralProperties::UpdateONT()
{
    Velkor::PARAM* param = GeneralPropertiesParam(GetCamObject());
    if (!param || TEXT_is_equal(param->AskName(), GetObjectName().c_str()))
        return;
    UI_ONT_refresh_node(UI_CAM_ask_navigation(), param);
    // Applied: a later refused name returns to this one, and a later Apply
    // without a change refreshes nothing.
    SetObjectName(param->AskName());
}

const char* GeneralProperties::ask_help_context() { return "properties_general_cam"; }

} // namespace Velkor::CamUI
