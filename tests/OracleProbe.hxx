// Asking the host's check directly, for tests of what it accepts.
#pragma once

#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "frameset/Oracle.hxx"
#include "frameset/UICOMP.hxx"

// What the host's check finds now in the dialog holding `component`, each
// finding's line; meanwhile its findings fail no test.
inline std::vector<std::string> found_now(Velkor::UICOMP* component)
{
    oracle::set_reporter(nullptr);
    const std::size_t before = oracle::findings().size();
    oracle::check(component, "then");
    std::vector<std::string> found;
    for (std::size_t at = before; at < oracle::findings().size(); ++at)
        found.push_back(oracle::findings()[at].text());
    ReportOracleFindings();
    return found;
}

// `widget` shows `value` as a panel showing its own way would, its binding
// let go meanwhile, so that its builder keeps what it holds.
template <class Widget, class Value>
void show_unwritten(Widget* widget, Value value)
{
    Velkor::JAX_BASE_BUILDER* builder = widget->bound_builder();
    const std::string property = widget->bound_property();
    widget->set_parent_builder(nullptr, nullptr);
    widget->set_value(value);
    widget->set_parent_builder(builder, property.c_str());
}
