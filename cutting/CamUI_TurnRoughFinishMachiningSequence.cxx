/*
 * Offers a two-way choice stored in the builder's "type" and rewords it to suit the finish
 * strategy. Initialisation creates the widget with the faces wording; a later SetSequenceLabels
 * call changes only title and texts, never the selected value.
 */
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"

#include "artisan/TurnRoughBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int FacesThenDiametersStrategy = 3;
} // namespace

void TurnRoughFinishMachiningSequence::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::TurnRoughFinishMachiningSequenceBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnRoughFinishMachiningSequenceBuilderClassId);
    // Without a builder the widget stays null, which SetSequenceLabels accepts; a repeated call
    // keeps the first widget.
    if (!builder || m_machiningSequence)
        return;
    const char* const sequences[] = {"Same as Diameters", "Reversed"};
    set_m_machiningSequence(Velkor::UICOMP_enumFactory::Create("Faces Sequence", 2, sequences));
    BindShowingHeld(m_machiningSequence, builder, "type");
}

void TurnRoughFinishMachiningSequence::SetSequenceLabels(int strategy)
{
    if (!m_machiningSequence)
        return;
    const bool diameters = strategy == FacesThenDiametersStrategy;
    const char* const texts[] = {diameters ? "Same as Faces" : "Same as Diameters", "Reversed"};
    m_machiningSequence->set_label(diameters ? "Diameters Sequence" : "Faces Sequence");
    // Both arrays keep the same order, so index 1 means reversed under either wording.
    Velkor::UI::FW::SetStringsProperty(m_machiningSequence, "Titles_1", 2, texts);
}

} // namespace Velkor::CamUI
