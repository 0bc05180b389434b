// What the blocks of the hole/boss geometry dialog call on each other when
// one of them changes the builder: each block holds a list of listeners and
// never reaches into another block's widgets. The two questions answer -2
// when the user agreed; a class that does not answer them says -3.
#pragma once

#include "CamUI_IHoleBossListener_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class IHoleBossListener {
public:
    virtual void SetItemVisibility();
    virtual void RefreshDialog();
    virtual int DisplayWarning();
    virtual void SetThreadFormOptions();
    virtual void SetItemSensitivity();
    virtual void UpdateThreadSizeRadialOptions();
    virtual void UpdateThreadParamFromTable();
    virtual void ResetDialog();
    virtual int RaiseInformation();
    virtual void UpdateAllItemsText();
    virtual void ClearList();
    virtual ~IHoleBossListener();

protected:
    IHoleBossListener() = default;
    IHoleBossListener(const IHoleBossListener&) = default;
    IHoleBossListener& operator=(const IHoleBossListener&) = default;
};

// The listener side of an entry of a block's listener list (null: none).
IHoleBossListener* AsHoleBossListener(Velkor::UICOMP* entry);

// The question's answer for "agreed"; what a block without an answer says.
constexpr int HoleBossAgreed = -2;
constexpr int HoleBossNoAnswer = -3;

} // namespace Velkor::CamUI
