/*
 * Hands the arguments to app_main; should that return, the process ends with code 0.
 */
#include "run.hpp"

int main(int argc, char** argv) { pelmora::app::app_main(argc, argv); }
