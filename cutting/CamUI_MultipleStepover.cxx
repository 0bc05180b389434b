/*
 * Shows one row of a multiple stepover: a number of passes and a distance, held in one of two
 * alternative fields. The flag given at creation decides which distance field is visible, and
 * SetData and AskData use the same flag, so values go to and come from the visible one.
 * LoadFromBuilder copies the builder's selected item into the row; edits are only reported by
 * update, and a caller fetches them with AskData.
 */
#include "cutting/CamUI_MultipleStepover.hxx"

#include "artisan/Stepover.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void MultipleStepover::InitCreate(bool intentAvailable)
{
    // Stored before init and post_init because Configure chooses the distance field by this flag.
    set_m_intentAvailable(intentAvailable);
    init(nullptr);
    post_init();
}

// Rows are made after the dialog stands (and none of them is one of the
// dialog's own components), so each configures itself when made.
void MultipleStepover::implement_init(Velkor::OM::MethodicObject* data)
{
    create_tree(data, true);
}

void MultipleStepover::set_default_configuration()
{
    // The base defaults go first so that the labels and visibility set by Configure are applied on
    // top of them.
    UICOMP::set_default_configuration();
    Configure();
}

void MultipleStepover::Configure()
{
    if (m_numberOfPasses)
        m_numberOfPasses->set_label("Number of Passes");
    if (m_distance) {
        m_distance->SetLabel("Distance");
        m_distance->set_visibility(m_intentAvailable);
        // This is the starting state; SetMultipleBuilder may show the inheritance control again,
        // so running Configure later would hide it.
        m_distance->SetInheritanceVisibility(false);
    }
    if (m_inheritableDistance) {
        m_inheritableDistance->SetLabel("Distance");
        m_inheritableDistance->set_visibility(!m_intentAvailable);
    }
}

Velkor::OM::UpdateResult MultipleStepover::update()
{
    const bool changed = (m_numberOfPasses && m_numberOfPasses->ask_event()) || (m_distance && m_distance->ask_event()) ||
                         (m_inheritableDistance && m_inheritableDistance->ask_event());
    return changed ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

void MultipleStepover::SetData(int passes, double distance, int units)
{
    if (m_numberOfPasses)
        m_numberOfPasses->set_value(passes);
    if (m_intentAvailable) {
        if (m_distance && m_distance->GetDoubleValue())
            m_distance->GetDoubleValue()->set_value(distance);
    } else if (m_inheritableDistance) {
        m_inheritableDistance->SetValue(distance);
    }
    // Without units to choose from, the choice is put back to 0, the same value AskData then
    // reports.
    if (m_distance && m_distance->GetIntent())
        m_distance->GetIntent()->set_value(m_intentAvailable ? units : 0);
}

void MultipleStepover::AskData(int* passes, double* distance, int* units)
{
    // Each output pointer may be null if the caller does not want that value, and a missing widget
    // yields 0.
    if (passes)
        *passes = m_numberOfPasses ? m_numberOfPasses->ask_value() : 0;
    Velkor::UICOMP_double* field = nullptr;
    if (m_intentAvailable)
        field = m_distance ? m_distance->GetDoubleValue() : nullptr;
    else
        field = m_inheritableDistance ? m_inheritableDistance->GetDoubleValue() : nullptr;
    if (distance)
        *distance = field ? field->ask_value() : 0.0;
    if (units)
        *units = m_intentAvailable && m_distance && m_distance->GetIntent() ? m_distance->GetIntent()->ask_value() : 0;
}

void MultipleStepover::SetMultipleBuilder(Velkor::CamBuilder::MultipleStepoverBuilder* builder)
{
    set_m_multipleBuilder(builder);
    if (!builder)
        return;
    // The builder's tool-dependent flag, not the row's own flag, picks the field whose inheritance
    // control is set. The other field is left untouched.
    InheritableComp* inUse = builder->GetToolDependentDistance() ? static_cast<InheritableComp*>(m_distance)
                                                                 : static_cast<InheritableComp*>(m_inheritableDistance);
    if (inUse)
        inUse->SetInheritanceVisibility(builder->IsInheritable());
}

void MultipleStepover::LoadFromBuilder()
{
    Velkor::CamBuilder::MultipleStepoverBuilder* builder = m_multipleBuilder;
    if (!builder)
        return;
    const int selected = builder->GetSelectedItem();
    // The selected index counts from 0: with 3 items, 0 to 2 are loaded, while -1 or 3 leaves the
    // row as it was.
    if (builder->GetNumberOfItems() < 1 || selected < 0 || selected >= builder->GetNumberOfItems())
        return;
    SetData(builder->GetNumberOfPasses(selected), builder->GetDistance(selected), builder->GetUnits(selected));
}

} // namespace Velkor::CamUI
