/*
 * Hands the process arguments to program_main and exits with its status.
 */
#include "src/lib/start_app.h"

int main(int argc, char** argv) { return quorpel::shell::program_main(argc, argv); }
