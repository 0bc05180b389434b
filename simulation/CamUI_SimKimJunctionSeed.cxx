/*
 * Shows one junction as three items, name, classification and coordinate system, filled from its
 * builder at init. User events are only recorded in members by update, while ShowChoice,
 * TakeBackChoice and ShowCsys push values back into the items. The classification has two
 * numberings, choices on screen and codes in the builder, and ChoiceOfCode and CodeOfChoice
 * translate between them.
 */
#include "simulation/CamUI_SimKimJunctionSeed.hxx"

#include "framework/CamUI_DialogItems.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int SimKimJunctionSeedCsysUpdate = 2;
constexpr int SimKimJunctionSeedScope = 3;

} // namespace

// Each text sits at the index of its choice constant, so the list value can be used directly as a
// choice. headMount changes the label of the mount entry, not its position.
void SimKimJunctionSeed::FillChoiceTexts(const char* texts[ChoiceCount], bool headMount)
{
    texts[NoneChoice] = nat110("##216None");
    texts[MachineZeroChoice] = nat110("Machine Zero");
    texts[MountChoice] = nat110(headMount ? "Head Mount" : "Tool Mount");
    texts[ToolTipChoice] = nat110("Tool Tip");
    texts[LatheZxChoice] = nat110("Lathe Work Plane Z/X");
    texts[LatheXyChoice] = nat110("Lathe Work Plane X/Y");
}

// Codes 1 and 3 both become MountChoice, so the choice alone cannot tell them apart. Codes outside
// 1 to 6 become NoneChoice.
int SimKimJunctionSeed::ChoiceOfCode(int code)
{
    switch (code) {
    case 2:
        return MachineZeroChoice;
    case 1:
    case 3:
        return MountChoice;
    case 4:
        return ToolTipChoice;
    case 5:
        return LatheZxChoice;
    case 6:
        return LatheXyChoice;
    default:
        return NoneChoice;
    }
}

// The caller supplies mountCode because the choice has lost it: code 3 becomes MountChoice and
// returns as 3 only if 3 is passed in. An unknown choice gives 0.
int SimKimJunctionSeed::CodeOfChoice(int choice, int mountCode)
{
    switch (choice) {
    case MachineZeroChoice:
        return 2;
    case MountChoice:
        return mountCode;
    case ToolTipChoice:
        return 4;
    case LatheZxChoice:
        return 5;
    case LatheXyChoice:
        return 6;
    default:
        return 0;
    }
}

Velkor::CamBuilder::SimKimJunctionSeedBuilder* SimKimJunctionSeed::GetJunctionBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::SimKimJunctionSeedBuilder*>(GetBuilder());
}

void SimKimJunctionSeed::implement_init(Velkor::OM::MethodicObject* data)
{
    // A null or different object leaves the dialog without a builder, and update then reports
    // UpdateNotHandled.
    auto* builder = dynamic_cast<Velkor::CamBuilder::SimKimJunctionSeedBuilder*>(data);
    if (!builder)
        return;
    SetBuilder(builder);
    // The editor's list and clean-up delete the junction builders.
    set_delete_builder_on_destroy(false);
    set_title("SimKimJunctionSeed");

    Velkor::UICOMP_string* name = Velkor::UICOMP_stringFactory::Create(nat110("Name"), nullptr);
    name->set_value(builder->GetName());
    set_m_junctionName(name);

    const char* choices[ChoiceCount];
    FillChoiceTexts(choices, false);
    Velkor::UICOMP_enum* classification =
        Velkor::UICOMP_enumFactory::Create(nat110("Classify Junction"), ChoiceCount, choices);
    const int choice = ChoiceOfCode(builder->GetClassification());
    classification->set_value(choice);
    set_m_junctionClassification(classification);
    // Both start equal, so the first pick keeps the builder's choice as previous: code 4 gives
    // ToolTipChoice twice, and picking Machine Zero then changes only the current one.
    set_m_previousJunctionClassification(choice);
    set_m_currentJunctionClassification(choice);
    set_m_deleteJunctionCsys(false);

    UI_XFORM_options_s options;
    UI_XFORM_init_options(&options);
    options.allowInferred = false;
    options.associative = false;
    Velkor::UICOMP_coord_system* csys = Velkor::UICOMP_coord_systemFactory::Create(
        nullptr, builder->GetJunctionCsys(), &options, SimKimJunctionSeedCsysUpdate);
    const int scopes[] = {SimKimJunctionSeedScope};
    csys->SetScopeList(1, scopes);
    csys->SetScope(SimKimJunctionSeedScope);
    set_m_junctionCsys(csys);
    m_handledCsys = builder->GetJunctionCsys();
}

// Moves the old current choice to previous, just as a user's pick does in update.
void SimKimJunctionSeed::ShowChoice(int choice)
{
    if (m_junctionClassification)
        m_junctionClassification->set_value(choice);
    set_m_previousJunctionClassification(m_currentJunctionClassification);
    set_m_currentJunctionClassification(choice);
}

// Sets both members, so the abandoned choice is not kept as previous. With previous A and current
// B, TakeBackChoice(A) leaves A and A, where ShowChoice(A) would leave B and A.
void SimKimJunctionSeed::TakeBackChoice(int choice)
{
    if (m_junctionClassification)
        m_junctionClassification->set_value(choice);
    set_m_previousJunctionClassification(choice);
    set_m_currentJunctionClassification(choice);
}

void SimKimJunctionSeed::ShowCsys(Velkor::OM::tag_t csys)
{
    if (m_junctionCsys)
        m_junctionCsys->set_csys_tag(csys);
}

Velkor::OM::UpdateResult SimKimJunctionSeed::update()
{
    // Cleared before any return, so the flag is true only after a call that found a name event.
    set_m_updateJunctionName(false);
    Velkor::CamBuilder::SimKimJunctionSeedBuilder* builder = GetJunctionBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    // The builder takes nothing here: the editor checks the name and turns the
    // choice into a code, and writes each through the journal, so a refusal
    // leaves the builder as it was.
    if (m_junctionName && m_junctionName->ask_event()) {
        set_m_updateJunctionName(true);
        return Velkor::OM::UpdateHandled;
    }
    if (m_junctionClassification && m_junctionClassification->ask_event()) {
        set_m_previousJunctionClassification(m_currentJunctionClassification);
        set_m_currentJunctionClassification(m_junctionClassification->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    if (m_junctionCsys && m_junctionCsys->ask_event()) {
        // Nothing has been written to the builder here, so it still gives the coordinate system
        // from before the event.
        set_m_previousJunctionCsys(builder->GetJunctionCsys());
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// Must match the number of entries that ask_dialog_items fills in.
int SimKimJunctionSeed::ask_num_dialog_items() { return 3; }

void SimKimJunctionSeed::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* shown[] = {m_junctionName, m_junctionClassification, m_junctionCsys};
    FillChildItems(items, shown, 3);
}

} // namespace Velkor::CamUI
