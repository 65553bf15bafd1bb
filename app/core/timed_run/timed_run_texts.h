#pragma once
// What the timed run shows: the button's captions and images, and the countdown's period.
#include <string_view>

namespace quorvela::timed_run_texts {

inline constexpr std::string_view kIdleCaption = "定时运行 当前:未运行";
inline constexpr std::string_view kArmedCaption = "定时运行 当前:已运行";
inline constexpr int kIdleImage = 509;
inline constexpr int kArmedImage = 510;

inline constexpr int kTickMilliseconds = 1000;

}  // namespace quorvela::timed_run_texts
