// The stepover panel: a choice list of 17 stepover methods and, below it, the
// value fields of the chosen method, on one stepover builder. Two masks of
// method flags drive it: the flags its creator declares valid, and those
// available now. A method is offered when one of its flags is available; its
// fields are those of its first available flag.
#pragma once

#include "CamUI_Stepover_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

#include <vector>

namespace Velkor::CamUI {

constexpr int STEPOVER_MAX_TYPES = 17;

// The one flag that belongs to no method: "Stepover Applied" is offered
// beside the Constant, Scallop and % Tool Flat methods.
constexpr unsigned StepoverAppliedFlag = 0x100;

class Stepover : public CamCiBaseComp {
    CAMUI_CLASS(Stepover)
public:
    void InitCreate(Velkor::CamBuilder::StepoverBuilder* builder);

    // A null builder is ignored.
    virtual void SetStepoverBuilder(Velkor::CamBuilder::StepoverBuilder* builder);
    // Both masks; the creator runs UpdateSensitivity afterwards.
    virtual void SetStepoverTypes(int mask);
    virtual bool SetTypeVisibility(int flags, bool visible);
    virtual void SetTypeFieldLabels(int flag, const char* const* labels, int count);
    virtual bool SetTypeLabel(int flags, const char* label);
    virtual void SetLabel(const char* label);
    // Titles the method option menu.
    void SetTypeTitle(const char* title) { SetLabel(title); }
    virtual void SetGroupLabel(const char* label);
    virtual void UpdateSensitivity();
    virtual void ShowTypeFields(int method, bool visible);
    virtual int AskDefaultType();
    virtual bool IsSingleValidType();

    // Whether one of the method's flags is in `mask`.
    static bool IsTypeOffered(int method, int mask);
    // The lowest-index method owning one of the flags, or -1.
    static int TypeOfFlags(int flags);

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* AskBlockName() override;

    Velkor::UICOMP_enum* GetStepoverTypeComp() const { return m_stepoverType; }
    Velkor::UICOMP_integer* GetNumberComp() const { return m_number; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
    MultipleStepoverList* GetMultipleList() const { return m_multiple; }
    StockPerPassList* GetStockPerPassList() const { return m_stockPerPass; }
    int GetValidTypes() const { return m_validTypes; }
    int GetAvailableTypes() const { return m_availableTypes; }
    int GetMode() const { return m_mode; }
    const char* GetTypeLabel(int method) const;

private:
    Velkor::CamBuilder::StepoverBuilder* Builder() const;
    void Configure();
    void UpdateTypeLabels();
    std::vector<Velkor::UICOMP*> GroupMembers() const;
    std::vector<Velkor::UICOMP*> FieldsOfFlag(unsigned flag) const;
    unsigned FirstAvailableFlag(int method) const;
    void ShowOfferedTypes();
    void SelectMethod(int method);
    void SetMasks(int valid, int available);
    bool SetModeProperty(int mode);
    bool SetOptionProperty(const char* name, int value);
};

} // namespace Velkor::CamUI
