// The benchmark's yardstick: what Qt Quick alone needs for a window and for moving pictures.
#pragma once

namespace quenby::lab {

// Opens a window with one picture, and returns once its first frame is drawn.
void DrawBareFirstFrame(int width, int height, void (*onDrawn)());
// The mean milliseconds of a frame of 60 cards, half of them moving, on a felt.
double MeasureBareFrame(int width, int height);

}  // namespace quenby::lab
