/*
 * The run-now handler. A click goes to RunNowButtonCallback, which runs the ready check and starts
 * or stops the run only when the check gives 1. The RunNowPort calls made by the run code land on
 * the button, the page's run log and the gauge handler's timer. A start makes a worker thread over
 * the links' WorkerContext.
 */
#include "app/win/run/run_now_handler.h"

#include <string>

#include "app/core/run/run_now.h"
#include "app/win/framework/control_window.h"
#include "app/win/run_log/run_log.h"
#include "common/win/kernel_owners.h"

namespace quorvela::win {

void RunNowHandler::bindMembers() {
  RunNowButton.clickEvent.bind(&RunNowButtonCallback, events_.record());
  RunNowButton.listenToWindow();
}

void RunNowHandler::BindRunNow() {
  if (!links_->page) return;
  // The current button is released first, then the page's button is assigned over it, and the
  // click is bound again on the assigned button.
  RunNowButton.releaseBeforeAssign();
  RunNowButton = links_->page->RunNowButton;
  bindMembers();
}

std::uint32_t RunNowHandler::searchWeChatWindow() { return links_->run.library->QWXJB(); }

bool RunNowHandler::startWorker() {
  // The thread is never joined: its handle goes at once.
  const qv::win::UniqueKernelHandle thread(CreateThread(nullptr, 0, &AutomationWorker, &links_->run, 0, nullptr));
  // True when the thread was made; closing its handle does not stop it.
  return static_cast<bool>(thread);
}

void RunNowHandler::appendRunLog(RunLogType type, std::string_view text) {
  AppendRunLog(links_->page->RunLogBox, type, text);
}

void RunNowHandler::setRunButtonImage(int image) { RunNowButton.setImage(image); }

void RunNowHandler::setRunButtonText(std::string_view text) { SetControlText(RunNowButton, std::string(text)); }

void RunNowHandler::setGaugeInterval(int milliseconds) { links_->gaugeTimer->setInterval(milliseconds); }

std::int32_t RunNowButtonCallback(CVolObject* owner, CVolObject* sender, std::int32_t) {
  auto* handler = static_cast<RunNowHandler*>(owner);
  RunState* state = handler->links_->run.state;
  // Clicks from any other sender, or before a run state is linked, do nothing.
  if (sender != &handler->RunNowButton || !state) return 0;
  if (CheckReady(*state, *handler) == 1) ToggleRunNow(*state, automationWorkerSlot, *handler);
  return 0;
}

}  // namespace quorvela::win
