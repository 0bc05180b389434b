// A test dialog of the engage and retract panels of turning, until the
// turning dialogs place them: an operation dialog that places a profile
// engage, a first-plunge retract and a thread engage panel at its own items,
// and shows the picture of the panel whose widget has the focus.
#pragma once

#include "CamUI_TurnEngageRetractTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class TurnEngageRetractBuilder;
class TurnThreadEngageRetractBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class TurnEngageRetractTestDialog : public Operation {
    CAMUI_CLASS(TurnEngageRetractTestDialog)
public:
    static constexpr int ProfileEngageItem = 7136;
    static constexpr int PlungeRetractItem = 7137;
    static constexpr int ThreadEngageItem = 7138;

    struct Builders {
        Velkor::CamBuilder::TurnEngageRetractBuilder* profileEngage = nullptr;
        Velkor::CamBuilder::TurnEngageRetractBuilder* plungeRetract = nullptr;
        Velkor::CamBuilder::TurnThreadEngageRetractBuilder* threadEngage = nullptr;
    };
    // The builders the next dialog makes its panels on (a null one: one of
    // its own, set up as the turning dialogs set theirs, deleted with the dialog).
    static void UseBuilders(const Builders& builders);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void cascade_destroy() override;

    TurnEngageRetract* GetProfileEngage() const { return m_profileEngagePanel; }
    TurnEngageRetract* GetPlungeRetract() const { return m_plungeRetractPanel; }
    TurnThreadEngageRetract* GetThreadEngage() const { return m_threadEngagePanel; }

private:
    LayerComponents PanelComponents(int code) const;
    Builders m_ownBuilders;
};

} // namespace Velkor::CamUI
