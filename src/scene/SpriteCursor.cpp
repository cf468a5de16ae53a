// SpriteCursor: the cursor's sprite shows frame 0 of its picture.
#include "scene/SpriteCursor.h"

SpriteCursor::SpriteCursor(PckResource* picture) { sprite_.SetPicture(picture, 0); }
