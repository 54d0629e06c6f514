// Puts the process, for one test, under a locale that writes a decimal comma ("0,5"), and back under
// the locale that was there before. scripts/setup.sh generates the locale; a machine without it makes
// the tests that need it skip and say why.
#pragma once

#include <clocale>
#include <cstdio>
#include <string>

namespace ostravo::testing {

class TDecimalCommaLocale {
  public:
    static constexpr const char* Name = "de_DE.UTF-8";

    TDecimalCommaLocale() {
        const char* current = std::setlocale(LC_ALL, nullptr);
        saved_ = current ? current : "C";
        if (!std::setlocale(LC_ALL, Name)) {
            problem_ =
                std::string("the locale ") + Name + " is not installed (scripts/setup.sh generates it)";
            return;
        }
        // The switch proves nothing unless printf then really writes a comma.
        char written[16];
        std::snprintf(written, sizeof written, "%.1f", 0.5);
        if (std::string(written) != "0,5")
            problem_ = std::string("printf under ") + Name + " wrote " + written + ", not 0,5";
    }
    ~TDecimalCommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    TDecimalCommaLocale(const TDecimalCommaLocale&) = delete;
    TDecimalCommaLocale& operator=(const TDecimalCommaLocale&) = delete;

    // Empty when the locale is in force; otherwise why it is not.
    const std::string& Problem() const { return problem_; }

  private:
    std::string saved_;
    std::string problem_;
};

} // namespace ostravo::testing
