#pragma once
// The run log: one coloured line per event, appended to the control centre's log box.
// GUI thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/run_log/run_log_line.h"
#include "app/win/framework/rich_edit_box.h"

namespace quorvela::win {

// Type 0 error (red), 1 warning (blue), 2 information (green); any other type writes
// nothing. The text (UTF-8) carries its own tag; "\r\n" ends the line.
void AppendRunLog(const RichEditBox& log, std::int32_t type, const std::string& text);
// The handlers' way in: a line of one of the three types.
void AppendRunLog(const RichEditBox& log, RunLogType type, std::string_view text);

}  // namespace quorvela::win
