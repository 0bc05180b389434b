// Opening and closing the customisable dialog on 1k to 100k items, planar
// milling on 1k to 16k copies of one item, and "Customize Dialog" on 100 to
// 2,000 rows, as the host does. Each reports how its time grows with the
// items; the library's part and the stand-in host's part should both stay
// linear.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/CustomizeBuilder.hxx"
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

void OpenOn(benchmark::State& state, const Opening& opening, std::vector<CAM_item_id_s>& items)
{
    CAM_items_list_s list{items.data(), static_cast<std::int32_t>(items.size())};
    for (auto _ : state) {
        Made made;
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
    state.SetComplexityN(state.range(0));
}

void OpenCustomisableDialog(benchmark::State& state)
{
    std::vector<CAM_item_id_s> items = Labels(static_cast<int>(state.range(0)));
    OpenOn(state, {"Velkor::CamUI::Cstd", "Velkor::PARAM", "Velkor::CamBuilder::ParamBuilder"}, items);
}

// A list that names one item over and over: the dialog asks for codes at
// every item, so each question must not walk the whole list again.
void OpenPlanarMillingOnOneRepeatedItem(benchmark::State& state)
{
    std::vector<CAM_item_id_s> items(static_cast<std::size_t>(state.range(0)), Item(0, "Cut Pattern"));
    OpenOn(state,
           {"Velkor::CamUI::PlanarMilling", "Velkor::PMOP_pm", "Velkor::CamBuilder::PlanarMillingBuilder"}, items);
}

void OpenCustomizeDialog(benchmark::State& state)
{
    const std::vector<CAM_item_id_s> items = Pages(static_cast<int>(state.range(0)));
    const std::vector<CAM_item_id_s> available{Item(8, "Program Name"), Item(9, "Use Coolant")};
    for (auto _ : state) {
        Made made;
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
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(OpenCustomisableDialog)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(OpenPlanarMillingOnOneRepeatedItem)
    ->Arg(1024)
    ->Arg(4096)
    ->Arg(16384)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(OpenCustomizeDialog)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    // Binding the entry point keeps the library linked in, so that its classes register.
    INIT_schema();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
