#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One compared figure: a value of ours and of its baseline in each round.
struct Figure {
  std::string name;
  double targetRatio;
  std::vector<double> ours;
  std::vector<double> baseline;
  // The same file calls made straight on the file, beside each operation;
  // empty elsewhere.
  std::vector<double> raw;
};

double Median(std::vector<double> values);

struct ProgramSizes {
  std::int64_t ours;
  std::int64_t bare;
  std::int64_t limit;
};

// The table of medians. Each figure in startup, operations and memory is a
// ratio ours / baseline.
void PrintTable(const Figure& startup, const std::vector<Figure>& operations, const Figure& memory,
                const ProgramSizes& sizes);
// The one line the benchmark ends with, once every figure and the soak are
// measured: bench.sh takes a run without it for one that did not finish.
void PrintSummary(const Figure& startup, const std::vector<Figure>& operations, const Figure& memory,
                  const ProgramSizes& sizes, long long soakBeyondBareKb);
