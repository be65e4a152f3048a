#pragma once

// The program entry: the toolkit, every window once in its order, the message loop.
int UruchomProgram(int argc, char *argv[]);
