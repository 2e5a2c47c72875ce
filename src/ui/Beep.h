#pragma once

#include <functional>

// The short warning sound with which a control refuses an action
// (QApplication::beep). A listener, while one is set, hears each beep in
// place of the speaker.
namespace beep {

void Sound();
// Sets the listener (an empty one gives the sound back); the previous one.
std::function<void()> SetListener(std::function<void()> listener);

}  // namespace beep
