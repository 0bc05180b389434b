/*
 * Edits the pairs of machine objects that are checked for collisions, each pair as a list row over
 * its own pair builder. A user's change lands in a row's fields, goes to the pair builder through
 * the journal, and on refusal the fields are set back to what the builder holds. The dialog builds
 * a row per stored record, makes further rows from a seed row, and offers Add by looking at the
 * builders. Rows and dialog share the configuration builder's option data: class and component
 * names, the machine tree and the clearance. That data must be attached to a pair builder before
 * its row is created.
 */
#include "simulation/CamUI_CollisionConfiguration.hxx"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/PreprocessGeometryBuilder.hxx"
#include "blocks/CandidateList.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/ToolDisplay.hxx"
#include "machina/Turning.hxx"
#include "simulation/CamUI_CollisionPair.hxx"
#include "simulation/CamUI_IsvBlocks.hxx"
#include "simulo/MachineModel.hxx"
#include "simulo/OptionDefaults.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

using ConfigurationBuilder = Velkor::CamBuilder::CollisionConfigurationBuilder;
using PairBuilder = Velkor::CamBuilder::CollisionPairBuilder;

// Operation numbers count within one interface. PairListOperation goes to the configuration
// interface, CreatePairOperation to the configurator, and the kind, name, clearance and check
// operations to the pair interface through CallPair.
constexpr const char* PairInterface = "CAM.CollisionPairBuilder";
constexpr const char* ConfigurationInterface = "CAM.CollisionConfigurationBuilder";
constexpr int PairListOperation = 1;
constexpr const char* ConfiguratorInterface = "SIM.KinematicConfigurator";
constexpr int CreatePairOperation = 37;
constexpr int FirstKindOperation = 2;
constexpr int SecondKindOperation = 4;
constexpr int FirstNameOperation = 6;
constexpr int SecondNameOperation = 8;
constexpr int ClearanceOperation = 10;
constexpr int CheckOperation = 12;
constexpr int NoCollisionBuilder = 3775002;

// These values double as the indices of the Filter choices and of the kinds the builder stores, so
// a field's value is passed on as a kind without conversion.
constexpr int ComponentKind = 0;
constexpr int ClassKind = 1;
constexpr int ParentKind = 2;
// Classification flags are single bits tested with &, so one component may carry several of them.
constexpr int ToolFlag = 2;
constexpr int PartFlag = 32;
constexpr int HeadFlag = 16384;

// The system classes and the classification flag of each.
constexpr struct {
    const char* name;
    int flag;
} SystemClassFlags[] = {{"_MACHINE_BASE", 1},      {"_TOOL", ToolFlag},    {"_DEVICE", 4},
                        {"_STATIC_HOLDER", 8},     {"_PART", PartFlag},    {"_WORKPIECE", 64},
                        {"_SETUP_ELEMENT", 128},   {"_LATHE_SPINDLE", 512}, {"_DYNAMIC_HOLDER", 1024},
                        {"_HEAD", HeadFlag}};

// A null or unknown name gives 0. Callers AND the result with a component's flags, so such a name
// matches no component.
int SystemClassFlag(const char* name)
{
    for (const auto& systemClass : SystemClassFlags)
        if (name && std::strcmp(systemClass.name, name) == 0)
            return systemClass.flag;
    return 0;
}

// What a side's selection picks: machine geometry, part occurrences.
constexpr int MachineEntityType = 63;
constexpr int PartOccurrenceSubtype = 1;
// The length of this array is repeated as the literal 2 in SetUpSelection; both change together.
constexpr int MachineSubtypeEntries[] = {71, 84};
constexpr int MachineSelectionSetting = 4;
constexpr int MachineSelectionScope = 3;
// A junction of this class makes its component a parent.
constexpr int ParentJunctionClass = 1;

// Prepends the builder's tag to the value and hands back the call's code. WrittenByUser turns that
// code into a report on the dialog; writes the program makes on its own call this directly and
// report nothing.
int CallPair(PairBuilder* builder, int operation, Velkor::JAM::Argument value)
{
    return Journalled(PairInterface)->Call(operation, {OM_ask_object_tag(builder), std::move(value)});
}

// A write of a field the user changed: a refusal is reported on the dialog
// of `row`, false.
bool WrittenByUser(const Velkor::UICOMP* row, PairBuilder* builder, int operation, Velkor::JAM::Argument value)
{
    return AcceptedOrReported(row, CallPair(builder, operation, std::move(value)));
}

// Gives the column text of one side: kind 1 with "_TOOL" reads "Class _TOOL" in English, kind 2
// puts "Parent" in front, and a component shows its bare name.
std::string SideText(int kind, const std::string& name)
{
    if (kind == ClassKind)
        return std::string(nat110("Class")) + " " + name;
    if (kind == ParentKind)
        return std::string(nat110("Parent")) + " " + name;
    return name;
}

std::string ClearanceText(double clearance)
{
    // SM_sprintf hands over memory that has to go back through SM_free, so the text is copied into
    // the string first. A clearance of 0.5 reads "0.500000".
    char* text = SM_sprintf("%f", clearance);
    std::string result = text;
    SM_free(text);
    return result;
}

// Callers test the result for null before using it, since a list place need not hold a pair row.
CollisionPair* PairOf(Velkor::UICOMP* row) { return ObjectAs<CollisionPair>(row, Velkor::CamUI::CollisionPairClassId); }

// Accepts null, which lets ParentIsTool pass on the parent of a component at the top of the tree
// without a test of its own.
bool IsTool(const Velkor::SV_KIM_component* component)
{
    return component && (component->GetClassificationFlags() & ToolFlag) != 0;
}

bool ParentIsTool(const Velkor::SV_KIM_component* component)
{
    return component && IsTool(component->GetParent());
}

// The geometry of a component, and with `below` that of everything below it too.
void AddGeometry(Velkor::SV_KIM_component* component, bool below, std::vector<Velkor::OM::tag_t>& geometry)
{
    // Appends to what the vector already holds and skips objects already in it, so a class spread
    // over nested components lists its geometry once, in the order first met.
    auto add = [&geometry](Velkor::SV_KIM_component* one) {
        for (Velkor::OM::tag_t object : one->GetGeometry())
            if (std::find(geometry.begin(), geometry.end(), object) == geometry.end())
                geometry.push_back(object);
    };
    // GeometryOf passes the result of a lookup by name straight in; a name the machine lacks
    // therefore adds nothing.
    if (!component)
        return;
    if (below)
        component->Visit(add);
    else
        add(component);
}

} // namespace

// ---- a row ------------------------------------------------------------------------

void CollisionPair::implement_init(Velkor::OM::MethodicObject* data)
{
    // With data of another type the row stays without a builder and without fields, which is why
    // the other methods test for both before they work.
    auto* builder = dynamic_cast<PairBuilder*>(data);
    if (!builder)
        return;
    // The builder has to be set before FillTitles, which reaches the option data through it, and
    // the titles have to be filled before the name choices below are taken from them.
    SetBuilder(builder);
    // The configuration builder holds the pair builders; the dialog, the seed's.
    set_delete_builder_on_destroy(false);
    set_title(nat110("Collision Configuration List Item"));
    FillTitles();
    // The order is fixed by ComponentKind 0, ClassKind 1 and ParentKind 2: the index of the choice
    // is used as the kind.
    const char* filters[] = {"##16Component", "Class", "Component Parent"};
    const bool first[] = {true, false};
    for (bool side : first) {
        Velkor::UICOMP_enum* filter = Velkor::UICOMP_enumFactory::Create("Filter", 3, filters);
        const int kind = side ? builder->GetFirstKind() : builder->GetSecondKind();
        filter->set_value(kind);
        Velkor::UICOMP_enum* name = Velkor::UICOMP_enumFactory::Create("Name", 0, nullptr);
        // The names are identifiers from the machine that are compared literally with what the
        // builder stores, so they are shown untranslated.
        name->SetTranslated(false);
        SetNameChoices(name, kind);
        // A name the titles of this kind do not contain gives index 0, and the side then shows
        // "None".
        name->set_value(FindNameIndex(kind, (side ? builder->GetFirstName() : builder->GetSecondName()).c_str()));
        Velkor::UICOMP_selection* selection = Velkor::UICOMP_selectionFactory::Create(
            false, side ? "collision_detect_1" : "collision_detect_2", "Select Object");
        SetUpSelection(selection);
        Velkor::UICOMP* members[] = {filter, name, selection};
        Velkor::UICOMP_group* group =
            Velkor::UICOMP_groupFactory::Create(side ? "First Object" : "Second Object", 3, members);
        if (side) {
            set_m_filterFirstObject(filter);
            set_m_nameFirstObject(name);
            set_m_selectFirstObject(selection);
            set_m_firstObjectGroup(group);
        } else {
            set_m_filterSecondObject(filter);
            set_m_nameSecondObject(name);
            set_m_selectSecondObject(selection);
            set_m_secondObjectGroup(group);
        }
        // Has to follow the setters above, because ShowChoice reads the filter, name and selection
        // from the row's members.
        ShowChoice(side);
    }
    Velkor::UICOMP_double* clearance =
        Velkor::UICOMP_doubleFactory::Create("Collision Clearance", builder->GetCollisionClearance(), 0);
    clearance->set_minimum(0.0);
    // Registers the row for OnKeystroke, which keeps the option data in step while the user is
    // still typing; the builder itself is written later, in update.
    clearance->add_keystroke_observer(this);
    set_m_collisionClearance(clearance);
    // Created last, so update and StartEmpty take its presence as the sign that all the fields
    // exist.
    set_m_collisionEnable(
        Velkor::UICOMP_toggleFactory::Create("Check Collisions Between Objects", builder->GetCollisionEnable()));
}

void CollisionPair::SetUpSelection(Velkor::UICOMP_selection* selection)
{
    // Restricts picking to machine geometry. AdjustCandidates then reworks what a pick offers, and
    // the row's filter method judges single candidates.
    const int types[] = {MachineEntityType};
    SEL_enable_rm_types(selection->ask_filter(), 1, types);
    SEL_enable_rm_subtypes(selection->ask_filter(), 2, MachineSubtypeEntries);
    SEL_register_cand_list_cb(selection, &CollisionPair::AdjustCandidates, this);
    selection->set_mask(MachineSelectionSetting);
    selection->set_scope(MachineSelectionScope);
    selection->set_cue("Select Object");
}

// Null when the row has no builder or one of another type; callers check before use.
PairBuilder* CollisionPair::GetPairBuilder() const { return dynamic_cast<PairBuilder*>(GetBuilder()); }

void CollisionPair::FillTitles()
{
    PairBuilder* builder = GetPairBuilder();
    Velkor::CamBuilder::CollisionOptData* data = builder ? builder->GetCollisionOptData() : nullptr;
    // Each list starts with "None", so index 0 means "nothing chosen" for all three kinds. The
    // class names are thereby shifted by one: classNames[0] is title 1.
    std::vector<std::string> components{"None"};
    std::vector<std::string> classes{"None"};
    std::vector<std::string> parents{"None"};
    if (data) {
        components.insert(components.end(), data->componentNames.begin(), data->componentNames.end());
        classes.insert(classes.end(), data->classNames.begin(), data->classNames.end());
        if (data->machineRoot)
            data->machineRoot->Visit([&parents, data](Velkor::SV_KIM_component* component) {
                // A component counts as a parent when it has children or a junction of the parent
                // class. One without geometry of its own is listed only if the option data allows
                // it.
                const bool parent =
                    !component->GetChildren().empty() || component->HasJunctionOfClass(ParentJunctionClass);
                if (parent && (!component->GetGeometry().empty() || data->parentsWithoutGeometry))
                    parents.emplace_back(component->GetName());
            });
    }
    auto fill = [](const std::vector<std::string>& titles, auto set) {
        for (std::size_t i = 0; i < titles.size(); ++i)
            set(static_cast<int>(i), titles[i].c_str());
    };
    fill(components, [this](int i, const char* t) { set_m_componentTitles(i, t); });
    fill(classes, [this](int i, const char* t) { set_m_classTitles(i, t); });
    fill(parents, [this](int i, const char* t) { set_m_componentParentTitles(i, t); });
}

// A kind other than Class or Parent is treated as Component, here and in Title, so both methods
// look at the same list for a given kind.
int CollisionPair::TitleCount(int kind) const
{
    return kind == ClassKind    ? m_classTitles.size()
           : kind == ParentKind ? m_componentParentTitles.size()
                                : m_componentTitles.size();
}

const char* CollisionPair::Title(int kind, int index) const
{
    const auto& titles = kind == ClassKind    ? m_classTitles
                         : kind == ParentKind ? m_componentParentTitles
                                              : m_componentTitles;
    // An index out of range or an empty slot reads "None" rather than null, so callers can hand
    // the result to strcmp or std::string directly.
    return index >= 0 && index < TitleCount(kind) && titles[index] ? titles[index] : "None";
}

int CollisionPair::FindNameIndex(int kind, const char* name)
{
    // The search starts at 1, so "None", a null name and an unknown name all give 0. With the
    // titles None, _TOOL, _PART the name "_PART" gives 2 and "_SETUP_ELEMENT" gives 0.
    for (int i = 1; name && i < TitleCount(kind); ++i)
        if (std::strcmp(Title(kind, i), name) == 0)
            return i;
    return 0;
}

void CollisionPair::SetNameChoices(Velkor::UICOMP_enum* name, int kind)
{
    // Choices are added in title order, index 0 included, so that the field's value can be used as
    // an index into Title for the same kind.
    std::vector<const char*> titles;
    for (int i = 0; i < TitleCount(kind); ++i)
        titles.push_back(Title(kind, i));
    name->set_choices(static_cast<int>(titles.size()), titles.data());
}

// The side's kind and name go to the builder through the journal; refused,
// the side shows what the builder holds.
bool CollisionPair::WriteSide(bool first)
{
    Velkor::UICOMP_enum* filter = first ? m_filterFirstObject : m_filterSecondObject;
    Velkor::UICOMP_enum* name = first ? m_nameFirstObject : m_nameSecondObject;
    const int kind = filter->ask_value();
    // The kind is written before the name, and the name is not sent at all if the kind was
    // refused. The two must match, since a name is looked up among the titles of its kind.
    if (WrittenByUser(this, GetPairBuilder(), first ? FirstKindOperation : SecondKindOperation, kind) &&
        WrittenByUser(this, GetPairBuilder(), first ? FirstNameOperation : SecondNameOperation,
                      std::string(Title(kind, name->ask_value()))))
        return true;
    // Reads both kind and name back, because the kind may already have been accepted when the name
    // is refused.
    ShowBuilderSide(first);
    return false;
}

bool CollisionPair::IsComplete() const
{
    // Index 0 is "None" for each kind, so a side is complete as soon as its index is not 0.
    return m_nameFirstObject && m_nameSecondObject && m_nameFirstObject->ask_value() != 0 &&
           m_nameSecondObject->ask_value() != 0;
}

bool CollisionPair::IsToolAgainstPart() const
{
    PairBuilder* builder = GetPairBuilder();
    if (!builder || !IsComplete())
        return false;
    const int firstKind = m_filterFirstObject->ask_value();
    const int secondKind = m_filterSecondObject->ask_value();
    // A parent stands for a whole branch of the machine and is not taken as a tool or a part,
    // whatever it contains.
    if (firstKind == ParentKind || secondKind == ParentKind)
        return false;
    Velkor::SV_KIM_component* root = MachineRoot();
    // A class side is decided by its name alone, a component side by the flags of the component
    // with that name. Class "_TOOL" against a component with flags 32 qualifies, because 32 &
    // PartFlag is not 0. Without a machine root only class sides can qualify.
    auto carries = [root, this](int kind, int index, const char* systemClass, int flag) {
        const char* name = Title(kind, index);
        if (kind == ClassKind)
            return std::strcmp(name, systemClass) == 0;
        const Velkor::SV_KIM_component* component = root ? root->FindComponent(name) : nullptr;
        return component && (component->GetClassificationFlags() & flag) != 0;
    };
    const int first = m_nameFirstObject->ask_value();
    const int second = m_nameSecondObject->ask_value();
    // The pair has no direction, so both orders are tried.
    return (carries(firstKind, first, "_TOOL", ToolFlag) && carries(secondKind, second, "_PART", PartFlag)) ||
           (carries(firstKind, first, "_PART", PartFlag) && carries(secondKind, second, "_TOOL", ToolFlag));
}

// A tool-against-part pair has no clearance: the field shows 0 and the
// builder stores it, since a hidden field writes nothing itself.
void CollisionPair::ApplyToolAgainstPart()
{
    if (!m_collisionClearance)
        return;
    // Depends on the choices shown in the fields, so it has to run after a side has changed. When
    // the pair is no longer tool against part, the field reappears with the value it then holds.
    const bool toolAgainstPart = IsToolAgainstPart();
    m_collisionClearance->set_visibility(!toolAgainstPart);
    if (!toolAgainstPart)
        return;
    m_collisionClearance->set_value(0.0);
    // The comparison keeps a clearance that is already 0 from being journalled again.
    if (PairBuilder* builder = GetPairBuilder(); builder && builder->GetCollisionClearance() != 0.0)
        CallPair(builder, ClearanceOperation, 0.0);
}

// The four texts come in column order: first object, second object, clearance, check. SetRowTexts
// and LoadPairs index them as 0 to 3. The caller supplies the text to look up for "No"; a side
// whose fields are missing gives an empty text.
std::vector<std::string> CollisionPair::ColumnTexts(const char* no) const
{
    std::vector<std::string> texts;
    for (bool first : {true, false}) {
        Velkor::UICOMP_enum* filter = first ? m_filterFirstObject : m_filterSecondObject;
        Velkor::UICOMP_enum* name = first ? m_nameFirstObject : m_nameSecondObject;
        texts.push_back(filter && name ? SideText(filter->ask_value(), Title(filter->ask_value(), name->ask_value()))
                                       : std::string());
    }
    texts.push_back(ClearanceText(m_collisionClearance ? m_collisionClearance->ask_value() : 0.0));
    texts.push_back(m_collisionEnable && m_collisionEnable->ask_value() ? nat110("Yes") : nat110(no));
    return texts;
}

Velkor::OM::UpdateResult CollisionPair::update()
{
    PairBuilder* builder = GetPairBuilder();
    // A row that did not come up has nothing to read events from.
    if (!builder || !m_collisionEnable)
        return Velkor::OM::UpdateNotHandled;
    // One call handles one event: the clearance first, then the check, then the two sides. If the
    // builder refuses a value, the field returns to the builder's.
    if (m_collisionClearance->ask_event()) {
        if (!WrittenByUser(this, builder, ClearanceOperation, m_collisionClearance->ask_value()))
            m_collisionClearance->set_value(builder->GetCollisionClearance());
        return Velkor::OM::UpdateHandled;
    }
    if (m_collisionEnable->ask_event()) {
        if (!WrittenByUser(this, builder, CheckOperation, m_collisionEnable->ask_value()))
            m_collisionEnable->set_value(builder->GetCollisionEnable());
        return Velkor::OM::UpdateHandled;
    }
    for (bool first : {true, false}) {
        Velkor::UICOMP_enum* filter = first ? m_filterFirstObject : m_filterSecondObject;
        Velkor::UICOMP_enum* name = first ? m_nameFirstObject : m_nameSecondObject;
        Velkor::UICOMP_selection* selection = first ? m_selectFirstObject : m_selectSecondObject;
        if (filter->ask_event()) {
            // The old name index belongs to the titles of the previous kind. The choices are
            // therefore exchanged and the name goes to "None", and the selection no longer shows
            // the old geometry.
            selection->remove_all();
            SetNameChoices(name, filter->ask_value());
            name->set_value(0);
            selection->keyboard_focus(true);
            if (!WrittenByUser(this, builder, first ? FirstKindOperation : SecondKindOperation, filter->ask_value()))
                ShowBuilderSide(first);
        } else if (name->ask_event()) {
            // ShowChoice only inserts, so the geometry of the previous choice has to be taken out
            // first.
            selection->remove_all();
            // A title that reads "None" at another index is moved to 0, the index by which
            // IsComplete and the tests below recognise an empty side.
            if (std::strcmp(Title(filter->ask_value(), name->ask_value()), "None") == 0)
                name->set_value(0);
            // The name is tested again after the write: a refusal puts the builder's values back,
            // and "None" has no geometry to show.
            if (WriteSide(first) && name->ask_value() != 0) {
                ShowChoice(first);
                // The other side is next while it names nothing.
                Velkor::UICOMP_enum* otherName = first ? m_nameSecondObject : m_nameFirstObject;
                Velkor::UICOMP_selection* other = first ? m_selectSecondObject : m_selectFirstObject;
                if (otherName->ask_value() == 0 && !UICOMP_has_keyboard_focus(other))
                    other->keyboard_focus(true);
            }
        } else if (selection->ask_event()) {
            // False comes back only for a childless component picked under the Parent filter.
            // Nothing was written then, so the tool-against-part check is skipped as well.
            if (!ChooseByPick(first))
                return Velkor::OM::UpdateNotHandled;
        } else {
            continue;
        }
        // Any of the three changes can make or break a tool-against-part pair, so the clearance is
        // settled once after them.
        ApplyToolAgainstPart();
        return Velkor::OM::UpdateHandled;
    }
    return UICOMP::update();
}

// ---- what the dialog's list does with a row ---------------------------------------

void CollisionPair::ShowBuilder()
{
    // Fills the fields from the builder and writes nothing back, then puts the focus on the first
    // selection so that the user can pick at once.
    if (!GetPairBuilder() || !m_filterFirstObject || !m_filterSecondObject)
        return;
    for (bool first : {true, false})
        ShowBuilderSide(first);
    UIFW_ask_uifw()->SetFocus(m_selectFirstObject);
}

void CollisionPair::ShowBuilderSide(bool first)
{
    PairBuilder* builder = GetPairBuilder();
    Velkor::UICOMP_enum* filter = first ? m_filterFirstObject : m_filterSecondObject;
    Velkor::UICOMP_enum* name = first ? m_nameFirstObject : m_nameSecondObject;
    if (!builder || !filter || !name)
        return;
    // The kind comes first, because it decides which titles the name field offers and in which
    // list the index is searched. The side's selection is left as it is.
    const int kind = first ? builder->GetFirstKind() : builder->GetSecondKind();
    filter->set_value(kind);
    SetNameChoices(name, kind);
    name->set_value(FindNameIndex(kind, (first ? builder->GetFirstName() : builder->GetSecondName()).c_str()));
}

void CollisionPair::ClearChoices()
{
    // Clears the fields only; the row's builder keeps its pair, and ShowBuilder can bring it back.
    for (Velkor::UICOMP_enum* field : {m_filterFirstObject, m_nameFirstObject, m_filterSecondObject, m_nameSecondObject})
        if (field)
            field->set_value(0);
}

void CollisionPair::StartEmpty(double clearance)
{
    PairBuilder* builder = GetPairBuilder();
    if (!builder || !m_collisionEnable)
        return;
    for (bool first : {true, false}) {
        Velkor::UICOMP_enum* filter = first ? m_filterFirstObject : m_filterSecondObject;
        Velkor::UICOMP_enum* name = first ? m_nameFirstObject : m_nameSecondObject;
        // Setting a field from here does not reach the builder, so each side is written explicitly
        // below, the kind before the name.
        filter->set_value(ComponentKind);
        SetNameChoices(name, ComponentKind);
        name->set_value(0);
        CallPair(builder, first ? FirstKindOperation : SecondKindOperation, ComponentKind);
        CallPair(builder, first ? FirstNameOperation : SecondNameOperation, std::string(nat110("None")));
        (first ? m_selectFirstObject : m_selectSecondObject)->remove_all();
    }
    UIFW_ask_uifw()->SetFocus(m_selectFirstObject);
    m_collisionClearance->set_value(clearance);
    // A new pair is checked by default. The builder is compared before each write so that an
    // unchanged value adds no journal entry.
    m_collisionEnable->set_value(true);
    // Neither field writes its builder itself.
    if (builder->GetCollisionClearance() != clearance)
        CallPair(builder, ClearanceOperation, clearance);
    if (!builder->GetCollisionEnable())
        CallPair(builder, CheckOperation, true);
    // Both names are "None" by now, so this makes the clearance field visible again if the
    // previous pair had hidden it.
    ApplyToolAgainstPart();
}

Velkor::SV_KIM_component* CollisionPair::MachineRoot() const
{
    PairBuilder* builder = GetPairBuilder();
    Velkor::CamBuilder::CollisionOptData* data = builder ? builder->GetCollisionOptData() : nullptr;
    // Null stands for "no machine": the lookups by object or name find nothing and GeometryOf
    // gives an empty list.
    return data ? data->machineRoot : nullptr;
}

// The component of a picked object, or of the part occurrence it lies in.
Velkor::SV_KIM_component* CollisionPair::ComponentOf(Velkor::OM::tag_t object) const
{
    Velkor::SV_KIM_component* root = MachineRoot();
    if (!root || !object)
        return nullptr;
    // The object itself is looked up first. Only when the machine does not know it is the
    // occurrence directly above tried, one level and no further.
    Velkor::SV_KIM_component* component = root->FindComponentOfObject(object);
    if (!component && OCC_is_part_occurrence(object))
        component = root->FindComponentOfObject(OCC_ask_part_occurrence(object));
    return component;
}

// Without head support the last system class counts among the user classes.
int CollisionPair::SystemClassCount(bool headSupport) const
{
    PairBuilder* builder = GetPairBuilder();
    const Velkor::CamBuilder::CollisionOptData* data = builder ? builder->GetCollisionOptData() : nullptr;
    if (!data)
        return 0;
    // With 13 class names of which 3 are user classes, 10 are system classes with head support and
    // 9 without. Titles carry "None" in front, so the system classes are the titles 1 to this
    // count, inclusive.
    const int count = static_cast<int>(data->classNames.size()) - data->userClasses - (headSupport ? 0 : 1);
    // UserClassOf casts the count to an unsigned index, where a negative number would become a
    // huge one. At 0 it simply tries all the names.
    return std::max(count, 0);
}

const char* CollisionPair::UserClassOf(const Velkor::SV_KIM_component* component, bool headSupport) const
{
    PairBuilder* builder = GetPairBuilder();
    const Velkor::CamBuilder::CollisionOptData* data = builder ? builder->GetCollisionOptData() : nullptr;
    if (!data || !component)
        return nullptr;
    // Starts just behind the system classes: with a count of 9 the first name tried is
    // classNames[9]. The first match wins, and the pointer returned belongs to the option data, so
    // it must not be freed.
    for (std::size_t i = static_cast<std::size_t>(SystemClassCount(headSupport)); i < data->classNames.size(); ++i)
        if (component->HasUserClass(data->classNames[i].c_str()))
            return data->classNames[i].c_str();
    return nullptr;
}

// Under the Class filter: a tool's child, a component of a system class, or of a user class.
bool CollisionPair::TakesForClass(const Velkor::SV_KIM_component* component) const
{
    // The component must not be null here, as its flags are read below; filter makes sure of that
    // before calling. A tool's child is taken without looking at its own flags, since ChooseByPick
    // treats it as "_TOOL".
    if (ParentIsTool(component))
        return true;
    const bool headSupport = SIM_KIM_isv_head();
    const int systemClasses = SystemClassCount(headSupport);
    // The title count is checked as well, so that an index past the titles is never asked for. A
    // class without a known flag gives 0 and matches nothing.
    for (int i = 1; i <= systemClasses && i < TitleCount(ClassKind); ++i)
        if (const int flag = SystemClassFlag(Title(ClassKind, i)); component->GetClassificationFlags() & flag)
            return true;
    return UserClassOf(component, headSupport) != nullptr;
}

bool CollisionPair::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    // The side is found by which selection has the keyboard focus, not by the field passed in.
    // With the focus on neither, the candidate is turned down.
    const bool first = m_selectFirstObject && UICOMP_has_keyboard_focus(m_selectFirstObject);
    const bool second = !first && m_selectSecondObject && UICOMP_has_keyboard_focus(m_selectSecondObject);
    if (!candidate || (!first && !second))
        return false;
    const Velkor::SV_KIM_component* component = ComponentOf(*candidate);
    if (!component)
        return false;
    // Without head support a head component cannot be picked under any Filter setting.
    if ((component->GetClassificationFlags() & HeadFlag) && !SIM_KIM_isv_head())
        return false;
    Velkor::UICOMP_enum* kind = first ? m_filterFirstObject : m_filterSecondObject;
    if (kind->ask_value() == ClassKind && !TakesForClass(component))
        return false;
    // The row's own tests can only turn a candidate down; one that passes them is still left to
    // the base class.
    return UICOMP::filter(field, candidate);
}

// A pick takes the part occurrences above it that are machine geometry in
// place of those that are not; an object the machine does not know goes.
void CollisionPair::AdjustCandidates(SEL_cand_list_s* candidates, void*)
{
    // Works without the row, so the machine root comes from the setup and not from a pair
    // builder's option data.
    Velkor::SV_KIM_component* root = SIM_KIM_ask_machine_root_component(NCMCT_ask_initial_kim_of_setup());
    std::vector<Velkor::OM::tag_t> picked;
    // The candidates are copied before the loop below, which adds to and removes from the list and
    // would upset a walk over it by index.
    for (int i = 0; i < SEL_cand_list_ask_count(candidates); ++i)
        picked.push_back(SEL_cand_list_ask_object(candidates, i));
    for (Velkor::OM::tag_t object : picked) {
        int type = 0;
        int subtype = 0;
        RM_ask_entity_type_and_subtype(object, &type, &subtype);
        // Only part occurrences are reworked; other candidates stay as they were offered.
        if (type != MachineEntityType || subtype != PartOccurrenceSubtype)
            continue;
        for (Velkor::OM::tag_t above = OCC_ask_part_occurrence(object); above; above = OCC_ask_part_occurrence(above)) {
            // The topmost occurrence, the one with nothing above it, is neither added nor removed.
            // For an object in A, with A in B and B in the top occurrence T, A and B are judged
            // and T is passed over.
            if (!OCC_ask_part_occurrence(above))
                continue;
            if (root && root->FindComponentOfObject(above))
                SEL_cand_list_add(candidates, above);
            else
                SEL_cand_list_remove(candidates, above);
        }
        // Without a machine root the picked object itself stays in the list.
        if (root && !root->FindComponentOfObject(object))
            SEL_cand_list_remove(candidates, object);
    }
}

// The geometry of a choice: a component's own (a tool's with everything
// below it), a system class's components (tools with everything below
// them), a user class's components, a parent with everything below it.
std::vector<Velkor::OM::tag_t> CollisionPair::GeometryOf(int kind, const char* name) const
{
    std::vector<Velkor::OM::tag_t> geometry;
    Velkor::SV_KIM_component* root = MachineRoot();
    // "None" and null both give an empty list. ChooseByPick relies on this when a component
    // belongs to no class.
    if (!root || !name || std::strcmp(name, "None") == 0)
        return geometry;
    if (kind == ClassKind) {
        const int flag = SystemClassFlag(name);
        bool systemClass = false;
        // A class counts as a system class only within the current count. Without head support the
        // last one falls outside it, and its components are then found through HasUserClass
        // instead of by flag.
        for (int i = 1; i <= SystemClassCount(SIM_KIM_isv_head()) && i < TitleCount(ClassKind); ++i)
            systemClass = systemClass || std::strcmp(Title(ClassKind, i), name) == 0;
        root->Visit([&](Velkor::SV_KIM_component* component) {
            // Under a system class a tool brings everything below it, other components only their
            // own geometry. Where branches overlap, AddGeometry drops the duplicates.
            if (systemClass ? (component->GetClassificationFlags() & flag) != 0 : component->HasUserClass(name))
                AddGeometry(component, systemClass && IsTool(component), geometry);
        });
        return geometry;
    }
    Velkor::SV_KIM_component* component = root->FindComponent(name);
    AddGeometry(component, kind == ParentKind || IsTool(component), geometry);
    return geometry;
}

// The side's selection shows the geometry of its choice.
void CollisionPair::ShowChoice(bool first)
{
    Velkor::UICOMP_enum* filter = first ? m_filterFirstObject : m_filterSecondObject;
    Velkor::UICOMP_enum* name = first ? m_nameFirstObject : m_nameSecondObject;
    Velkor::UICOMP_selection* selection = first ? m_selectFirstObject : m_selectSecondObject;
    // Nothing is inserted for "None". The selection is not emptied here, so a caller that replaces
    // a choice has to do that first.
    if (!filter || !name || !selection || name->ask_value() == 0)
        return;
    for (Velkor::OM::tag_t object : GeometryOf(filter->ask_value(), Title(filter->ask_value(), name->ask_value())))
        selection->insert(object);
}

// The picked object's component names the side by its Filter and shows
// what it names: itself (a tool's child: the tool and all below it), its
// whole class, or itself with all below it.
bool CollisionPair::ChooseByPick(bool first)
{
    Velkor::UICOMP_enum* filter = first ? m_filterFirstObject : m_filterSecondObject;
    Velkor::UICOMP_enum* name = first ? m_nameFirstObject : m_nameSecondObject;
    Velkor::UICOMP_selection* selection = first ? m_selectFirstObject : m_selectSecondObject;
    std::vector<Velkor::SEL_object_s> picked;
    selection->ask_last_selected(&picked, nullptr);
    // An event without a picked object changes nothing, but still counts as handled.
    if (picked.empty())
        return true;
    // The last object picked decides; earlier ones disappear when the selection is emptied below.
    const Velkor::OM::tag_t object = picked.back().tag;
    Velkor::SV_KIM_component* component = ComponentOf(object);
    if (!component) {
        selection->remove(object);
        return true;
    }
    const int kind = filter->ask_value();
    const char* chosen = component->GetName();
    // A component with nothing below it cannot stand for a branch. The pick is taken back before
    // anything is written, and update then reports the event as not handled.
    if (kind == ParentKind && component->GetChildren().empty()) {
        selection->remove(object);
        return false;
    }
    std::vector<Velkor::OM::tag_t> geometry;
    if (kind == ComponentKind) {
        // A tool's child stands for the tool with everything below it.
        Velkor::SV_KIM_component* tool = ParentIsTool(component) ? component->GetParent() : nullptr;
        chosen = (tool ? tool : component)->GetName();
        AddGeometry(tool ? tool : component, tool != nullptr, geometry);
    } else if (kind == ParentKind) {
        AddGeometry(component, true, geometry);
    } else {
        const bool headSupport = SIM_KIM_isv_head();
        // The classes are tried in a fixed order: "_TOOL" for a tool's child, then the system
        // classes in title order, then the user classes. A component with two system flags is thus
        // named by the title that comes first. If none fits, the name stays null, the side becomes
        // "None" and no geometry is shown.
        chosen = nullptr;
        if (ParentIsTool(component))
            chosen = "_TOOL";
        for (int i = 1; !chosen && i <= SystemClassCount(headSupport) && i < TitleCount(ClassKind); ++i)
            if (component->GetClassificationFlags() & SystemClassFlag(Title(ClassKind, i)))
                chosen = Title(ClassKind, i);
        if (!chosen)
            chosen = UserClassOf(component, headSupport);
        geometry = GeometryOf(ClassKind, chosen);
    }
    // The name field has to be set before WriteSide, which takes the name to write from it.
    name->set_value(FindNameIndex(kind, chosen));
    const bool written = WriteSide(first);
    // The pick itself is taken out too and replaced by the geometry of the choice: picking a child
    // of a tool under Component leaves the whole tool highlighted. After a refusal the selection
    // stays empty.
    selection->remove_all();
    for (Velkor::OM::tag_t shown : written ? geometry : std::vector<Velkor::OM::tag_t>{})
        selection->insert(shown);
    return true;
}

// Has to equal the number of entries that ask_dialog_items fills in.
int CollisionPair::ask_num_dialog_items() { return 4; }

void CollisionPair::ask_dialog_items(MT_item_s* items)
{
    // Filter, name and selection are not listed, since they are members of the two groups.
    Velkor::UICOMP* shown[] = {m_firstObjectGroup, m_secondObjectGroup, m_collisionClearance, m_collisionEnable};
    FillChildItems(items, shown, 4);
}

// A clearance typed below the minimum gives way to the builder's; the
// option data follows every keystroke.
void CollisionPair::OnKeystroke(const Velkor::UICOMP* widget)
{
    PairBuilder* builder = GetPairBuilder();
    // Reacts to the clearance field alone.
    if (!builder || !m_collisionClearance || widget != m_collisionClearance)
        return;
    // With the minimum of 0 set in implement_init, a typed -1 is replaced by the builder's
    // clearance.
    if (m_collisionClearance->has_minimum() &&
        m_collisionClearance->ask_typed_value() < m_collisionClearance->ask_minimum())
        m_collisionClearance->set_value(builder->GetCollisionClearance());
    if (Velkor::CamBuilder::CollisionOptData* data = builder->GetCollisionOptData())
        data->clearance = m_collisionClearance->ask_typed_value();
}

// ---- the dialog ---------------------------------------------------------------------

void CollisionConfiguration::implement_init(Velkor::OM::MethodicObject* data)
{
    // No data at all is accepted and leaves the dialog without a builder; data of the wrong type
    // is raised as an error naming the class that was given.
    if (!data)
        return;
    auto* builder = dynamic_cast<ConfigurationBuilder*>(data);
    if (!builder) {
        const char* given = OM_ask_class_name(data->GetClassId());
        ERROR_raise(__FILE__, __LINE__, NoCollisionBuilder, "%s class received no builder object (%s).",
                    "Velkor::CamUI::CollisionConfiguration", given ? given : "none");
    }
    // Set before the tree is created, because the dialog's methods reach the builder through
    // Builder().
    SetBuilder(builder);
    create_tree(builder, true);
}

ConfigurationBuilder* CollisionConfiguration::Builder() const
{
    return dynamic_cast<ConfigurationBuilder*>(GetBuilder());
}

const char* CollisionConfiguration::ask_help_context() { return "UI_CAM_ISV_COLL_CONFIG"; }

void CollisionConfiguration::set_default_configuration()
{
    ConfigurationBuilder* builder = Builder();
    if (!builder || !m_collisionObjectsList)
        return;
    set_title(nat110("Specify Collision Pairs"));
    set_cue(nat110("Specify Collision Pairs"));
    // The dialog only borrows the configuration builder and leaves it in place when it closes.
    set_delete_builder_on_destroy(false);
    set_reset_visibility(false);
    set_properties_from_memory(true);
    Velkor::UICOMP* members[] = {m_collisionObjectsList};
    m_groupCollisionPairs->set_label(nat110("Collision Pairs"));
    m_groupCollisionPairs->set_members(1, members);
    m_groupCollisionPairs->set_expanded(true);

    // Stays 0 if the call is refused; the list below is then set up without the builder's pairs.
    Velkor::OM::tag_t pairs = 0;
    // Without the builder's list the dialog shows no pairs, and the user hears why.
    if (int refused = Journalled(ConfigurationInterface)->Call(PairListOperation, {OM_ask_object_tag(builder), &pairs}))
        ReportOnDialog(this, refused);

    m_collisionObjectsList->set_label("Collision List");
    m_collisionObjectsList->set_default_column_width(80);
    // The seed's builder is not part of the configuration's pairs. It holds the starting values
    // that CreateRowCallback copies into new pairs, and cascade_destroy deletes it.
    PairBuilder* seed = Velkor::CamBuilder::CollisionPairBuilderFactory::Create();
    seed->SetPosition(1);
    // Has to precede CreateRow, because a row reads its component, class and parent titles from
    // this data while it is initialised.
    seed->SetCollisionOptData(&builder->GetCollisionOptData());
    seed->SetCollisionClearance(CCD_ask_isv_collision_clearance());
    seed->SetCollisionEnable(true);
    m_collisionObjectsList->set_seed(CreateRow(seed));
    const char* columns[] = {nat110("##01First"), nat110("Second"), nat110("##05Clearance"), nat110("Check")};
    m_collisionObjectsList->set_columns(4, columns);
    // Both callbacks receive the dialog as their owner; CreateRowCallback casts that pointer back
    // to reach the list and the builder.
    m_collisionObjectsList->set_delete_fn(&CollisionConfiguration::DeleteRowCallback, this);
    m_collisionObjectsList->set_create_fn(&CollisionConfiguration::CreateRowCallback, this);
    m_collisionObjectsList->set_add_button_sensitivity(true);
    m_collisionObjectsList->ShowMoveUpDownButtons(false);
    m_collisionObjectsList->set_list_expanded_state(true);
    m_collisionObjectsList->SetHasColumnTitles(true);
    // Attached last, when the seed, the columns and the callbacks are in place.
    m_collisionObjectsList->set_ja_list(
        ObjectAs<Velkor::UICOMPJA_list>(OM_ask_object_of_tag(pairs), Velkor::UICOMPJA_listClassId));
}

CollisionPair* CollisionConfiguration::CreateRow(PairBuilder* builder)
{
    auto* row = static_cast<CollisionPair*>(OM_create_object(CollisionPairClassId));
    row->init(builder);
    row->post_init();
    // Needs the row's fields and therefore follows the two initialising calls. A pair loaded as
    // tool against part starts with its clearance hidden and 0.
    row->ApplyToolAgainstPart();
    return row;
}

// While simulation debugging the configurator makes the pair builder, else
// the factory; null when the configurator refuses, its code in `code`.
PairBuilder* CollisionConfiguration::CreatePairBuilder(int position, int* code)
{
    ConfigurationBuilder* builder = Builder();
    *code = 0;
    PairBuilder* pair = nullptr;
    if (IsSimulationDebugActive()) {
        Velkor::OM::tag_t made = 0;
        *code = Journalled(ConfiguratorInterface)
                    ->Call(CreatePairOperation, {OM_ask_object_tag(builder->GetKinematicConfigurator()), &made});
        // A null result can also come with code 0, when the tag yields no pair builder. Callers
        // therefore test the pointer as well as the code.
        if (*code != 0)
            return nullptr;
        pair = ObjectAs<PairBuilder>(OM_ask_object_of_tag(made), Velkor::CamBuilder::CollisionPairBuilderClassId);
    } else {
        pair = Velkor::CamBuilder::CollisionPairBuilderFactory::Create();
    }
    if (!pair)
        return nullptr;
    pair->SetPosition(position);
    // The pair points at the configuration builder's own option data, so what one row writes
    // there, such as a typed clearance, is seen by all of them.
    pair->SetCollisionOptData(&builder->GetCollisionOptData());
    return pair;
}

void CollisionConfiguration::SetRowTexts(CollisionPair* row, const char* no)
{
    // The vector must live until the list has taken the texts, as the array below only points into
    // its strings.
    std::vector<std::string> texts = row->ColumnTexts(no);
    const char* columns[] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str()};
    m_collisionObjectsList->set_row_texts(m_collisionObjectsList->find_index(row), columns);
}

void CollisionConfiguration::LoadPairs()
{
    ConfigurationBuilder* builder = Builder();
    if (!builder || !m_collisionObjectsList)
        return;
    Velkor::UICOMP_list* list = m_collisionObjectsList;
    // A copy, so the loop below does not depend on the builder's own record list while pairs and
    // rows are being created.
    const std::vector<Velkor::CamBuilder::CollisionPairRecord> stored = builder->GetCollisionOptData().pairs;
    if (stored.empty()) {
        // With nothing stored the user starts with one new row, given the dialog's properties and
        // the focus so that it is ready for a pick.
        list->InitiateCreation();
        if (CollisionPair* selected = PairOf(list->ask_selected_comp())) {
            list->CopyDialogOwnerProperties(selected);
            list->focus_notify(selected, true);
        }
        // Add stays offered when no row came (a refused pair builder).
        list->set_add_button_sensitivity(list->ask_row_count() == 0);
        return;
    }
    int number = 0;
    for (const Velkor::CamBuilder::CollisionPairRecord& record : stored) {
        int code = 0;
        // Positions count from 1 in stored order. A record whose builder is missing still uses up
        // its number: if the second of three fails, the rows have positions 1 and 3.
        PairBuilder* pair = CreatePairBuilder(++number, &code);
        if (code != 0)
            ERROR_raise(__FILE__, __LINE__, code, "Create Collision Pair builder failed");
        if (!pair)
            continue;
        // The record is written before CreateRow, since a row takes its initial fields from the
        // builder.
        CallPair(pair, FirstKindOperation, record.firstKind);
        // The stored names are fixed arrays that may be filled to the last byte without a
        // terminator, so the length is bounded by the size of the array.
        CallPair(pair, FirstNameOperation, std::string(record.firstName, strnlen(record.firstName, sizeof record.firstName)));
        CallPair(pair, SecondKindOperation, record.secondKind);
        CallPair(pair, SecondNameOperation, std::string(record.secondName, strnlen(record.secondName, sizeof record.secondName)));
        CallPair(pair, ClearanceOperation, record.clearance);
        CallPair(pair, CheckOperation, record.check != 0);
        CollisionPair* row = CreateRow(pair);
        std::vector<std::string> texts = row->ColumnTexts("##21No");
        const char* columns[] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str()};
        Velkor::UICOMP* components[] = {row};
        list->append(1, columns, components);
        row->set_visibility(true);
        // Each row is selected as it is added, which leaves the last one selected when loading
        // ends.
        list->set_selected_comp(row, false);
        list->focus_notify(row, true);
    }
    UpdateAddButton();
}

void CollisionConfiguration::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // The rows are loaded before the base class completes the construction.
    LoadPairs();
    UICOMP::dialog_post_constructor(shown);
}

// Add is offered while every row's builder names both objects, each found
// among the titles of its kind: the fields of a row the list is not showing
// may have been cleared for a new row.
void CollisionConfiguration::UpdateAddButton()
{
    // An empty list counts as complete, so Add is offered there. A single row with "None" or an
    // unknown name on either side turns it off.
    bool complete = true;
    for (Velkor::UICOMP* place : m_collisionObjectsList->ask_comps()) {
        CollisionPair* row = PairOf(place);
        PairBuilder* pair = row ? row->GetPairBuilder() : nullptr;
        if (pair)
            complete = complete && row->FindNameIndex(pair->GetFirstKind(), pair->GetFirstName().c_str()) != 0 &&
                       row->FindNameIndex(pair->GetSecondKind(), pair->GetSecondName().c_str()) != 0;
    }
    m_collisionObjectsList->set_add_button_sensitivity(complete);
}

Velkor::OM::UpdateResult CollisionConfiguration::update()
{
    // All the user's changes arrive through the list; other events are left to the caller.
    if (!m_collisionObjectsList || !m_collisionObjectsList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    int updatedPlace = -1;
    // An event without an updated pair row changes no texts, but the Add button is still worked
    // out again, since the set of rows may have changed.
    if (CollisionPair* pair = PairOf(m_collisionObjectsList->find_updated(&updatedPlace)))
        SetRowTexts(pair, "##23No");
    UpdateAddButton();
    return Velkor::OM::UpdateHandled;
}

void CollisionConfiguration::focus(bool on)
{
    UICOMP::focus(on);
    if (!on || !m_collisionObjectsList)
        return;
    if (Velkor::UICOMP* selected = m_collisionObjectsList->ask_selected_comp())
        UIFW_ask_uifw()->SetFocus(selected);
    else
        StartEmptyRow();
}

// The focus arrived with no row selected: a new row, emptied. A list that
// makes none (Add is off while a row lacks an object) leaves its rows alone.
void CollisionConfiguration::StartEmptyRow()
{
    Velkor::UICOMP_list* list = m_collisionObjectsList;
    // The count before and after is the only sign used to tell whether the list really made a row.
    const int places = list->ask_row_count();
    list->InitiateCreation();
    if (list->ask_row_count() == places)
        return;
    const std::vector<Velkor::UICOMP*> rows = list->ask_comps();
    // The new row is taken to be the last place that is filled; empty places behind it are
    // skipped.
    auto last = std::find_if(rows.rbegin(), rows.rend(), [](Velkor::UICOMP* row) { return row != nullptr; });
    CollisionPair* row = last == rows.rend() ? nullptr : PairOf(*last);
    if (!row)
        return;
    // Overwrites the choices the row was created with. The texts are set afterwards because they
    // are read from the row's fields.
    row->StartEmpty(CCD_ask_isv_collision_clearance());
    SetRowTexts(row, "##22No");
    list->set_selected_comp(row, false);
}

void CollisionConfiguration::focus_notify(Velkor::OM::Object* object, bool gained)
{
    // The row is brought up to date before the base class passes the notice on.
    if (gained && m_collisionObjectsList)
        RefreshRow(object);
    UICOMP::focus_notify(object, gained);
}

// The row that gained the focus (another object: the selected row, whose
// objects then read "None") shows what its builder holds.
void CollisionConfiguration::RefreshRow(Velkor::OM::Object* object)
{
    Velkor::UICOMP_list* list = m_collisionObjectsList;
    CollisionPair* row = ObjectAs<CollisionPair>(object, Velkor::CamUI::CollisionPairClassId);
    if (row) {
        const int index = list->find_index(row);
        // A pair row that is not in the list, such as the seed, is left alone.
        if (index < 0)
            return;
        list->set_selected_comp(list->ask_row(index), false);
        list->EnsureVisible(row);
    } else {
        row = PairOf(list->ask_selected_comp());
        if (!row)
            return;
        const int index = list->find_index(row);
        // Only the object columns change here; the clearance and check columns are filled for both
        // cases at the end.
        list->set_column(index, 0, nat110("None"));
        list->set_column(index, 1, nat110("None"));
    }
    // Has to run before ColumnTexts, which reads the fields and not the builder.
    row->ShowBuilder();
    const std::vector<std::string> texts = row->ColumnTexts("##22No");
    const int index = list->find_index(row);
    list->set_column(index, 2, texts[2].c_str());
    list->set_column(index, 3, texts[3].c_str());
}

// A new row: the first copies the seed's choices, a later one starts at "None".
Velkor::UICOMP* CollisionConfiguration::CreateRowCallback(void* owner, std::vector<std::string>* texts)
{
    auto* dialog = static_cast<CollisionConfiguration*>(owner);
    Velkor::UICOMP_list* list = dialog->m_collisionObjectsList;
    CollisionPair* seed = PairOf(list->ask_seed());
    if (!dialog->Builder() || !seed || !seed->GetPairBuilder())
        return nullptr;
    int position = 0;
    int rows = 0;
    for (Velkor::UICOMP* place : list->ask_comps())
        if (CollisionPair* pair = PairOf(place); pair && pair->GetPairBuilder()) {
            // A new pair goes behind the highest position in use, not behind the row count. With
            // positions 1, 2 and 4 it gets 5, where counting would give 4 a second time.
            position = std::max(position, pair->GetPairBuilder()->GetPosition());
            ++rows;
        }
    int code = 0;
    PairBuilder* pair = dialog->CreatePairBuilder(position + 1, &code);
    // A refusal is reported on the dialog; without a pair builder no row is made.
    AcceptedOrReported(dialog, code);
    if (!pair)
        return nullptr;
    CollisionPair* selected = PairOf(list->ask_selected_comp());
    PairBuilder* seedBuilder = seed->GetPairBuilder();
    // Later rows start empty. The selected row's fields are cleared with them, while its builder
    // keeps the pair it holds.
    if (rows > 0 && position != 0 && selected) {
        pair->SetFirstKind(ComponentKind);
        pair->SetSecondKind(ComponentKind);
        pair->SetFirstName("None");
        pair->SetSecondName("None");
        selected->ClearChoices();
    } else {
        // The first row takes over the seed's kinds and names through the journal, the kind before
        // the name on each side.
        CallPair(pair, FirstKindOperation, seedBuilder->GetFirstKind());
        CallPair(pair, FirstNameOperation, seedBuilder->GetFirstName());
        CallPair(pair, SecondKindOperation, seedBuilder->GetSecondKind());
        CallPair(pair, SecondNameOperation, seedBuilder->GetSecondName());
    }
    // Clearance and check come from the seed in both cases. They are written before CreateRow so
    // that the new fields show them.
    CallPair(pair, ClearanceOperation, seedBuilder->GetCollisionClearance());
    CallPair(pair, CheckOperation, seedBuilder->GetCollisionEnable());
    CollisionPair* row = dialog->CreateRow(pair);
    if (texts)
        for (const std::string& text : row->ColumnTexts("##24No"))
            texts->push_back(text);
    // Off until UpdateAddButton finds both objects named in each row.
    list->set_add_button_sensitivity(false);
    return row;
}

void CollisionConfiguration::DeleteRowCallback(void*, Velkor::UICOMP* row, int)
{
    // Deletes the row object but not its pair builder, which the row was told not to delete and
    // which the configuration builder holds.
    if (PairOf(row))
        OM_delete_object(row);
}

// The seed row's builder belongs to the dialog alone.
void CollisionConfiguration::cascade_destroy()
{
    // Runs before the base class, because the seed can only be reached while the list is still
    // there.
    if (CollisionPair* seed = m_collisionObjectsList ? PairOf(m_collisionObjectsList->ask_seed()) : nullptr)
        if (PairBuilder* builder = seed->GetPairBuilder()) {
            // Detached first, so that the seed row is not left pointing at a deleted builder while
            // it is being destroyed itself.
            seed->SetBuilder(nullptr);
            OM_delete_object(builder);
        }
    UICOMP::cascade_destroy();
}

} // namespace Velkor::CamUI
