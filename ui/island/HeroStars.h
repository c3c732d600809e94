#pragma once
// A hero's stars as a row of pictures in a holder (emptied first). `Fill`, the hero's own row: up
// to five yellow stars, or red ones counting the stars above five. `LoadStar`, a row of the star
// panel: every star drawn, all red above five.
#include "engine/core/GameObject.h"

namespace HeroStars {
void Fill(engine::Transform* holder, int star, float size = 44);
void LoadStar(engine::Transform* holder, int star, float size = 44);
}
