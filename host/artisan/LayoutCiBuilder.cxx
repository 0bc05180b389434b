/*
 * Registers the layout builder's class and the two journal operations that write its fields. Each
 * operation needs both the builder and a value, and answers 1 without writing when either is
 * missing. The getters record every read before they return the stored value.
 */
#include "artisan/LayoutCiBuilder.hxx"

#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int layoutCiBuilderClass = [] {
    OM::registry::add_host_class_of<LayoutCiBuilder>("Velkor::CamBuilder::LayoutCiBuilder",
                                                     "Velkor::CamBuilder::CamBuilder");
    return 0;
}();

LayoutCiBuilder* LayoutBuilderOf(std::vector<JAM::Argument>& arguments)
{
    // Looked up by name because the registration above keeps 0 instead of the id. An unregistered
    // class gives null, which the handlers answer with 1.
    const auto* record = OM::registry::find(std::string("Velkor::CamBuilder::LayoutCiBuilder"));
    return record ? scribe::object_argument<LayoutCiBuilder>(arguments, record->id) : nullptr;
}

const int layoutCiJournal = [] {
    scribe::set_default_handler("CAM.LayoutCiBuilder", 2, [](std::vector<JAM::Argument>& arguments) {
        LayoutCiBuilder* builder = LayoutBuilderOf(arguments);
        const bool* flag = scribe::argument<bool>(arguments, 1);
        const int* number = scribe::argument<int>(arguments, 1);
        if (!builder || (!flag && !number))
            return 1;
        // The value may come as a bool or an int; an int of 2 stores true, 0 stores false.
        builder->SetSaveLayerSettings(flag ? *flag : *number != 0);
        return 0;
    });
    scribe::set_default_handler("CAM.LayoutCiBuilder", 4, [](std::vector<JAM::Argument>& arguments) {
        LayoutCiBuilder* builder = LayoutBuilderOf(arguments);
        const char* name = scribe::text_argument(arguments, 1);
        if (!builder || !name)
            return 1;
        builder->SetLayoutName(name);
        return 0;
    });
    return 0;
}();

} // namespace

const char* LayoutCiBuilder::GetLayoutName() const
{
    standin::record("LayoutCiBuilder::GetLayoutName", standin::args(this), standin::arg_text(m_name));
    // Points into the builder's own string, so it holds only until the name is set again or the
    // builder goes.
    return m_name.c_str();
}

bool LayoutCiBuilder::GetSaveLayerSettings() const
{
    standin::record("LayoutCiBuilder::GetSaveLayerSettings", standin::args(this), standin::arg_text(m_saveLayers));
    return m_saveLayers;
}

} // namespace Velkor::CamBuilder
