#pragma once

// What each part of the engine does in a frame, in the order in which `Engine::RunFrame` calls them.
namespace engine::frame {

void ReadInput();
// Polls the network and the phone's side, and delivers the latter's messages.
void PollOutside();
// Presses, drags and clicks on the UI.
void RoutePointer();
// One step and its contacts.
void StepPhysics();
// Here come the start hooks, the updates and the routines.
void RunDispatchQueue();
void AdvanceTweens();
// Animators and skeletons.
void AdvanceAnimation();
// Here come the late updates and the deferred destruction.
void LayOutUi();
void AdvanceAudio();
// Not each frame: when the app goes to the background or quits.
void SavePreferences();

}  // namespace engine::frame
