#pragma once
// Start-up of the terminal package, called once from the program's start-up sequence after the
// environment settings and the SDK's messages are ready, before anything prints.

namespace wi::sdk::ostrix::terminal {

// Makes StdoutWriter and StderrWriter, tests whether standard output is a terminal (the
// Decolorize pattern is compiled at its first use), makes the prompts' input errors and sets the colour switch from
// ColorsEnabled(). The switch then stays as it is for the run: a later change of the environment
// has no effect. Calling Init again repeats the tests and the decision.
void Init();

}  // namespace wi::sdk::ostrix::terminal
