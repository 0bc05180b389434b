// A test dialog of the local return panel of turning, until the turning
// dialogs place it: an operation dialog that places the panel, made on the
// local return builder a test hands it, at its own item, and shows the
// panel's picture while one of its widgets has the focus.
#pragma once

#include "CamUI_TurnLocalReturnTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class TurnRoughFinishLocalReturnBuilder;
}

namespace Velkor::CamUI {

class TurnLocalReturnTestDialog : public Operation {
    CAMUI_CLASS(TurnLocalReturnTestDialog)
public:
    static constexpr int LocalReturnItem = 7118;

    // The builder the next dialog makes its panel on (null: one of its own,
    // deleted with the dialog).
    static void UseBuilder(Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* builder);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void cascade_destroy() override;

    TurnRoughFinishLocalReturn* GetLocalReturn() const { return m_localReturnPanel; }

private:
    LayerComponents PanelComponents(int code) const;
    Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* m_ownBuilder = nullptr;
};

} // namespace Velkor::CamUI
