// The host property framework: typed access to a builder's named properties.
#pragma once

namespace Velkor {
class JAX_BASE_BUILDER;
}

namespace Velkor::Property {

class Framework {
public:
    static void SetLogical(JAX_BASE_BUILDER* builder, const char* name, bool value);
    // False when the property is unset or holds no logical.
    static bool GetLogical(JAX_BASE_BUILDER* builder, const char* name);
    static void SetInteger(JAX_BASE_BUILDER* builder, const char* name, int value);
    // 0 when the property is unset or holds no integer.
    static int GetInteger(JAX_BASE_BUILDER* builder, const char* name);
    // (GeometryProperties.cxx) A number and an enum's code; a write that the
    // builder refuses (scripted, `answer "property NAME" CODE`) raises CODE.
    static void SetDouble(JAX_BASE_BUILDER* builder, const char* name, double value);
    static void SetEnum(JAX_BASE_BUILDER* builder, const char* name, int value);
};

} // namespace Velkor::Property
