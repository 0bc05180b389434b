/*
 * Offers the blade and its splitters as a list bound to the builder's "type" property. InitCreate
 * picks the labels by drive method and their number by splitter count; the remaining methods pass
 * events and dialog items on for that one list.
 */
#include "drive/CamUI_BladeFinishGeomCi.hxx"

#include <algorithm>

#include "artisan/BladeBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "machina/Param.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

namespace {

// Both label tables need MostSplitters + 1 entries, as InitCreate may offer that many from either.
constexpr const char* BladeFinishGeometries[] = {"Blade",      "Splitter 1", "Splitter 2",
                                                 "Splitter 3", "Splitter 4", "Splitter 5"};
constexpr const char* BlendFinishGeometries[] = {"Blade Blend",      "Splitter 1 Blend", "Splitter 2 Blend",
                                                 "Splitter 3 Blend", "Splitter 4 Blend", "Splitter 5 Blend"};

} // namespace

// The choices have labels for five splitters: a larger count offers those five.
void BladeFinishGeomCi::InitCreate(Velkor::CamBuilder::BladeFinishGeom* builder, int driveMethod, int splitterCount)
{
    if (!builder || !builder->GetParamObject())
        return;
    SetCompBuilder(builder);
    if (MACH__checking_level > 0 && splitterCount >= MostSplitters + 1)
        ERROR_assertion_failed(__FILE__, __LINE__, "splitterCount < 6");
    // The clamp keeps the list within the label tables: 7 splitters become 5 and give six choices,
    // while a negative count becomes 0 and leaves the blade alone. The check above reports only
    // counts that are too large, and only with checking on.
    const int splitters = std::clamp(splitterCount, 0, MostSplitters);
    const char* const* labels = driveMethod == 150 ? BladeFinishGeometries : BlendFinishGeometries;
    set_m_geomToFinish(Velkor::UICOMP_enumFactory::Create("Geometry to Finish", splitters + 1, labels));
    m_geomToFinish->set_value(builder->GetType());
    m_geomToFinish->set_parent_builder(builder, "type");
    init(builder->GetParamObject());
    post_init();
}

Velkor::OM::UpdateResult BladeFinishGeomCi::update() { return UpdateOnFirstWidget(m_geomToFinish); }

int BladeFinishGeomCi::ask_num_dialog_items() { return OneDialogItem(); }

void BladeFinishGeomCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_geomToFinish); }

} // namespace Velkor::CamUI
