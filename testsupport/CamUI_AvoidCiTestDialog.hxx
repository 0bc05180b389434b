// A test dialog of the older avoidance point panels, which no dialog of the
// library places: each panel at its own item, made by its factory on the
// avoidance-point builder a test hands over (or one of its own), and two
// panels made bare by class name, as the host's object model makes them,
// with nothing filled in.
#pragma once

#include "CamUI_AvoidCiTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "noncutting/CamUI_AvoidFromCi.hxx"

namespace Velkor::CamBuilder {
class AvoidCiBuilder;
}

namespace Velkor::CamUI {

class AvoidCiTestDialog : public Cstd {
    CAMUI_CLASS(AvoidCiTestDialog)
public:
    static constexpr int PointItem = 8101;
    static constexpr int UnlabelledItem = 8102;
    static constexpr int FromItem = 8103;
    static constexpr int StartItem = 8104;
    static constexpr int ReturnItem = 8105;
    static constexpr int GoHomeItem = 8106;
    static constexpr int BareAvoidItem = 8107;
    static constexpr int BareFromItem = 8108;
    // The label of the panel at PointItem.
    static constexpr const char* PointLabel = "Clearance Point";

    // The builder the next dialog makes its panels on (null: one of its own,
    // holding no point, deleted with the dialog).
    static void UseBuilder(Velkor::CamBuilder::AvoidCiBuilder* builder);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void cascade_destroy() override;

    AvoidCi* GetPointPanel() const { return m_pointPanel; }
    AvoidCi* GetUnlabelledPanel() const { return m_unlabelledPanel; }
    AvoidCi* GetBareAvoidPanel() const { return m_bareAvoidPanel; }
    AvoidCi* GetBareFromPanel() const { return m_bareFromPanel; }
    // The from, start, return or go-home panel at `code`, or null.
    AvoidCi* GetWrappingPanel(int code) const;

private:
    LayerComponents PanelComponents(int code) const;
    Velkor::CamBuilder::AvoidCiBuilder* m_ownBuilder = nullptr;
};

} // namespace Velkor::CamUI
