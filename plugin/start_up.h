#pragma once
// The process's start-up sequence, run once by main before the SDK's start
// routine: every process-wide table and setting in the order they depend on
// each other. Nothing relies on the order of static initialisers.

namespace wi::plugin {

// The standard descriptors (a closed one is opened on /dev/null), the SDK's
// messages (English), terminal writers and colour decision, the data
// model's tables, then the plug-in's locale (from the host configuration,
// whose load errors are ignored here) and its command table; the table labels
// are translated at their first use.
// A set-up failure stops the process with the message and exit status 2.
void InitProcess();

}  // namespace wi::plugin
