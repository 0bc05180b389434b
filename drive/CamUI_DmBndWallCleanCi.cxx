/*
 * Copies the wall cleanup status between the inherited field and the operation builder, which is
 * reached through the boundary builder: implement_init reads it and update() writes it back.
 */
#include "drive/CamUI_DmBndWallCleanCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void DmBndWallCleanCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

void DmBndWallCleanCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    // The field is not created here, only filled, and it keeps its value when there is no
    // operation builder to read from.
    if (builder && m_bndWallClean && builder->GetOperationBuilder())
        m_bndWallClean->set_value(builder->GetOperationBuilder()->GetCutWallCleanupStatus());
}

Velkor::OM::UpdateResult DmBndWallCleanCi::update()
{
    if (!m_bndWallClean || !m_bndWallClean->ask_event())
        return Velkor::OM::UpdateNotHandled;
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    // Without a builder the value goes nowhere, yet the event still counts as handled.
    if (Velkor::CamBuilder::SurfaceContourBuilder* operation = builder ? builder->GetOperationBuilder() : nullptr)
        operation->SetCutWallCleanupStatus(m_bndWallClean->ask_value());
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
