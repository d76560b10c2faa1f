#pragma once
// SpeakingAssistant: what the office needs of the application's talking
// assistant. It stands on a screen (added to it and removed again), says one
// line at a time, and tells when it is no longer speaking, so the screen's
// steps can wait for it. The office's own stand-in is OfficeAssistant; the
// in-level talking portrait can take its place behind this interface.

#include "tessel/WideText.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

enum SpeechEnd {
  // Stays until the player clicks (anywhere: the screen waits for the click).
  SPEECH_ClickToContinue,
  // Goes by itself after a reading time; a click on the bubble ends it early.
  SPEECH_Timed,
  // Stays until the next line replaces it; the screen behind takes the clicks.
  SPEECH_UntilReplaced,
};

class SpeakingAssistant : public Tessel::Widget {
public:
  // Replaces any line still shown.
  virtual void Say(const Tessel::WideString& text, SpeechEnd end) = 0;
  // From Say until its line has gone (clicked away, run out, replaced by none).
  virtual bool IsSpeaking() const = 0;
  // The line shown, empty when none.
  virtual const Tessel::WideString& GetLine() const = 0;
  // Ends the line as a click would (a line that waits to be replaced too).
  virtual void EndLine() = 0;
};

}  // namespace Corvanta
