// The wire-EDM method group dialog: the method items with "Feeds" and
// "Colors" buttons of its own, opening the wire-EDM feed rates and the path
// display colours of the method.
#pragma once

#include "CamUI_Method_SchemaRegistrant.hxx"
#include "operations/CamUI_Method.hxx"

namespace Velkor::CamUI {

class WedmMethod : public Method {
    CAMUI_CLASS(WedmMethod)
public:
    static constexpr int BuilderOperation = 12;
    static constexpr int FeedsItem = 4601;
    static constexpr int ColorsItem = 4602;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_button* GetWedmFeeds() const { return m_wedmFeed; }
    Velkor::UICOMP_button* GetWedmColors() const { return m_wedmColor; }
};

} // namespace Velkor::CamUI
