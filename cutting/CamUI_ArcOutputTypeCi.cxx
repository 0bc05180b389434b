#include "cutting/CamUI_ArcOutputTypeCi.hxx"

#include "artisan/OperationBuilder.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void ArcOutputTypeCi::InitCreate(Velkor::CamBuilder::ArcOutputTypeCiBuilder* builder)
{
    InitCreateWithCompBuilder(this, builder);
}

// No output type fields yet, so none to show or hide.
void ArcOutputTypeCi::UpdateVisibility() {}

} // namespace Velkor::CamUI
