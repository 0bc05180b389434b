// Host builders: the machining data a component edits.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "kernos/OM.hxx"

namespace Velkor {

struct BuilderJournal;
class PARAM;

namespace OM::detail {
struct RegistryAccess;
}

class JAX_BASE_BUILDER : public OM::TaggedObject {
public:
    using PropertyValue = std::variant<std::monostate, bool, int, double, std::string>;

    // Checks the builder before a commit; raises the scripted validation error.
    virtual void validate();

    void SetProperty(const std::string& name, PropertyValue value);
    PropertyValue GetProperty(const std::string& name) const;

    // Stand-in: the error validate raises (code 0: none).
    void ScriptValidationError(int code, const std::string& message);
    int validations() const { return m_validations; }
    int commits() const { return m_commits; }

protected:
    JAX_BASE_BUILDER(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::map<std::string, PropertyValue> m_properties;
    int m_validationError = 0;
    std::string m_validationMessage;
    int m_validations = 0;
    int m_commits = 0;
    friend struct BuilderJournal;
};

class JAX_BUILDER : public JAX_BASE_BUILDER {
protected:
    using JAX_BASE_BUILDER::JAX_BASE_BUILDER;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor

namespace Velkor::CamBuilder {

class CamBaseBuilder : public JAX_BUILDER {
public:
    void SetSkipValidationOnCommit(bool skip);
    bool GetSkipValidationOnCommit() const { return m_skipValidationOnCommit; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    friend struct Velkor::BuilderJournal;
    bool m_skipValidationOnCommit = false;
};

class CamBuilder : public JAX_BUILDER {
public:
    void SetSkipValidationOnCommit(bool skip);
    bool GetSkipValidationOnCommit() const { return m_skipValidationOnCommit; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    friend struct Velkor::BuilderJournal;
    bool m_skipValidationOnCommit = false;
};

class ParamBuilder : public CamBuilder {
public:
    PARAM* GetParamObject() const { return m_paramObject; }
    void SetParamObject(PARAM* param) { m_paramObject = param; }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    PARAM* m_paramObject = nullptr;
};

} // namespace Velkor::CamBuilder
