// Rows added one by one to the list of a range selection panel, the way a look-up fills it, with
// duplicates checked (so the list sorts) and the columns fitted after every row. The goal: 10,000
// rows under 50 ms, and no more than about twelve times the cost of 1,000 rows. Look-ups answer in
// key order; shuffled rows are the hard case, where each row is moved into its place.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "controls/SelectPnl.h"

namespace {

std::vector<std::vector<AnsiString>> LookedUpRows(int count, bool shuffled) {
  std::vector<std::vector<AnsiString>> rows;
  for (int i = 0; i < count; ++i) {
    AnsiString code = "F" + IntToStr(100000 + i);
    rows.push_back({code, "Factory " + IntToStr(i * 7 % 1000), IntToStr(i % 97)});
  }
  if (shuffled) std::shuffle(rows.begin(), rows.end(), std::mt19937(17));
  // Every tenth row comes twice, as when a look-up returns a value already in the list.
  for (int i = 0; i < count / 10; ++i) rows[static_cast<size_t>(i * 10 + 5)] = rows[static_cast<size_t>(i * 10)];
  return rows;
}

void AddRows(benchmark::State& state, bool shuffled) {
  SetACP(936);
  const auto rows = LookedUpRows(static_cast<int>(state.range(0)), shuffled);
  for (auto _ : state) {
    state.PauseTiming();
    auto* panel = New<TSelectPanel>(nullptr);
    panel->SetStyle(sp_Discrete);
    panel->SetCheckDuplicate(cd_CaseInsensitive);
    TTarnListView& list = *panel->ListBox();
    state.ResumeTiming();
    for (const auto& row : rows) list.AddRow(row);
    benchmark::DoNotOptimize(list.Items()->Count());
    state.PauseTiming();
    panel->Free();
    state.ResumeTiming();
  }
}

void BM_AddRowShuffled(benchmark::State& state) { AddRows(state, true); }
void BM_AddRowInKeyOrder(benchmark::State& state) { AddRows(state, false); }

}  // namespace

BENCHMARK(BM_AddRowShuffled)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddRowInKeyOrder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
