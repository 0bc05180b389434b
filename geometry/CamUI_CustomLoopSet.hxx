// The row of one hole loop: its "Ignore" toggle, bound to the loop's builder.
#pragma once

#include "CamUI_CustomLoopSet_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CustomLoopSet : public Velkor::UICOMP {
    CAMUI_CLASS(CustomLoopSet)
public:
    void InitCreate(Velkor::CamBuilder::CustomLoopSet* loop);

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_toggle* GetIgnored() const { return m_ignored; }
    Velkor::CamBuilder::CustomLoopSet* GetLoop() const;
};

} // namespace Velkor::CamUI
