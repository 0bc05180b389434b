/*
 * Edits a feed rate and its unit together with a pop-up that says whether they are local or
 * inherited. Changes come from the user through update or from other code through the setters, and
 * both routes end in WriteValue or WriteUnit, which go through the journal. When a write is
 * refused, the widgets are reloaded from the builder; when it succeeds, the pop-up is brought into
 * line with it. Creation has a fixed order: builder, widgets, unit, then label, with the virtual
 * steps letting a subclass add its own widgets.
 */
#include "framework/CamUI_InheritableFeed.hxx"

#include <cmath>

#include "artisan/Inheritable.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "machina/ParamLabels.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* FeedBlockName = "Inheritable Feed";
constexpr const char* FeedOptionsGroup = "Inheritable Feed Options";
constexpr const char* FeedInterface = "CAM.InheritableFeedBuilder";
// (unit): writes the feed unit.
constexpr int WriteFeedUnitOperation = 4;
// The position in both lists is the unit code written to the builder, so choosing mmpr writes 2.
constexpr const char* FeedMetricUnits[] = {"##140None", "mmpm", "mmpr"};
constexpr const char* FeedInchUnits[] = {"##03none", "ipm", "ipr"};
constexpr int FeedUnitStyleOption = 4;
// What a typed feed or a set one must differ by to count as a change.
constexpr double TypedFeedTolerance = 1e-6;
// Much finer than the typed tolerance: a difference of 1e-8 is written when set by code but
// ignored while typing.
constexpr double SetFeedTolerance = 1e-10;
} // namespace

void InheritableFeed::implement_init(Velkor::OM::MethodicObject*)
{
    CreateComponents();
    SetUnitFromBuilder();
    SetLabel(nat110(FeedBlockName));
}

void InheritableFeed::InitCreate(char* label, Velkor::CamBuilder::InheritableFeedBuilder* builder)
{
    // Returning here leaves no widgets at all, so ask_num_dialog_items keeps answering 0 and the
    // setters find nothing to change.
    if (!builder)
        return;
    OM__log(this);
    set_m_builder(builder);
    CreateComponents();
    // CreateComponents gives the unit widget its choices but not the builder's unit, so this has
    // to come after it.
    SetUnitFromBuilder();
    SetLabel(label);
    post_init();
}

Velkor::CamBuilder::InheritableFeedBuilder* InheritableFeed::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::InheritableFeedBuilder*>(m_builder);
}

const char* const* InheritableFeed::UnitTitles(const char* const* metric, const char* const* inch)
{
    // The choice follows the work part at the time of the call; units changed later do not alter
    // titles already set.
    return PART_ask_units(CONTEXT_ask_work_part()) == 0 ? metric : inch;
}

void InheritableFeed::CreateComponents()
{
    auto* builder = Builder();
    double value = builder ? builder->GetValue() : 0.0;
    int paramIndex = builder ? builder->GetParamIndex() : 0;
    Velkor::PARAM* parent = builder ? builder->GetParentObject() : nullptr;
    // Without a builder the field starts at 0.0 with no parent object and counts as inherited.
    bool inherited = !builder || builder->IsInherited();

    set_m_doubleValue(Velkor::UICOMP_doubleFactory::Create("", value, 0));
    m_doubleValue->set_minimum(0.0);
    m_doubleValue->add_keystroke_observer(this);
    set_m_feedUnit(Velkor::UICOMP_enumFactory::Create("", 3, UnitTitles(FeedMetricUnits, FeedInchUnits)));
    m_feedUnit->set_style_option(FeedUnitStyleOption);
    CreateInheritance(parent, paramIndex, inherited);
    UICOMP_set_reset_visibility(this, false);
}

void InheritableFeed::SetAttachments()
{
    // Laid out from the pop-up leftwards: the unit is placed against the pop-up and the value
    // against the unit, so each neighbour is attached before the widget that relies on it.
    AttachInheritance();
    AttachLeftOf(m_feedUnit, m_inheritance, FreeTop);
    AttachLeftOf(m_doubleValue, m_feedUnit, FreeLeft);
}

void InheritableFeed::SetLabel(const char* label) { ShowLabelIn(m_doubleValue, label); }

bool InheritableFeed::WriteValue(double value) { return Journal(FeedInterface, WriteInheritableValueOperation, value); }

bool InheritableFeed::WriteUnit(int unit) { return Journal(FeedInterface, WriteFeedUnitOperation, unit); }

// The builder must not be null. Value and unit are reloaded together, so a refusal of one also
// resets an unwritten change in the other.
void InheritableFeed::ShowFromBuilder(Velkor::CamBuilder::InheritableFeedBuilder* builder)
{
    ShowIn(m_doubleValue, builder->GetValue());
    ShowIn(m_feedUnit, builder->GetUnit());
}

void InheritableFeed::ApplyInheritance(Velkor::CamBuilder::InheritableFeedBuilder* builder)
{
    int selection = InheritanceSelection();
    // Any selection other than 0 or 1 leaves both the builder and the widgets untouched.
    if (selection != 0 && selection != 1)
        return;
    WriteChoice(
        selection == 1,
        [&] {
            // The value goes first, and its outcome is passed on to the unit's step so that the
            // two give one result. Example: with 250 in both places but unit 2 in the widget and 1
            // in the builder, only the unit differs and needs writing.
            const Kept kept =
                Keep(Kept::Nothing, m_doubleValue && DiffersByLength(m_doubleValue->ask_value(), builder->GetValue()),
                     [&] { return WriteValue(m_doubleValue->ask_value()); });
            return Keep(kept, m_feedUnit && m_feedUnit->ask_value() != builder->GetUnit(),
                        [&] { return WriteUnit(m_feedUnit->ask_value()); });
        },
        [&] { ShowFromBuilder(builder); });
}

Velkor::OM::UpdateResult InheritableFeed::update()
{
    auto* builder = Builder();
    if (IsInheritanceEvent()) {
        // Without a builder the pop-up's event is passed on as not handled, whereas value and unit
        // events below are consumed even then.
        if (!builder)
            return Velkor::OM::UpdateNotHandled;
        ApplyInheritance(builder);
        RefreshDialogData();
        // The pop-up's own event, even while the unit's event that changed it is delivered.
        return Velkor::OM::UpdateHandled;
    }
    if (m_doubleValue && m_doubleValue->ask_event()) {
        // A value written to an inherited feed makes it the object's own:
        // the pop-up shows the state the builder holds after the write.
        if (builder && WriteShowingHeld([&] { return WriteValue(m_doubleValue->ask_value()); },
                                        [&] { ShowFromBuilder(builder); }))
            RestoreStateOf(builder);
        return Velkor::OM::UpdateHandled;
    }
    if (m_feedUnit && m_feedUnit->ask_event()) {
        // Unlike a value write, which reloads the pop-up's state from the builder, an accepted
        // unit selects Local directly.
        if (builder && WriteShowingHeld([&] { return WriteUnit(m_feedUnit->ask_value()); },
                                        [&] { ShowFromBuilder(builder); }))
            SelectLocal();
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void InheritableFeed::OnKeystroke(const Velkor::UICOMP* widget)
{
    if (!m_doubleValue || widget != m_doubleValue)
        return;
    // Compares the text being typed with the last accepted value. With 250 accepted, typing 251
    // goes on, while a difference of 0.0000005 stops here.
    if (std::fabs(m_doubleValue->ask_typed_value() - m_doubleValue->ask_value()) <= TypedFeedTolerance)
        return;
    ShowTypedChange();
    // Passes on this whole field rather than the inner number widget, so the outer observer can
    // tell which feed was typed in.
    if (auto* observer = dynamic_cast<Velkor::UIFWHelper::IKeystrokeObserver*>(m_keyStrokeObserver))
        observer->OnKeystroke(this);
}

void InheritableFeed::SetValue(double value)
{
    // Measured against the number in the widget, not the builder's, so setting what is already
    // shown writes nothing.
    if (!m_doubleValue || std::fabs(value - m_doubleValue->ask_value()) <= SetFeedTolerance)
        return;
    // The widget changes before the write, which is why a refusal has to reload it. Without a
    // builder the new number is only shown.
    m_doubleValue->set_value(value);
    auto* builder = Builder();
    if (!builder)
        return;
    // A refused value leaves the field showing what the builder still holds.
    if (WriteShowingHeld([&] { return WriteValue(value); }, [&] { ShowFromBuilder(builder); }))
        SelectLocal();
}

void InheritableFeed::SetUnit(int unit)
{
    // Setting the unit already shown ends here, so it neither writes nor switches an inherited
    // feed to local.
    if (!m_feedUnit || unit == m_feedUnit->ask_value())
        return;
    m_feedUnit->set_value(unit);
    auto* builder = Builder();
    if (!builder)
        return;
    if (WriteShowingHeld([&] { return WriteUnit(unit); }, [&] { ShowFromBuilder(builder); }))
        SelectLocal();
}

bool InheritableFeed::SetUnitOfFeedType(int unit, int feedrateType)
{
    auto* builder = Builder();
    if (!builder || !m_feedUnit)
        return true;
    // Lets a caller pass one unit to many feeds: a cutting unit sent to a non-cutting feed changes
    // nothing and still returns true.
    if (PARAM_ask_feedrate_type_of_param_index(builder->GetParamIndex()) != feedrateType)
        return true;
    // Compared with the builder's unit rather than the widget's, so true here means the builder
    // already holds it.
    if (unit == builder->GetUnit())
        return true;
    m_feedUnit->set_value(unit);
    if (!WriteShowingHeld([&] { return WriteUnit(unit); }, [&] { ShowFromBuilder(builder); }))
        return false;
    SelectLocal();
    return true;
}

// Takes the same path as WriteCutFeedUnit but drops the result, so the caller does not learn of a
// refusal.
void InheritableFeed::SetCutFeedUnit(int unit) { SetUnitOfFeedType(unit, PARAM_FEEDRATE_TYPE_CUTTING); }

void InheritableFeed::SetNonCutFeedUnit(int unit) { SetUnitOfFeedType(unit, PARAM_FEEDRATE_TYPE_NON_CUTTING); }

bool InheritableFeed::WriteCutFeedUnit(int unit) { return SetUnitOfFeedType(unit, PARAM_FEEDRATE_TYPE_CUTTING); }

bool InheritableFeed::WriteNonCutFeedUnit(int unit)
{
    return SetUnitOfFeedType(unit, PARAM_FEEDRATE_TYPE_NON_CUTTING);
}

void InheritableFeed::SetTitles(int count, const char* const* titles)
{
    // The count must match the array, since the pointer carries no length. Choices are replaced as
    // a whole, and their order must keep to the unit codes.
    if (m_feedUnit)
        m_feedUnit->set_choices(count, titles);
}

int InheritableFeed::GetParamIndex()
{
    auto* builder = Builder();
    // A result of 0 also stands for having no builder.
    return builder ? builder->GetParamIndex() : 0;
}

void InheritableFeed::SetUnitFromBuilder()
{
    auto* builder = Builder();
    // Falls back to per minute when there is no builder to ask.
    ShowIn(m_feedUnit, builder ? builder->GetUnit() : UnitPerMinute);
}

void InheritableFeed::on_hijack()
{
    InheritableComp::on_hijack();
    ShowHeld();
}

void InheritableFeed::ShowHeldValue()
{
    if (auto* builder = Builder())
        ShowFromBuilder(builder);
}

// Keep in step with the three widgets listed in ask_dialog_items; a subclass that adds one
// overrides both.
int InheritableFeed::ask_num_dialog_items() { return m_doubleValue ? 3 : 0; }

void InheritableFeed::ask_dialog_items(MT_item_s* items)
{
    if (FillItems(items, m_doubleValue, {m_doubleValue, m_feedUnit, m_inheritance}))
        SetAttachments();
}

const char* InheritableFeed::AskBlockName() { return OwnBlockName(InheritableFeedClassId, FeedBlockName); }

void InheritableFeed::implement_ask_properties(Velkor::Property::List* list)
{
    AddLabelProperty(list, FeedOptionsGroup, m_doubleValue);
}

void InheritableFeed::implement_set_property(const Velkor::Property::Value* value)
{
    // The value widget's title, whatever label a subclass shows beside it.
    if (const char* label = TextProperty(value, LabelProperty))
        ShowLabelIn(m_doubleValue, label);
}

} // namespace Velkor::CamUI
