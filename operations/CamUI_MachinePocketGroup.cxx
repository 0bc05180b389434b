/*
 * Builds the fields of a tool pocket dialog from the pocket's builder, hands them to the framework
 * by item code and sends edits back to the host as journalled operations. implement_init makes the
 * fields and an empty holding-system list. dialog_post_constructor later fills that list, one row
 * on one host-made builder per stored name. From then on update looks for a changed field, and a
 * refused register mode is replaced by the one the builder holds. The list is bound to the
 * builder's own list from creation until implement_destroy releases it.
 */
#include "operations/CamUI_MachinePocketGroup.hxx"

#include <algorithm>
#include <string>
#include <vector>

#include "artisan/HolderSectionBuilder.hxx"
#include "artisan/MachineCarrierBuilders.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/SchemaSupport.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "operations/CamUI_CarrierChannel.hxx"
#include "simulo/Simulation.hxx"
#include "tools/CamUI_HoldingSystem.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* PocketBuilderInterface = "CAM.MachinePocketGroupBuilder";
// Operation numbers of the pocket builder's interface. An ask takes the builder's tag and the
// address of an int to fill; the matching set takes the tag and the new value.
constexpr int AskAdjustMode = 2;
constexpr int SetAdjustMode = 3;
constexpr int AskCutcomMode = 5;
constexpr int SetCutcomMode = 6;
constexpr int MakeHoldingSystemBuilder = 8;
constexpr int SetPocketChannel = 11;

// Both register choices share the one translation, made at the first pocket dialog.
const char* const* PocketRegisterChoices()
{
    // The order carries meaning: entry 0 stands for mode 0 and entry 1 for a non-zero mode, and
    // the number field beside the choice is visible just for entry 1.
    static const char* const choices[] = {nat110("Same as Pocket ID"), nat110("Specify")};
    return choices;
}

const char* PocketNoChannel()
{
    // Stands in as the single entry when the builder lists no channel.
    static const char* const none = nat110("##153None");
    return none;
}

HoldingSystem* PocketRowSystem(Velkor::UICOMP* row)
{
    return ObjectAs<HoldingSystem>(row, Velkor::CamUI::HoldingSystemClassId);
}

// Goes from the row to its holding system and on to that system's builder. Null when the row is no
// holding system or its builder is of another class.
Velkor::CamBuilder::HoldingSystemBuilder* PocketRowBuilder(Velkor::UICOMP* row)
{
    HoldingSystem* system = PocketRowSystem(row);
    return system ? ObjectAs<Velkor::CamBuilder::HoldingSystemBuilder>(system->GetBuilder(),
                                                                       Velkor::CamBuilder::HoldingSystemBuilderClassId)
                  : nullptr;
}

// Plain function for the list to call; clientData is the dialog that CreateHoldingSystemsList
// registered with it.
Velkor::UICOMP* PocketCreateRowCallback(void* clientData, std::vector<std::string>* texts)
{
    return static_cast<MachinePocketGroup*>(clientData)->CreateHoldingSystemRow(texts);
}

// Deletes the row object itself; a null row is accepted and the answer is still 0.
int PocketDeleteRowCallback(void*, Velkor::UICOMP* row, int)
{
    if (row)
        OM_delete_object(row);
    return 0;
}

} // namespace

Velkor::CamBuilder::MachinePocketGroupBuilder* MachinePocketGroup::PocketBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::MachinePocketGroupBuilder>(
        GetBuilder(), Velkor::CamBuilder::MachinePocketGroupBuilderClassId);
}

// Without a builder or a parameter object nothing is created and the fields stay unset, which is
// why the later methods test them for null before use.
void MachinePocketGroup::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::MachinePocketGroupBuilder* builder = PocketBuilder();
    if (!builder || !m_paramObject)
        return;
    set_m_ncPocketPixmap(Velkor::UICOMP_labelFactory::Create("", "mct_pocket"));
    set_m_pocketId(
        InheritableIntFactory::Create(const_cast<char*>(nat110("Pocket ID")), builder->GetPocketIdBuilder()));
    Velkor::UICOMP* idMembers[] = {m_pocketId};
    set_m_pocketIdGroup(Velkor::UICOMP_groupFactory::Create(nat110("##06ID"), 1, idMembers));

    // The choice comes before its number field because the field's visibility is read from it
    // further down.
    set_m_adjustIdEnum(CreateRegisterChoice("Adjust Register", AskAdjustMode));
    set_m_adjustId(
        InheritableIntFactory::Create(const_cast<char*>(nat110("Adjust Register")), builder->GetAdjustIdBuilder()));
    set_m_cutcomIdEnum(CreateRegisterChoice("Cutcom Register", AskCutcomMode));
    set_m_cutcomId(
        InheritableIntFactory::Create(const_cast<char*>(nat110("Cutcom Register")), builder->GetCutcomIdBuilder()));
    // The register number is hidden while the register follows the pocket id: mode 0 gives choice
    // 0 and no field, mode 1 gives choice 1 and a visible field. update repeats this rule after an
    // edit.
    if (m_adjustId)
        m_adjustId->set_visibility(m_adjustIdEnum->ask_value() != 0);
    if (m_cutcomId)
        m_cutcomId->set_visibility(m_cutcomIdEnum->ask_value() != 0);
    Velkor::UICOMP* registers[] = {m_adjustIdEnum, m_adjustId, m_cutcomIdEnum, m_cutcomId};
    set_m_registerGroup(Velkor::UICOMP_groupFactory::Create(nat110("##01Numbers"), 4, registers));
    m_registerGroup->set_expanded(false);

    // Both helpers use the builder without testing it, so they must stay behind the check at the
    // top.
    CreateHoldingSystemsList();
    CreateChannelChoice();
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

// A mode the host does not answer shows as "Same as Pocket ID", the refusal told.
Velkor::UICOMP_enum* MachinePocketGroup::CreateRegisterChoice(const char* label, int modeOperation)
{
    // Set to 0 again after a refusal, so that nothing a failed call may have left in it reaches
    // the choice.
    int mode = 0;
    if (RefusedAndReported(
            this, Journalled(PocketBuilderInterface)->Call(modeOperation, {OM_ask_object_tag(PocketBuilder()), &mode})))
        mode = 0;
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(nat110(label), 2, PocketRegisterChoices());
    // Folds any non-zero mode into entry 1, as the choice has just two entries; a mode of 2 would
    // also show "Specify".
    choice->set_value(mode != 0 ? 1 : 0);
    return choice;
}

// Hands back the host's code without reporting it, since the callers differ: NewHoldingSystemRow
// raises it, CreateHoldingSystemRow reports it and goes on.
int MachinePocketGroup::MakeSystemBuilder(int index, const char* name, Velkor::OM::tag_t* made)
{
    return Journalled(PocketBuilderInterface)
        ->Call(MakeHoldingSystemBuilder, {OM_ask_object_tag(PocketBuilder()), index, name, made});
}

HoldingSystem* MachinePocketGroup::RowOnSystemBuilder(Velkor::OM::tag_t made)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::HoldingSystemBuilder>(OM_ask_object_of_tag(made),
                                                                       Velkor::CamBuilder::HoldingSystemBuilderClassId);
    // Checked before the row object is created, so that no row is made without a builder behind
    // it.
    if (!builder)
        return nullptr;
    auto* row = static_cast<HoldingSystem*>(OM_create_object(HoldingSystemClassId));
    // init gives the row its builder and has to come before post_init.
    RunCreationBody(row, [&] {
        row->init(builder);
        row->post_init();
    });
    return row;
}

// For rows the dialog makes itself, where a refusal is an error to raise. Null is still possible,
// when the host answers 0 but the tag names no holding-system builder.
HoldingSystem* MachinePocketGroup::NewHoldingSystemRow(int index, const char* name)
{
    Velkor::OM::tag_t made = 0;
    if (int code = MakeSystemBuilder(index, name, &made))
        ERROR_raise(__FILE__, __LINE__, code, "Create Holding System builder failed");
    return RowOnSystemBuilder(made);
}

void MachinePocketGroup::CreateHoldingSystemsList()
{
    Velkor::CamBuilder::MachinePocketGroupBuilder* builder = PocketBuilder();
    // The seed is the list's template row. CreateHoldingSystemRow also reads its name field to
    // name a new row when nothing is selected.
    HoldingSystem* seed = NewHoldingSystemRow(1, nat110("##18New"));
    const char* const titles[] = {"Holding System Name"};
    Velkor::UICOMP_list* list =
        Velkor::UICOMP_listFactory::Create(seed, nullptr, "Holding Systems", 1, titles, &PocketDeleteRowCallback, this);
    // Add goes through this callback to CreateHoldingSystemRow, while the delete callback was
    // already given at creation; both get this dialog as client data.
    list->set_create_fn(&PocketCreateRowCallback, this);
    list->set_add_button_sensitivity(true);
    list->ShowMoveUpDownButtons(false);
    list->set_list_expanded_state(false);
    // Ties the list to the builder's own list. implement_destroy has to undo this.
    list->set_ja_list(builder->GetHoldingSystemsList());
    list->SetValueOnlyLayout(true);
    // The simulated machine decides which holding systems the pocket has.
    if (NCMCT_has_machine_for_isv())
        list->SetAddButtonVisible(false);
    set_m_holdingSystemsList(list);
    Velkor::UICOMP* members[] = {list};
    set_m_holdingSystemsGroup(Velkor::UICOMP_groupFactory::Create(nat110("Holding Systems"), 1, members));
    m_holdingSystemsGroup->set_expanded(false);
}

void MachinePocketGroup::CreateChannelChoice()
{
    Velkor::CamBuilder::MachinePocketGroupBuilder* builder = PocketBuilder();
    std::vector<const char*> names;
    // Collects the builder's own name pointers in index order, so that a position in the choice
    // matches the builder's channel index.
    for (int index = 0; index < builder->GetChannelNameCount(); ++index)
        names.push_back(builder->GetChannelNames(index));
    // Keeps the choice from being empty: no channels give one "None" entry.
    if (names.empty())
        names.push_back(PocketNoChannel());
    set_m_channelEnum(CreateCarrierChannelChoice(names, builder->GetCurrentChannelIndex()));
}

void MachinePocketGroup::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // Rows are made just when the dialog shows the holding-systems item, and before the base class
    // finishes the construction.
    if (IsItemPresent(HoldingSystemsItem))
        PopulateHoldingSystems();
    Param::dialog_post_constructor(shown);
}

void MachinePocketGroup::PopulateHoldingSystems()
{
    if (!m_holdingSystemsList || !m_paramObject)
        return;
    const bool simulated = NCMCT_has_machine_for_isv();
    const int count = PARAM_ask_string_list_count(m_paramObject, HoldingSystemNamesIndex);
    // Positions start at 1, and the same number serves as place in the stored names and as index
    // of the new builder: three names give builders 1, 2 and 3.
    for (int at = 1; at <= count; ++at) {
        HoldingSystem* row =
            NewHoldingSystemRow(at, PARAM_ask_string_list_entry(m_paramObject, HoldingSystemNamesIndex, at));
        // A name without a usable builder is skipped and the remaining ones still load.
        if (!row)
            continue;
        // The column shows the name the new builder holds, which need not be the string asked for.
        const char* text[] = {PocketRowBuilder(row)->GetName()};
        Velkor::UICOMP* component = row;
        m_holdingSystemsList->append(1, text, &component);
        // Goes with the hidden Add button: with a simulated machine, rows can be neither added nor
        // deleted here.
        if (simulated)
            m_holdingSystemsList->SetItemDeletable(row, false);
        m_holdingSystemsList->EnsureVisible(row);
    }
    // A selected row would change how the next added row gets its name, see
    // CreateHoldingSystemRow.
    m_holdingSystemsList->unselect_all();
}

// The list's rows stay those of builders the host made: a refused builder
// is reported here and adds no row, instead of raising out of the list.
HoldingSystem* MachinePocketGroup::CreateHoldingSystemRow(std::vector<std::string>* texts)
{
    if (!m_holdingSystemsList || !PocketBuilder())
        return nullptr;
    // The next index follows the largest one in use, not the number of rows. With 1, 2 and 4 left
    // after a deletion, the new row gets 5, whereas counting rows would give 4 a second time. An
    // empty list gives 1.
    int largest = 0;
    int rows = 0;
    for (Velkor::UICOMP* row : m_holdingSystemsList->ask_comps()) {
        if (!row)
            continue;
        ++rows;
        if (Velkor::CamBuilder::HoldingSystemBuilder* system = PocketRowBuilder(row))
            largest = std::max(largest, system->GetIndex());
    }
    std::string name;
    // The fixed new name is used when a row is selected and some row has a non-zero index.
    // Otherwise the seed's name field supplies it, and without that field the name stays empty.
    if (rows > 0 && largest != 0 && m_holdingSystemsList->ask_selected_comp())
        name = nat110("##19New");
    else if (HoldingSystem* seed = PocketRowSystem(m_holdingSystemsList->ask_seed()); seed && seed->GetNameField())
        name = seed->GetNameField()->ask_value();
    Velkor::OM::tag_t made = 0;
    if (RefusedAndReported(this, MakeSystemBuilder(largest + 1, name.c_str(), &made)))
        return nullptr;
    HoldingSystem* row = RowOnSystemBuilder(made);
    // Gives the list its single column text, again as the builder holds it.
    if (row && texts)
        texts->assign(1, PocketRowBuilder(row)->GetName());
    return row;
}

bool MachinePocketGroup::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation,
                                            Velkor::CamBuilder::MachinePocketGroupBuilderClassId);
}

// The one place that maps item codes to fields. The count and the component query both ask it, so
// they can't disagree; an unknown code gives an empty layer and is left to Param.
LayerComponents MachinePocketGroup::PocketComponents(int code) const
{
    switch (code) {
    case PictureItem:
        return LayerComponents::Of({m_ncPocketPixmap});
    case PocketIdItem:
        return LayerComponents::Of({m_pocketIdGroup});
    case RegisterItem:
        return LayerComponents::Of({m_registerGroup});
    case HoldingSystemsItem:
        return LayerComponents::Of({m_holdingSystemsGroup});
    case ChannelItem:
        return LayerComponents::Of({m_channelEnum});
    default:
        return {};
    }
}

int MachinePocketGroup::GetComponentCount(int code)
{
    const LayerComponents layer = PocketComponents(code);
    return layer.own ? layer.Count() : Param::GetComponentCount(code);
}

void MachinePocketGroup::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(PocketComponents(code), components, count))
        Param::GetComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult MachinePocketGroup::update()
{
    Velkor::CamBuilder::MachinePocketGroupBuilder* builder = PocketBuilder();
    const char* interface = PocketBuilderInterface;
    if (builder) {
        const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
        struct RegisterChoice {
            Velkor::UICOMP_enum* choice;
            InheritableInt* field;
            int setOperation;
            int askOperation;
        };
        const RegisterChoice registers[] = {{m_adjustIdEnum, m_adjustId, SetAdjustMode, AskAdjustMode},
                                            {m_cutcomIdEnum, m_cutcomId, SetCutcomMode, AskCutcomMode}};
        // At most one of these events is handled per pass: the adjust register comes first, then
        // cutcom, then the list, then the channel.
        bool handled = false;
        for (const RegisterChoice& entry : registers) {
            if (handled || !entry.choice || !entry.choice->ask_event())
                continue;
            handled = true;
            // A refused or raised mode shows the builder's own again.
            WrittenOrShowingHeld(
                this, [&] { return Journalled(interface)->Call(entry.setOperation, {tag, entry.choice->ask_value()}); },
                [&] {
                    int mode = 0;
                    if (Journalled(interface)->Call(entry.askOperation, {tag, &mode}) == 0)
                        entry.choice->set_value(mode != 0 ? 1 : 0);
                });
            // Runs after the write, so it follows the choice as it now stands. If "Specify" is
            // refused and the choice falls back to entry 0, the number field stays hidden.
            if (entry.field)
                entry.field->set_visibility(entry.choice->ask_value() != 0);
        }
        if (!handled && m_holdingSystemsList && m_holdingSystemsList->ask_event()) {
            handled = true;
            int updatedPlace = -1;
            Velkor::UICOMP* row = m_holdingSystemsList->find_updated(&updatedPlace);
            HoldingSystem* system = PocketRowSystem(row);
            // When the changed row is no holding system, the method ends here and the base class
            // update does not run.
            if (!system)
                return Velkor::OM::UpdateNotHandled;
            // Copies the row's edited name into column 0, so that the list text keeps up with the
            // field; no host operation is sent from here.
            if (system->GetNameField())
                m_holdingSystemsList->set_column(m_holdingSystemsList->find_index(row), 0,
                                                 system->GetNameField()->ask_value());
        }
        // The lambda lets WriteCarrierChannel read the channel the builder holds at that moment.
        if (!handled && m_channelEnum && m_channelEnum->ask_event())
            WriteCarrierChannel(interface, SetPocketChannel, tag, m_channelEnum,
                                [builder] { return builder->GetCurrentChannelIndex(); });
    }
    // Done on each pass that gets this far, even without a builder or an event.
    if (m_holdingSystemsList)
        if (Velkor::UICOMP* selected = m_holdingSystemsList->ask_selected_comp())
            m_holdingSystemsList->EnsureVisible(selected);
    return Param::update();
}

void MachinePocketGroup::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // The class test has to come before the cast below, as the focus may be on another kind of
    // child.
    if (!gained || !m_holdingSystemsList || !IsA(child, Velkor::CamUI::HoldingSystemClassId))
        return;
    auto* row = static_cast<Velkor::UICOMP*>(child);
    const int index = m_holdingSystemsList->find_index(row);
    // A holding system that is not among the list's rows has no index and leaves the selection
    // alone.
    if (index < 0)
        return;
    // Moves the selection to the row being edited, so that the highlighted row and the focused
    // fields belong together.
    m_holdingSystemsList->set_selected_comp(m_holdingSystemsList->ask_row(index), false);
    m_holdingSystemsList->EnsureVisible(row);
}

// The builder's list outlives the rows: detach it before they go.
void MachinePocketGroup::implement_destroy()
{
    // There is no list when implement_init stopped early.
    if (m_holdingSystemsList)
        m_holdingSystemsList->set_ja_list(nullptr);
}

} // namespace Velkor::CamUI
