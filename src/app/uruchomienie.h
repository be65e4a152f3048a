#pragma once

// The program entry: the toolkit, every window once in its order, the message loop.
int UruchomProgram(int argc, char *argv[]);

// Process settings made before anything else: a file-size limit must end a write with
// "Disk full" rather than end the process (SIGXFSZ ignored).
void PrzygotujProces();
