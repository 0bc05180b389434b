// An operation dialog that asks "CAM.OperationCollection" for its builder
// (operation 6) and supplies a generate callback while `supplyCallback` is set.
#pragma once

#include "CamUI_TestOperation_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamUI {

class TestOperation : public Operation {
    CAMUI_CLASS(TestOperation)

public:
    static inline bool supplyCallback = false;
    static inline int callbackCalls = 0;
    // Hidden sub-operation displays not yet restored.
    static inline int hiddenDisplays = 0;

    void HideSubopDisplay() override { ++hiddenDisplays; }
    void RestoreSubopDisplay() override { --hiddenDisplays; }

    static int Callback(int, void*, void*)
    {
        ++callbackCalls;
        return 0;
    }

    bool CreateBuilder() override { return CreateBuilderFromCollection(6); }

    void* GetGenerateCallback(GenerateCallback* out) override
    {
        Operation::GetGenerateCallback(out);
        if (out && supplyCallback)
            out->function = &Callback;
        return this;
    }
};

} // namespace Velkor::CamUI
