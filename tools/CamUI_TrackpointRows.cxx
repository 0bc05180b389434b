/*
 * Gives tracking-point lists their common steps: finding the tool behind the list builder, copying
 * its point tags, and adding, rewriting or selecting rows. The tool is kept as a tag and looked up
 * at each use, so KeptTool needs no list builder. Column texts stay strings until just before the
 * list call, which takes C pointers.
 */
#include "tools/CamUI_TrackpointRows.hxx"

#include <cstdio>

#include "artisan/ToolBuilders.hxx"
#include "blocks/List.hxx"
#include "framework/CamUI_CamList.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Memory.hxx"
#include "machina/Cutter.hxx"
#include "tools/CamUI_ToolParameters.hxx"

namespace Velkor::CamUI {

namespace {

// The pointers refer into `texts`, so those strings must stay alive and unchanged while the result
// is in use.
std::vector<const char*> TrackpointRowColumns(const std::vector<std::string>& texts)
{
    std::vector<const char*> columns;
    columns.reserve(texts.size());
    for (const std::string& text : texts)
        columns.push_back(text.c_str());
    return columns;
}

} // namespace

Velkor::CamBuilder::CamListBuilder* TrackpointListBuilder(const CamList& list)
{
    Velkor::JAX_BUILDER* builder = list.GetBuilder();
    return IsA(builder, Velkor::CamBuilder::CamListBuilderClassId)
               ? static_cast<Velkor::CamBuilder::CamListBuilder*>(builder)
               : nullptr;
}

// Each call replaces the tool kept before; without a list builder, or with an object that is no
// CUTTER, the tag becomes 0 and KeptTool answers null.
void KeptTrackpoints::KeepToolOf(const CamList& list)
{
    Velkor::CamBuilder::CamListBuilder* builder = TrackpointListBuilder(list);
    Velkor::OM::Object* object = builder ? builder->GetObject() : nullptr;
    m_keptTool = IsA(object, Velkor::CUTTERClassId) ? OM_ask_object_tag(object) : 0;
}

Velkor::CUTTER* KeptTrackpoints::KeptTool() const
{
    Velkor::OM::Object* object = m_keptTool ? OM_ask_object_of_tag(m_keptTool) : nullptr;
    return IsA(object, Velkor::CUTTERClassId) ? static_cast<Velkor::CUTTER*>(object) : nullptr;
}

std::vector<Velkor::OM::tag_t> ToolTrackpointTags(Velkor::CamBuilder::CamListBuilder* builder)
{
    if (!builder)
        return {};
    int count = 0;
    Velkor::OM::tag_t* tags = nullptr;
    builder->GetTags(ToolParameters::Trackpoints, &count, &tags);
    // A null array or a count of zero or less gives an empty range; a count of 3 copies tags[0] to
    // tags[2].
    std::vector<Velkor::OM::tag_t> points(tags, tags + (tags && count > 0 ? count : 0));
    // The array is freed here, after the vector has taken its own copy.
    if (tags)
        SM_free(tags);
    return points;
}

Velkor::TRACKPOINT* TrackpointOfTag(Velkor::OM::tag_t tag)
{
    // The tool's tracking-point tags are those of its tracking points.
    return static_cast<Velkor::TRACKPOINT*>(tag ? OM_ask_object_of_tag(tag) : nullptr);
}

std::string TrackpointNumberText(int value)
{
    // A 32-bit int needs at most 12 characters, as -2147483648 takes 11 and the terminator one.
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

void AppendTrackpointRow(Velkor::UICOMP_list* rows, Velkor::UICOMP* row, const std::vector<std::string>& texts)
{
    const std::vector<const char*> columns = TrackpointRowColumns(texts);
    Velkor::UICOMP* const components[] = {row};
    rows->append(1, columns.data(), components);
}

void RewriteTrackpointRow(Velkor::UICOMP_list* rows, Velkor::UICOMP* row, const std::vector<std::string>& texts)
{
    const int place = rows->find_index(row);
    if (place < 0)
        return;
    const std::vector<const char*> columns = TrackpointRowColumns(texts);
    rows->set_row_texts(place, columns.data());
}

Velkor::UICOMP* SelectedOrFirstTrackpointRow(Velkor::UICOMP_list* rows)
{
    if (Velkor::UICOMP* selected = rows->ask_selected_comp())
        return selected;
    const std::vector<Velkor::UICOMP*> places = rows->ask_comps();
    // Places without a component are passed over: with {null, A, B}, A at place 1 is selected and
    // returned.
    for (std::size_t place = 0; place < places.size(); ++place)
        if (places[place]) {
            rows->set_selected_comp(rows->ask_row(static_cast<int>(place)), false);
            return places[place];
        }
    return nullptr;
}

} // namespace Velkor::CamUI
