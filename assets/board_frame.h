#pragma once
// The rim around the board's place in the background picture.

class QImage;

// Paints the frame from (157, 18) to (469, 456): 8 pixels wide, 7 at the
// bottom, with rounded outer corners; near-black on the top and left, light
// grey darkening outward on the right and bottom. Leaves the board's place
// (165, 26) to (461, 449) untouched.
void DrawBoardFrame(QImage& background);
