// Opening and closing the customisable dialog on 1k to 100k items, planar
// milling and rough turning on 1k to 16k copies of one item, and "Customize
// Dialog" on 100 to 2,000 rows, as the host does. Each reports how its time
// grows with the items; the library's part and the stand-in host's part
// should both stay linear.
//
// Each runs twice: "logged", with the stand-in's log of every call as the
// tests have it, and "unlogged", with that log switched off
// (standin::set_logging), which leaves the library and the host's real state
// (objects, widgets, the dialog's items). What the log costs is the
// difference between the two.
//
// Every size is opened once before it is timed, and freed memory stays with
// the process, as in a host that has run a while: a page the process touches
// for the first time can cost tens of microseconds (on a virtual machine), so
// without that the large sizes (one timed opening) would measure the kernel
// handing out pages and the small ones (hundreds of openings) would not.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/CustomizeBuilder.hxx"
#include "frameset/Oracle.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"
#include "standin/Standin.hxx"

// The library's one plain entry point, bound as a host binds it.
extern "C" void INIT_schema();

namespace {

// Layout codes of the customisable dialog.
constexpr int Label = 1001;
constexpr int BeginTabPage = 1010;
constexpr int EndTabPage = 1011;
constexpr int BeginGroup = 1017;
constexpr int EndGroup = 1018;
// Parameter items of a group on a page; with the page and the group, ten rows.
constexpr int ItemsPerGroup = 8;
constexpr int FirstParameterCode = 10;

CAM_item_id_s Item(int code, const std::string& title)
{
    CAM_item_id_s item{};
    item.code = code;
    std::strncpy(item.title, title.c_str(), sizeof item.title - 1);
    return item;
}

std::vector<CAM_item_id_s> Labels(int count)
{
    std::vector<CAM_item_id_s> items;
    for (int i = 0; i < count; ++i)
        items.push_back(Item(Label, "Label " + std::to_string(i)));
    return items;
}

// Tab pages, each holding a group of parameter items, until `rows` rows (closing codes show no row).
std::vector<CAM_item_id_s> Pages(int rows)
{
    std::vector<CAM_item_id_s> items;
    for (int page = 0, shown = 0; shown < rows; ++page) {
        const std::string name = std::to_string(page);
        items.push_back(Item(BeginTabPage, "Page " + name));
        items.push_back(Item(BeginGroup, "Group " + name));
        shown += 2;
        for (int i = 0; i < ItemsPerGroup && shown < rows; ++i, ++shown)
            items.push_back(Item(FirstParameterCode + i, "Item " + name + "." + std::to_string(i)));
        items.push_back(Item(EndGroup, ""));
        items.push_back(Item(EndTabPage, ""));
    }
    return items;
}

// Objects made for one opening go again at the end of the iteration, with the host's log.
struct Made {
    std::vector<Velkor::OM::Object*> objects;
    ~Made()
    {
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            OM_delete_object(*it);
        standin::reset();
    }
};

// What the host makes to open one customisable dialog: its parameter object,
// a builder on it and the data object that hands the dialog the item list.
struct Opening {
    const char* dialogClass;
    const char* paramClass;
    const char* builderClass;
};

// The host's check of what the dialog shows is the tests' and the program's,
// not the host's real work: the bench leaves it out.
const bool benchWithoutOracle = [] {
    oracle::set_enabled(false);
    return true;
}();

void OpenOnce(const Opening& opening, CAM_items_list_s& list, bool logged)
{
    Made made;
    standin::set_logging(logged);
    auto* param = host_create<Velkor::PARAM>(opening.paramClass);
    auto* builder = host_create<Velkor::CamBuilder::ParamBuilder>(opening.builderClass);
    builder->SetParamObject(param);
    auto* data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(builder);
    made.objects = {param, builder, data};
    data->SetParamObject(param);
    data->SetItemList(&list);
    data->SetTitle("Cstd");
    frameset::Session session(opening.dialogClass, data);
    benchmark::DoNotOptimize(session.tree().allocated());
}

void OpenOn(benchmark::State& state, bool logged, const Opening& opening, std::vector<CAM_item_id_s>& items)
{
    CAM_items_list_s list{items.data(), static_cast<std::int32_t>(items.size())};
    OpenOnce(opening, list, logged);
    for (auto _ : state)
        OpenOnce(opening, list, logged);
    state.SetComplexityN(state.range(0));
}

void OpenCustomisableDialog(benchmark::State& state, bool logged)
{
    std::vector<CAM_item_id_s> items = Labels(static_cast<int>(state.range(0)));
    OpenOn(state, logged, {"Velkor::CamUI::Cstd", "Velkor::PARAM", "Velkor::CamBuilder::ParamBuilder"}, items);
}

// A list that names one item over and over: the dialog asks for codes at
// every item, so each question must not walk the whole list again.
void OpenPlanarMillingOnOneRepeatedItem(benchmark::State& state, bool logged)
{
    std::vector<CAM_item_id_s> items(static_cast<std::size_t>(state.range(0)), Item(0, "Cut Pattern"));
    OpenOn(state, logged,
           {"Velkor::CamUI::PlanarMilling", "Velkor::PMOP_pm", "Velkor::CamBuilder::PlanarMillingBuilder"}, items);
}

// Rough turning places nothing for item 0: the dialog fills each copy
// itself and hears of each once it stands, so each hearing must not walk
// the whole list again.
void OpenRoughTurningOnOneRepeatedItem(benchmark::State& state, bool logged)
{
    std::vector<CAM_item_id_s> items(static_cast<std::size_t>(state.range(0)), Item(0, ""));
    OpenOn(state, logged,
           {"Velkor::CamUI::RoughTurning", "Velkor::TROPR", "Velkor::CamBuilder::RoughTurningBuilder"}, items);
}

void OpenCustomizeOnce(const std::vector<CAM_item_id_s>& items, const std::vector<CAM_item_id_s>& available,
                       bool logged)
{
    Made made;
    standin::set_logging(logged);
    auto* param = host_create<Velkor::PARAM>("Velkor::PARAM");
    auto* builder = host_create<Velkor::CamBuilder::CustomizeBuilder>("Velkor::CamBuilder::CustomizeBuilder");
    made.objects = {param, builder};
    builder->SetCustomList(items);
    builder->SetAvailableList(available);
    builder->SetDefaultLists(items, available);
    builder->SetCustomisedObject(param);
    // Every page the user opened before stays open; the rest start collapsed.
    for (int row = 1; row <= static_cast<int>(items.size()); ++row)
        if (items[static_cast<std::size_t>(row - 1)].code == BeginTabPage)
            builder->SetExpansionState(row, true);
    frameset::Session session("Velkor::CamUI::Customize", builder);
    benchmark::DoNotOptimize(session.tree().allocated());
}

void OpenCustomizeDialog(benchmark::State& state, bool logged)
{
    const std::vector<CAM_item_id_s> items = Pages(static_cast<int>(state.range(0)));
    const std::vector<CAM_item_id_s> available{Item(8, "Program Name"), Item(9, "Use Coolant")};
    OpenCustomizeOnce(items, available, logged);
    for (auto _ : state)
        OpenCustomizeOnce(items, available, logged);
    state.SetComplexityN(state.range(0));
}

struct Family {
    const char* name;
    void (*open)(benchmark::State&, bool logged);
    std::vector<std::int64_t> sizes;
};

const Family families[] = {
    {"OpenCustomisableDialog", OpenCustomisableDialog, {1000, 10000, 100000}},
    {"OpenPlanarMillingOnOneRepeatedItem", OpenPlanarMillingOnOneRepeatedItem, {1024, 4096, 16384}},
    {"OpenRoughTurningOnOneRepeatedItem", OpenRoughTurningOnOneRepeatedItem, {1024, 4096, 16384}},
    {"OpenCustomizeDialog", OpenCustomizeDialog, {100, 500, 1000, 2000}},
};

// Each family with the log and without, as NAME/logged/SIZE and NAME/unlogged/SIZE.
void RegisterFamilies()
{
    for (const Family& family : families) {
        for (const bool logged : {true, false}) {
            const std::string name = std::string(family.name) + (logged ? "/logged" : "/unlogged");
            auto* registered = benchmark::RegisterBenchmark(name.c_str(), family.open, logged);
            for (const std::int64_t size : family.sizes)
                registered->Arg(size);
            registered->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Binding the entry point keeps the library linked in, so that its classes register.
    INIT_schema();
    // Freed memory stays with the process rather than going back to the
    // kernel: every block comes from the heap, which never shrinks.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    RegisterFamilies();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
