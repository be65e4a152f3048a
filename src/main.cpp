/*
 * Hands the command line to UruchomProgram and returns its result.
 */
#include "app/uruchomienie.h"

int main(int argc, char *argv[])
{
    return UruchomProgram(argc, argv);
}
