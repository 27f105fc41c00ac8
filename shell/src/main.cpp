/*
 * Hands the arguments to clinora::app::run and exits with its status.
 */
#include "app/run.hpp"

int main(int argc, char** argv) { return clinora::app::run(argc, argv); }
