/*
 * Builds the move page for calibrating a probe's length and tells the dialog when one of its
 * fields changes. implement_init creates the fields from the builder's values and binds the point
 * and the tool offset to its properties. The component queries hand out the geometry and tool
 * groups and the non-probing panel by item code, and leave other codes to CustomizedMove.
 */
#include "pathedit/CamUI_ProbeCalibrateLengthMove.hxx"

#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_ProbeMoveStart.hxx"
#include "pathedit/CamUI_ProbeNonProbingItems.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a probe length calibration.
constexpr int ProbeLengthCollection = 14;
// The dialog item code of the non-probing panel.
constexpr int ProbeLengthNonProbingItem = 4297;

} // namespace

void ProbeCalibrateLengthMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartProbeMovePage<Velkor::CamBuilder::ProbeCalibrateLengthMoveBuilder>(
        this, data, ProbeLengthCollection, "Calibrate Probe Length", nullptr, {__FILE__, __LINE__});
    // Without a builder the fields stay null; the component queries and update test for that and
    // leave the answer to the base class.
    if (!builder)
        return;
    set_m_point(ProbeMovePage::MakePoint("##34Point", builder->GetPoint(), builder, "point"));
    Velkor::UICOMP* geometry[] = {m_point};
    set_m_geometryGroup(MovePageSettings::MakeGroup("Geometry", 1, geometry));
    Velkor::UICOMP_integer* toolOffset = Velkor::UICOMP_integerFactory::Create("##01Adjust", builder->GetToolOffset());
    toolOffset->set_parent_builder(builder, "toolOffset");
    set_m_toolOffset(toolOffset);
    Velkor::UICOMP* tool[] = {m_toolOffset};
    set_m_toolGroup(MovePageSettings::MakeGroup("##10Tool", 1, tool));
    set_m_probeNonProbingItems(ProbeNonProbingItemsFactory::Create(builder->GetProbeProtectedParametersBuilder()));
}

void ProbeCalibrateLengthMove::implement_destroy() { ReleaseBuilderData(this); }

// The counts must match what GetComponents answers for the same code: 2 for the geometry and tool
// groups, 1 for the panel.
int ProbeCalibrateLengthMove::GetComponentCount(int itemCode)
{
    if (itemCode == DefinitionGroupItem && m_geometryGroup)
        return 2;
    if (itemCode == ProbeLengthNonProbingItem && m_probeNonProbingItems)
        return 1;
    return CustomizedMove::GetComponentCount(itemCode);
}

void ProbeCalibrateLengthMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    if (itemCode == DefinitionGroupItem && m_geometryGroup)
        AnswerComponents({m_geometryGroup, m_toolGroup}, components, count);
    else if (itemCode == ProbeLengthNonProbingItem && m_probeNonProbingItems)
        AnswerComponents({m_probeNonProbingItems}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

Velkor::OM::UpdateResult ProbeCalibrateLengthMove::update()
{
    Velkor::OM::UpdateResult result = CustomizedMove::update();
    if (!m_point)
        return result;
    // A point event counts only once the field holds a point, so a tag of 0 leaves the base result
    // standing unless the tool offset has changed too.
    if ((m_point->ask_event() && m_point->ask_point_tag() != 0) || m_toolOffset->ask_event())
        return Velkor::OM::UpdateHandled;
    return result;
}

} // namespace Velkor::CamUI
