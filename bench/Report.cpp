#include "Report.h"

#include <algorithm>
#include <cstdio>

namespace {

double Ratio(const Figure& figure) { return Median(figure.ours) / Median(figure.baseline); }

const char* Met(bool met) { return met ? "yes" : "NO"; }

void PrintHeading() {
  std::printf("%-36s %12s %12s %8s %8s %5s %14s\n", "figure", "ours", "baseline", "ratio", "target", "met",
              "dispatch floor");
}

void PrintFigure(const Figure& figure) {
  const double ratio = Ratio(figure);
  std::printf("%-36s %12.1f %12.1f %7.2fx %7.2fx %5s", figure.name.c_str(), Median(figure.ours),
              Median(figure.baseline), ratio, figure.targetRatio, Met(ratio <= figure.targetRatio));
  if (!figure.dispatchFloor.empty()) std::printf(" %14.1f", Median(figure.dispatchFloor));
  std::printf("\n");
}

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintReport(const Figure& startup, const std::vector<Figure>& operations, const Figure& memory,
                 std::int64_t shippedExeBytes, std::int64_t exeLimitBytes) {
  PrintHeading();
  PrintFigure(startup);
  double worstOperation = 0;
  for (const Figure& operation : operations) {
    PrintFigure(operation);
    worstOperation = std::max(worstOperation, Ratio(operation));
  }
  PrintFigure(memory);
  std::printf("%-36s %12lld %12s %8s %8lld %5s\n", "TorugaEdit.exe (bytes)", static_cast<long long>(shippedExeBytes),
              "-", "-", static_cast<long long>(exeLimitBytes), Met(shippedExeBytes <= exeLimitBytes));
  std::printf("bench: startup %.2fx, operations %.2fx (worst), memory %.2fx, exe %lld bytes\n", Ratio(startup),
              worstOperation, Ratio(memory), static_cast<long long>(shippedExeBytes));
}
