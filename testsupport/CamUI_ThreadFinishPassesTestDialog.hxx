// A test dialog of thread turning's finish passes list, until the thread
// turning dialog places it: an operation dialog that places the list, on
// the builder a test hands it, at an item of its own.
#pragma once

#include "CamUI_ThreadFinishPassesTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class TurnThreadFinishPassesBuilder;
}

namespace Velkor::CamUI {

class ThreadFinishPassesTestDialog : public Operation {
    CAMUI_CLASS(ThreadFinishPassesTestDialog)
public:
    static constexpr int FinishPassesListItem = 8422;

    // The builder the next dialog makes its list on.
    static void UseBuilder(Velkor::CamBuilder::TurnThreadFinishPassesBuilder* finishPasses);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

    TurnThreadFinishPassesList* GetFinishPassesList() const { return m_finishPassesList; }

private:
    LayerComponents FinishPassesComponents(int code) const;
};

} // namespace Velkor::CamUI
