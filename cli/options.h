// The command line of ostravo-cli: a command word followed by "--name value" options and flags.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostravo::cli {

// Bad input on the command line: the text names the option at fault.
class EUsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TOptions {
  public:
    // Parses argv after the command word. `valued` names the options that take a value, `flags` those
    // that stand alone; anything else is a usage error.
    TOptions(const std::vector<std::string>& args, const std::set<std::string>& valued,
             const std::set<std::string>& flags);

    bool Has(const std::string& name) const { return values_.count(name) > 0 || flags_.count(name) > 0; }
    std::optional<std::string> Text(const std::string& name) const;
    std::string Required(const std::string& name) const;
    // The option's value through the integer conversion; EUsageError when it does not convert.
    std::optional<std::int32_t> Integer(const std::string& name) const;
    std::int32_t RequiredInteger(const std::string& name) const;
    // Exactly five comma-separated integers; the texts are kept as typed.
    std::optional<std::vector<std::string>> Five(const std::string& name, const char* what) const;
    // The value of --format when given: text, csv or json; EUsageError for anything else.
    std::optional<std::string> Format() const;

  private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

} // namespace ostravo::cli
