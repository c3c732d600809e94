#pragma once
// A hero's (or a cat's) stars as a row of pictures in a holder, emptied first. `Fill`, the hero's
// own row: up to five yellow stars, or only red ones counting the stars above five. `LoadStar`, a
// row of the star panel (now and after the next star): every star drawn, all red above five.
// Both modes' cards and details use them.
#include "engine/core/GameObject.h"

namespace HeroStars {
// `size` in canvas units; 0 takes the holder's height.
void Fill(engine::Transform* holder, int star, float size = 0);
void LoadStar(engine::Transform* holder, int star, float size = 0);
}
