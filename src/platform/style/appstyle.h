#pragma once
// The fixed light look of the program: Fusion style and a light palette, so
// the windows' own colours show as given whatever the desktop theme; the
// Windows font names mapped to the installed faces.
void ApplyApplicationStyle();
