/*
 * Checks every result of theHinge against fixed values for a worked example and for degenerate
 * inputs: zeros, NaNs, a negative web, opposite diameters, a deflection ratio at and just past one
 * half, and an input getter that throws midway. Each case first runs the worked example on the
 * same hinge and then its own inputs through FakeInputs, so a throwing case shows which inputs
 * were taken before the throw. theHingeProbe exposes two intermediate values so that the grouping
 * of the effective-diameter formula can be checked down to the last bit.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "model/HingeInputSource.h"
#include "model/theHinge.h"

struct theHingeProbe {
  // Forwards to theHinge's own D1D2 and SqrHD; the tests read these two intermediates only through
  // here.
  static double D1D2(const theHinge& h) { return h.D1D2(); }
  static double SqrHD(const theHinge& h) { return h.SqrHD(); }
};

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// One past the last getter index, so no getter matches it and none throws.
constexpr int kNoThrow = 8;

// The window's eight inputs; the getter with index throwAt throws.
class FakeInputs : public HingeInputSource {
 public:
  FakeInputs(const std::array<double, 8>& values, int throwAt) : v_(values), throwAt_(throwAt) {}
  double UserInputD1() const override { return get(0); }
  double UserInputD2() const override { return get(1); }
  double UserInputDZ() const override { return get(2); }
  double UserInputH() const override { return get(3); }
  double UserInputL() const override { return get(4); }
  double UserInputT() const override { return get(5); }
  double UserInputEmod() const override { return get(6); }
  double UserInputYieldStress() const override { return get(7); }

 private:
  double get(int i) const {
    // Throwing from a getter cuts GetDimensionsAndMaterial off after the inputs it has read before
    // index i.
    if (i == throwAt_) throw std::runtime_error("unreadable input");
    return v_[static_cast<std::size_t>(i)];
  }
  std::array<double, 8> v_;
  int throwAt_;
};

//                                  D1     D2     dZ       H       L     T     Emod    YieldStress
const std::array<double, 8> kWorked{0.007, 0.007, 0.00025, 0.0005, 0.03, 0.02, 2.1e11, 3e8};

struct HingeCase {
  const char* name;
  std::array<double, 8> inputs;
  int throwAt;
  // HD1D2, dZL, Cx, Cy, Cz, Cs, Cxx, Cyy, Czz, Force, Stress, Angle
  std::array<double, 12> expected;
};

// In ThrowAfterDZ, D1 0.008 and D2 0.006 give an effective diameter of 2 × 0.008 × 0.006 / 0.014 =
// 0.0068571, so HD1D2 = 0.0005 / 0.0068571 = 0.0729167, and dZL = 0.0003 / 0.03 = 0.01 with the L
// kept from before; the 99s are never read. RatioExactlyHalf's Angle, 0.5235987755982989, is
// asin(0.5), while RatioAboveHalf gives NaN although its Force and Stress are still computed.
// LeverZero makes dZL infinite and zeroes Cy, Cz, Force and Stress, while Cx, Cs, Cxx, Cyy and Czz
// keep their worked values.
const HingeCase kCases[] = {
    {"WorkedExample",
     kWorked,
     kNoThrow,
     {0.07142857142857142, 0.008333333333333333, 538798663.6954476, 19955506.062794354, 28997.844747498053,
      41355160.590659365, 1378.505353021979, 26.098060272748246, 17959.95545651492, 7.249461186874513,
      271270160.54111075, 0.008333429786964823}},
    {"AllZero", {0, 0, 0, 0, 0, 0, 0, 0}, kNoThrow, {kNaN, kNaN, 0, 0, 0, 0, 0, 0, 0, 0, 0, kNaN}},
    {"LeverZero",
     {0.007, 0.007, 0.00025, 0.0005, 0, 0.02, 2.1e11, 3e8},
     kNoThrow,
     {0.07142857142857142, kInf, 538798663.6954476, 0, 0, 41355160.590659365, 1378.505353021979, 26.098060272748246,
      17959.95545651492, 0, 0, kNaN}},
    {"WebZero",
     {0.007, 0.007, 0.00025, 0, 0.03, 0.02, 2.1e11, 3e8},
     kNoThrow,
     {0, 0.008333333333333333, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.008333429786964823}},
    {"OppositeDiameters",
     {0.007, -0.007, 0.00025, 0.0005, 0.03, 0.02, 2.1e11, 3e8},
     kNoThrow,
     {kInf, 0.008333333333333333, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.008333429786964823}},
    {"RatioExactlyHalf",
     {0.007, 0.007, 0.02, 0.0005, 0.04, 0.02, 2.1e11, 3e8},
     kNoThrow,
     {0.07142857142857142, 0.5, 538798663.6954476, 11224972.160321824, 16311.287670467653, 41355160.590659365,
      1378.505353021979, 26.098060272748246, 17959.95545651492, 326.22575340935305, 16276209632.466644,
      0.5235987755982989}},
    {"RatioAboveHalf",
     {0.007, 0.007, 0.020000001, 0.0005, 0.04, 0.02, 2.1e11, 3e8},
     kNoThrow,
     {0.07142857142857142, 0.500000025, 538798663.6954476, 11224972.160321824, 16311.287670467653, 41355160.590659365,
      1378.505353021979, 26.098060272748246, 17959.95545651492, 326.2257697206407, 16276210446.277124, kNaN}},
    {"ModulusZero",
     {0.007, 0.007, 0.00025, 0.0005, 0.03, 0.02, 0, 3e8},
     kNoThrow,
     {0.07142857142857142, 0.008333333333333333, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.008333429786964823}},
    {"NegativeWeb",
     {0.007, 0.007, 0.00025, -0.0005, 0.03, 0.02, 2.1e11, 3e8},
     kNoThrow,
     {-0.07142857142857142, 0.008333333333333333, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN,
      0.008333429786964823}},
    // A NaN guard counts as zero.
    {"NaNDiameter",
     {kNaN, 0.007, 0.00025, 0.0005, 0.03, 0.02, 2.1e11, 3e8},
     kNoThrow,
     {kInf, 0.008333333333333333, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.008333429786964823}},
    {"NaNLever",
     {0.007, 0.007, 0.00025, 0.0005, kNaN, 0.02, 2.1e11, 3e8},
     kNoThrow,
     {0.07142857142857142, kNaN, 538798663.6954476, 0, 0, 41355160.590659365, 1378.505353021979, 26.098060272748246,
      17959.95545651492, 0, 0, kNaN}},
    // D1, D2 and dZ are taken, H and everything after keep the previous
    // (worked example) values.
    {"ThrowAfterDZ",
     {0.008, 0.006, 0.0003, 99, 99, 99, 99, 99},
     3,
     {0.07291666666666667, 0.01, 544382218.6662604, 20162304.395046685, 29298.348574052205, 42584177.38608997,
      1419.4725795363327, 26.368513716646984, 18146.073955542015, 8.78950457221566, 328897590.44419897,
      0.010000166674167114}},
};

class HingeModelTest : public testing::TestWithParam<HingeCase> {};

TEST_P(HingeModelTest, ComputesEveryResult) {
  const HingeCase& c = GetParam();
  theHinge hinge;
  hinge.Constructor();
  // A first calculation, so a later failing one shows what it left behind
  // (and that nothing of it is cached).
  hinge.GetDimensionsAndMaterial(FakeInputs(kWorked, kNoThrow));
  // A throwing case must let the exception through; the results below are then read from whatever
  // the hinge kept.
  if (c.throwAt < kNoThrow) {
    EXPECT_THROW(hinge.GetDimensionsAndMaterial(FakeInputs(c.inputs, c.throwAt)), std::runtime_error);
  } else {
    hinge.GetDimensionsAndMaterial(FakeInputs(c.inputs, c.throwAt));
  }
  const std::array<double, 12> actual{hinge.HD1D2(), hinge.dZL(),   hinge.Cx(),     hinge.Cy(),
                                      hinge.Cz(),    hinge.Cs(),    hinge.Cxx(),    hinge.Cyy(),
                                      hinge.Czz(),   hinge.Force(), hinge.Stress(), hinge.Angle()};
  const char* names[12] = {"HD1D2", "dZL", "Cx", "Cy", "Cz", "Cs", "Cxx", "Cyy", "Czz", "Force", "Stress", "Angle"};
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const double e = c.expected[i];
    const double a = actual[i];
    // NaN never equals itself, so it is checked by kind; zeros and infinities must match exactly;
    // any other value must lie within a relative 1e-12, e.g. ±2.7e-4 Pa on the worked Stress of
    // 2.7127e8 Pa.
    if (std::isnan(e)) {
      EXPECT_TRUE(std::isnan(a)) << a;
    } else if (e == 0 || std::isinf(e)) {
      EXPECT_EQ(a, e);
    } else {
      EXPECT_NEAR(a, e, std::fabs(e) * 1e-12);
    }
  }
}

// Each case's own name becomes the test name, so the names in kCases must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Hinges, HingeModelTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HingeCase>& info) { return std::string(info.param.name); });

TEST(HingeModel, EffectiveDiameterKeepsTheGroupingOfItsFormula) {
  theHinge hinge;
  hinge.GetDimensionsAndMaterial(FakeInputs(kWorked, kNoThrow));
  // ((2 × D1) × D2) / (D2 + D1) is one bit above 0.007.
  EXPECT_EQ(theHingeProbe::D1D2(hinge), 0.007000000000000001);
  // SqrHD is the square root of H over the effective diameter, built from the same one-bit-high
  // value.
  EXPECT_EQ(theHingeProbe::SqrHD(hinge), std::sqrt(0.0005 / 0.007000000000000001));
  EXPECT_EQ(hinge.HD1D2(), 0.0005 / 0.007000000000000001);
}

}  // namespace
