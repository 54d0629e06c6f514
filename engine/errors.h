// Exceptions raised by the engine and the catalogue. Every run catches them in one place and
// reports them to the player as bad input, so they carry a plain English message for logs and tests.
#pragma once

#include <stdexcept>
#include <string>

namespace ostravo {

// A list was asked for an element it does not have.
class EListError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// A text is not an integer that fits 32 signed bits.
class EConvertError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// A value of the 32-bit arithmetic left the 32-bit range. The game never produces such values; the
// run treats them as bad input instead of wrapping around.
class ERangeError : public std::range_error {
  public:
    using std::range_error::range_error;
};

// An internal invariant of a run does not hold (for example a current level not above the catch
// level); the run reports it like bad input.
class EAssertionFailed : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// The inputs of a run, as bits: a refusal names every input that together led to it, so that the
// window or the command line can point at the boxes or options at fault.
enum TRunInput : unsigned {
    InputSpecies = 1u << 0,      // the species' maximum grades
    InputMaxGradeSum = 1u << 1,  // E_MaxBP
    InputCatchLevel = 1u << 2,   // E_Level
    InputCurrentLevel = 1u << 3, // E_Level_N
    InputStats = 1u << 4,        // the five stats typed
    InputInitialStats = 1u << 5, // the catch-level BP or stats
};

// A run input the run cannot take: a text that is not an integer, levels in the wrong order, or
// values so large that the run's 32-bit arithmetic would leave its range. Raised before any candidate
// that would leave the range is computed. A range error like any other to callers that only report
// bad input.
class ERunInputError : public ERangeError {
  public:
    ERunInputError(unsigned inputs, const std::string& message) : ERangeError(message), Inputs(inputs) {}
    unsigned Inputs;
};

} // namespace ostravo
