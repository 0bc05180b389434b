// Builders of one inheritable parameter value. A parameter object either
// holds such a value itself (local) or inherits it from a parent object, and
// then the builder answers the parent's value. The stand-in gives every
// builder a parent value of its own so that switching to inherited shows it,
// and a write that changes the value makes the value local, as the host does.
#pragma once

#include <set>
#include <string>

#include "artisan/Builder.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamBuilder {

class InheritableBaseBuilder : public CamBuilder {
public:
    // The object the value is inherited from.
    PARAM* GetParentObject() const { return m_parentObject; }
    int GetParamIndex() const { return m_paramIndex; }
    bool IsInherited() const { return m_inherited; }
    bool CanInherit() const { return m_canInherit; }
    // Inherited takes the parent's value; local keeps the value as it is.
    void SetInherited(bool inherited);
    // Reads the value again from the data model (an inherited one from its parent).
    void Refresh();

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetParentObject(PARAM* parent) { m_parentObject = parent; }
    void SetParamIndex(int index) { m_paramIndex = index; }
    void SetCanInherit(bool canInherit) { m_canInherit = canInherit; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
    virtual void TakeParentValue() {}
    // A write that changed the value leaves it local.
    void Written(bool changed);

private:
    PARAM* m_parentObject = nullptr;
    int m_paramIndex = 0;
    bool m_inherited = false;
    bool m_canInherit = true;
};

class InheritableDoubleBuilder : public InheritableBaseBuilder {
public:
    double GetValue() const { return m_value; }
    // The builder's own setter: not journalled.
    void SetValue(double value);
#ifdef TESSARO_STANDIN
    double GetParentValue() const { return m_parentValue; }
    void SetParentValue(double value) { m_parentValue = value; }
#endif

protected:
    using InheritableBaseBuilder::InheritableBaseBuilder;
    friend struct OM::detail::RegistryAccess;
    void TakeParentValue() override { m_value = m_parentValue; }

private:
    double m_value = 0.0;
    double m_parentValue = 0.0;
};
extern int InheritableDoubleBuilderClassId;

class InheritableIntBuilder : public InheritableBaseBuilder {
public:
    int GetValue() const { return m_value; }
    void SetValue(int value);
#ifdef TESSARO_STANDIN
    int GetParentValue() const { return m_parentValue; }
    void SetParentValue(int value) { m_parentValue = value; }
#endif

protected:
    using InheritableBaseBuilder::InheritableBaseBuilder;
    friend struct OM::detail::RegistryAccess;
    void TakeParentValue() override { m_value = m_parentValue; }

private:
    int m_value = 0;
    int m_parentValue = 0;
};
extern int InheritableIntBuilderClassId;

// A distance in part units (unit 0) or in percent of the tool (unit 1).
class InheritableToolDepBuilder : public InheritableDoubleBuilder {
public:
    static constexpr int PartUnit = 0;
    static constexpr int PercentTool = 1;
    int GetUnit() const { return m_unit; }
    void SetUnit(int unit);
#ifdef TESSARO_STANDIN
    int GetParentUnit() const { return m_parentUnit; }
    void SetParentUnit(int unit) { m_parentUnit = unit; }
#endif

protected:
    using InheritableDoubleBuilder::InheritableDoubleBuilder;
    friend struct OM::detail::RegistryAccess;
    void TakeParentValue() override;

private:
    int m_unit = PartUnit;
    int m_parentUnit = PartUnit;
};

// A feed rate and its unit: 0 none, 1 per minute, 2 per revolution, 3 rapid,
// 4 percent of the cut feed.
class InheritableFeedBuilder : public InheritableBaseBuilder {
public:
    double GetValue() const { return m_value; }
    void SetValue(double value);
    int GetUnit() const { return m_unit; }
    void SetUnit(int unit);
    // Whether the feed of that parameter index may be rapid.
    bool AllowsRapid(int paramIndex) const;
    // The second value the builder holds beside the feed.
    int GetSecondValue() const { return m_secondValue; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetParentValue(double value, int unit)
    {
        m_parentValue = value;
        m_parentUnit = unit;
    }
    void SetAllowsRapid(int paramIndex, bool allows);
    void SetSecondValue(int value) { m_secondValue = value; }
#endif

protected:
    using InheritableBaseBuilder::InheritableBaseBuilder;
    friend struct OM::detail::RegistryAccess;
    void TakeParentValue() override;

private:
    double m_value = 0.0;
    double m_parentValue = 0.0;
    int m_unit = 1;
    int m_parentUnit = 1;
    int m_secondValue = 0;
    std::set<int> m_rapidIndexes;
};
extern int InheritableFeedBuilderClassId;

// The feed builder of a feed field with five units; written as a feed builder.
class InheritableExtendFeed : public InheritableFeedBuilder {
protected:
    using InheritableFeedBuilder::InheritableFeedBuilder;
    friend struct OM::detail::RegistryAccess;
};

// Rapid (0) or feed (1) mode.
class InheritableFeedModeBuilder : public InheritableBaseBuilder {
public:
    int GetValue() const { return m_mode; }
    void SetValue(int mode);
#ifdef TESSARO_STANDIN
    void SetParentValue(int mode) { m_parentMode = mode; }
#endif

protected:
    using InheritableBaseBuilder::InheritableBaseBuilder;
    friend struct OM::detail::RegistryAccess;
    void TakeParentValue() override { m_mode = m_parentMode; }

private:
    int m_mode = 0;
    int m_parentMode = 0;
};

// Two lengths that are inherited together, such as an inside and an outside tolerance.
class Inheritable2dLength : public InheritableBaseBuilder {
public:
    // Index 0 or 1; any other index answers 0.
    double GetValue(int index) const;
    void SetValue(int index, double value);
#ifdef TESSARO_STANDIN
    void SetParentValues(double first, double second)
    {
        m_parentValues[0] = first;
        m_parentValues[1] = second;
    }
#endif

protected:
    using InheritableBaseBuilder::InheritableBaseBuilder;
    friend struct OM::detail::RegistryAccess;
    void TakeParentValue() override;

private:
    double m_values[2] = {0.0, 0.0};
    double m_parentValues[2] = {0.0, 0.0};
};

class InheritableTextBuilder : public InheritableBaseBuilder {
public:
    const char* GetValue() const { return m_text.c_str(); }
    void SetValue(const char* text);
#ifdef TESSARO_STANDIN
    void SetParentValue(const char* text) { m_parentText = text ? text : ""; }
#endif

protected:
    using InheritableBaseBuilder::InheritableBaseBuilder;
    friend struct OM::detail::RegistryAccess;
    void TakeParentValue() override { m_text = m_parentText; }

private:
    std::string m_text;
    std::string m_parentText;
};

} // namespace Velkor::CamBuilder
