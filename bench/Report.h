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
  // What a sent message alone costs, beside each operation; empty elsewhere.
  std::vector<double> dispatchFloor;
};

double Median(std::vector<double> values);

// The table of medians, then the one summary line the benchmark ends with.
// Each figure in startup, operations and memory is a ratio ours / baseline.
void PrintReport(const Figure& startup, const std::vector<Figure>& operations, const Figure& memory,
                 std::int64_t shippedExeBytes, std::int64_t exeLimitBytes);
