#pragma once

namespace toolkit {

// Keeps SDL from starting a session bus. SDL connects to the session bus
// when it starts (for input methods and the screen saver, none of which
// this program needs); with no bus named and none at the usual place,
// libdbus would fork dbus-launch to start one, which outlives the program.
// So, only then, the bus is named as one that refuses at once, and SDL,
// finding none, does not try again. A bus the session has is left to be
// used. The name stays for the program's life: it changes the environment,
// so it must run before any other thread starts.
void NameNoSessionBusUnlessOneExists();

}  // namespace toolkit
