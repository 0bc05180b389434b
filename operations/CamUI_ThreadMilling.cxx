/*
 * Builds the widgets of a thread milling operation from its builder and answers the dialog's
 * questions about them by item code. Initialisation creates the stepovers, the cut parameter
 * widgets and the spring passes, mostly only for items present in the dialog's list. The component
 * queries map a code to the stored widget, and the sub-dialog for cutting parameters lists its
 * pages with the same codes. Codes, images and events that are not specific to this class go on to
 * Operation.
 */
#include "operations/CamUI_ThreadMilling.hxx"

#include "artisan/HoleMillingBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_VerticalPosition.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_ParentEditCi.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "operations/CamUI_CuttingPages.hxx"
#include "operations/CamUI_HoleMillingParts.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a thread milling builder.
constexpr int ThreadMillingBuilderOperation = 28;
// Bit masks of the stepover types offered. The axial mask is 0x1000000 + 0x800000 + 0x200 + 0x20,
// so it contains the three flags labelled in ThreadAxialMethods (512 is 0x200, 32 is 0x20). A type
// added to that table needs its bit here too.
constexpr int ThreadAxialStepoverTypes = 0x1800220;
constexpr int ThreadRadialStepoverTypes = 0x880040;
constexpr int MaxSpringPasses = 100;
constexpr int SpringPassesStyle = 1;

// One stepover type: its single flag bit, the label of the type itself and the label of its one
// value field.
struct ThreadStepoverMethod {
    int flags;
    const char* name;
    const char* field;
};

constexpr ThreadStepoverMethod ThreadAxialMethods[] = {
    {0x800000, "Number of Teeth", "Number of Teeth"},
    {512, "Passes", "Number of Passes"},
    {32, "%Flute Length", "Percent"},
};

} // namespace

// The builder comes from the shared operation collection; only the operation number is particular
// to thread milling.
bool ThreadMilling::CreateBuilder() { return CreateBuilderFromCollection(ThreadMillingBuilderOperation); }

Velkor::CamBuilder::ThreadMillingBuilder* ThreadMilling::GetThreadBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::ThreadMillingBuilder>(GetBuilder(),
                                                              Velkor::CamBuilder::ThreadMillingBuilderClassId);
}

// Without a thread milling builder no widget is made and SetInitialized() is not reached. Widgets
// of items missing from the list stay unset, which is why update() tests them before use.
void ThreadMilling::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::ThreadMillingBuilder* builder = GetThreadBuilder();
    if (!builder)
        return;
    CreateStepovers(builder);
    if (IsItemPresent(CuttingItem))
        set_m_cutting(Velkor::UICOMP_buttonFactory::ActionIcon("Cutting Parameters", "cuttingmoves"));
    CreateCutParameterWidgets(builder);
    // Made whenever the operation has non-cutting moves: item 6 only places it.
    set_m_startFromCenter(CreateStartFromCenter(builder));
    if (IsItemPresent(SpringPassesItem)) {
        Velkor::UICOMP_integer* passes = Velkor::UICOMP_integerFactory::Create("Spring Passes", builder->GetSpringPasses());
        passes->set_limits(0, MaxSpringPasses);
        passes->set_presentation_style(SpringPassesStyle);
        passes->set_parent_builder(builder, "spring_passes");
        set_m_springPasses(passes);
    }
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

void ThreadMilling::CreateStepovers(Velkor::CamBuilder::ThreadMillingBuilder* builder)
{
    if (IsItemPresent(AxialStepoverItem)) {
        Stepover* axial = CreateHoleStepover(builder->GetAxialStepover(), ThreadAxialStepoverTypes, "Axial Stepover",
                                             builder, "axial_stepover");
        // Replaces the labels of the three listed types before the stepover is stored. The last
        // argument of SetTypeFieldLabels is the length of the field array, so it must change if a
        // type gets more than one field.
        for (const ThreadStepoverMethod& method : ThreadAxialMethods) {
            axial->SetTypeLabel(method.flags, method.name);
            const char* const field[] = {method.field};
            axial->SetTypeFieldLabels(method.flags, field, 1);
        }
        set_m_axialStepover(axial);
    }
    if (IsItemPresent(RadialStepoverItem))
        set_m_radialStepover(CreateHoleStepover(builder->GetRadialStepover(), ThreadRadialStepoverTypes,
                                                "Radial Stepover", builder, "radial_stepover"));
}

// Creates the widgets whose values live in the cut parameters, not in the operation builder
// itself. They are bound to cut as their parent builder, or built from its members. If the cut
// parameters are not of the thread milling class, none of them is made, while implement_init()
// still goes on with the rest.
void ThreadMilling::CreateCutParameterWidgets(Velkor::CamBuilder::ThreadMillingBuilder* builder)
{
    auto* cut = ObjectAs<Velkor::CamBuilder::ThreadMillingCutParameters>(
        builder->GetCutParameters(), Velkor::CamBuilder::ThreadMillingCutParametersClassId);
    if (!cut)
        return;
    if (IsItemPresent(CutDirectionItem))
        set_m_cutDirection(CreateHoleCutDirection(cut));
    // Both offset forms, distance and number of teeth, stay offered.
    if (IsItemPresent(TopOffsetItem))
        set_m_topOffset(CreateHoleOffset("Top Offset", cut->GetTopOffset(), cut, "top_offset", false));
    if (IsItemPresent(BottomOffsetItem))
        set_m_bottomOffset(CreateHoleOffset("Bottom Offset", cut->GetBottomOffset(), cut, "bottom_offset", false));
    if (IsItemPresent(PartStockItem)) {
        set_m_partStock(InheritableDoubleFactory::Create(const_cast<char*>("Part Stock"), cut->GetPartStock()));
        m_partStock->set_parent_builder(cut, "part_stock");
    }
    if (IsItemPresent(TolerancesItem))
        set_m_tolInOut(InOutToleranceFactory::Create(cut->GetTolerances(), "cd_intol", "cd_outol"));
    if (IsItemPresent(ContinuousCutItem)) {
        Velkor::UICOMP_toggle* continuous = Velkor::UICOMP_toggleFactory::Create(
            "Continuous Cut", Velkor::CamBuilder::FlagProperty(*cut, "continuous_cut", false));
        continuous->set_parent_builder(cut, "continuous_cut");
        set_m_continuousCut(continuous);
    }
}

// Single place that ties an item code to its widget; both component queries use it, so the count
// and the list cannot disagree. The default result is not marked as own, which sends codes such as
// those of inherited items to Operation. A new item needs a case here as well as its creation
// code.
LayerComponents ThreadMilling::OwnComponents(int code) const
{
    switch (code) {
    case AxialStepoverItem: return LayerComponents::Of({m_axialStepover});
    case RadialStepoverItem: return LayerComponents::Of({m_radialStepover});
    case CuttingItem: return LayerComponents::Of({m_cutting});
    case CutDirectionItem: return LayerComponents::Of({m_cutDirection});
    case TopOffsetItem: return LayerComponents::Of({m_topOffset});
    case BottomOffsetItem: return LayerComponents::Of({m_bottomOffset});
    case StartFromCenterItem: return LayerComponents::Of({m_startFromCenter});
    case SpringPassesItem: return LayerComponents::Of({m_springPasses});
    case ContinuousCutItem: return LayerComponents::Of({m_continuousCut});
    case PartStockItem: return LayerComponents::Of({m_partStock});
    case TolerancesItem: return LayerComponents::Of({m_tolInOut});
    default: return {};
    }
}

// Tests own rather than the count, so that a code of this class is never passed to the base class
// just because of its number of components.
int ThreadMilling::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void ThreadMilling::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

// Asks the shared hole milling images first and adds only the continuous cut, whose picture
// follows the toggle: on gives the name ending in 1, off the one ending in 0. Null means the base
// class should choose.
const char* ThreadMilling::OwnImage(Velkor::OM::Object* child) const
{
    if (const char* shared = HoleMillingImage(child, m_cutDirection, {m_topOffset, m_bottomOffset, m_tolInOut}, m_partStock))
        return shared;
    if (child == m_continuousCut)
        return m_continuousCut->ask_value() ? "cd_continuous_cut_tm_1" : "cd_continuous_cut_tm_0";
    return nullptr;
}

const char* ThreadMilling::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // The null test on child matters: if the continuous cut toggle was not created, a null child
    // would compare equal to it and OwnImage() would read a value through a null pointer.
    const char* own = child ? OwnImage(child) : nullptr;
    return own ? own : Operation::AskImageForActiveChild(child);
}

// Reacts to the buttons and refreshes the two images that depend on a widget's value, then lets
// Operation process the same event in every case. The result is always that of the base class,
// even when an image was refreshed here.
Velkor::OM::UpdateResult ThreadMilling::update()
{
    ReactToHoleMillingButtons(*this, m_nonCutting, m_cutting, m_parentSelectGeometry, m_paramGeometry);
    if (m_cutDirection && m_cutDirection->ask_event())
        UpdateImage(m_cutDirection);
    if (m_continuousCut && m_continuousCut->ask_event())
        UpdateImage(m_continuousCut);
    return Operation::update();
}

// The pages are written into list first and the dialog is run from it last, so each group and page
// must be closed before the next page opens. The items named here are codes that OwnComponents()
// answers.
int ThreadMilling::CuttingDialog()
{
    ItemListWriter list;
    CuttingPages pages(list);
    pages.OpenPage("Strategy");
    pages.Group("Cutting", {CutDirectionItem, ContinuousCutItem});
    pages.OpenCollapsedGroup("Extend Path");
    pages.Add({TopOffsetItem, BottomOffsetItem});
    pages.CloseGroup();
    pages.ClosePage();
    pages.OpenPage("Stock");
    pages.Group("##73Stock", {PartStockItem});
    pages.Group("Tolerance", {TolerancesItem});
    pages.ClosePage();
    return list.RunSubDialog(*this, "Thread Milling Cutting dialog pool", "Cutting Parameters",
                             "Specify Cutting Parameters", "UI_CAM_TMOP_CUTTING");
}

} // namespace Velkor::CamUI
