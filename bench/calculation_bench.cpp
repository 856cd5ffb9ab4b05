// One calculation as the main window runs it, with the display of its ten
// results.
//
// Run (from the build dir, after building the target calculation_bench):
//   bench/calculation_bench
//   bench/calculation_bench --session 10000   # that many calculations, untimed, for a profiler:
//     valgrind --tool=callgrind --toggle-collect='*calculateAndShowAll*' bench/calculation_bench --session 10000
//   (the instructions collected, divided by the number, are those of one calculation)

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstdlib>

#include "model/HingeInputSource.h"
#include "model/ResultDisplay.h"
#include "model/theHinge.h"

namespace {

// The inputs of a typical hinge, already in SI units.
class FixedInputs : public HingeInputSource {
 public:
  double UserInputD1() const override { return 0.007; }
  double UserInputD2() const override { return 0.007; }
  double UserInputDZ() const override { return 0.00025; }
  double UserInputH() const override { return 0.0005; }
  double UserInputL() const override { return 0.03; }
  double UserInputT() const override { return 0.02; }
  double UserInputEmod() const override { return 2.1e11; }
  double UserInputYieldStress() const override { return 3e8; }
};

// One calculation as the main window runs it: copy the inputs, then compute
// and format all ten results with the result fields' own display code. Not
// inlined, so a profiler can count it alone.
[[gnu::noinline]] void calculateAndShowAll(theHinge& hinge, const HingeInputSource& inputs, const QLocale& locale) {
  using ResultDisplay::Kind;
  hinge.GetDimensionsAndMaterial(inputs);
  const ResultDisplay::Display shown[] = {
      ResultDisplay::Format(Kind::Stiffness, hinge.Cx(), QStringLiteral("N/m"), true, locale),
      ResultDisplay::Format(Kind::Stiffness, hinge.Cy(), QStringLiteral("N/m"), true, locale),
      ResultDisplay::Format(Kind::Stiffness, hinge.Cz(), QStringLiteral("N/m"), true, locale),
      ResultDisplay::Format(Kind::Stiffness, hinge.Cs(), QStringLiteral("N/m"), true, locale),
      ResultDisplay::Format(Kind::Stiffness, hinge.Cxx(), QStringLiteral("Nm/rad"), true, locale),
      ResultDisplay::Format(Kind::Stiffness, hinge.Cyy(), QStringLiteral("Nm/rad"), true, locale),
      ResultDisplay::Format(Kind::Stiffness, hinge.Czz(), QStringLiteral("Nm/rad"), true, locale),
      ResultDisplay::Format(Kind::Force, hinge.Force(), QStringLiteral("N"), true, locale),
      ResultDisplay::Format(Kind::Stress, hinge.Stress(), QStringLiteral("MPa"), true, locale),
      ResultDisplay::Format(Kind::Rotation, hinge.Angle(), QStringLiteral("mrad"), true, locale),
  };
  benchmark::DoNotOptimize(shown);
  benchmark::DoNotOptimize(hinge.HD1D2());
  benchmark::DoNotOptimize(hinge.dZL());
}

void BM_CalculateAndFormatAllResults(benchmark::State& state) {
  const FixedInputs inputs;
  const QLocale locale(QStringLiteral("en_US"));
  theHinge hinge;
  for (auto _ : state) calculateAndShowAll(hinge, inputs, locale);
}
BENCHMARK(BM_CalculateAndFormatAllResults);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--session") {
    const FixedInputs inputs;
    const QLocale locale(QStringLiteral("en_US"));
    theHinge hinge;
    for (long n = std::strtol(argv[2], nullptr, 10); n > 0; --n) calculateAndShowAll(hinge, inputs, locale);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
