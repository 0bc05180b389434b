#include "cutting/CamUI_BndCutDirCi.hxx"

#include "artisan/MillCutParts.hxx"
#include "cutting/CamUI_PmopBndCutDirCi.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_Journalled.hxx"

namespace Velkor::CamUI {

namespace {
// The items of the operation dialog that follow the cut direction.
constexpr int CutDirectionDependentItems[] = {17, 4156};

Velkor::CamBuilder::CutDirectionBuilder* CutDirectionBuilderOf(Velkor::OM::MethodicObject* object)
{
    return ObjectAs<Velkor::CamBuilder::CutDirectionBuilder>(object, "Velkor::CamBuilder::CutDirectionBuilder");
}
} // namespace

void BndCutDirCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::CutDirectionBuilder* builder = CutDirectionBuilderOf(GetCompBuilder());
    if (!builder)
        return;
    const char* const directions[] = {"Climb Cut", "Conventional Cut", "Follow Boundary", "Reverse Boundary",
                                      "##09Mixed"};
    set_m_bndCutDir(Velkor::UICOMP_enumFactory::Create("Cut Direction", 5, directions));
    m_bndCutDir->set_value(builder->GetValue());
}

void BndCutDirCi::SetParamObject(Cstd* parent) { set_m_parentObject(parent); }

int BndCutDirCi::AskCutDirection() const { return m_bndCutDir ? m_bndCutDir->ask_value() : -1; }

Velkor::OM::UpdateResult BndCutDirCi::update()
{
    Velkor::CamBuilder::CutDirectionBuilder* builder = CutDirectionBuilderOf(GetCompBuilder());
    if (!m_bndCutDir || !builder || !m_bndCutDir->ask_event())
        return Velkor::OM::UpdateNotHandled;
    Journalled("CAM.CutDirection")->Call(1, {OM_ask_object_tag(builder), m_bndCutDir->ask_value()});
    if (m_parentObject)
        for (int item : CutDirectionDependentItems)
            if (m_parentObject->IsItemPresent(item))
                m_parentObject->UpdateItemSensitivity(item, false);
    return Velkor::OM::UpdateHandled;
}

void PmopBndCutDirCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::CutDirectionBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

} // namespace Velkor::CamUI
