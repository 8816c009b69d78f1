#include "platform/style/appstyle.h"

// The palette and style main() gives the program.
void ApplyTestStyle() { ApplyApplicationStyle(); }
