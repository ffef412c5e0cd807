// The nine patterns. Each draws as fast as it can until Esc or Enter.
#pragma once

#include "common/random.h"
#include "common/shapes.h"

namespace diagnostics {

struct Stage {
  Canvas canvas;
  RandomSequence& random;
};

// For the window of the 640 x 350 menu.
void LinePatternSaver(Stage& stage);
void TwistingLineSaver(Stage& stage);
void BoxesAndLinesSaver(Stage& stage);
void LightFlashesSaver(Stage& stage);
void RandomColorsSaver(Stage& stage);
void RandomCirclesSaver(Stage& stage);

// For the whole of a 640 x 480 screen.
void StarSaver(Stage& stage);
void BoxSaver(Stage& stage);
void TwistStarSaver(Stage& stage);

}  // namespace diagnostics
