/*
 * Offers the boundary cut direction in two layers. The base class keeps the parameter object, the
 * dialog and the choice; the derived panel makes its own choice with five directions, started from
 * its builder and limited to what the operation supports. A change goes to the builder through a
 * journalled call in update(), and if that succeeds the dialog's dependent items are refreshed.
 * Without a builder the derived panel makes no choice and handles no events.
 */
#include "cutting/CamUI_BndCutDirCi.hxx"

#include "artisan/MillCutParts.hxx"
#include "cutting/CamUI_PmopBndCutDirCi.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_Operation.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/Geometry.hxx"
#include "machina/Param.hxx"
#include "machina/PlanarQueries.hxx"

namespace Velkor::CamUI {

namespace {
// The items of the operation dialog that follow the cut direction.
constexpr int CutDirectionDependentItems[] = {17, 4156};
// "CAM.CutDirection" (builder tag, direction): sets the cut direction.
constexpr int SetCutDirectionOperation = 1;
// Positions in the direction labels: "Follow Boundary" is at index 2. Together with Mixed at 4
// they have to keep step with the label order in CiInit.
enum BoundaryDirection : int { FollowBoundary = 2, ReverseBoundary = 3 };
} // namespace

void BndCutDirCi::implement_init(Velkor::OM::MethodicObject* data)
{
    if (auto* param = ObjectAs<Velkor::PARAM>(data, Velkor::PARAMClassId))
        set_m_paramObject(param);
}

void BndCutDirCi::CiInit()
{
    const char* const directions[] = {"Climb Cut", "Conventional Cut", "Follow Boundary", "Reverse Boundary"};
    set_m_bndCutDir(Velkor::UICOMP_enumFactory::Create("", 4, directions));
}

void BndCutDirCi::SetParentObject(Operation* parent) { set_m_parentObject(parent); }

void BndCutDirCi::SetBndCutDir(Velkor::UICOMP_enum* direction) { set_m_bndCutDir(direction); }

int BndCutDirCi::AskCutDirection() const { return m_bndCutDir ? m_bndCutDir->ask_value() : -1; }

int BndCutDirCi::ask_num_dialog_items() { return OneDialogItem(); }

void BndCutDirCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_bndCutDir); }

void PmopBndCutDirCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::BndCutDirCiBuilder* builder)
{
    if (!param)
        return;
    OM__log(this);
    // The builder is kept first and init stores the parameter object through implement_init;
    // CiInit returns without a choice if either is missing, so it has to come after both.
    set_m_builder(builder);
    init(param);
    CiInit();
    post_init();
}

void PmopBndCutDirCi::CiInit()
{
    if (!m_paramObject || !m_builder)
        return;
    const char* const directions[] = {"Climb Cut", "Conventional Cut", "Follow Boundary", "Reverse Boundary",
                                      "##09Mixed"};
    SetBndCutDir(Velkor::UICOMP_enumFactory::Create("Cut Direction", 5, directions));
    m_bndCutDir->set_value(m_builder->GetValue());
    const bool boundary = PMOP_is_planar_milling(m_paramObject);
    m_bndCutDir->set_option_visibility(FollowBoundary, boundary);
    m_bndCutDir->set_option_visibility(ReverseBoundary, boundary);
    m_bndCutDir->set_option_visibility(Mixed, PMOP_is_zlevel_milling(m_paramObject) ||
                                                  PMOP_is_vazl_milling(m_paramObject) ||
                                                  PMOP_is_2d_single_profile(m_paramObject) ||
                                                  PMOP_is_3d_curve_profile(m_paramObject));
}

Velkor::OM::UpdateResult PmopBndCutDirCi::update()
{
    if (!m_bndCutDir || !m_builder || m_bndCutDir->ask_event() != Velkor::UIFW_EVENT_CHANGED)
        return Velkor::OM::UpdateNotHandled;
    // Refused or raised, the builder kept its direction: the choice shows it again.
    const bool written = WrittenOrShowingHeld(
        this,
        [this] {
            return Journalled("CAM.CutDirection")
                ->Call(SetCutDirectionOperation, {OM_ask_object_tag(m_builder), m_bndCutDir->ask_value()});
        },
        [this] { m_bndCutDir->set_value(m_builder->GetValue()); });
    // A refused write still uses up the event, but the direction is unchanged, so the dependent
    // items are left alone.
    if (!written)
        return Velkor::OM::UpdateHandled;
    // Works without a dialog too, and an item the dialog does not hold is skipped.
    if (m_parentObject)
        for (int item : CutDirectionDependentItems)
            if (m_parentObject->IsItemPresent(item))
                m_parentObject->UpdateItemSensitivity(item, false);
    return Velkor::OM::UpdateHandled;
}

void PmopBndCutDirCi::on_hijack()
{
    BndCutDirCi::on_hijack();
    // Reads the direction again, since this choice is not bound to a builder property and would
    // otherwise keep showing its old value.
    if (m_builder && m_bndCutDir)
        m_bndCutDir->set_value(m_builder->GetValue());
}

} // namespace Velkor::CamUI
