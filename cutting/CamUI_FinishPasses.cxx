/*
 * Keeps a toggle, a pass count and a finish stepover in step with one builder. Creation reads the
 * builder's count to decide whether the toggle starts on; afterwards the count field is bound,
 * while the toggle is only derived from the count. A toggle event therefore works through the
 * count: update adjusts that field, then changes the picture and the visible fields. The widgets
 * exist only once initialisation has found a builder of the right class, so the handlers test the
 * toggle for null first.
 */
#include "cutting/CamUI_FinishPasses.hxx"

#include "artisan/MillingPanelBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* NumberOfFinishPassesProperty = "number_of_finish_passes";

const char* FinishPassesPicture(bool passes) { return passes ? "cd_finish_passes_1" : "cd_finish_passes_0"; }

} // namespace

void FinishPasses::InitCreate(Velkor::CamBuilder::FinishPassesBuilder* builder, int, int)
{
    InitCreateOnRequiredBuilder(this, builder);
}

Velkor::CamBuilder::FinishPassesBuilder* FinishPasses::Builder() const
{
    return ObjectAs<Velkor::CamBuilder::FinishPassesBuilder>(m_compBuilder,
                                                             Velkor::CamBuilder::FinishPassesBuilderClassId);
}

void FinishPasses::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder =
        ObjectAs<Velkor::CamBuilder::FinishPassesBuilder>(data, Velkor::CamBuilder::FinishPassesBuilderClassId);
    if (!builder)
        return;
    SetCompBuilder(builder);
    const int passes = builder->GetNumberOfFinishPasses();
    // A builder holding 0 passes starts the toggle off; one holding 3 starts it on.
    set_m_addFinishPasses(Velkor::UICOMP_toggleFactory::Create("Add Finish Passes", passes > 0));
    set_m_numberOfFinishPasses(Velkor::UICOMP_integerFactory::Create("Number of Passes", passes));
    m_numberOfFinishPasses->set_parent_builder(builder, NumberOfFinishPassesProperty);
    set_m_finishStepover(
        InheritableToolDepFactory::Create(const_cast<char*>("Finish Stepover"), builder->GetFinishStepoverBuilder()));
    // The group is built from the widgets made above, so they must exist by now, and the 3 passed
    // below must match the length of this array.
    Velkor::UICOMP* members[] = {m_addFinishPasses, m_numberOfFinishPasses, m_finishStepover};
    set_m_groupFinishPasses(Velkor::UICOMP_groupFactory::Create("##01Finish Passes", 3, members));
}

void FinishPasses::SetCompSensitivity()
{
    // The widgets are created together, so this one test also covers the two dereferenced below.
    if (!m_addFinishPasses)
        return;
    const bool add = m_addFinishPasses->ask_value();
    m_numberOfFinishPasses->set_visibility(add);
    m_finishStepover->set_visibility(add);
}

// The count is bound: the builder takes what the panel shows, so the count
// the toggle sets is not lost.
void FinishPasses::SetPassCount(int passes)
{
    m_numberOfFinishPasses->set_value(passes);
}

Velkor::OM::UpdateResult FinishPasses::update()
{
    if (!m_addFinishPasses)
        return Velkor::OM::UpdateNotHandled;
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    if (m_addFinishPasses->ask_event()) {
        const bool add = m_addFinishPasses->ask_value();
        // Turning on raises a count of 0 to 1 but leaves a count of 3 alone. Turning off writes 0,
        // so the earlier count is not remembered.
        if (add && m_numberOfFinishPasses->ask_value() == 0)
            SetPassCount(1);
        else if (!add)
            SetPassCount(0);
        SetActiveImage(FinishPassesPicture(add));
        SetCompSensitivity();
        result = Velkor::OM::UpdateHandled;
    }
    if (m_numberOfFinishPasses->ask_event() || m_finishStepover->ask_event())
        result = Velkor::OM::UpdateHandled;
    return result;
}

void FinishPasses::on_hijack()
{
    CamCiBaseComp::on_hijack();
    // Nothing refreshes the unbound toggle by itself, so its state is derived again from the
    // builder's count.
    if (Velkor::CamBuilder::FinishPassesBuilder* builder = Builder(); builder && m_addFinishPasses)
        m_addFinishPasses->set_value(builder->GetNumberOfFinishPasses() > 0);
}

void FinishPasses::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // A loss of focus ends here, so the parent is told only of gains.
    if (!gained || !m_addFinishPasses)
        return;
    // The picture follows the count, not the toggle: a count of 1 or more gives the "_1" picture.
    if (IsWidgetOrInside(child, m_addFinishPasses) || IsWidgetOrInside(child, m_numberOfFinishPasses))
        SetActiveImage(FinishPassesPicture(m_numberOfFinishPasses->ask_value() >= 1));
    else if (IsWidgetOrInside(child, m_finishStepover))
        SetActiveImage("cd_finish_stepover");
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

} // namespace Velkor::CamUI
