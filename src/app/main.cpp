/*
 * Hands the command line to RunOrvik and returns its exit status.
 */
#include "app/startup.h"

int main(int argc, char** argv) { return orvik::RunOrvik(argc, argv); }
