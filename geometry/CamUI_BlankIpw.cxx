/*
 * Shows where an in-process workpiece used as a blank comes from and how current its local copy
 * is, and lets the user choose another source or update the copy. The builder is the shared state:
 * label texts, button sensitivity and the highlighted facet body are read from it through
 * IpwBuilder() at each use, so nothing is cached here. update() answers the two buttons and calls
 * UpdateSourceInfo() when the texts may have changed. Without a builder of the right class the
 * labels show only their prefixes.
 */
#include "geometry/CamUI_BlankIpw.hxx"

#include <cstdio>
#include <cstring>
#include <string>

#include "artisan/BlankIpwBuilder.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "kernos/Memory.hxx"
#include "navis/Navigation.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* SourceDialogClass = "Velkor::CamUI::SelectIpwSource";
constexpr int SourceChosen = -2;
constexpr int IpwMessageCode = -1;
// Indexed by the result of MapStatus(), not by the builder's raw state, so the order of these
// texts must follow that mapping.
constexpr const char* IpwStatusTexts[] = {"Up to Date", "Out of Date", "Unable to Update", "None", "Unknown"};

// The extra byte is the terminating null, which memcpy takes along from c_str(). The block comes
// from SM_alloc and has to be released with SM_free, as UpdateSourceInfo() does.
char* IpwTextCopy(const std::string& text)
{
    auto* copy = static_cast<char*>(SM_alloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// What a state after an update tells the user, with the source part and
// object in place of the two %s; null for none.
const char* IpwUpdateMessage(int state)
{
    // These are raw builder states. The text for state 4 has no %s; the caller still passes both
    // names, which is allowed because printf-style functions ignore surplus arguments. A state
    // outside 3 to 7, such as 2, produces no message.
    switch (state) {
    case 3:
        return "The part file containing the source for the IPW cannot be loaded:\n\n%s\n%s";
    case 4:
        return "The part containing the source for the IPW must reference the same component for Part geometry as "
               "the work part.";
    case 5:
        return "The source for the IPW cannot be found. \n\n%s\n%s";
    case 6:
    case 7:
        return "The IPW for Blank cannot be updated because the source IPW cannot be created. \n\nGenerate the "
               "operations in the Source IPW part to update the IPW.\n\n%s\n%s";
    default:
        return nullptr;
    }
}

} // namespace

void BlankIpw::implement_init(Velkor::OM::MethodicObject* data)
{
    if (IsA(data, Velkor::CamBuilder::BlankIpwBuilderClassId)) {
        // The builder is its holder's.
        set_delete_builder_on_destroy(false);
        SetBuilder(static_cast<Velkor::CamBuilder::BlankIpwBuilder*>(data));
    }
    create_tree(data, data != nullptr);
    // Comes after create_tree() because it writes to the label members and skips those that are
    // still null.
    UpdateSourceInfo();
}

void BlankIpw::implement_destroy() { DSS_REFRSH_refresh_display(); }

Velkor::CamBuilder::BlankIpwBuilder* BlankIpw::IpwBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::BlankIpwBuilderClassId)
               ? static_cast<Velkor::CamBuilder::BlankIpwBuilder*>(builder)
               : nullptr;
}

void BlankIpw::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (m_sourceSelect) {
        m_sourceSelect->set_label("Select Source for IPW");
        m_sourceSelect->set_icon("ipw_select");
    }
    if (m_localUpdate) {
        m_localUpdate->set_label("Update Local IPW from Source");
        m_localUpdate->set_icon("ipw_update");
    }
    if (m_sourceGroup) {
        m_sourceGroup->set_label("IPW Source");
        UICOMP* members[] = {m_sourceSelect, m_sourcePart, m_ipwSource};
        m_sourceGroup->set_members(3, members);
    }
    if (m_localGroup) {
        m_localGroup->set_label("Local IPW");
        UICOMP* members[] = {m_localUpdate, m_localStatus};
        m_localGroup->set_members(2, members);
    }
    UpdateSourceInfo();
}

void BlankIpw::GetTypeName(const char** name, const char** picture)
{
    *name = "IPW - In Process Workpiece";
    *picture = "ipw_geom";
}

char* BlankIpw::GetSourcePartText()
{
    Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder();
    return IpwTextCopy(std::string("Source Part: ") + (builder ? builder->GetSourcePartName() : ""));
}

char* BlankIpw::GetSourceGroupText()
{
    Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder();
    return IpwTextCopy(std::string("Geometry Group: ") + (builder ? builder->GetSourceObjectName() : ""));
}

char* BlankIpw::GetStatusText()
{
    std::string text = "Status: ";
    if (Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder()) {
        const int status = Velkor::CamBuilder::BlankIpwBuilder::MapStatus(builder->GetState());
        // A status outside the table adds nothing, so the label then reads just "Status: " and the
        // array is never indexed out of range.
        if (status >= 0 && status <= 4)
            text += IpwStatusTexts[status];
    }
    return IpwTextCopy(text);
}

void BlankIpw::UpdateSourceInfo()
{
    // All three texts are allocated before the loop starts, so each one is freed below even when
    // its label does not exist.
    const std::pair<Velkor::UICOMP_label*, char*> labels[] = {
        {m_sourcePart, GetSourcePartText()}, {m_ipwSource, GetSourceGroupText()}, {m_localStatus, GetStatusText()}};
    for (const auto& [label, text] : labels) {
        if (label)
            label->set_label(text);
        SM_free(text);
    }
    Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder();
    // With no builder the button keeps the sensitivity it had.
    if (builder && m_localUpdate)
        m_localUpdate->set_sensitivity(builder->CanUpdateLocal());
}

void BlankIpw::HighlightIpw()
{
    // The refresh comes first; done after the highlight, it would redraw over what was just shown.
    // It also runs when there is no facet body to highlight.
    DSS_REFRSH_refresh_display();
    Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder();
    if (builder && builder->GetFacetBody() != 0)
        Velkor::Cam::IpwFlowUtils::HighlightFacet(builder->GetFacetBody());
}

void BlankIpw::set_visibility(bool visible)
{
    // The old visibility is read before the base call changes it. Hiding a block that was already
    // hidden therefore causes no refresh.
    const bool before = ask_visibility();
    UICOMP::set_visibility(visible);
    if (visible)
        HighlightIpw();
    else if (before)
        DSS_REFRSH_refresh_display();
}

void BlankIpw::UpdateLocalFromSource(Velkor::CamBuilder::BlankIpwBuilder* builder)
{
    int result = 0;
    // A refused update is the host's to explain: the builder's state is the
    // one from before, which must not read as the update's outcome.
    if (!AcceptedOrReported(this, Journalled("CAM.BlankIpw")->Call(4, {OM_ask_object_tag(builder), &result})))
        return;
    // What follows reads the builder's state, which tells whether the update took.
    const std::string part = builder->GetSourcePartName();
    // Both names are held as strings because the message is formatted in two passes that need the
    // same text.
    const std::string object = builder->GetSourceObjectName();
    DSS_REFRSH_refresh_display();
    const int state = builder->GetState();
    // State 1 counts as success and shows the new body. Other states either have a message or pass
    // silently.
    if (state == 1) {
        HighlightIpw();
    } else if (const char* format = IpwUpdateMessage(state)) {
        // The first call only measures, the second writes. For state 5 with part "a.prt" and
        // object "MILL" the length is 52, and the second call gets 53 because the terminator goes
        // into the string's own closing null.
        const int length = std::snprintf(nullptr, 0, format, part.c_str(), object.c_str());
        std::string message(static_cast<std::size_t>(length), '\0');
        std::snprintf(message.data(), message.size() + 1, format, part.c_str(), object.c_str());
        ReportOnBlock(this, IpwMessageCode, message.c_str(), 0);
    }
}

Velkor::OM::UpdateResult BlankIpw::update()
{
    if (m_sourceSelect && m_sourceSelect->ask_event()) {
        // A dialog that ends with another result leaves the texts alone, but the button press
        // still counts as handled.
        if (EditNamedDialog(this, SourceDialogClass, IpwBuilder()) == SourceChosen)
            UpdateSourceInfo();
        return Velkor::OM::UpdateHandled;
    }
    if (m_localUpdate && m_localUpdate->ask_event()) {
        if (Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder()) {
            UpdateLocalFromSource(builder);
            // Runs after a refused or failed update too, so the labels and the button follow the
            // builder's state whatever the outcome.
            UpdateSourceInfo();
        }
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
