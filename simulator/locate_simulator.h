// Finding the simulator's folder (settings file, registry or the user's answer to the folder
// question), the one-time backup of its own cloud textures, and loading the cloud and option settings.
#pragma once

namespace alm::simulator {

class SimulatorContext;

void LocateFs2000AndLoadSettings(SimulatorContext& program);
void LocateCfs2AndLoadSettings(SimulatorContext& program);

// The folder question's OK: the user picks the simulator's executable and its folder becomes
// simFolder; true when the folder holds the product's proof file and has been recorded.
bool AnswerFolderQuestion(SimulatorContext& program);

}  // namespace alm::simulator
