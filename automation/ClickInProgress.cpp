#include "automation/ClickInProgress.h"

#include <set>
#include <string>

#include "automation/DriverError.h"

namespace {

// The serial numbers of the clicks answered so far; a click that a failed test
// left behind may still be answered later, so nothing points into an object.
std::set<ULONG_PTR>& AnsweredClicks() {
  static std::set<ULONG_PTR> answered;
  return answered;
}

CallbackFailure& AnswerFailure() {
  static CallbackFailure failure;
  return failure;
}

void CALLBACK NoteAnswer(HWND, UINT, ULONG_PTR serial, LRESULT) noexcept {
  AnswerFailure().Run([serial] {
    AnsweredClicks().insert(serial);
    return true;
  });
}

ULONG_PTR NextSerial() {
  static ULONG_PTR serial = 0;
  return ++serial;
}

}  // namespace

ClickInProgress::ClickInProgress(HWND button) : serial_(NextSerial()) {
  if (!SendMessageCallbackW(button, BM_CLICK, 0, 0, NoteAnswer, serial_)) {
    throw DriverError("cannot click the button, error " + std::to_string(GetLastError()));
  }
}

bool ClickInProgress::HasEnded() const {
  // The answer arrives as a callback while this thread looks at its messages.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  AnswerFailure().RethrowIfAny();
  return AnsweredClicks().count(serial_) != 0;
}
