#pragma once

namespace toolkit {

// Makes losing the connection to the X server end the program with one
// line of its own on stderr and status 1, in place of Xlib's default
// message. Xlib gives no way back from a lost connection, so the program
// ends there without unwinding.
void ReportLostDisplay(const char* programName);

}  // namespace toolkit
