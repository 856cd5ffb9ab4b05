#pragma once

// What the hinge model needs from the window that owns it: the eight inputs,
// each already parsed from its field and converted to SI units. The main
// window implements this; tests supply their own values.
//
// A getter may throw; the model lets the error pass to its caller.
class HingeInputSource {
 public:
  virtual ~HingeInputSource() = default;

  virtual double UserInputD1() const = 0;  // m
  virtual double UserInputD2() const = 0;  // m
  virtual double UserInputDZ() const = 0;  // m, deflection at the lever end
  virtual double UserInputH() const = 0;   // m, web height
  virtual double UserInputL() const = 0;   // m, lever length
  virtual double UserInputT() const = 0;   // m, plate thickness
  // Pa, a whole number of pascals; 0 when the field refused the value.
  virtual double UserInputEmod() const = 0;
  virtual double UserInputYieldStress() const = 0;  // Pa
};
