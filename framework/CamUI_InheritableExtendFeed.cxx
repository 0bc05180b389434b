/*
 * Extends the feed field with a separate label, two more units and a value that disappears while
 * the unit is Rapid. The base class still does the writing and restoring; this class recomputes
 * visibility after each step here that may change the unit. Visibility follows the unit shown in
 * the widget, not the one in the builder, so it has to be recomputed after a refused write has put
 * the old unit back. Typed values are checked after they have been written.
 */
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_InheritableExtendFeed.hxx"

#include <limits>

#include "artisan/Inheritable.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* ExtendFeedBlockName = "Inheritable Extend Feed";
// The position in both lists is the unit code, so Rapid must stay at 3 and %Cut at 4.
constexpr const char* ExtendFeedMetricUnits[] = {"None", "mmpm", "mmpr", "Rapid", "%Cut"};
constexpr const char* ExtendFeedInchUnits[] = {"none", "ipm", "ipr", "Rapid", "%Cut"};
constexpr double SmallestFeed = 1e-10;
} // namespace

// The feed field's initialisation has run once by now, through this class's own operations.
void InheritableExtendFeed::implement_init(Velkor::OM::MethodicObject*)
{
    SetDoubleVisibility();
    SetLabel(nat110(ExtendFeedBlockName));
}

void InheritableExtendFeed::InitCreate(char* label, Velkor::CamBuilder::InheritableExtendFeed* builder)
{
    InheritableFeed::InitCreate(label, builder);
    // The base call runs this class's CreateComponents first and loads the builder's unit
    // afterwards, so the visibility set during creation may be out of date by now.
    SetDoubleVisibility();
}

void InheritableExtendFeed::CreateComponents()
{
    InheritableFeed::CreateComponents();
    set_m_feedLabel(Velkor::UICOMP_labelFactory::Create("", ""));
    // Replaces the base class's minimum of 0.0, so the widget no longer holds values at zero;
    // ValidateDoubleValue reports those below the smallest feed.
    m_doubleValue->set_minimum(std::numeric_limits<double>::lowest());
    SetTitles(5, UnitTitles(ExtendFeedMetricUnits, ExtendFeedInchUnits));
    // Follows SetTitles because the base list has three choices, and codes 3 and 4 exist only in
    // the list of five.
    SetEnumItemsVisibility();
    SetDoubleVisibility();
}

bool InheritableExtendFeed::MayBeRapid()
{
    auto* builder = Builder();
    int paramIndex = GetParamIndex();
    // The special index counts as possibly rapid even where the builder does not allow it; without
    // a builder the answer is false.
    return builder && (builder->AllowsRapid(paramIndex) || paramIndex == AlwaysRapidIndex);
}

int InheritableExtendFeed::ShownUnit() const { return m_feedUnit ? m_feedUnit->ask_value() : UnitNone; }

void InheritableExtendFeed::SetEnumItemsVisibility()
{
    if (!Builder() || !m_feedUnit)
        return;
    m_feedUnit->set_option_visibility(UnitRapid, false);
    m_feedUnit->set_option_visibility(UnitPercentCut, true);
    if (MayBeRapid())
        m_feedUnit->set_option_visibility(UnitRapid, true);
}

void InheritableExtendFeed::SetDoubleVisibility()
{
    // A feed that cannot be rapid is left as it is, neither hidden nor shown here.
    if (!Builder() || !m_doubleValue || !MayBeRapid())
        return;
    m_doubleValue->set_visibility(ShownUnit() != UnitRapid);
}

void InheritableExtendFeed::ValidateDoubleValue()
{
    auto* builder = Builder();
    if (!builder || !m_doubleValue)
        return;
    // For index 10 the unit plays no part: a second value of 0 skips the check, and 1 applies it.
    // For another index, a per-minute feed of 0 is reported, while 1e-10 itself passes.
    bool applies = GetParamIndex() == RapidFeedIndex ? builder->GetSecondValue() == 1 : ShownUnit() != UnitRapid;
    if (applies && m_doubleValue->ask_value() < SmallestFeed)
        ReportOnDialog(this, NotPositiveError, nullptr, 0);
}

void InheritableExtendFeed::SetAttachments()
{
    InheritableFeed::SetAttachments();
    AttachLeftOf(m_feedLabel, m_doubleValue, FreeLeft | FreeTop);
    // Done after the attach calls, since attaching again could bring the top attachment back.
    if (m_doubleValue)
        m_doubleValue->ask_dialog_layout().set_top_attachment(nullptr);
}

void InheritableExtendFeed::SetLabel(const char* label) { ShowLabelIn(m_feedLabel, label); }

void InheritableExtendFeed::SetUnit(int unit)
{
    InheritableFeed::SetUnit(unit);
    SetDoubleVisibility();
}

Velkor::OM::UpdateResult InheritableExtendFeed::update()
{
    auto* builder = Builder();
    if (IsInheritanceEvent()) {
        if (!builder)
            return Velkor::OM::UpdateNotHandled;
        // An inherited choice can bring back a different unit from the builder, so the value's
        // visibility is recomputed right after it.
        ApplyInheritance(builder);
        SetDoubleVisibility();
        RefreshDialogData();
        // The pop-up's own event, even while the unit's event that changed it is delivered.
        return Velkor::OM::UpdateHandled;
    }
    if (m_doubleValue && m_doubleValue->ask_event()) {
        if (builder) {
            WriteShowingHeld([&] { return WriteValue(m_doubleValue->ask_value()); },
                             [&] { ShowFromBuilder(builder); });
            ValidateDoubleValue();
            SetDoubleVisibility();
        }
        return Velkor::OM::UpdateHandled;
    }
    if (m_feedUnit && m_feedUnit->ask_event()) {
        if (builder) {
            const bool written = WriteShowingHeld([&] { return WriteUnit(m_feedUnit->ask_value()); }, [&] {
                ShowFromBuilder(builder);
                SetDoubleVisibility();
            });
            SetDoubleVisibility();
            // A refused unit leaves the pop-up alone, because the builder's state has not changed.
            if (written)
                SelectLocal();
        }
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void InheritableExtendFeed::set_visibility(bool visible)
{
    InheritableFeed::set_visibility(visible);
    ShowIfPresent({m_feedLabel, m_doubleValue, m_feedUnit, m_inheritance}, visible);
    // Shown again, a Rapid feed still hides its value.
    if (visible)
        SetDoubleVisibility();
}

// Has to match the four widgets listed in ask_dialog_items.
int InheritableExtendFeed::ask_num_dialog_items() { return m_doubleValue ? 4 : 0; }

void InheritableExtendFeed::ask_dialog_items(MT_item_s* items)
{
    if (FillItems(items, m_doubleValue, {m_feedLabel, m_doubleValue, m_feedUnit, m_inheritance}))
        SetAttachments();
}

const char* InheritableExtendFeed::AskBlockName()
{
    // A subclass with its own class id gets its name from the base class's lookup instead.
    return GetClassId() == InheritableExtendFeedClassId ? ExtendFeedBlockName : InheritableFeed::AskBlockName();
}

} // namespace Velkor::CamUI
