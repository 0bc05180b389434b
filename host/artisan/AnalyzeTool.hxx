// The analysis tools builder of an operation.
#pragma once

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class DisplayOptionBuilder;

class AnalyzeToolBuilder : public CamBuilder {
public:
    // Whether the operation has data the analysis tools can show.
    static bool IsAnaylzeDataAvailable(PARAM* operation);
    // Host operation 145: the builder's state check; 0 when it may be edited.
    int CheckState();
    // Host operation 159, run before the analysis dialog opens.
    void PrepareEdit();

    // Stand-in: what CheckState answers (0 by default).
    void ScriptState(int state) { m_state = state; }
    int prepared() const { return m_prepared; }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_state = 0;
    int m_prepared = 0;
};

struct AnalyzeToolBuilderFactory {
    // A new builder on the display options of an operation, or null when the
    // script answers 0 for "analyze tool builder"; the caller deletes it.
    static AnalyzeToolBuilder* Create(DisplayOptionBuilder* displayOptions);
};

} // namespace Velkor::CamBuilder

namespace artisan {
// Stand-in: whether IsAnaylzeDataAvailable answers true for the operation.
void set_analyze_data_available(Velkor::PARAM* operation, bool available);
} // namespace artisan
