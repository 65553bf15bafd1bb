#pragma once
// What the run road shows: run-button captions and face images, and the gauge timer's period.
#include <string_view>

namespace quorvela {

inline constexpr std::string_view kRunNowIdleCaption = "立刻运行 当前:未运行";
inline constexpr std::string_view kRunNowRunningCaption = "立刻运行 当前:已运行";
inline constexpr int kRunNowIdleImage = 507;
inline constexpr int kRunNowRunningImage = 508;

inline constexpr int kGaugeIntervalMs = 1000;

}  // namespace quorvela
