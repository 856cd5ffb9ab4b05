/*
 * Checks the shared unit table from several sides: its labels in both systems, the factors that
 * input fields, the result display and the material list all read, the Young's modulus limit, and
 * the hinge's design-limit checks. HingeInputs feeds fixed SI values to theHinge through the
 * HingeInputSource getters, and hingeOf fills in thickness, modulus and yield stress so only the
 * geometry varies. The UnitTable fixture resets the table after each test, because
 * setFactorForTesting changes it for every later reader.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "materials/MaterialList.h"
#include "model/HingeInputSource.h"
#include "model/ResultDisplay.h"
#include "model/Units.h"
#include "model/theHinge.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"

namespace {

// The eight inputs of a hinge, in SI units.
class HingeInputs : public HingeInputSource {
 public:
  // Slots in order: D1, D2, dZ, H, L, T, Emod, yield stress; each getter returns its slot
  // unchanged.
  explicit HingeInputs(const std::array<double, 8>& values) : v_(values) {}
  double UserInputD1() const override { return v_[0]; }
  double UserInputD2() const override { return v_[1]; }
  double UserInputDZ() const override { return v_[2]; }
  double UserInputH() const override { return v_[3]; }
  double UserInputL() const override { return v_[4]; }
  double UserInputT() const override { return v_[5]; }
  double UserInputEmod() const override { return v_[6]; }
  double UserInputYieldStress() const override { return v_[7]; }

 private:
  std::array<double, 8> v_;
};

theHinge hingeOf(double d, double dZ, double h, double l) {
  theHinge hinge;
  // T 0.02 m, Emod 2.1e11 Pa and yield stress 3e8 Pa are fixed, and d serves as both D1 and D2.
  hinge.GetDimensionsAndMaterial(HingeInputs({d, d, dZ, h, l, 0.02, 2.1e11, 3e8}));
  return hinge;
}

class UnitTable : public testing::Test {
 protected:
  // Without this reset a factor changed in one test would leak into every test that runs after it.
  void TearDown() override { Units::resetForTesting(); }
};

TEST_F(UnitTable, HoldsTheLabelsOfBothSystems) {
  using Units::Quantity;
  const struct {
    Quantity quantity;
    const char* metric;
    const char* imperial;
  } cases[] = {{Quantity::Length, "mm", "mil"},
               {Quantity::YoungsModulus, "GPa", "ksi"},
               {Quantity::Stress, "MPa", "psi"},
               {Quantity::Force, "N", "Lbf"},
               {Quantity::LinearStiffness, "N/m", "Lbf/ft"},
               {Quantity::RotationalStiffness, "Nm/rad", "Lbf.ft/rad"},
               {Quantity::Rotation, "mrad", "mrad"}};
  // The metric label comes with true, the imperial one with false; Rotation shows "mrad" in both.
  for (const auto& c : cases) {
    EXPECT_EQ(Units::Label(c.quantity, true), c.metric);
    EXPECT_EQ(Units::Label(c.quantity, false), c.imperial);
  }
  // The material list's completion factor is the ratio of the two stress
  // factors, exactly the number the lists were always completed with.
  EXPECT_EQ(Units::ImperialMaterialFactor(), 145.03773773020924);
}

// One changed factor reaches the input fields, the result display and the
// material list's imperial completion alike.
TEST_F(UnitTable, AChangedFactorChangesInputsResultsAndCompletionTogether) {
  NumTextFieldYieldStress stress;
  stress.Unit = QStringLiteral("psi");
  stress.setText(QStringLiteral("1000"));
  NumTextFieldDimension length;
  length.Unit = QStringLiteral("mil");
  length.setText(QStringLiteral("10"));
  // 1000 psi × 6894.75729316836 Pa per psi gives 6894757.29316836 Pa; 10 mil gives 2.54e-4 m, so
  // one mil counts as 2.54e-5 m.
  EXPECT_DOUBLE_EQ(stress.MetricSIvalue(), 6894757.29316836);
  EXPECT_DOUBLE_EQ(length.MetricSIvalue(), 2.54e-04);
  EXPECT_EQ(ResultDisplay::UnitConversionFactor(ResultDisplay::Kind::Stress, QStringLiteral("psi")), 6894.75729316836);
  // Before the change, 100 × 145.0377… gives 14503.77, written as "14503".
  EXPECT_EQ(MaterialList::ImperialValue(QStringLiteral("100")), std::optional<QString>(QStringLiteral("14503")));

  Units::setFactorForTesting(Units::Quantity::Stress, false, 10000.0);  // a "psi" of 10 kPa
  Units::setFactorForTesting(Units::Quantity::Length, false, 1e-05);
  // The same fields, with their text untouched, now read 1000 × 10000 = 1e7 Pa and 10 × 1e-5 =
  // 1e-4 m.
  EXPECT_DOUBLE_EQ(stress.MetricSIvalue(), 1e7);
  EXPECT_DOUBLE_EQ(length.MetricSIvalue(), 1e-04);
  EXPECT_EQ(ResultDisplay::UnitConversionFactor(ResultDisplay::Kind::Stress, QStringLiteral("psi")), 10000.0);
  // 1e7 Pa / 10000 and 1e9 Pa / 1e6 both give 1000, so the two texts match only if Format uses the
  // changed psi factor.
  EXPECT_EQ(ResultDisplay::Format(ResultDisplay::Kind::Stress, 1e7, QStringLiteral("psi")).text,
            ResultDisplay::Format(ResultDisplay::Kind::Stress, 1e9, QStringLiteral("MPa")).text);
  // The completion factor is now 1e6 / 10000 = 100, so 100 becomes "10000".
  EXPECT_EQ(MaterialList::ImperialValue(QStringLiteral("100")), std::optional<QString>(QStringLiteral("10000")));
}

TEST_F(UnitTable, YoungsModulusAtOrAboveItsLimitIsRefusedNotShown) {
  // Metric input is in GPa: 210 GPa is 2.1e11 Pa. The limit excludes itself: 4999 passes and 5000
  // is refused; in ksi the cut lies between 725199 and 725200. NaN is refused as well.
  EXPECT_EQ(Units::YoungsModulusToPascal(210, true), 2.1e11);
  EXPECT_EQ(Units::YoungsModulusToPascal(4999, true), 4.999e12);
  EXPECT_FALSE(Units::YoungsModulusToPascal(5000, true));
  EXPECT_FALSE(Units::YoungsModulusToPascal(725200, false));
  EXPECT_TRUE(Units::YoungsModulusToPascal(725199, false));
  EXPECT_FALSE(Units::YoungsModulusToPascal(std::numeric_limits<double>::quiet_NaN(), true));
}

// The three design limits are the model's own, without any window.
TEST(DesignLimits, AreStrictlyAboveTheirBounds) {
  // D 7 mm: h/D 0.5 is within, just above is not.
  EXPECT_FALSE(hingeOf(0.007, 0.00025, 0.0035, 0.03).WebTooThick());
  // 0.00351 / 0.007 = 0.50143, just above the 0.5 bound that 0.0035 meets exactly.
  EXPECT_TRUE(hingeOf(0.007, 0.00025, 0.00351, 0.03).WebTooThick());
  // dZ/L of 0.015/0.03 = 0.5 stays within; 0.0151/0.03 = 0.5033 does not, and the angle is then
  // NaN.
  EXPECT_FALSE(hingeOf(0.007, 0.015, 0.0005, 0.03).DeflectionTooLarge());
  EXPECT_TRUE(hingeOf(0.007, 0.0151, 0.0005, 0.03).DeflectionTooLarge());
  EXPECT_TRUE(std::isnan(hingeOf(0.007, 0.0151, 0.0005, 0.03).Angle()));

  const theHinge worked = hingeOf(0.007, 0.00025, 0.0005, 0.03);
  // The argument is the allowed maximum: a maximum equal to the stress is not exceeded, one ulp
  // less is.
  EXPECT_FALSE(worked.StressAboveMaximum(worked.Stress()));
  EXPECT_TRUE(worked.StressAboveMaximum(std::nextafter(worked.Stress(), 0.0)));
  // A ratio that is no number is not above its limit.
  EXPECT_FALSE(hingeOf(0.0, 0.0, 0.0, 0.0).DeflectionTooLarge());
}

}  // namespace
