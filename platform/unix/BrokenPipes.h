#pragma once

// A write to a pipe whose reader has gone (a closed stderr, a dead X server's socket) fails instead
// of ending the program: the program's output is never its purpose.
void IgnoreBrokenPipes();
