// The row of video-recorder buttons with which a user drives tool-path
// replay and machine simulation. It only shows the buttons and the speed
// field and reports, as a VCR code, which one the user pressed.
#pragma once

#include "CamUI_Flavour.hxx"
#include "CamUI_Vcr_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "simulation/CamUI_VcrCodes.hxx"

namespace Velkor::CamUI {

class Vcr : public Velkor::UICOMP {
    CAMUI_CLASS(Vcr)
public:
#if TESSARO_BUILD32
    void InitCreate(int speedPresentation);
#else
    void InitCreate(int speedPresentation, int buttonMask);

    // Codes 3, 6, 8 and 9 make their button the dialog's default action; every
    // code locks the dialog's command on its default.
    virtual void SetDefaultAction(VCR_dialog_items_e code);
#endif
    virtual void SetVcrButtonSensitivity(bool sensitive, VCR_dialog_items_e code);
    virtual void ArraySetVcrButtonSensitivity(bool sensitive, int count, const VCR_dialog_items_e* codes);
    virtual bool GetVcrButtonSensitivity(VCR_dialog_items_e code);
    // The code of the last press, once: -1 afterwards.
    virtual VCR_dialog_items_e GetLastUserAction();
    // The speed field's value, carried into the next Vcr made.
    virtual int GetSpeedControlValue();
    virtual void SetSpeedControlPresentation(int style);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

#if !TESSARO_BUILD32
    // Shows a speed and carries it on, as a speed the user gave would be;
    // the owner puts back a speed its builder refused.
    void ShowSpeedControlValue(int speed);
    bool IsMachineControlVcr() const { return m_isMachineControlVcr; }
    int GetButtonMask() const { return m_buttonMask; }
#endif

private:
    struct ButtonSlot;
    static const ButtonSlot* SlotOf(int code);
    // The widget of a code (7: the speed field); null when absent or no code.
    Velkor::UICOMP* WidgetOf(int code) const;
    // The mask bits of the buttons shown.
    int ShownButtons() const;
    void LayOut();
};

} // namespace Velkor::CamUI
