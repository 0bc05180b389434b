// The common base of the feeds dialogs. Every feed or speed is addressed by
// its host parameter index; the field that shows an index is found by
// walking the dialog's own attributes, so a dialog keeps no table from
// index to widget: any inheritable field it stores is found by its builder.
#pragma once

#include <functional>

#include "CamUI_FeedsBase_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class InheritableBaseBuilder;
}

namespace Velkor::CamUI {

class InheritableComp;

class FeedsBase : public Velkor::UICOMP {
    CAMUI_CLASS(FeedsBase)
public:
    // The setters act only on a field of the kind they set (a real-number or
    // feed field, an integer field, a feed field's unit); the getters answer
    // 0 for a field or builder of another kind.
    virtual void SetUIDoubleValue(int index, double value);
    virtual double GetUIDoubleValue(int index);
    virtual void SetUIIntValue(int index, int value);
    virtual int GetUIIntValue(int index);
    virtual void SetUIFeedValue(int index, double value);
    virtual void SetUIFeedUnit(int index, int unit);
    virtual void SetBuilderDoubleValue(int index, double value);
    virtual double GetBuilderDoubleValue(int index);
    virtual void SetBuilderIntValue(int index, int value);
    virtual int GetBuilderIntValue(int index);
    virtual InheritableComp* GetComponentByParamIndex(int index);
    virtual Velkor::CamBuilder::InheritableBaseBuilder* GetBuilderByParamIndex(int index);
    virtual InheritableComp* AnalyseObject(Velkor::OM::Object* object, int index);

    const char* ask_memory_token() override;

    Velkor::CamBuilder::FeedsBaseBuilder* GetFeedsBaseBuilder() const { return m_feedsBuilder; }

protected:
    // The journalled write of a real-number builder; answers whether it took
    // it. Refused (reported once) or raised (passed on), `showHeld` shows
    // what the builder holds.
    bool WriteBuilderDouble(Velkor::CamBuilder::InheritableBaseBuilder* builder, double value,
                            const std::function<void()>& showHeld);

private:
    // The real number a field shows, or sets, for both field kinds that hold one.
    bool ShowDouble(InheritableComp* field, double value);
    InheritableComp* SearchAttribute(int attribute, int index);
};

} // namespace Velkor::CamUI
