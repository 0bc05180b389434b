#include "drive/CamUI_DmBndProfilePassCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void DmBndProfilePassCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

// The profile patterns (5, 6) of an active boundary drive take no finish
// pass; the stock shows with the pass.
void DmBndProfilePassCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder || !m_bndProfilePassGrp)
        return;
    const int pattern = builder->GetCutPattern();
    const bool profile = builder->GetParamObject() && OperationDrivesBoundary(builder) &&
                         DriveMethodObject(builder->GetParamObject()) && (pattern == 5 || pattern == 6);
    m_bndProfilePassGrp->set_visibility(!profile);
    m_bndProfilePassStock->set_visibility(builder->GetProfilePass());
}

} // namespace Velkor::CamUI
