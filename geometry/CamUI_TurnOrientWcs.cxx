/*
 * Shows how the work coordinate system maps onto the lathe work plane, as an offset and two lists
 * for XC and YC. The offset and XC are bound to the builder, while YC is stored by hand, because
 * its two entries mean different builder values depending on XC. The lists must therefore get
 * their choices before their values, and YC is stored again whenever XC changes.
 */
#include "geometry/CamUI_TurnOrientWcs.hxx"

#include "artisan/OrientGeomBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int StoreYcMapping = 6;

// The choices of each lathe work plane: the offset label, the XC choices,
// and the YC choices while XC maps to the first or to the second axis.
struct PlaneMapping {
    const char* offsetLabel;
    const char* xc[4];
    const char* ycOfFirstAxis[2];
    const char* ycOfSecondAxis[2];
};

// Row 0 is for the XM-YM plane and row 1 for ZM-XM. The YC choices name the axis that XC does not
// use, so the two can't fall on the same axis.
constexpr PlaneMapping PlaneMappings[2] = {
    {"XM Offset", {"+XM", "-XM", "+YM", "-YM"}, {"+YM", "-YM"}, {"+XM", "-XM"}},
    {"ZM Offset", {"+ZM", "-ZM", "+XM", "-XM"}, {"+XM", "-XM"}, {"+ZM", "-ZM"}},
};

// XC indexes 0 and 1 are plus and minus the first axis, 2 and 3 plus and minus the second.
bool MapsToSecondAxis(int xcIndex) { return xcIndex >= 2; }

} // namespace

void TurnOrientWcs::InitCreate(Velkor::JAX_BASE_BUILDER* wcsBuilder, int planeType)
{
    if (!wcsBuilder)
        return;
    if (!IsA(wcsBuilder, Velkor::CamBuilder::TurnOrientWcsClassId))
        DiscardForBuilderKind(this, wcsBuilder, Velkor::CamBuilder::TurnOrientWcsClassId);
    // Set before init, since WcsBuilder reads the builder from this object and the steps after it
    // depend on that.
    SetCompBuilder(wcsBuilder);
    init(nullptr);
    SetWcsMappingOptions(planeType);
    SetWcsMappingValue();
    // Bound once it shows the builder's mapping: bound before, showing it would write it back.
    if (m_xcMappingOption)
        m_xcMappingOption->set_parent_builder(wcsBuilder, "xc_mapping");
    post_init();
}

Velkor::CamBuilder::TurnOrientWcs* TurnOrientWcs::WcsBuilder() const
{
    return RequiredBuilder<Velkor::CamBuilder::TurnOrientWcs>(this, m_compBuilder,
                                                              Velkor::CamBuilder::TurnOrientWcsClassId);
}

void TurnOrientWcs::implement_init(Velkor::OM::MethodicObject*)
{
    // A repeated call keeps the existing blocks and their bindings.
    if (m_offsetInput)
        return;
    Velkor::CamBuilder::TurnOrientWcs* builder = WcsBuilder();
    if (!builder)
        return;
    set_m_offsetInput(Velkor::UICOMP_doubleFactory::Create("ZM Offset", builder->GetOffset(), 0));
    m_offsetInput->set_parent_builder(builder, "wcs_offset");
    // A single blank entry holds the place until SetWcsMappingOptions, which knows the plane,
    // supplies the real choices.
    const char* const placeholder[] = {" "};
    set_m_xcMappingOption(Velkor::UICOMP_enumFactory::Create("XC Mapping", 1, placeholder));
    set_m_ycMappingOption(Velkor::UICOMP_enumFactory::Create("YC Mapping", 1, placeholder));
}

void TurnOrientWcs::SetWcsMappingOptions(int planeType)
{
    Velkor::CamBuilder::TurnOrientWcs* builder = WcsBuilder();
    if (!builder || !m_offsetInput)
        return;
    const PlaneMapping& mapping = PlaneMappings[planeType == PlaneXmYm ? 0 : 1];
    m_offsetInput->set_label(mapping.offsetLabel);
    m_xcMappingOption->set_choices(4, mapping.xc);
    // XC is read from the builder, not from its list. In the XM-YM plane, XC index 2 is +YM, so YC
    // offers +XM and -XM.
    m_ycMappingOption->set_choices(2, MapsToSecondAxis(builder->GetXcMappingIndex()) ? mapping.ycOfSecondAxis
                                                                                       : mapping.ycOfFirstAxis);
}

void TurnOrientWcs::SetWcsMappingValue()
{
    Velkor::CamBuilder::TurnOrientWcs* builder = WcsBuilder();
    if (!builder || !m_xcMappingOption)
        return;
    m_xcMappingOption->set_value(builder->GetXcMappingIndex());
    // The builder counts YC from 0 to 3 but the list has two entries, so the remainder picks the
    // entry: 3 becomes 1, the minus direction.
    m_ycMappingOption->set_value(builder->GetYcMappingIndex() % 2);
}

void TurnOrientWcs::SetYcMappingInBuilder()
{
    Velkor::CamBuilder::TurnOrientWcs* builder = WcsBuilder();
    if (!builder || !m_ycMappingOption)
        return;
    const int index = m_ycMappingOption->ask_value();
    // The reverse of the remainder above: with XC on the second axis, entry 1 is stored as 3; with
    // XC on the first, it stays 1.
    const int value = MapsToSecondAxis(builder->GetXcMappingIndex()) ? 2 + index : index;
    // A nonzero return is a refusal. It is reported, and the list goes back to the value the
    // builder still holds.
    if (const int refused = Journalled("CAM.TurnOrientWcs")->Call(StoreYcMapping, {OM_ask_object_tag(builder), value})) {
        ReportOnDialog(this, refused);
        const int held = builder->GetYcMappingIndex();
        m_ycMappingOption->set_value(MapsToSecondAxis(builder->GetXcMappingIndex()) ? held - 2 : held);
    }
}

Velkor::OM::UpdateResult TurnOrientWcs::update()
{
    // The offset is bound to the builder, so nothing has to be stored here.
    if (m_offsetInput && m_offsetInput->ask_event())
        return Velkor::OM::UpdateHandled;
    const bool xc = m_xcMappingOption && m_xcMappingOption->ask_event();
    const bool yc = m_ycMappingOption && m_ycMappingOption->ask_event();
    if (!xc && !yc)
        return Velkor::OM::UpdateNotHandled;
    // Needed for XC changes too: if XC moves from index 0 to 2 while YC stays at entry 1, the
    // stored YC value must go from 1 to 3.
    SetYcMappingInBuilder();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
