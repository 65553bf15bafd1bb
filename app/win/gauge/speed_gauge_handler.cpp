/*
 * The speed gauge handler. Its chart's ready event and its timer's tick are bound to free
 * functions with the handler as owner. The GaugePort calls from the run code go to the gauge, the
 * timer, the page's run log and the run-now handler's button. The start hook binds the gauge
 * first, then reads the stored target image, then has the other three handlers bind their
 * controls.
 */
#include "app/win/gauge/speed_gauge_handler.h"

#include <string>

#include "app/core/gauge/gauge_tick.h"
#include "app/win/framework/control_window.h"
#include "app/win/run_log/run_log.h"
#include "app/win/target_image/target_image_file.h"

namespace quorvela::win {

void SpeedGaugeHandler::bindMembers() {
  gauge.chart.readyEvent.bind(&GaugeChartReadyCallback, events_.record());
  gauge.chart.listenToWindow();
  GaugeTimer.tickEvent.bind(&GaugeTimerTick, events_.record());
  GaugeTimer.listenToWindow();
}

void SpeedGaugeHandler::BindGauge() {
  // With no page linked nothing is adopted, and the bindings made in the constructor stay on the
  // handler's own controls.
  if (!links_->page) return;
  Adopt(gauge.chart, links_->page->SpeedGaugeChart);
  Adopt(GaugeTimer, links_->page->GaugeTimer);
  bindMembers();
}

void SpeedGaugeHandler::StartupHook() {
  // Without a run state the hook does nothing, not even the gauge binding.
  if (!links_->state) return;
  BindGauge();
  LoadTargetImageFile(*links_->state);
  // The links are used without a check, so start-up must have given all three handlers before the
  // hook runs.
  links_->targetImage->BindTargetImageHandler();
  links_->runNow->BindRunNow();
  links_->timedRun->BindTimedRunHandler();
}

void SpeedGaugeHandler::setGaugeValue(std::int32_t value) { SetGaugeValue(gauge, value); }

void SpeedGaugeHandler::setGaugeInterval(int milliseconds) { GaugeTimer.setInterval(milliseconds); }

void SpeedGaugeHandler::appendRunLog(RunLogType type, std::string_view text) {
  // The page must be linked before the run code logs through the gauge.
  AppendRunLog(links_->page->RunLogBox, type, text);
}

void SpeedGaugeHandler::setRunButtonText(std::string_view text) {
  SetControlText(links_->runNow->RunNowButton, std::string(text));
}

void SpeedGaugeHandler::setRunButtonImage(int image) { links_->runNow->RunNowButton.setImage(image); }

std::int32_t GaugeChartReadyCallback(CVolObject* owner, CVolObject* sender, std::int32_t passed,
                                     EChartsOption* option) {
  return BuildGaugeOption(static_cast<SpeedGaugeHandler*>(owner)->gauge, sender, passed, option);
}

std::int32_t GaugeTimerTick(CVolObject* owner, CVolObject* sender, std::int32_t) {
  auto* handler = static_cast<SpeedGaugeHandler*>(owner);
  // Ticks from any other sender, or before a run state is linked, are ignored; the result is 0 in
  // every case.
  if (sender == &handler->GaugeTimer && handler->links_->state) GaugeTick(*handler->links_->state, *handler);
  return 0;
}

}  // namespace quorvela::win
