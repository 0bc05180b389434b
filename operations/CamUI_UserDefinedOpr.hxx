// The dialog of a user-defined operation: the name of the environment
// variable that names the customer program (the API exit) making its tool
// path, and "User Parameters", which hands control to that program. The
// base of the user-defined dialogs of milling, turning and wire EDM.
#pragma once

#include <string>

#include "CamUI_UserDefinedOpr_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamUI {

class UserDefinedOpr : public Operation {
    CAMUI_CLASS(UserDefinedOpr)
public:
    enum Item : int { SelectToolItem = 0, ExitNameItem = 1, UserParametersItem = 3 };

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_string* GetExitName() const { return m_enVarName; }
    Velkor::UICOMP_button* GetUserParameters() const { return m_userParamBtn; }

    // Whether `name` can name an environment variable: letters, digits and
    // underscores, not starting with a digit.
    static bool IsEnvironmentVariableName(const char* name);

protected:
    // The items of the user-defined dialogs of every machine: item -4711
    // places nothing, every other one is this dialog's.
    static constexpr int NoComponentItem = -4711;
    int MachineComponentCount(int code);
    void MachineComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count);

private:
    LayerComponents OwnComponents(int code) const;
    void TakeExitName();
    void HandToUserExit();

    // The last exit name the dialog accepted: a refused name goes back to it.
    std::string m_acceptedExitName;
};

} // namespace Velkor::CamUI
