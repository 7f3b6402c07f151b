// The desktop program: hands the process over to the shell's start-up. The
// main thread becomes the UI thread.
#include "platform/linux/run.h"

int main(int argc, char** argv) { return corvane::run(argc, argv, /*setup=*/{}); }
