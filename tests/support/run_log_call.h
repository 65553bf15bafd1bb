#pragma once
// A run-log line in a test's ordered record of calls: "log", the type, the text. The fakes
// of the run road's ports record a line with it, and the tests expect one with it.
// Portable: the native tests and the Windows tests record alike.
#include <string>
#include <string_view>

#include "app/core/run_log/run_log_line.h"

namespace qv::test {

inline std::string LogCall(quorvela::RunLogType type, std::string_view text) {
  std::string name;
  switch (type) {
    case quorvela::RunLogType::kError: name = "error"; break;
    case quorvela::RunLogType::kWarning: name = "warning"; break;
    case quorvela::RunLogType::kInformation: name = "information"; break;
    default: name = std::to_string(static_cast<int>(type));
  }
  return "log " + name + " " + std::string(text);
}

}  // namespace qv::test
