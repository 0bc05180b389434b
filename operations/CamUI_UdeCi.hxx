// The parameters of user-defined events as one group of widgets, one widget
// per event parameter, built from each event's own definition; every change
// goes back to the event through journalled host calls. In list mode the
// panel stands in a parameter-object dialog for its start or end events item;
// in single mode it is the dialog of one event.
#pragma once

#include "CamUI_UdeCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class UdeParameter;
}

namespace Velkor::CamUI {

struct UdeLayout;

// Per-widget positions that are not event parameters.
constexpr int UdeCaptionPosition = -1;
constexpr int UdeHelpPosition = -2;
constexpr int UdeLoadToolPosition = -3;

class UdeCi : public Velkor::UICOMP {
    CAMUI_CLASS(UdeCi)
public:
    // List mode: the events of `events` for item `itemId` (114, 121, 1600
    // start events; 115, 122 end events) of `param`; a title filters by label.
    void InitCreate(Velkor::PARAM* param, int itemId, const char* title, Velkor::UICOMPJA_list* events);
    // Single mode: init on the event, then post_init; nothing without one.
    static void InitCreateOnEvent(UdeCi* panel, Velkor::CamBuilder::Ude* event);

    // Appends one widget with what it edits; `position` is a parameter index
    // or one of the negative positions above.
    void AddComponent(Velkor::UICOMP* widget, Velkor::CamBuilder::Ude* event, int position, bool optional);

    Velkor::OM::UpdateResult update() override;
    // The host's OK hook: remembers the dialog's size for the next panel.
    bool okay() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    Velkor::PARAM* GetParamObject() const { return m_paramObject; }
    int GetParamIndex() const { return m_paramIndex; }
    const char* GetLabel() const { return m_label ? m_label : ""; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
    Velkor::UICOMPJA_list* GetEventBuilders() const { return m_eventBuilders; }
    Velkor::CamBuilder::Ude* GetSingleUde() const { return m_singleUde; }
    bool IsSingleMode() const { return m_singleUde != nullptr; }

    int GetItemObjectCount() const { return m_itemObjectCount; }
    Velkor::UICOMP* GetItemObject(int index) const;
    Velkor::CamBuilder::Ude* GetItemEvent(int index) const;
    int GetPositionInEvent(int index) const;
    const char* GetParameterName(int index) const;
    bool IsOptionalParameter(int index) const;

    // The size remembered from the last OK of any panel (-1: none yet).
    static int RememberedHeight();
    static int RememberedWidth();

private:
    bool IsStored(int index) const { return index >= 0 && index < m_itemObjectCount; }
    // A dialog of its own, not a block inside another component's dialog.
    bool HeadsItsDialog() const { return ask_parent() == nullptr; }
    void CreateComponents();
    void CreateEventComponents(Velkor::CamBuilder::Ude* event, bool caption, bool separator, UdeLayout& layout);
    bool HandleWidget(int index);
    bool HandleStatusToggle(int index, Velkor::CamBuilder::UdeParameter* parameter);
    bool HandleMotionValue(int index, Velkor::CamBuilder::UdeParameter* parameter);
    bool HandleValue(int index, Velkor::CamBuilder::UdeParameter* parameter);
    void FollowCustomFeed(int index, bool on);
};

} // namespace Velkor::CamUI
