/*
 * Reduces each figure's rounds to medians and prints them, with the ratio judged against its
 * target. The table and the summary share Ratio, so they agree on the same figures.
 */
#include "Report.h"

#include <algorithm>
#include <cstdio>

namespace {

// Divides the medians, not round by round: ours 10, 12, 30 against 10, 20, 10 gives 12 / 10 = 1.2.
// The baseline's median must not be zero.
double Ratio(const Figure& figure) { return Median(figure.ours) / Median(figure.baseline); }

const char* Met(bool met) { return met ? "yes" : "NO"; }

void PrintHeading() {
  std::printf("%-36s %12s %12s %8s %8s %5s %10s\n", "figure", "ours", "bare window", "ratio", "target", "met",
              "raw calls");
}

void PrintFigure(const Figure& figure) {
  const double ratio = Ratio(figure);
  // The unrounded ratio is judged: 1.104 prints as 1.10x but misses a target of 1.10.
  std::printf("%-36s %12.1f %12.1f %7.2fx %7.2fx %5s", figure.name.c_str(), Median(figure.ours),
              Median(figure.baseline), ratio, figure.targetRatio, Met(ratio <= figure.targetRatio));
  if (!figure.raw.empty()) std::printf(" %10.1f", Median(figure.raw));
  std::printf("\n");
}

double WorstRatio(const std::vector<Figure>& operations) {
  double worst = 0;
  for (const Figure& operation : operations) worst = std::max(worst, Ratio(operation));
  return worst;
}

}  // namespace

// Sorts its own copy, so the caller's rounds keep their order. An even count averages the middle
// two: 4, 1, 3, 2 gives 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintTable(const Figure& startup, const std::vector<Figure>& operations, const Figure& memory,
                const ProgramSizes& sizes) {
  PrintHeading();
  PrintFigure(startup);
  for (const Figure& operation : operations) PrintFigure(operation);
  PrintFigure(memory);
  // Here the target column holds bytes, and the limit alone decides; the ratio to the bare program
  // is only shown.
  std::printf("%-36s %12lld %12lld %7.2fx %8lld %5s\n", "program file (bytes)", static_cast<long long>(sizes.ours),
              static_cast<long long>(sizes.bare), static_cast<double>(sizes.ours) / static_cast<double>(sizes.bare),
              static_cast<long long>(sizes.limit), Met(sizes.ours <= sizes.limit));
}

void PrintSummary(const Figure& startup, const std::vector<Figure>& operations, const Figure& memory,
                  const ProgramSizes& sizes, long long soakBeyondBareKb) {
  std::printf(
      "bench: startup %.2fx, operations %.2fx (worst), memory %.2fx, exe %lld bytes, soak %+lld KB beyond the bare "
      "window\n",
      Ratio(startup), WorstRatio(operations), Ratio(memory), static_cast<long long>(sizes.ours),
              soakBeyondBareKb);
}
