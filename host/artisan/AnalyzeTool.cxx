#include "artisan/AnalyzeTool.hxx"

#include <set>

#include "artisan/OperationBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int analyzeToolClass = OM::registry::add_host_class_of<AnalyzeToolBuilder>(
    "Velkor::CamBuilder::AnalyzeToolBuilder", "Velkor::CamBuilder::CamBuilder");

// The set is built on first use, so it is ready even for a caller that runs during static
// initialisation. Operations are keyed by address and not dereferenced here.
std::set<const PARAM*>& available()
{
    static std::set<const PARAM*> operations;
    return operations;
}

const int analyzeToolResetHook = [] {
    standin::on_reset([] { available().clear(); });
    return 0;
}();

} // namespace

bool AnalyzeToolBuilder::IsAnaylzeDataAvailable(PARAM* operation)
{
    bool result = operation && available().count(operation);
    standin::record("AnalyzeToolBuilder::IsAnaylzeDataAvailable", standin::args(operation), standin::arg_text(result));
    return result;
}

int AnalyzeToolBuilder::CheckState()
{
    standin::record("AnalyzeToolBuilder::CheckState", standin::args(this), std::to_string(m_state));
    return m_state;
}

void AnalyzeToolBuilder::PrepareEdit()
{
    standin::record("AnalyzeToolBuilder::PrepareEdit", standin::args(this));
    ++m_prepared;
}

AnalyzeToolBuilder* AnalyzeToolBuilderFactory::Create(DisplayOptionBuilder* displayOptions)
{
    AnalyzeToolBuilder* builder = nullptr;
    if (standin::next_answer("analyze tool builder", 1) != 0)
        builder = static_cast<AnalyzeToolBuilder*>(OM::registry::create(analyzeToolClass, 1, nullptr));
    if (builder)
        builder->SetDisplayOptionsBuilderObject(displayOptions);
    standin::record("AnalyzeToolBuilderFactory::Create", standin::args(displayOptions), standin::describe(builder));
    return builder;
}

// The stored tag is resolved on each call, and the class is checked before the static_cast. A zero
// tag or an object of another class answers null.
AnalyzeToolBuilder* OperationBuilder::GetAnalyzeToolBuilder() const
{
    OM::Object* object = m_analyzeToolBuilder ? OM_ask_object_of_tag(m_analyzeToolBuilder) : nullptr;
    return object && OM::registry::is_subclass(object->GetClassId(), analyzeToolClass)
               ? static_cast<AnalyzeToolBuilder*>(object)
               : nullptr;
}

void OperationBuilder::SetAnalyzeToolBuilder(AnalyzeToolBuilder* builder)
{
    standin::record("OperationBuilder::SetAnalyzeToolBuilder", standin::args(this, builder));
    m_analyzeToolBuilder = builder ? OM_ask_object_tag(builder) : 0;
}

} // namespace Velkor::CamBuilder

namespace artisan {

void set_analyze_data_available(Velkor::PARAM* operation, bool isAvailable)
{
    // Repeating either call for the same operation changes nothing further, as a set ignores
    // duplicate inserts and absent erases.
    if (isAvailable)
        Velkor::CamBuilder::available().insert(operation);
    else
        Velkor::CamBuilder::available().erase(operation);
}

} // namespace artisan
