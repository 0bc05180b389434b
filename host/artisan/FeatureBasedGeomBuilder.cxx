/*
 * Gives the journal read and write access to a feature-based geometry group's parent rule and
 * reports how many feature types the group has. The class and both handlers are registered during
 * static initialisation. Each handler fetches the builder and its second argument, returns 1 if
 * either is absent, and otherwise goes through the builder's own getter or setter and returns 0.
 */
#include "artisan/FeatureBasedGeomBuilder.hxx"

#include "artisan/MachineCarrierBuilders.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int featureBasedGeomBuilderClass = OM::registry::add_host_class_of<FeatureBasedGeomBuilder>(
    "Velkor::CamBuilder::FeatureBasedGeomBuilder", "Velkor::CamBuilder::FeatureGeomBuilder");

const int featureBasedGeomJournal = [] {
    scribe::set_default_handler(FeatureBasedGeomBuilder::Interface, FeatureBasedGeomBuilder::ReadGeometryParent,
                                [](std::vector<JAM::Argument>& arguments) {
                                    auto* builder = scribe::object_argument<FeatureBasedGeomBuilder>(
                                        arguments, featureBasedGeomBuilderClass);
                                    // The argument is itself a pointer to the caller's string, so
                                    // both the argument and the address it holds are checked
                                    // before writing through it.
                                    std::string* const* out = scribe::argument<std::string*>(arguments, 1);
                                    if (!builder || !out || !*out)
                                        return 1;
                                    **out = builder->GetGeometryParent();
                                    return 0;
                                });
    scribe::set_default_handler(FeatureBasedGeomBuilder::Interface, FeatureBasedGeomBuilder::WriteGeometryParent,
                                [](std::vector<JAM::Argument>& arguments) {
                                    auto* builder = scribe::object_argument<FeatureBasedGeomBuilder>(
                                        arguments, featureBasedGeomBuilderClass);
                                    const char* rule = scribe::text_argument(arguments, 1);
                                    if (!builder || !rule)
                                        return 1;
                                    // The setter takes a std::string, so the text is copied and
                                    // the journal argument need not outlive the call.
                                    builder->SetGeometryParent(rule);
                                    return 0;
                                });
    return 0;
}();

} // namespace

int FeatureBasedGeomBuilder::GetFeatureTypeCount() const
{
    // Any reported count from 0 up wins over the group's parameter. If the group holds 5 texts, a
    // reported 3 gives 3, a reported 0 gives 0, and the default -1 gives 5.
    const int count = m_reportedTypes >= 0
                          ? m_reportedTypes
                          : PARAM_ask_string_list_count(GetParamObject(), artisan::FeatureTypesParameter);
    standin::record("FeatureBasedGeomBuilder::GetFeatureTypeCount", standin::args(this), std::to_string(count));
    return count;
}

} // namespace Velkor::CamBuilder
