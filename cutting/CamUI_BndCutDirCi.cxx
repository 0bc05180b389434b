#include "cutting/CamUI_BndCutDirCi.hxx"

#include "artisan/MillCutParts.hxx"
#include "cutting/CamUI_PmopBndCutDirCi.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_Operation.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace {
// The items of the operation dialog that follow the cut direction.
constexpr int CutDirectionDependentItems[] = {17, 4156};
// "CAM.CutDirection" (builder tag, direction): sets the cut direction.
constexpr int SetCutDirectionOperation = 1;
} // namespace

void BndCutDirCi::implement_init(Velkor::OM::MethodicObject* data)
{
    if (auto* param = ObjectAs<Velkor::PARAM>(data, "Velkor::PARAM"))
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

void PmopBndCutDirCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::CutDirectionBuilder* builder)
{
    if (!param)
        return;
    OM__log(this);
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
}

Velkor::OM::UpdateResult PmopBndCutDirCi::update()
{
    if (!m_bndCutDir || !m_builder || !m_bndCutDir->ask_event())
        return Velkor::OM::UpdateNotHandled;
    Journalled("CAM.CutDirection")
        ->Call(SetCutDirectionOperation, {OM_ask_object_tag(m_builder), m_bndCutDir->ask_value()});
    if (m_parentObject)
        for (int item : CutDirectionDependentItems)
            if (m_parentObject->IsItemPresent(item))
                m_parentObject->UpdateItemSensitivity(item, false);
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
