#include <benchmark/benchmark.h>

#include <QLocale>
#include <QString>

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
// and format all ten results with the result fields' own display code.
void BM_CalculateAndFormatAllResults(benchmark::State& state) {
  const FixedInputs inputs;
  const QLocale locale(QStringLiteral("en_US"));
  theHinge hinge;
  using ResultDisplay::Kind;
  for (auto _ : state) {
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
}
BENCHMARK(BM_CalculateAndFormatAllResults);

}  // namespace

BENCHMARK_MAIN();
