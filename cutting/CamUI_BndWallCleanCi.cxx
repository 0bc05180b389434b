/*
 * Offers the wall cleanup choices in an enum and carries the value by hand between that enum and
 * the milling operation builder. Init runs on the builder's parameter object, whose class decides
 * how many choices there are, and copies the builder's status into the enum. Update copies a new
 * choice back through the setter.
 */
#include "cutting/CamUI_BndWallCleanCi.hxx"

#include "artisan/MillOperationBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace {

Velkor::CamBuilder::MillOperationBuilder* WallCleanupBuilder(const CamCiBaseComp& panel)
{
    return ObjectAs<Velkor::CamBuilder::MillOperationBuilder>(panel.GetCompBuilder(),
                                                              Velkor::CamBuilder::MillOperationBuilderClassId);
}

} // namespace

void BndWallCleanCi::InitCreate(Velkor::CamBuilder::ParamBuilder* builder)
{
    if (!builder)
        return;
    // Stored before init, since implement_init looks the builder up on the panel to read the
    // current status.
    SetCompBuilder(builder);
    init(builder->GetParamObject());
    post_init();
}

// Without a parameter object (a builder of none) the panel makes no widget.
void BndWallCleanCi::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!IsA(data, Velkor::PARAMClassId))
        return;
    const char* const cleanups[] = {"##110None", "At Start", "At End", "Automatic"};
    // The count cuts the list from its end: with 3, the values 0 to 2 remain and value 3,
    // "Automatic", is left out.
    const int offered = IsA(data, Velkor::PMOPClassId) ? 4 : 3;
    set_m_bndWallClean(Velkor::UICOMP_enumFactory::Create("Wall Cleanup", offered, cleanups));
    if (Velkor::CamBuilder::MillOperationBuilder* builder = WallCleanupBuilder(*this))
        m_bndWallClean->set_value(builder->GetCutWallCleanupStatus());
}

int BndWallCleanCi::AskWallCleanup() const { return m_bndWallClean ? m_bndWallClean->ask_value() : -1; }

void BndWallCleanCi::SetCompSensitivity() {}

Velkor::OM::UpdateResult BndWallCleanCi::update()
{
    if (!m_bndWallClean || !m_bndWallClean->ask_event())
        return Velkor::OM::UpdateNotHandled;
    if (Velkor::CamBuilder::MillOperationBuilder* builder = WallCleanupBuilder(*this))
        builder->SetCutWallCleanupStatus(m_bndWallClean->ask_value());
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
